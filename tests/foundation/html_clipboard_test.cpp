/*
 * Checks the HTML text made for the clipboard, its header of byte offsets, and what other programs
 * then find on the clipboard. The last test uses QGuiApplication::clipboard(), so an application
 * object must exist when it runs.
 */
#include "foundation/html_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <gtest/gtest.h>

TEST(NordicLettersToHTML, WritesEntitiesAndKeepsEverythingElse)
{
    // The & in the text becomes &amp; while the & of the inserted entities is left alone.
    EXPECT_EQ(NordicLettersToHTML(QStringLiteral("Ø & ö")), QStringLiteral("&Oslash; &amp; &ouml;"));
    EXPECT_EQ(NordicLettersToHTML(QStringLiteral("ÄÅÆÖØäåæôöø")),
              QStringLiteral("&Auml;&Aring;&AElig;&Ouml;&Oslash;&auml;&aring;&aelig;&ocirc;&ouml;&oslash;"));
    // Tags and letters outside the set stay as they are; ô has an entity but Ô does not.
    EXPECT_EQ(NordicLettersToHTML(QStringLiteral("Ü é <b> Ô")), QStringLiteral("Ü é <b> Ô"));
}

TEST(HTMLClipboardText, HeaderOffsetsOfAnAsciiFragment)
{
    // The header takes 81 bytes, so the fragment starts there. The end, 81 + 100 + 2 = 183,
    // includes the line break after the fragment.
    const QString fragment(100, QLatin1Char('x'));
    const QString text = HTMLClipboardText(fragment);
    EXPECT_EQ(text,
              QStringLiteral("Version:0.9\r\nStartHTML:-1\r\nEndHTML:-1\r\nStartFragment:000081\r\n"
                             "EndFragment:000183\r\n")
                  + fragment + QStringLiteral("\r\n"));
    EXPECT_EQ(text.toUtf8().size(), 183);
}

TEST(HTMLClipboardText, OffsetsCountUtf8Bytes)
{
    // The end is 81 + 23 + 2 = 106; counting characters would give 101.
    const QString fragment = QStringLiteral("<p>Bjørk – 5 €</p>"); // 18 characters, 23 bytes
    const QByteArray bytes = HTMLClipboardText(fragment).toUtf8();
    EXPECT_TRUE(bytes.contains("StartFragment:000081\r\nEndFragment:000106\r\n"));
    EXPECT_EQ(bytes.size(), 106);
    EXPECT_EQ(bytes.mid(81, 23), fragment.toUtf8());
}

TEST(HTMLClipboardText, OffsetsStayTrueBeyondSixDigits)
{
    // The end needs seven digits, which makes the header one byte longer and moves the start to
    // 82: 82 + 1000000 + 2 = 1000084.
    const QString fragment(1000000, QLatin1Char('y'));
    const QByteArray bytes = HTMLClipboardText(fragment).toUtf8();
    EXPECT_TRUE(bytes.contains("StartFragment:000082\r\nEndFragment:1000084\r\n"));
    EXPECT_EQ(bytes.size(), 1000084);
    EXPECT_EQ(bytes.indexOf('y'), 82);
}

TEST(CopyHTMLToClipboard, PlacesHtmlAndItsPlainText)
{
    // Puts a text there first, so the check below can show that it was replaced.
    QGuiApplication::clipboard()->setText(QStringLiteral("earlier"));
    const QString fragment = QStringLiteral("<table><tr><td>Bj&oslash;rk</td></tr></table><p>5 kg &amp; 2 l</p>");
    ASSERT_TRUE(CopyHTMLToClipboard(fragment));

    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->html(), fragment);
    EXPECT_TRUE(data->text().contains(QStringLiteral("Bjørk")));
    EXPECT_TRUE(data->text().contains(QStringLiteral("5 kg & 2 l")));
    EXPECT_FALSE(data->text().contains(QStringLiteral("earlier")));
    EXPECT_FALSE(data->text().contains(QLatin1Char('<')));

    ASSERT_TRUE(SetClipboardHTML(QStringLiteral("<b>x</b>"), QStringLiteral("given text")));
    // The clipboard is asked again because the earlier pointer may no longer be valid once the
    // contents change.
    EXPECT_EQ(QGuiApplication::clipboard()->mimeData()->text(), QStringLiteral("given text"));
    EXPECT_EQ(QGuiApplication::clipboard()->mimeData()->html(), QStringLiteral("<b>x</b>"));
}
