// The program's links and files open through the desktop's opener; when it can start no program
// for them, the user is told what could not be opened and where it is.

#include "foundation/link_opening.h"
#include "platform/desktop_opener.h"
#include "support/fake_xdg_email.h"
#include "support/temp_data_root.h"
#include "support/test_context.h"
#include "support/widget_driver.h"

#include <QDir>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// Opens web, mail and local file links while FakeXdgEmail plays the desktop's opener, then checks
// what the opener was given and what the user was told. The messages are read from the prompter of
// the fixture's test context. A started opener reports its failure only after the opening call has
// returned, so those tests handle events until a message arrives; with no opener at all, the
// message is there as soon as the call returns.
class DesktopOpenerTest : public ::testing::Test
{
protected:
    // Handles the events until the user was told something, or the opener has long ended.
    bool userTold() const
    {
        // Gives false after one second without a message. Messages left from an earlier opening
        // would end the wait at once, so they must be cleared first.
        return WidgetDriver::WaitUntil([this] { return !test.prompter.messages().empty(); }, 1000);
    }

    TestContext test;
    TempDataRoot files;
    // Declared last, so it is destroyed first, while the test context and its prompter still
    // exist.
    TDesktopOpener opener;
};

TEST_F(DesktopOpenerTest, AnOpenerThatFindsNoProgramIsToldWithTheAddressOrThePath)
{
    // The space in the folder's name shows that the message gives the path itself and not its URL
    // form with %20.
    const QString manual = files.write(QStringLiteral("Help pages/start.html"), "<html/>");
    const struct
    {
        const char *what;
        std::function<bool()> open;
        QString told;
    } cases[] = {
        {"help page on the web", [] { return OpenMailOrWebLink(QStringLiteral("https://example.org/help/start")); },
         QStringLiteral("CouldNotOpenTxt: https://example.org/help/start")},
        {"e-mail link", [] { return OpenMailOrWebLink(QStringLiteral("mailto:anna@example.org")); },
         QStringLiteral("CouldNotOpenTxt: mailto:anna@example.org")},
        {"local file", [&manual] { return TOpenDefaultBrowser::Open(QUrl::fromLocalFile(manual).toString()); },
         QStringLiteral("CouldNotOpenTxt: ") + QDir::toNativeSeparators(manual)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        test.prompter.clearMessages();
        FakeXdgEmail noProgram(true, 3, QStringLiteral("xdg-open"));
        // The call succeeds although the opener will fail, as the failure is known only later.
        EXPECT_TRUE(c.open());
        ASSERT_TRUE(userTold());
        EXPECT_EQ(test.prompter.messages(), std::vector<QString>{c.told});
    }
}

TEST_F(DesktopOpenerTest, AnOpenedPageIsHandedOverWholeAndNothingIsTold)
{
    FakeXdgEmail browser(true, 0, QStringLiteral("xdg-open"));
    EXPECT_TRUE(OpenMailOrWebLink(QStringLiteral("https://example.org/a b?x=1&y=2")));
    ASSERT_TRUE(WidgetDriver::WaitUntil([&browser] { return browser.Finished(); }, 1000));
    // The address arrives as one argument: its space is encoded as %20, while ? and & stay as they
    // are.
    EXPECT_EQ(browser.Arguments(), QStringList{QStringLiteral("https://example.org/a%20b?x=1&y=2")});
    EXPECT_FALSE(WidgetDriver::WaitUntil([this] { return !test.prompter.messages().empty(); }, 100));
}

TEST_F(DesktopOpenerTest, WithoutAnyOpenerTheUserIsToldAtOnce)
{
    FakeXdgEmail none(false);
    EXPECT_TRUE(OpenMailOrWebLink(QStringLiteral("https://example.org/")));
    EXPECT_EQ(test.prompter.messages(), std::vector<QString>{QStringLiteral("CouldNotOpenTxt: https://example.org/")});
}

} // namespace
