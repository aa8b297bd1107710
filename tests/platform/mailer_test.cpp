// The desktop's mail client through xdg-email: the message's parts arrive as whole arguments.

#include "platform/mailer.h"
#include "support/fake_xdg_email.h"
#include "support/temp_data_root.h"

#include <QDeadlineTimer>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// The fake runs as a process of its own: waits for it, at most ten seconds.
bool MailerFakeFinished(const FakeXdgEmail &fake)
{
    QDeadlineTimer deadline(10000);
    // Looks every 20 milliseconds instead of blocking for the whole time. The state is asked for
    // once more after the loop, so a fake that finishes during the last pause still counts.
    while (!fake.Finished() && !deadline.hasExpired())
        QThread::msleep(20);
    return fake.Finished();
}

TEST(XdgEmailMailer, HandsEachPartAsOneArgument)
{
    TempDataRoot files;
    // Blanks, letters outside ASCII, quotes and a dollar sign would be split or altered if the
    // command went through a shell. The third file is named but never written.
    const QString blanks = files.write(QStringLiteral("03Requirements Bess Ånd Ørn_00.htm"), "<html/>");
    const QString quoted = files.write(QStringLiteral("it's \"x\" $HOME.htm"), "x");
    const QString missing = files.filePath(QStringLiteral("gone.htm"));
    FakeXdgEmail fake;
    TMailMessage message;
    message.Subject = QStringLiteral("Vandrel E-mail: Bess & Co");
    message.Recipients = {QStringLiteral("anna@x.org"), QStringLiteral(" "), QStringLiteral("bo@x.org")};
    message.Attachments = {blanks, missing, quoted};
    XdgEmailMailer mailer;
    ASSERT_TRUE(mailer.Send(message));
    ASSERT_TRUE(MailerFakeFinished(fake));
    // The blank recipient and the missing attachment are left out, and with an empty body there is
    // no "--body". Each remaining attachment has an "--attach" of its own, and the recipients come
    // last.
    EXPECT_EQ(fake.Arguments(),
              (QStringList{"--utf8", "--subject", "Vandrel E-mail: Bess & Co", "--attach", blanks, "--attach", quoted,
                           "anna@x.org", "bo@x.org"}));
}

TEST(XdgEmailMailer, WithoutXdgEmailNoClientTakesTheMessage)
{
    // With false the fake provides no program, so Program() is empty and Send must answer false.
    FakeXdgEmail none(false);
    EXPECT_TRUE(XdgEmailMailer::Program().isEmpty());
    EXPECT_FALSE(XdgEmailMailer().Send(TMailMessage{}));
}

TEST(XdgEmailMailer, AnEmptyMessageHasNoSubjectBodyOrAttachment)
{
    // Only the encoding option is left, as empty parts give neither an option nor an empty
    // argument.
    EXPECT_EQ(XdgEmailArguments(TMailMessage{}), QStringList{QStringLiteral("--utf8")});
    TMailMessage message;
    message.Body = QStringLiteral("line 1\nline 2");
    EXPECT_EQ(XdgEmailArguments(message), (QStringList{"--utf8", "--body", "line 1\nline 2"}));
}

} // namespace
