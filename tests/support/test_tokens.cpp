#include "support/test_tokens.h"

#include "foundation/web_service_settings.h"

#include <vector>

void UseTestWebService(WebServiceSettings &settings)
{
    settings.ProductionServerURL = QStringLiteral("https://production.test/");
    settings.DevelopmentServerURL = QStringLiteral("https://development.test/");
    settings.CloudServerURL = QStringLiteral("https://cloud.test/");
    settings.CloudServiceURL = QStringLiteral("https://cloud-service.test/");
    settings.ResourceHostURL = QStringLiteral("https://resources.test/");
    settings.WebSiteURL = QStringLiteral("https://www.site.test/");
    settings.DownloadHostURL = QStringLiteral("https://download.test/");
    settings.TokenKeys = {
        QStringLiteral("first-test-key-0123456789-abcdefghijklmn"),
        QStringLiteral("second-test-key-0123456789-abcdefghijklm"),
        QStringLiteral("third-test-key-0123456789-abcdefghijklmn"),
        QStringLiteral("fourth-test-key-0123456789-abcdefghijklm"),
    };
    settings.ScrambleTable = QStringLiteral("ServiceTable:0123456789;ABCDEFGHIJKLMNOP");
    settings.WebHorseScrambleTable = QStringLiteral("WebHorseTable#9876543210!zyxwvutsrqponml");
}

QByteArray DecodeTestToken(const QString &hex, const QString &table, const QString &key)
{
    std::vector<unsigned> chained;
    for (qsizetype group = 0; group + 4 <= hex.size(); group += 4) {
        const unsigned second = hex.mid(group, 2).toUInt(nullptr, 16);
        const unsigned first = hex.mid(group + 2, 2).toUInt(nullptr, 16);
        chained.push_back(first);
        chained.push_back(second);
    }
    QByteArray text;
    for (size_t i = 0; i < chained.size(); ++i) {
        const unsigned unchained = i == 0 ? chained[i] : chained[i] ^ chained[i - 1];
        const unsigned tableCode = table.at(qsizetype(i) % table.size()).unicode();
        const unsigned keyCode = key.at(qsizetype(i) % key.size()).unicode();
        text.append(char((unchained ^ tableCode ^ keyCode) & 0xFF));
    }
    return text;
}
