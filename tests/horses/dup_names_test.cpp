#include "horses/dup_names.h"

#include <QSet>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

TEST(DupNamesTest, ANameThatIsTakenGetsItsFirstFreeDupForm)
{
    struct Case
    {
        QStringList taken;
        QString expected;
    };
    const Case cases[] = {
        {{}, "Bella"},
        {{"Bella"}, "Bella -Dup"},
        {{"Bella", "Bella -Dup"}, "Bella --Dup"},
        {{"Bella", "Bella --Dup"}, "Bella -Dup"},
        {{"Bella", "Bella -Dup", "Bella --Dup"}, "Bella ---Dup"},
        // Past three hyphens the form counts instead, so that a name does not grow with its namesakes.
        {{"Bella", "Bella -Dup", "Bella --Dup", "Bella ---Dup"}, "Bella -Dup4"},
        {{"Bella", "Bella -Dup", "Bella --Dup", "Bella ---Dup", "Bella -Dup4", "Bella ----Dup"}, "Bella -Dup5"},
    };
    for (const Case &c : cases) {
        const QSet<QString> taken(c.taken.begin(), c.taken.end());
        EXPECT_EQ(FirstFreeDupName(QStringLiteral("Bella"), [&](const QString &name) { return taken.contains(name); }),
                  c.expected)
            << c.taken.join(u'|').toStdString();
    }
}

TEST(DupNamesTest, ManyNamesakesGetDistinctShortNamesWithWorkLinearInTheirNumber)
{
    constexpr int Namesakes = 5000;
    // Names a file held already: the search must step over them, not start again for each namesake.
    QSet<QString> taken{QStringLiteral("Star"), QStringLiteral("Star --Dup"), QStringLiteral("Star -Dup7")};
    const qsizetype takenBefore = taken.size();
    qsizetype tried = 0;
    const qsizetype triesAllowed = 3 * Namesakes;
    const auto isTaken = [&](const QString &name) {
        if (++tried > triesAllowed)
            throw std::runtime_error("more candidate names tried than three per namesake");
        return taken.contains(name);
    };
    int nextIndex = 0;
    QStringList given;
    try {
        for (int i = 0; i < Namesakes; ++i) {
            const QString name = FirstFreeDupName(QStringLiteral("Star"), isTaken, nextIndex);
            taken.insert(name);
            given << name;
        }
    } catch (const std::runtime_error &error) {
        FAIL() << error.what() << " after " << given.size() << " namesakes";
    }
    EXPECT_EQ(taken.size(), takenBefore + Namesakes) << "every name given is one no other bears";
    EXPECT_EQ(given.mid(0, 5), (QStringList{"Star -Dup", "Star ---Dup", "Star -Dup4", "Star -Dup5", "Star -Dup6"}));
    EXPECT_EQ(given[5], QStringLiteral("Star -Dup8"));
    EXPECT_EQ(given.back(), QStringLiteral("Star -Dup5002"));
}

TEST(DupNamesTest, TheRememberedIndexStartsWithTheNameItselfWhenItIsFree)
{
    QSet<QString> taken;
    int nextIndex = 0;
    for (const char *expected : {"Dancer", "Dancer -Dup", "Dancer --Dup"}) {
        const QString name = FirstFreeDupName(
            QStringLiteral("Dancer"), [&](const QString &n) { return taken.contains(n); }, nextIndex);
        EXPECT_EQ(name, QString::fromLatin1(expected));
        taken.insert(name);
    }
}

} // namespace
