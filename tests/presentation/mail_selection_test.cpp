// The e-mail dialog's rules: pre-ticks, attachments, recipients, the files Execute gathers, and the
// texts of the resources page.

#include "foundation/contacts.h"
#include "horses/horse.h"
#include "horses/horse_report_files.h"
#include "horses/horse_xml.h"
#include "horses/stable.h"
#include "presentation/mail_selection.h"
#include "support/temp_known_folders.h"
#include "support/test_context.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// The item does not equal the report number. Report 0 is item 0, report 8 comes in as item 1, and
// reports 1 to 6 each move up by one, so 03Requirements ticks item 4. The number is taken from the
// file's name, not from its folder.
TEST(MailSelection, AReportFileNamePreTicksTheItemOfItsNumber)
{
    const struct
    {
        QString file;
        int ticked; // -1: none
    } cases[] = {
        {"/r/00Diary_Bess_13122026_00.rtf", 0},
        {"/r/08SimpleRation_Bess_13122026_00.htm", 1},
        {"/r/01Ration_Bess_13122026_00.htm", 2},
        {"/r/02RationGraphics_Bess_13122026_00.png", 3},
        {"/r/03Requirements_Bess_13122026_00.htm", 4},
        {"/r/04MealChart_Bess_13122026_00.htm", 5},
        {"/r/05BodyWeight_Bess_13122026_00.htm", 6},
        {"/r/06Treatments_Bess_13122026_00.htm", 7},
        // Report 9 (the extended ration Execute writes) ticks nothing, nor does a folder named "03".
        {"/r/09Ration_Ext_Bess_13122026_00.htm", -1},
        {"/03/Bess_HorseExportImport.xml", -1},
    };
    for (const auto &c : cases) {
        // A new selection for each file, since a tick left from the file before would spoil the
        // check that all other items are off.
        TMailSelection selection;
        selection.AddAttachment(c.file);
        for (int item = 0; item < HorseMailReportCount; ++item)
            EXPECT_EQ(selection.HorseReportPreTicked(item), item == c.ticked)
                << c.file.toStdString() << " item " << item;
    }
}

// The spelling added first wins: /r/b.htm stays and /r/B.HTM is dropped, /r/A.htm stays and
// /r/a.htm is dropped. The sorting ignores case as well, and the empty path is not taken.
TEST(MailSelection, AttachmentsAreSortedAndHeldOnceWithLetterCaseIgnored)
{
    TMailSelection selection;
    for (const char *path : {"/r/b.htm", "/r/A.htm", "/r/B.HTM", "/r/a.htm", "", "/r/c.htm"})
        selection.AddAttachment(QString::fromLatin1(path));
    EXPECT_EQ(selection.Attachments(), (QStringList{"/r/A.htm", "/r/b.htm", "/r/c.htm"}));
    EXPECT_TRUE(selection.HoldsAttachment(QStringLiteral("/R/C.htm")));
    selection.Reset();
    EXPECT_TRUE(selection.Attachments().isEmpty());
}

// Unlike attachments, addresses are neither sorted nor merged. An address of blanks counts as
// empty and is left out.
TEST(MailSelection, RecipientsKeepTheirOrderAndRepeatsButNoEmptyAddress)
{
    TMailSelection selection;
    for (const char *address : {"b@x.org", " ", "a@x.org", "b@x.org", ""})
        selection.AddRecipient(QString::fromLatin1(address));
    EXPECT_EQ(selection.Recipients(), (QStringList{"b@x.org", "a@x.org", "b@x.org"}));
}

TEST(MailSelection, ClipboardTextsAndMessages)
{
    // The separator follows every address, the last one included, and an empty list gives an empty
    // text.
    EXPECT_EQ(RecipientsClipboardText({"a@x.org", "b@x.org"}), QStringLiteral("a@x.org; b@x.org; "));
    EXPECT_EQ(RecipientsClipboardText({}), QString());
    // Each path stands in quotes because it may hold spaces, which also separate one path from the
    // next.
    EXPECT_EQ(AttachmentsClipboardText({"/r/a b.htm", "/r/Åse.xml"}), QStringLiteral("\"/r/a b.htm\" \"/r/Åse.xml\" "));
    // Without translations each text is its key.
    EXPECT_EQ(RecipientsCopiedMessage(2),
              QStringLiteral("2 EmailRecipientTxt copiedTxt\r\nPasteIntoEmailFieldTxt (Ctrl+V)"));
    EXPECT_EQ(AttachmentsCopiedMessage(1),
              QStringLiteral("1 AttachmentsTxt copiedTxt\r\nClickEmailAttachmentButtonTxt\r\n"
                             "PasteIntoEmailFieldTxt (Ctrl+V)"));
}

// The memo says what happened and names only the copy buttons the page shows.
TEST(MailSelection, TheResourcesMemoNamesTheButtonsOfWhatTheMailHolds)
{
    // This part appears in all four cases. The line about a copy button and the advice to paste
    // are added when there is something to copy, so a mail without recipients and attachments ends
    // after it.
    const QString told =
        QStringLiteral("NoMailProgramTxt\r\nHelpSendingVandrelEmailsTxt\r\n\r\nCreateNewMailByDefaultSystemTxt");
    const QString paste = QStringLiteral("\r\nPasteFromClipBoardToEmailTxt");
    const struct
    {
        bool recipients;
        bool attachments;
        QString memo;
    } cases[] = {
        {true, true, told + QStringLiteral("\r\nCopyEmailAddressesAndAttachmentsToClipboardTxt") + paste},
        {false, true, told + QStringLiteral("\r\nCopyAttachmentsWithItsButtonTxt") + paste},
        {true, false, told + QStringLiteral("\r\nCopyEmailAddressesWithItsButtonTxt") + paste},
        {false, false, told},
    };
    for (const auto &c : cases)
        EXPECT_EQ(EmailResourcesMemo(c.recipients, c.attachments), c.memo) << c.recipients << c.attachments;
}

// A stable "Main" with the horses Rosa and Bess below a temporary data root, the contact Anna.
class MailCollect : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The folders are redirected before the stable and its horses exist, so that paths asked
        // for from here on lie below the temporary root.
        UseTempKnownFolders(test.context.folders, root);
        stable = std::make_unique<TStable>(QStringLiteral("Main"));
        for (const char *name : {"Rosa", "Bess"}) {
            THorse *horse = stable->AddHorse(THorse::Create(QString::fromLatin1(name)));
            horse->FArchived = false;
        }
        contacts.Add(QStringLiteral("Anna"))->Email = QStringLiteral("anna@x.org");
    }

    // The pointer is used without a check, so the name must be that of a horse SetUp has added.
    THorse &horse(const char *name) { return *stable->GetHorse(QString::fromLatin1(name)); }
    // Makes the folders on the way and then an empty file, emptying one that exists. A failed
    // ASSERT leaves this helper but does not stop the test that called it.
    static void touchFile(const QString &path)
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    // Members are destroyed in reverse order, so the stable goes before the temporary root and the
    // test context it was set up with. Keep the stable declared after both.
    TestContext test;
    TempDataRoot root;
    std::unique_ptr<TStable> stable;
    TContacts contacts;
};

TEST_F(MailCollect, ExportFilesOfTheStableAndItsHorses)
{
    // The names are asked from the same functions the application uses, so the test does not
    // depend on how they are built.
    const QString stableFile = stable->ExportImportFileName();
    const QString rosaFile = ExportImportFileName(horse("Rosa"));
    const struct
    {
        const char *what;
        bool stableObject;
        bool horseObject;
        QStringList attached;
    } cases[] = {
        {"the stable's file holds the horses: no horse file beside it", true, true, {stableFile}},
        {"the horse's file alone", false, true, {rosaFile}},
        {"no file ticked", false, false, {}},
    };
    for (const auto &c : cases) {
        TMailChoices choices;
        choices.StableObjectFile = c.stableObject;
        choices.HorseObjectFile = c.horseObject;
        // "Gone" is no horse of this stable. It must be passed over without making Collect fail or
        // adding a file.
        choices.Horses = {QStringLiteral("Rosa"), QStringLiteral("Gone")};
        TMailSelection selection;
        ASSERT_TRUE(selection.Collect(stable.get(), choices, &contacts)) << c.what;
        EXPECT_EQ(selection.Attachments(), c.attached) << c.what;
    }
}

// Owners are names that are looked up in the contacts. Anna has an address, while Bo is unknown
// and adds nothing, without an error. When Anna owns both the stable and the horse and both boxes
// are ticked, her address comes twice, as recipients are not merged.
TEST_F(MailCollect, OwnersAddressesComeFromTheContacts)
{
    const struct
    {
        const char *what;
        QString stableOwner;
        QString horseOwner;
        bool stableBox;
        bool horseBox;
        QStringList recipients;
    } cases[] = {
        {"both owners one contact: the address twice", "Anna", "Anna", true, true, {"anna@x.org", "anna@x.org"}},
        {"only the ticked owner", "Anna", "Anna", false, true, {"anna@x.org"}},
        {"an owner who is no contact", "Bo", "Anna", true, false, {}},
        {"no owner", "", "", true, true, {}},
    };
    for (const auto &c : cases) {
        stable->FStableOwner = c.stableOwner;
        horse("Rosa").HorseOwner = c.horseOwner;
        TMailChoices choices;
        choices.StableOwner = c.stableBox;
        choices.HorseOwner = c.horseBox;
        choices.Horses = {QStringLiteral("Rosa")};
        TMailSelection selection;
        ASSERT_TRUE(selection.Collect(stable.get(), choices, &contacts)) << c.what;
        EXPECT_EQ(selection.Recipients(), c.recipients) << c.what;
    }
}

TEST_F(MailCollect, TodaysRationsAreTheHorsesOwnRationFilesOfToday)
{
    const QString folder = HorseReportsFolder(horse("Rosa"));
    ASSERT_FALSE(folder.isEmpty());
    const QString rosaExtended = folder + HorseInfoFileName(horse("Rosa"), hrRationExtended);
    const QString rosaRequirements = folder + HorseInfoFileName(horse("Rosa"), hrRequirements);
    // Today's requirements written before file names held one form of the date: under the C
    // locale, whose short date names the month.
    const QString rosaRequirementsNamed = folder + QStringLiteral("03Requirements_Rosa_")
        + QLocale::c().toString(DateTimeToQDate(Today()), QStringLiteral("d MMM yyyy")) + QStringLiteral("_00.htm");
    // Two of these five files are Rosa's from today. The others each miss one condition: Bess's
    // report lies in Rosa's folder but carries another name, and the last two have dates in 2000.
    // Neither the folder nor the report number alone is therefore enough.
    for (const QString &path :
         {rosaExtended, rosaRequirementsNamed, folder + HorseInfoFileName(horse("Bess"), hrRationExtended),
          folder + QStringLiteral("09Ration_Ext_Rosa_01012000_00.htm"),
          folder + QStringLiteral("03Requirements_Rosa_1 Jan 2000_00.htm")})
        touchFile(path);
    TMailChoices choices;
    choices.Horses = {QStringLiteral("Rosa")};
    choices.TodaysRations = true;
    TMailSelection selection;
    ASSERT_TRUE(selection.Collect(stable.get(), choices, &contacts));
    // TodaysRations by itself adds nothing. It works together with a ticked ration among the
    // report items, which is set next.
    EXPECT_TRUE(selection.Attachments().isEmpty()) << "no ration ticked";
    choices.HorseReports[2] = true; // the ration: writes report 9 itself
    ASSERT_TRUE(selection.Collect(stable.get(), choices, &contacts));
    // Attachments are sorted by path, so report 03 stands before 09. The requirements come along
    // although just the ration is ticked.
    EXPECT_EQ(selection.Attachments(), (QStringList{rosaRequirementsNamed, rosaExtended}))
        << selection.Attachments().join(u'\n').toStdString();

    // The requirements written again today: the fixed form stands for the earlier file, which is
    // not sent beside it.
    touchFile(rosaRequirements);
    // The first selection already holds the file with the named month, so a fresh one is needed to
    // show that Collect now leaves that file out.
    TMailSelection again;
    ASSERT_TRUE(again.Collect(stable.get(), choices, &contacts));
    EXPECT_EQ(again.Attachments(), (QStringList{rosaRequirements, rosaExtended}))
        << again.Attachments().join(u'\n').toStdString();
}

TEST_F(MailCollect, MessageHasTheSubjectAndNoBody)
{
    TMailSelection selection;
    selection.AddAttachment(QStringLiteral("/r/a.htm"));
    selection.AddRecipient(QStringLiteral("a@x.org"));
    const TMailMessage message = selection.Message();
    // EmailTxt is a text key that stays as it is without translations. The subject ends with a
    // colon and a blank, and nothing follows it here.
    EXPECT_EQ(message.Subject, QStringLiteral("Vandrel EmailTxt: "));
    EXPECT_TRUE(message.Body.isEmpty());
    EXPECT_EQ(message.Attachments, QStringList{QStringLiteral("/r/a.htm")});
    EXPECT_EQ(message.Recipients, QStringList{QStringLiteral("a@x.org")});
}

TEST_F(MailCollect, AttachmentKindsByFile)
{
    TMailChoices choices;
    choices.StableObjectFile = true;
    TMailSelection selection;
    // The stable's export file is not made by the test itself, so Collect has to run before its
    // kind is asked below.
    ASSERT_TRUE(selection.Collect(stable.get(), choices, &contacts));
    // Choosing the stable's file attaches no horse file, so Rosa's is written here separately.
    ASSERT_TRUE(SaveAsExportFile(horse("Rosa"), true));
    // The upper-case ending shows that letter case in the file name does not matter. The file is
    // empty, so it is neither a stable nor a horse and gets an empty kind.
    const QString otherXml = root.filePath(QStringLiteral("other.XML"));
    touchFile(otherXml);
    EXPECT_EQ(MailAttachmentKind(stable->ExportImportFileName()), QStringLiteral("StableTxt"));
    EXPECT_EQ(MailAttachmentKind(ExportImportFileName(horse("Rosa"))), QStringLiteral("HorseTxt"));
    EXPECT_EQ(MailAttachmentKind(otherXml), QString());
    // No such file exists, so a report is known by its name alone.
    EXPECT_EQ(MailAttachmentKind(QStringLiteral("/r/03Requirements.htm")), QStringLiteral("ReportTxt"));
}

} // namespace
