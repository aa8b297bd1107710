/*
 * Checks how held messages are bundled for display: neighbours of the same kind become one message
 * with a count, while single and plain messages pass through unchanged and in order. A short
 * string of kind letters describes each input, and MessagesOfKinds turns it into messages whose
 * texts carry their positions, so an expected result shows exactly which messages were kept and
 * where.
 */
#include "foundation/message_runs.h"

#include <gtest/gtest.h>

namespace {

// The messages of the kinds in order, each text its kind and its place ("A3"; "-3" for a plain
// message, kind "").
std::vector<HeldMessage> MessagesOfKinds(const QString &kinds)
{
    std::vector<HeldMessage> messages;
    for (qsizetype at = 0; at < kinds.size(); ++at) {
        // A "-" stands for the empty kind. "AA-" gives the texts "A0" and "A1" of kind "A", then
        // "-2" without a kind.
        const QString kind = kinds[at] == u'-' ? QString() : QString(kinds[at]);
        messages.push_back({kind, (kind.isEmpty() ? QStringLiteral("-") : kind) + QString::number(at)});
    }
    return messages;
}

} // namespace

// Bundling starts at two neighbours, and another kind or a plain message between them ends the
// run: the last "A" of "AABBBA" stands alone as "A5". Plain messages are not bundled even when
// adjacent. A bundle shows at most five texts; twelve give a count of 12, the first five and
// "...".
TEST(MessagesWithRunsBundled, ARunOfOneKindBecomesOneMessageThatShowsAFewAndCountsAll)
{
    const QString many = QString(12, u'A');
    struct Case
    {
        QString kinds;
        QStringList shown;
    };
    const Case cases[] = {
        {QString(), {}},
        {QStringLiteral("---"), {"-0", "-1", "-2"}},
        {QStringLiteral("A-A"), {"A0", "-1", "A2"}},
        {QStringLiteral("AB"), {"A0", "B1"}},
        {QStringLiteral("-AA-"), {"-0", "A: 2\r\n\r\nA1\r\n\r\nA2", "-3"}},
        {QStringLiteral("AABBBA"), {"A: 2\r\n\r\nA0\r\n\r\nA1", "B: 3\r\n\r\nB2\r\n\r\nB3\r\n\r\nB4", "A5"}},
        {QStringLiteral("AAAAA"), {"A: 5\r\n\r\nA0\r\n\r\nA1\r\n\r\nA2\r\n\r\nA3\r\n\r\nA4"}},
        {many + QStringLiteral("-"), {"A: 12\r\n\r\nA0\r\n\r\nA1\r\n\r\nA2\r\n\r\nA3\r\n\r\nA4\r\n\r\n...", "-12"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.kinds.toStdString());
        EXPECT_EQ(MessagesWithRunsBundled(MessagesOfKinds(c.kinds)), c.shown);
    }
}

TEST(MessagesWithRunsBundled, TenThousandOfOneKindAreOneShortMessage)
{
    const QStringList shown = MessagesWithRunsBundled(MessagesOfKinds(QString(10000, u'A')));
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].startsWith(QStringLiteral("A: 10000\r\n")));
    // The heading, five texts and "..." are seven parts joined by six blank lines, which makes 12
    // line feeds. The limit of 15 leaves a little room but fails if the length grows with the run.
    EXPECT_LT(shown[0].count(u'\n'), 15);
}
