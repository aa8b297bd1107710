#pragma once

#include "foundation/http_client.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <utility>
#include <vector>

// A web client for the harnesses of web-service replies: each request is answered by the first
// entry whose address part the request's address contains, with that entry's status and body; a
// request that no entry matches gets status 404 and no body. No request leaves the process.
class FuzzWebReplies : public HttpClient
{
public:
    struct Entry
    {
        QString addressPart;
        int status = 200;
        QByteArray body;
    };

    explicit FuzzWebReplies(std::vector<Entry> entries) : m_entries(std::move(entries)) {}

    HttpResponse get(const QUrl &url) override { return replyTo(url); }
    HttpResponse post(const QUrl &url, const QByteArray &, const QByteArray &) override { return replyTo(url); }
    HttpResponse postMultipart(const QUrl &url, const std::vector<MultipartField> &) override { return replyTo(url); }

    // How many requests went to an address that holds the part.
    int RequestsTo(const QString &addressPart) const
    {
        int count = 0;
        for (const QString &address : m_asked)
            count += address.contains(addressPart) ? 1 : 0;
        return count;
    }

private:
    HttpResponse replyTo(const QUrl &url)
    {
        const QString address = url.toString();
        m_asked.push_back(address);
        HttpResponse response;
        response.status = 404;
        for (const Entry &entry : m_entries) {
            if (address.contains(entry.addressPart)) {
                response.status = entry.status;
                response.body = entry.body;
                break;
            }
        }
        return response;
    }

    std::vector<Entry> m_entries;
    std::vector<QString> m_asked;
};
