/*
 * Drives the contacts dialog through its named widgets, then compares what the dialog lists with
 * the register behind it. The fixture holds one TContacts and one dialog built on it, so a test
 * can change the register directly while the dialog is up. Apart from the modal test, nothing
 * blocks: a test shows the dialog, clicks and reads back at once. The modal test must arrange its
 * answer first, because the call does not return until the dialog closes. The window keeper's test
 * works on a second dialog, the keeper's own, over the same register.
 */
#include "shell/contacts_dialog.h"

#include "foundation/contacts.h"
#include "foundation/translate_text.h"
#include "shell/shell_window_keeper.h"
#include "support/temp_data_root.h"
#include "support/temp_known_folders.h"
#include "support/test_context.h"
#include "support/url_recorder.h"
#include "support/widget_driver.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

using WidgetDriver::Find;

// The contacts dialog over a register of Ann and Bo, shown without waiting.
class ContactsDialogTest : public ::testing::Test
{
protected:
    // Runs after the members are built, so the dialog starts over an empty register and the
    // contacts arrive later. Bo goes in before Ann on purpose: a test that finds Ann in row 0
    // thereby shows that the names are sorted.
    ContactsDialogTest()
    {
        for (const char *name : {"Bo", "Ann"}) {
            auto contact = std::make_unique<TContact>(QString::fromLatin1(name));
            contact->Email = QString::fromLatin1(name).toLower() + QStringLiteral("@example.org");
            contacts.Add(std::move(contact));
        }
    }

    QLineEdit *field(const char *name) { return Find<QLineEdit>(dialog, name); }
    QListWidget *names() { return Find<QListWidget>(dialog, "lbNameList"); }
    // isHidden() reads the group's own state, so the answer does not depend on whether the dialog
    // itself is on screen, as isVisible() would.
    bool groupShown() { return !Find<QGroupBox>(dialog, "grbContactInfo")->isHidden(); }
    QStringList listed()
    {
        QStringList texts;
        for (int row = 0; row < names()->count(); ++row)
            texts << names()->item(row)->text();
        return texts;
    }

    // The order of declaration matters: the dialog is built from the register, so the register
    // comes first, and destruction in reverse takes the dialog down before it.
    TestContext test;
    TContacts contacts;
    TfrmPerson dialog{contacts};
};

TEST_F(ContactsDialogTest, AnUnknownOwnerStartsANewContactWithTheNameFilledIn)
{
    dialog.RegisterName(QStringLiteral("Cleo"));
    dialog.show();
    EXPECT_TRUE(groupShown());
    EXPECT_EQ(field("edName")->text(), QStringLiteral("Cleo"));
    EXPECT_TRUE(field("edEmail")->text().isEmpty());

    field("edStreetAddress")->setText(QStringLiteral("1 Lane"));
    WidgetDriver::Click(dialog, "btnSave");
    EXPECT_EQ(listed(), (QStringList{QStringLiteral("Ann"), QStringLiteral("Bo"), QStringLiteral("Cleo")}));
    EXPECT_EQ(contacts.LastSavedContactName, QStringLiteral("Cleo"));
    const TContact *saved = contacts.FindContactByName(QStringLiteral("Cleo"));
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->StreetAddress, QStringLiteral("1 Lane"));
    EXPECT_FALSE(groupShown()) << "saving hides the contact";
}

// An owner typed for a horse joins the register once, in name order, and the register's file holds
// it; the contacts dialog, up meanwhile, shows that contact when asked for the owner in any letter
// case.
TEST_F(ContactsDialogTest, AnOwnerRegisteredForAHorseIsAContactTheDialogShowsAndTheFileHolds)
{
    TempDataRoot root;
    // The folders are redirected before the register is saved below, so that its file lands under
    // the temporary root.
    UseTempKnownFolders(test.context.folders, root);
    QWidget mainWindow;
    TShellWindowKeeper keeper(contacts, mainWindow);
    keeper.ShowContactsDialog();
    // Three calls, one new contact: the first name is trimmed to "Kari Owner", the second differs
    // from it only in letter case, and the third is nothing but spaces.
    EXPECT_TRUE(keeper.RegisterOwner(QStringLiteral(" Kari Owner ")));
    EXPECT_FALSE(keeper.RegisterOwner(QStringLiteral("kari owner")));
    EXPECT_FALSE(keeper.RegisterOwner(QStringLiteral("  ")));
    EXPECT_EQ(keeper.ContactNames(),
              (QStringList{QStringLiteral("Ann"), QStringLiteral("Bo"), QStringLiteral("Kari Owner")}));

    keeper.ShowContact(QStringLiteral("kari owner"));
    TfrmPerson &shown = keeper.ContactsDialog();
    // Sorted, the rows are Ann 0, Bo 1, Kari Owner 2. The dialog was opened before the owner was
    // registered, so its list must have caught up.
    EXPECT_EQ(Find<QListWidget>(shown, "lbNameList")->currentRow(), 2);
    EXPECT_EQ(Find<QLineEdit>(shown, "edName")->text(), QStringLiteral("Kari Owner"));

    ASSERT_TRUE(contacts.SaveToXMLFile());
    // A second register reads the file, so the comparison tests what was written and not what is
    // still in memory.
    TContacts read;
    ASSERT_TRUE(read.LoadfromXMLfile());
    EXPECT_EQ(read.NameList(), keeper.ContactNames());
}

TEST_F(ContactsDialogTest, SaveWritesIntoTheContactShownEvenAfterTheRegisterWasSortedAnew)
{
    dialog.show();
    dialog.ShowContact(QStringLiteral("Bo"));
    EXPECT_EQ(names()->currentRow(), 1);
    EXPECT_EQ(field("edEmail")->text(), QStringLiteral("bo@example.org"));
    // An owner typed in a stable window joins the register at the front meanwhile.
    contacts.Add(std::make_unique<TContact>(QStringLiteral("Aaron")));

    // With Aaron in front the register runs Aaron 0, Ann 1, Bo 2. A save that went by the old row
    // 1 would overwrite Ann.
    field("edMobile")->setText(QStringLiteral("555"));
    field("edName")->setText(QStringLiteral("Bob"));
    WidgetDriver::Click(dialog, "btnSave");
    EXPECT_EQ(listed(), (QStringList{QStringLiteral("Aaron"), QStringLiteral("Ann"), QStringLiteral("Bob")}));
    const TContact *bob = contacts.FindContactByName(QStringLiteral("Bob"));
    ASSERT_NE(bob, nullptr);
    EXPECT_EQ(bob->Phone, QStringLiteral("555"));
    EXPECT_EQ(bob->Email, QStringLiteral("bo@example.org"));
}

TEST_F(ContactsDialogTest, TheButtonsFollowTheContactShownAndItsName)
{
    dialog.show();
    EXPECT_FALSE(Find<QPushButton>(dialog, "btnSave")->isEnabled());
    EXPECT_FALSE(Find<QPushButton>(dialog, "btnDelete")->isEnabled());
    WidgetDriver::Click(dialog, "btnNew");
    EXPECT_FALSE(Find<QPushButton>(dialog, "btnSave")->isEnabled()) << "a contact needs a name";
    EXPECT_TRUE(Find<QPushButton>(dialog, "btnDelete")->isEnabled());
    WidgetDriver::TypeText(field("edName"), QStringLiteral("Dee"), false);
    EXPECT_TRUE(Find<QPushButton>(dialog, "btnSave")->isEnabled());
}

TEST_F(ContactsDialogTest, DeletingTheLastContactLeavesTheListEmptyAndSaysSo)
{
    dialog.show();
    // Each round deletes row 0, so the register must hold 1 contact after the first and 0 after
    // the second.
    for (int left = 2; left > 0; --left) {
        names()->setCurrentRow(0);
        Q_EMIT names()->itemDoubleClicked(names()->item(0));
        ASSERT_TRUE(groupShown());
        WidgetDriver::Click(dialog, "btnDelete");
        EXPECT_EQ(contacts.Count(), left - 1);
    }
    EXPECT_EQ(names()->count(), 0);
    EXPECT_FALSE(groupShown());
    EXPECT_EQ(Find<QLabel>(dialog, "lblContacts")->text(),
              TranslateKey("ContactsTxt") + QLatin1Char(' ') + TranslateKeyLowerFirst("MissingTxt"));
}

TEST_F(ContactsDialogTest, DeletingANewContactRemovesNothing)
{
    dialog.show();
    // A new contact joins the register only when saved, so Delete merely discards it and the count
    // stays 2.
    WidgetDriver::Click(dialog, "btnNew");
    WidgetDriver::Click(dialog, "btnDelete");
    EXPECT_EQ(contacts.Count(), 2);
}

TEST_F(ContactsDialogTest, TheMailAndWebButtonsOpenTheAddresses)
{
    UrlRecorder recorder({QStringLiteral("mailto"), QStringLiteral("https"), QStringLiteral("http")});
    dialog.show();
    dialog.ShowContact(QStringLiteral("Ann"));
    WidgetDriver::Click(dialog, "btnEmail");
    field("edURL")->setText(QStringLiteral("ann.example.org/stable"));
    WidgetDriver::Click(dialog, "btnShowURL");
    field("edURL")->setText(QStringLiteral("http://old.example.org"));
    WidgetDriver::Click(dialog, "btnShowURL");
    EXPECT_EQ(recorder.opened,
              (QList<QUrl>{QUrl(QStringLiteral("mailto:ann@example.org")),
                           QUrl(QStringLiteral("https://ann.example.org/stable")),
                           QUrl(QStringLiteral("http://old.example.org"))}));
}

TEST_F(ContactsDialogTest, TheModalUseGivesBackTheNameSavedThenOrNone)
{
    // Set up before the modal call, which would otherwise wait for a user. The dialog is closed by
    // reject() even after a save, so the name returned depends on the save and not on how the
    // dialog was closed.
    WidgetDriver::AnswerNextModal([](QDialog &modal) {
        Find<QLineEdit>(modal, "edName")->setText(QStringLiteral("Cleo B"));
        WidgetDriver::Click(modal, "btnSave");
        modal.reject();
    });
    EXPECT_EQ(dialog.EditContactModal(QStringLiteral("Cleo")), QStringLiteral("Cleo B"));

    WidgetDriver::AnswerNextModal([](QDialog &modal) { modal.reject(); });
    // The result concerns this call alone: it is empty although LastSavedContactName still holds
    // the name from the call before.
    EXPECT_TRUE(dialog.EditContactModal(QStringLiteral("Dee")).isEmpty());
    EXPECT_EQ(contacts.LastSavedContactName, QStringLiteral("Cleo B"));
}

} // namespace
