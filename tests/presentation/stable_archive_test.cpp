#include "foundation/preferences.h"
#include "foundation/short_date_text.h"
#include "foundation/translate_text.h"
#include "horses/filled_stable.h"
#include "horses/horse_xml.h"
#include "horses/stable_fakes.h"
#include "nutrition/feed.h"
#include "nutrition/feed_collection.h"
#include "nutrition/nutrition_context.h"
#include "presentation/stable_archive.h"

#include <QDir>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// The fixture stable over fakes of the tree and the horse windows, with "Ann"'s window open.
class StableArchive : public StableTestBase
{
protected:
    StableArchive()
    {
        services.attach(*stable);
        for (THorse *horse : stable->ActiveHorses())
            services.tree.AddHorseNode(*stable, *horse, 0);
        services.horseWindows.OpenHorseWindow(*Ann(), std::nullopt);
        services.tree.calls.clear();
        services.horseWindows.calls.clear();
    }

    THorse *Ann() const { return stable->GetHorse(QStringLiteral("Ann")); }

    FakeStableServices services;
    std::unique_ptr<TStable> stable = FilledStable();
};

TEST_F(StableArchive, ArchivingClosesTheWindowBeforeTheNodeGoes)
{
    Ann()->FeedList()->SetPrice(101, 99); // an edit the closing window must not ask about
    ASSERT_TRUE(ArchiveStableHorse(*stable, QStringLiteral("Ann")));
    EXPECT_TRUE(Ann()->IsArchived());
    EXPECT_EQ(Ann()->FArchivedDate, StableDay(2021, 6, 10));
    EXPECT_EQ(Ann()->ChecksumStart, Ann()->CheckSumNow());
    EXPECT_EQ(services.horseWindows.calls, QStringList{QStringLiteral("close Ann")});
    EXPECT_FALSE(services.horseWindows.IsHorseWindowOpen(*Ann()));
    EXPECT_EQ(services.tree.calls, QStringList{QStringLiteral("remove Ann")});
    EXPECT_EQ(stable->ActiveHorseList(), QStringList{QStringLiteral("Anna")});
    EXPECT_EQ(services.changes.calls.size(), 1);

    // Neither an archived horse nor one the stable lacks can be archived.
    for (const QString &name : {QStringLiteral("Ann"), QStringLiteral("Nobody"), QString()}) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_FALSE(ArchiveStableHorse(*stable, name));
    }
}

// The archive page describes a horse by the day it was archived; a horse archived before the
// program kept that day (or read from a file without it) has no date, and the page says so.
TEST_F(StableArchive, TheDescriptionTellsTheArchiveDateOrThatNoneWasSet)
{
    ASSERT_TRUE(ArchiveStableHorse(*stable, QStringLiteral("Ann")));
    const QString archivedOn = TranslateKey("ArchivedDateTxt") + QLatin1Char(' ');
    EXPECT_TRUE(ArchivedHorseDescription(*Ann()).startsWith(archivedOn + ShortDateText(StableDay(2021, 6, 10))));

    Ann()->FArchivedDate = NoDate;
    const QString description = ArchivedHorseDescription(*Ann());
    EXPECT_TRUE(description.startsWith(archivedOn + TranslateKey("DateNotSetTxt") + QLatin1Char('\n')))
        << description.toStdString();
    EXPECT_FALSE(description.contains(QStringLiteral("1899"))) << description.toStdString();
}

TEST_F(StableArchive, ReturningKeepsAndNamesMissingFeedLines)
{
    ASSERT_TRUE(ArchiveStableHorse(*stable, QStringLiteral("Ann")));
    (void)Ann()->FeedList()->Add(9001, TFeedInfo(2, 1.5));
    (void)Ann()->FeedList()->Add(9002, TFeedInfo(1, 0.5));
    services.tree.calls.clear();

    const TReturnedHorse returned = ReturnArchivedHorse(*stable, QStringLiteral("Ann"));
    ASSERT_TRUE(returned.result);
    EXPECT_FALSE(Ann()->IsArchived());
    EXPECT_TRUE(Ann()->FeedList()->HasFeed(9001));
    EXPECT_TRUE(Ann()->FeedList()->HasFeed(9002));
    EXPECT_TRUE(Ann()->FeedList()->HasFeed(101));
    EXPECT_TRUE(returned.missingFeedsMessage.startsWith(QStringLiteral("Ann: 2 FeedsTxt")));
    EXPECT_TRUE(returned.missingFeedsMessage.contains(QStringLiteral("9001")));
    EXPECT_TRUE(returned.missingFeedsMessage.contains(QStringLiteral("9002")));
    EXPECT_EQ(services.tree.calls, QStringList{QStringLiteral("add Ann")});
    EXPECT_EQ(Ann()->OwnerStablePtr, stable.get());

    // Without missing feeds nothing is told; an active horse cannot be returned.
    ASSERT_TRUE(ArchiveStableHorse(*stable, QStringLiteral("Anna")));
    const TReturnedHorse anna = ReturnArchivedHorse(*stable, QStringLiteral("Anna"));
    EXPECT_TRUE(anna.result);
    EXPECT_TRUE(anna.missingFeedsMessage.isEmpty());
    EXPECT_FALSE(ReturnArchivedHorse(*stable, QStringLiteral("Anna")).result);
}

TEST_F(StableArchive, ImportTellsWhatIsNoHorseFileAndTakesAFreeName)
{
    ASSERT_TRUE(SaveAsExportFile(*Ann(), true));
    const QString exported = ExportImportFileName(*Ann());
    EXPECT_TRUE(exported.endsWith(QStringLiteral("HorseExportImport.xml")));
    EXPECT_TRUE(QDir::cleanPath(exported).startsWith(QDir::cleanPath(TPreferences::ExportImportFolder())));
    EXPECT_TRUE(HorseImportFilter().startsWith(QStringLiteral("HorseTxt (*HorseExportImport.xml);;")));

    const int horses = stable->HorseCollection.TotalCount();
    struct Case
    {
        const char *what;
        QByteArray content;
        bool parses;
    };
    const Case cases[] = {
        {"not XML", "<Horse><Name>", false},
        {"no horse", "<?xml version=\"1.0\"?><Stable/>", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QString file = root.write(QStringLiteral("import.xml"), c.content);
        const OperationResult imported = ImportStableHorse(*stable, file);
        EXPECT_FALSE(imported);
        EXPECT_TRUE(imported.message.contains(file));
        EXPECT_EQ(imported.message.contains(QStringLiteral("IllegalTxt")), c.parses);
        EXPECT_EQ(stable->HorseCollection.TotalCount(), horses);
    }

    test.prompter.clearMessages();
    ASSERT_TRUE(ImportStableHorse(*stable, exported));
    EXPECT_EQ(stable->HorseCollection.TotalCount(), horses + 1);
    EXPECT_TRUE(stable->HasHorse(QStringLiteral("Ann1")));
    EXPECT_TRUE(test.prompter.toldUser(QStringLiteral("Ann1")));
}

// A horse file whose ration names feeds the file does not carry (its sender had them no more): the
// import keeps those lines, as the horse's own stable keeps them, and names them. An own feed's
// number that one of this user's feeds bears is that other feed here: its line is left out, and
// named too.
TEST_F(StableArchive, ImportKeepsAndNamesTheLinesOfFeedsNotFound)
{
    TFeedList &sent = *Ann()->FeedList();
    (void)sent.Add(9001, TFeedInfo(2, 1.5));
    (void)sent.Add(-7, TFeedInfo(1, 0.5));
    (void)sent.Add(-8, TFeedInfo(1, 0.25));
    ASSERT_TRUE(SaveAsExportFile(*Ann(), true));
    TFeedSystem &feeds = Nutrition().FeedSystem;
    std::unique_ptr<TFeed> straw = feeds.GUserFeedCollection->GetFeedCopy(-1);
    straw->FeedName = QStringLiteral("Straw");
    straw->VarnokID = -8;
    ASSERT_TRUE(feeds.GUserFeedCollection->AddFeed(-8, std::move(straw)));
    feeds.BuildMergedFeedCollection();
    test.prompter.clearMessages();

    ASSERT_TRUE(ImportStableHorse(*stable, ExportImportFileName(*Ann())));
    const THorse *imported = stable->GetHorse(QStringLiteral("Ann1"));
    ASSERT_NE(imported, nullptr);
    const TFeedList &taken = *imported->FeedList();
    for (const int ID : {101, 103, 9001, -7})
        EXPECT_TRUE(taken.HasFeed(ID)) << ID;
    EXPECT_EQ(taken.GetKilo(9001), 1.5);
    EXPECT_FALSE(taken.HasFeed(-8)) << "the line would name this user's straw";
    EXPECT_FALSE(stable->StableFeedList->HasFeed(9001)) << "the stable's list holds feeds that are there";
    EXPECT_TRUE(stable->StableFeedList->HasFeed(101));

    const auto told =
        std::find_if(test.prompter.messages().begin(), test.prompter.messages().end(),
                     [](const QString &message) { return message.startsWith(QStringLiteral("Ann1: 3")); });
    ASSERT_NE(told, test.prompter.messages().end());
    for (const char *ID : {"9001", "-7", "-8"})
        EXPECT_TRUE(told->contains(QStringLiteral("Feed ID ") + QLatin1String(ID))) << ID;
    EXPECT_FALSE(told->contains(QStringLiteral("Feed ID 101")));
}

// The file the stable window writes for an archived horse says so: read in, the horse joins the
// archive and no tree node shows it until it is made active again.
TEST_F(StableArchive, AnImportedArchivedHorseGoesToTheArchiveOnly)
{
    ASSERT_TRUE(ArchiveStableHorse(*stable, QStringLiteral("Ann")));
    ASSERT_TRUE(SaveAsExportFile(*Ann(), true));
    const QStringList archivedBefore = stable->ArchivedHorseList();
    const QStringList activeBefore = stable->ActiveHorseList();
    services.tree.calls.clear();

    ASSERT_TRUE(ImportStableHorse(*stable, ExportImportFileName(*Ann())));
    THorse *imported = stable->GetHorse(QStringLiteral("Ann1"));
    ASSERT_NE(imported, nullptr);
    EXPECT_TRUE(imported->IsArchived());
    EXPECT_EQ(stable->ArchivedHorseList().size(), archivedBefore.size() + 1);
    EXPECT_EQ(stable->ArchivedHorseList().count(QStringLiteral("Ann1")), 1);
    EXPECT_EQ(stable->ActiveHorseList(), activeBefore);
    EXPECT_TRUE(services.tree.calls.isEmpty()) << services.tree.calls.join(u'|').toStdString();

    ASSERT_TRUE(ReturnArchivedHorse(*stable, QStringLiteral("Ann1")).result);
    EXPECT_EQ(services.tree.calls, QStringList{QStringLiteral("add Ann1")});
}

// The question names what it deletes once: the caption is the name, the title asks.
TEST_F(StableArchive, TheDeletionQuestionAsksOnce)
{
    test.prompter.expectQuestion(QStringLiteral("ConfirmDeletionTxt: Runner"), mrYes);
    EXPECT_TRUE(ConfirmObjectDeletion(QStringLiteral("Runner")));
    ASSERT_EQ(test.prompter.questions().size(), 1u);
    const PromptQuestion &asked = test.prompter.questions().front();
    EXPECT_EQ(asked.caption, QStringLiteral("Runner"));
    EXPECT_EQ(asked.title, QStringLiteral("ConfirmDeletionTxt: Runner"));
    EXPECT_EQ(asked.text, QString());
}

} // namespace
