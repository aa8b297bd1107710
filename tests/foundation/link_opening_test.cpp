/*
 * Checks which texts are opened as links and in what form they are passed on. UrlRecorder collects
 * the opened addresses, so each test compares that list with what it asked for.
 */
#include "foundation/link_opening.h"
#include "support/url_recorder.h"

#include <gtest/gtest.h>

TEST(OpenMailOrWebLink, OpensMailAndWebLinksOnly)
{
    // The refused schemes are recorded too, so that a link opened by mistake would appear in the
    // list.
    UrlRecorder recorder({QStringLiteral("mailto"), QStringLiteral("http"), QStringLiteral("https"),
                          QStringLiteral("file"), QStringLiteral("ftp"), QStringLiteral("javascript")});
    // Each text is paired with the scheme expected, or with a null pointer if it must be refused.
    // Blanks around a link are tolerated, but words before it are not.
    const std::pair<const char *, const char *> cases[] = {
        {"mailto:anna@example.no", "mailto"},
        {"MAILTO:anna@example.no?subject=Feed plan", "mailto"},
        {"https://example.no/feeds?id=12", "https"},
        {"HTTP://example.no", "http"},
        {"  http://example.no/a  ", "http"},
        {"Call 55 55 55 55", nullptr},
        {"", nullptr},
        {"/home/anna/report.pdf", nullptr},
        {"file:///home/anna/report.pdf", nullptr},
        {"ftp://example.no", nullptr},
        {"javascript:alert(1)", nullptr},
        {"see http://example.no", nullptr},
    };
    for (const auto &[text, scheme] : cases) {
        // Emptied for each case, so that the size checked below counts this text alone.
        recorder.opened.clear();
        const bool opened = OpenMailOrWebLink(QString::fromUtf8(text));
        EXPECT_EQ(opened, scheme != nullptr) << text;
        ASSERT_EQ(recorder.opened.size(), scheme ? 1 : 0) << text;
        if (scheme) {
            EXPECT_EQ(recorder.opened.front().scheme(), QString::fromLatin1(scheme)) << text;
        }
    }
}

TEST(OpenMailOrWebLink, LongLinkIsCutTo2047Characters)
{
    UrlRecorder recorder({QStringLiteral("mailto")});
    // The link is 28 + 3000 = 3028 characters long. After the cut to 2047, 2019 of the letters
    // remain.
    const QString link = QStringLiteral("mailto:anna@example.no?body=") + QString(3000, QLatin1Char('a'));
    EXPECT_TRUE(OpenMailOrWebLink(link));
    ASSERT_EQ(recorder.opened.size(), 1);
    EXPECT_EQ(recorder.opened.front().toString(), link.left(2047));
}

TEST(TOpenDefaultBrowser, OpensAddressesAndFiles)
{
    UrlRecorder recorder({QStringLiteral("https"), QStringLiteral("file")});
    TOpenDefaultBrowser::Open(QStringLiteral("https://example.no/download"));
    TOpenDefaultBrowser::Open(QStringLiteral("/usr/share/vandrel/guide.pdf"));
    ASSERT_EQ(recorder.opened.size(), 2);
    EXPECT_EQ(recorder.opened[0], QUrl(QStringLiteral("https://example.no/download")));
    // A plain path has no scheme and must arrive as a file address, not as a relative one.
    EXPECT_EQ(recorder.opened[1], QUrl::fromLocalFile(QStringLiteral("/usr/share/vandrel/guide.pdf")));
}
