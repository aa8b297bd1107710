/*
 * Checks the HTML block with the maker's logo and the consultant's details that the reports share,
 * first as text and then as drawn pixels. The text tests build the expected block from two
 * helpers, one for the maker's cell and one for the frame around a given consultant cell, so each
 * case states only the consultant's part. The preferences are either passed in directly or taken
 * from the test context, which starts without any. The last test lays the block out in a text
 * document, paints it and searches the image for rules that reach too far.
 */
#include "foundation/user_preferences.h"
#include "horses/report_header.h"
#include "support/test_context.h"
#include "support/test_tokens.h"

#include "support/qt_test_printers.h"

#include <QImage>
#include <QPainter>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {
class ReportHeaderTest : public ::testing::Test
{
protected:
    // The web service is set up before any test runs, because the expected logo addresses and the
    // header both read the host from the context.
    ReportHeaderTest() { UseTestWebService(test.context.webService); }

    QString makerCell() const
    {
        return QStringLiteral("<TD align=\"center\" WIDTH=\"50%\"><IMG SRC=\"")
            + test.context.webService.ResourceHostURL + QStringLiteral("logos/") + MakerLogoFileName
            + QStringLiteral("\" WIDTH=\"150\" HEIGHT=\"37\"><br><font face=\"Arial\" size=\"1\"><b>")
            + MakerWebSiteCaption() + QStringLiteral("</b></font></TD>");
    }

    // The whole block around the given content of the consultant cell.
    QString block(const QString &consultantContent) const
    {
        // The comparison is for the whole block, character by character, so any change to the
        // header's markup has to be made here as well.
        return QStringLiteral("<hr><Table Width=\"100%\" Border=\"0\"><tr>") + makerCell()
            + QStringLiteral("<td align=\"center\" Width=\"50%\"><Font size=\"1\">") + consultantContent
            + QStringLiteral("</font></td></tr></Table><br><hr align=\"left\"><br>");
    }

    TestContext test;
};

TEST_F(ReportHeaderTest, ConsultantCellHoldsWhatThePreferencesGive)
{
    struct Case
    {
        const char *name;
        TUserPreferences preferences;
        QString consultant;
    };
    // With no name or mobile number the cell begins with a comma, since the separator belongs to
    // the mail entry and not to what stands before it.
    TUserPreferences mailOnly;
    mailOnly.ConsultantMail = QStringLiteral("a@b.test");
    TUserPreferences all;
    all.ConsultantName = QStringLiteral("Åse <Hest> & Co");
    all.ConsultantMobile = QStringLiteral("+47 900");
    all.ConsultantMail = QStringLiteral("a@b.test");
    all.CompanyInfo = QStringLiteral("<i>Storgata 1</i>");
    TUserPreferences serverLogo;
    serverLogo.ConsultantLogoFileName = QStringLiteral("/home/åse/logos/my logo.png");
    serverLogo.LoadLogoInReportsFromServer = true;
    // The same path with only the switch changed, so the two cases differ in nothing but how the
    // address is built.
    TUserPreferences localLogo = serverLogo;
    localLogo.LoadLogoInReportsFromServer = false;

    const QString host = test.context.webService.ResourceHostURL;
    // The name is escaped, while the company information goes in as HTML and keeps its tags. A
    // logo from the server uses only the file name, with its blank as it is; a local one becomes a
    // file URL of the full path, where å turns into %C3%A5 and the blank into %20.
    const Case cases[] = {
        {"nothing set", TUserPreferences(), QString()},
        {"mail only", mailOnly, QStringLiteral(", EmailTxt: a@b.test<br>")},
        {"every field", all,
         QStringLiteral("ConsultantTxt: Åse &lt;Hest&gt; &amp; Co<br>MobileTxt: +47 900, EmailTxt: "
                        "a@b.test<br><i>Storgata 1</i>")},
        {"logo from the server", serverLogo,
         QStringLiteral("<img src=\"") + host + QStringLiteral("logos/my logo.png\" width=\"170\" height=\"40\"><br>")},
        {"local logo", localLogo,
         QStringLiteral("<img src=\"file:///home/%C3%A5se/logos/my%20logo.png\" width=\"170\" height=\"40\"><br>")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ReportHeaderHTML(c.preferences), block(c.consultant)) << c.name;
}

TEST_F(ReportHeaderTest, ReadsThePreferencesOfTheRun)
{
    // No preferences exist in the context yet, and the header must then come out with an empty
    // consultant cell.
    EXPECT_EQ(ReportHeaderHTML(), block(QString()));
    test.context.UserPreferences = std::make_unique<TUserPreferences>();
    test.context.UserPreferences->ConsultantName = QStringLiteral("Kari");
    EXPECT_EQ(ReportHeaderHTML(), block(QStringLiteral("ConsultantTxt: Kari<br>")));
}

// Laid out as a report shows and prints it, the footer's lines stay within the text's width: no
// rule may stand out to the right of the page's margin.
TEST_F(ReportHeaderTest, TheFooterDrawsNothingPastTheTextWidth)
{
    constexpr int textWidth = 400;
    QTextDocument document;
    document.setHtml(QStringLiteral("<html><body><p>Report</p>") + ReportHeaderHTML()
                     + QStringLiteral("</body></html>"));
    document.setTextWidth(textWidth);
    // The image is 200 pixels wider than the text so that anything drawn too far is caught and not
    // clipped. One row is added because the conversion to int cuts off a fraction of the height.
    QImage page(textWidth + 200, int(document.size().height()) + 1, QImage::Format_RGB32);
    page.fill(Qt::white);
    {
        // The painter has its own scope so that it has finished with the image before the pixels
        // are read.
        QPainter painter(&page);
        document.drawContents(&painter);
    }
    int drawnPastTheWidth = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = textWidth + 1; x < page.width(); ++x)
            drawnPastTheWidth += page.pixel(x, y) != qRgb(255, 255, 255);
    EXPECT_EQ(drawnPastTheWidth, 0);

    // The rule under the footer is still there, across the text.
    int ruleRows = 0;
    // A row counts only if it is coloured both in the middle (x = 200) and near the right end (x =
    // 380), as a rule across the text is. This also guards the check above, which a blank page
    // would pass.
    for (int y = 0; y < page.height(); ++y)
        ruleRows +=
            page.pixel(textWidth / 2, y) != qRgb(255, 255, 255) && page.pixel(textWidth - 20, y) != qRgb(255, 255, 255);
    EXPECT_GE(ruleRows, 2) << "the rules above and below the footer";
}
} // namespace
