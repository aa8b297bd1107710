#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <vector>

// The reply of one web request. status is the HTTP status, 0 when no reply came
// (refused connection, time-out, host not found); error then says why.
struct HttpResponse
{
    int status = 0;
    QByteArray body;
    QString error;
    bool timedOut = false;

    bool ok() const { return status == 200; }
};

// One field of a multipart form: a plain field when fileName is empty, a file otherwise.
struct MultipartField
{
    QString name;
    QByteArray value;
    QString fileName;
    QByteArray contentType;
};

// Synchronous web requests. The call returns when the reply is complete or the time-out has passed;
// the program's windows keep painting meanwhile.
class HttpClient
{
public:
    virtual ~HttpClient() = default;

    virtual HttpResponse get(const QUrl &url) = 0;
    virtual HttpResponse post(const QUrl &url, const QByteArray &body, const QByteArray &contentType) = 0;
    virtual HttpResponse postMultipart(const QUrl &url, const std::vector<MultipartField> &fields) = 0;
};
