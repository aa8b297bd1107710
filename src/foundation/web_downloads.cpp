#include "foundation/web_downloads.h"

#include "foundation/app_context.h"
#include "foundation/loaded_http_client.h"
#include "foundation/message_dialogs.h"
#include "foundation/text_file.h"
#include "foundation/translate_text.h"

#include <QSaveFile>

namespace {
HttpResponse getThroughContextClient(const QString &url)
{
    AppContext *context = AppContext::current();
    if (context && context->http)
        return context->http->get(QUrl(url));
    LoadedHttpClient client;
    return client.get(QUrl(url));
}

void reportSaveFailure(const QString &fileName, const QString &error)
{
    ShowClassicMessage(TranslateText(QStringLiteral("ErrorTxt")) + QLatin1Char(' ')
                       + TranslateText(QStringLiteral("CouldNotSaveTxt")) + QStringLiteral("\r\n") + fileName
                       + QStringLiteral("\r\n\r\n") + error);
}

void reportStatus(const QString &url, int status)
{
    ShowClassicMessage(TranslateText(QStringLiteral("ErrorTxt")) + QLatin1Char(' ') + QString::number(status)
                       + QStringLiteral("\r\n") + url + QLatin1Char(' ')
                       + TranslateText(QStringLiteral("NotFoundOnServerTxt")));
}

void reportNoReply(const QString &fileName, const QString &error)
{
    ShowClassicMessage(TranslateText(QStringLiteral("ErrorTxt")) + QStringLiteral(" Vandrel ")
                       + TranslateTextLowerFirst(QStringLiteral("ServerTxt")) + QStringLiteral("\r\n")
                       + TranslateText(QStringLiteral("FileNotFoundTxt")) + QStringLiteral(": ") + fileName
                       + QStringLiteral("\r\n") + error);
}
} // namespace

bool URLAnswers200(const QString &url)
{
    return getThroughContextClient(url).ok();
}

bool DownloadURLToFile(const QString &url, const QString &fileName)
{
    // A target that cannot be written is reported before anything is fetched.
    QSaveFile probe(fileName);
    if (!probe.open(QIODevice::WriteOnly)) {
        reportSaveFailure(fileName, probe.errorString());
        return false;
    }
    probe.cancelWriting();

    const HttpResponse response = getThroughContextClient(url);
    if (!response.error.isEmpty()) {
        reportNoReply(fileName, response.error);
        return false;
    }
    if (response.status != 200) {
        reportStatus(url, response.status);
        return false;
    }
    const OperationResult saved = SaveBytesToFile(fileName, response.body);
    if (!saved)
        reportSaveFailure(fileName, saved.message);
    return bool(saved);
}
