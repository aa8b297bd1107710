#include "foundation/html_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTextDocumentFragment>

namespace {

const char *NordicEntity(QChar c)
{
    switch (c.unicode()) {
    case u'&':
        return "&amp;";
    case u'Ä':
        return "&Auml;";
    case u'Å':
        return "&Aring;";
    case u'Æ':
        return "&AElig;";
    case u'Ö':
        return "&Ouml;";
    case u'Ø':
        return "&Oslash;";
    case u'ä':
        return "&auml;";
    case u'å':
        return "&aring;";
    case u'æ':
        return "&aelig;";
    case u'ô':
        return "&ocirc;";
    case u'ö':
        return "&ouml;";
    case u'ø':
        return "&oslash;";
    default:
        return nullptr;
    }
}

QString ClipboardHeader(qsizetype startFragment, qsizetype endFragment)
{
    return QStringLiteral("Version:0.9\r\nStartHTML:-1\r\nEndHTML:-1\r\nStartFragment:%1\r\nEndFragment:%2\r\n")
        .arg(startFragment, 6, 10, QLatin1Char('0'))
        .arg(endFragment, 6, 10, QLatin1Char('0'));
}

} // namespace

QString NordicLettersToHTML(const QString &text)
{
    QString html;
    html.reserve(text.size());
    for (QChar c : text) {
        if (const char *entity = NordicEntity(c))
            html += QLatin1String(entity);
        else
            html += c;
    }
    return html;
}

QString HTMLClipboardText(const QString &fragment)
{
    const qsizetype fragmentBytes = fragment.toUtf8().size() + 2; // with the closing CR LF
    // The header is 81 bytes while the offsets fit in six digits; a larger fragment widens the
    // end offset, and the start offset follows the header's length.
    qsizetype start = 81;
    QString header = ClipboardHeader(start, start + fragmentBytes);
    while (header.size() != start) {
        start = header.size();
        header = ClipboardHeader(start, start + fragmentBytes);
    }
    return header + fragment + QStringLiteral("\r\n");
}

bool SetClipboardHTML(const QString &fragment, const QString &plainText)
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return false;
    auto *data = new QMimeData;
    data->setHtml(fragment);
    data->setText(plainText.isEmpty() ? QTextDocumentFragment::fromHtml(fragment).toPlainText() : plainText);
    QGuiApplication::clipboard()->setMimeData(data);
    return true;
}

bool CopyHTMLToClipboard(const QString &fragment)
{
    return SetClipboardHTML(fragment, QString());
}
