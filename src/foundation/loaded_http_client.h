#pragma once

#include "foundation/http_client.h"

#include <memory>

// The program's web client. Its requests go to the client of the network module, a shared library
// on Qt's network library that is loaded when the first request is made rather than at the start
// of the program: a request started with startGet loads it on the request's own thread, beside the
// caller's work. When the module cannot be loaded, every request fails with a reply that says why.
class LoadedHttpClient : public HttpClient
{
public:
    static constexpr int DefaultTimeoutMs = 30000;

    explicit LoadedHttpClient(int timeoutMs = DefaultTimeoutMs);
    ~LoadedHttpClient() override;

    HttpResponse get(const QUrl &url) override;
    HttpResponse post(const QUrl &url, const QByteArray &body, const QByteArray &contentType) override;
    HttpResponse postMultipart(const QUrl &url, const std::vector<MultipartField> &fields) override;
    std::unique_ptr<PendingHttpResponse> startGet(const QUrl &url) override;

    // The files the module is looked for in, in order: beside the program where it is installed,
    // then by its name alone on the system's library path.
    static QStringList ModuleFileNames();

private:
    // The module's client, made on first use; none when the module cannot be loaded.
    HttpClient *client();

    int m_timeoutMs;
    std::unique_ptr<HttpClient> m_client;
};
