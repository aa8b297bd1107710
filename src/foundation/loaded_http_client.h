#pragma once

#include "foundation/http_client.h"
#include "foundation/proxy_params.h"

#include <QStringList>
#include <memory>

// The program's web client. Its requests go to the client of the network module, a shared library
// on Qt's network library that is loaded when the first request is made rather than at the start
// of the program: a request started with startGet loads it on the request's own thread, beside the
// caller's work. When the module cannot be loaded, every request fails with a reply that says why
// and is marked clientMissing.
// Each request goes through the proxy settings in force when it is made (ProxyParamsInForce): a
// change in the preferences reaches the next request.
class LoadedHttpClient : public HttpClient
{
public:
    static constexpr int DefaultTimeoutMs = 30000;

    // The module is looked for in moduleFileNames, or where the program's lies when none are given.
    explicit LoadedHttpClient(int timeoutMs = DefaultTimeoutMs, QStringList moduleFileNames = {});
    ~LoadedHttpClient() override;

    HttpResponse get(const QUrl &url) override;
    HttpResponse post(const QUrl &url, const QByteArray &body, const QByteArray &contentType) override;
    HttpResponse postMultipart(const QUrl &url, const std::vector<MultipartField> &fields) override;
    std::unique_ptr<PendingHttpResponse> startGet(const QUrl &url) override;

    // The files the module is looked for in, in order: beside the program where it is installed,
    // then by its name alone on the system's library path.
    static QStringList ModuleFileNames();

private:
    // The module's client with the proxy settings in force, made on first use and again when they
    // change; none when the module cannot be loaded.
    HttpClient *client();

    int m_timeoutMs;
    std::unique_ptr<HttpClient> m_client;
    TProxyParams m_clientProxy; // those m_client was made with
    QStringList m_moduleFileNames;
    QString m_moduleError; // why the module could not be loaded
};
