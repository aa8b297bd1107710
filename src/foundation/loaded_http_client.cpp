#include "foundation/loaded_http_client.h"

#include "foundation/app_context.h"
#include "foundation/loaded_module.h"
#include "foundation/network_client_module.h"
#include "foundation/network_reach.h"
#include "foundation/threaded_http_response.h"
#include "foundation/translate_text.h"

#include <QStringList>

namespace {
// The network module once loaded, or why it could not be.
using LoadedNetworkModule = TModuleFactory<NetworkClientFactory>;

LoadedNetworkModule loadNetworkModule(const QStringList &fileNames)
{
    return ResolveModuleFactory<NetworkClientFactory>(
        fileNames, VANDREL_NETWORK_CLIENT_FACTORY_NAME,
        TranslateKey("NetworkPartCouldNotBeLoadedTxt"));
}

// The program's module is loaded once for the program, by whichever thread asks first; the others
// wait for it. A client given its own files loads them when asked.
LoadedNetworkModule networkModule(const QStringList &fileNames)
{
    if (!fileNames.isEmpty())
        return loadNetworkModule(fileNames);
    static const LoadedNetworkModule module = loadNetworkModule(LoadedHttpClient::ModuleFileNames());
    return module;
}

HttpResponse missingModuleResponse(const LoadedNetworkModule &module)
{
    HttpResponse response;
    response.error = module.error;
    response.clientMissing = true;
    return response;
}
} // namespace

LoadedHttpClient::LoadedHttpClient(int timeoutMs, QStringList moduleFileNames)
    : m_timeoutMs(timeoutMs), m_moduleFileNames(std::move(moduleFileNames))
{
}

LoadedHttpClient::~LoadedHttpClient() = default;

QStringList LoadedHttpClient::ModuleFileNames()
{
    return ::ModuleFileNames(VANDREL_NETWORK_MODULE_FOLDER, VANDREL_NETWORK_MODULE_FILE);
}

HttpClient *LoadedHttpClient::client()
{
    const TProxyParams proxy = ProxyParamsInForce();
    if (m_client && m_clientProxy == proxy)
        return m_client.get();
    m_client.reset();
    const LoadedNetworkModule module = networkModule(m_moduleFileNames);
    m_moduleError = module.error;
    if (module.factory) {
        m_client.reset(module.factory(m_timeoutMs, proxy, TranslatedHttpFailureTexts()));
        m_clientProxy = proxy;
    }
    return m_client.get();
}

HttpResponse LoadedHttpClient::get(const QUrl &url)
{
    HttpClient *loaded = client();
    return loaded ? loaded->get(url) : missingModuleResponse({nullptr, m_moduleError});
}

HttpResponse LoadedHttpClient::post(const QUrl &url, const QByteArray &body, const QByteArray &contentType)
{
    HttpClient *loaded = client();
    return loaded ? loaded->post(url, body, contentType) : missingModuleResponse({nullptr, m_moduleError});
}

HttpResponse LoadedHttpClient::postMultipart(const QUrl &url, const std::vector<MultipartField> &fields)
{
    HttpClient *loaded = client();
    return loaded ? loaded->postMultipart(url, fields) : missingModuleResponse({nullptr, m_moduleError});
}

std::unique_ptr<PendingHttpResponse> LoadedHttpClient::startGet(const QUrl &url)
{
    const TProxyParams proxy = ProxyParamsInForce();
    if (m_client && m_clientProxy == proxy)
        return m_client->startGet(url);
    // The module is loaded on the request's thread, and a client of that thread's own sends it;
    // a machine without a way out answers there without loading it.
    return std::make_unique<ThreadedHttpResponse>(
        [url, timeoutMs = m_timeoutMs, proxy, fileNames = m_moduleFileNames, texts = TranslatedHttpFailureTexts()] {
            if (std::optional<HttpResponse> unreachable = AnswerWithoutNetwork(url, proxy))
                return std::move(*unreachable);
            const LoadedNetworkModule module = networkModule(fileNames);
            if (!module.factory)
                return missingModuleResponse(module);
            const std::unique_ptr<HttpClient> threadClient(module.factory(timeoutMs, proxy, texts));
            return threadClient->startGet(url)->take();
        });
}
