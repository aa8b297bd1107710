#include "foundation/html_browser.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {
// Records the calls the model makes on a browser control.
class RecordingBrowser : public THTMLBrowser
{
public:
    // False stands for a control that has not loaded a page yet.
    bool document = false;
    QStringList calls;

    bool HasDocument() const override { return document; }
    void Navigate(const QString &url) override
    {
        calls << QStringLiteral("navigate ") + url;
        // From here on HasDocument answers true, so a second write finds a document and does not
        // navigate again.
        document = true;
    }
    void ClearDocument() override { calls << QStringLiteral("clear"); }
    void WriteDocument(const QString &html) override { calls << QStringLiteral("write ") + html; }
    void CloseDocument() override { calls << QStringLiteral("close"); }
    void PrintDocument() override { calls << QStringLiteral("print"); }
};

TEST(HtmlBrowser, FreshControlFirstGetsTheEmptyPage)
{
    // Both writes go to the same control: about:blank comes once, while clear, write and close
    // come each time.
    RecordingBrowser browser;
    WriteHTMLToBrowser(browser, QStringLiteral("<p>one</p>"));
    WriteHTMLToBrowser(browser, QStringLiteral("<p>two</p>"));
    EXPECT_EQ(browser.calls,
              (QStringList{QStringLiteral("navigate about:blank"), QStringLiteral("clear"),
                           QStringLiteral("write <p>one</p>"), QStringLiteral("close"), QStringLiteral("clear"),
                           QStringLiteral("write <p>two</p>"), QStringLiteral("close")}));
}

TEST(HtmlBrowser, PrintUsesTheControlsPrintCommand)
{
    RecordingBrowser browser;
    // With a document present, printing is the only call made.
    browser.document = true;
    PrintBrowser(browser);
    EXPECT_EQ(browser.calls, QStringList{QStringLiteral("print")});
}
} // namespace
