#include "foundation/base64_text.h"
#include "foundation/contacts.h"
#include "foundation/language_organizer.h"
#include "foundation/preferences.h"
#include "foundation/text_file.h"
#include "foundation/xml_reader.h"
#include "support/temp_data_root.h"
#include "support/temp_known_folders.h"
#include "support/test_context.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

class ContactsTest : public ::testing::Test
{
protected:
    ContactsTest() { UseTempKnownFolders(test.context.folders, root); }

    static std::unique_ptr<TContact> contact(const QString &name, const QString &email = QString())
    {
        auto c = std::make_unique<TContact>(name);
        c->Email = email;
        return c;
    }

    TestContext test;
    TempDataRoot root;
};

TEST_F(ContactsTest, RoundTripKeepsEveryCharacter)
{
    TContacts written;
    auto ola = std::make_unique<TContact>(QStringLiteral("Ola & \"Kari\" <Nordmann>"));
    ola->StreetAddress = QStringLiteral("Storgata 1 & 2\r\nBakgården");
    ola->PostalAddress = QStringLiteral("0150 Øslo");
    ola->Country = QStringLiteral("Norge & <Svalbard>");
    ola->Phone = QStringLiteral("+47 \"22\" 00");
    ola->Email = QStringLiteral("ola&kari@example.no");
    ola->URL = QStringLiteral("https://example.no/?a=1&b=<2>");
    written.Add(std::move(ola));
    written.Add(std::make_unique<TContact>(QStringLiteral("Åse Ødegård 東京")));
    written.Add(QString()); // a contact without a name stays in memory only
    ASSERT_TRUE(written.SaveToXMLFile());

    const QByteArray file = LoadFileBytes(TContacts::ContactsFilePath()).value_or(QByteArray());
    EXPECT_TRUE(file.startsWith(
        "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n  <Contacts>\r\n      <Contact Name=\""));
    EXPECT_TRUE(file.endsWith("/>\r\n  </Contacts>\r\n"));
    EXPECT_EQ(file.count("<Contact "), 2);
    EXPECT_TRUE(file.contains(" Country=\"Norge &amp; &lt;Svalbard&gt;\" Phone=\"+47 &quot;22&quot; 00\" "
                              "Email=\"ola&amp;kari@example.no\" url=\"https://example.no/?a=1&amp;b=&lt;2&gt;\" />"));

    TContacts read;
    ASSERT_TRUE(read.LoadfromXMLfile());
    ASSERT_EQ(read.Count(), 2);
    EXPECT_EQ(read.NameList(), written.NameList().mid(0, 2)); // the nameless contact was not written
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(read.GetContact(i)->ReportValues(), written.GetContact(i)->ReportValues()) << i;
    EXPECT_TRUE(test.prompter.messages().empty());
}

TEST_F(ContactsTest, DamagedFileIsMovedAsideAndTheRegisterStartsEmpty)
{
    const QString path = TContacts::ContactsFilePath();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<Contacts><Contact Name=\"QW5u\"");
    file.close();

    TContacts contacts;
    EXPECT_FALSE(contacts.LoadfromXMLfile());

    EXPECT_EQ(contacts.Count(), 0);
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_EQ(LoadFileBytes(path + QStringLiteral("_Error")).value_or(QByteArray()),
              QByteArray("<Contacts><Contact Name=\"QW5u\""));
    ASSERT_EQ(test.prompter.messages().size(), 1u);
    EXPECT_TRUE(test.prompter.messages().front().endsWith(path + QStringLiteral("_Error")));

    // Saving afterwards writes a fresh file and keeps the damaged one aside.
    contacts.Add(std::make_unique<TContact>(QStringLiteral("New")));
    ASSERT_TRUE(contacts.SaveToXMLFile());
    EXPECT_TRUE(QFileInfo::exists(path + QStringLiteral("_Error")));
}

TEST_F(ContactsTest, ADamagedFileLeavesTheContactsTheRegisterHad)
{
    ASSERT_TRUE(SaveBytesToFile(TContacts::ContactsFilePath(), "<Contacts><Contact Name="));
    TContacts contacts;
    contacts.Add(contact(QStringLiteral("Anna")));
    EXPECT_FALSE(contacts.LoadfromXMLfile());
    EXPECT_EQ(contacts.NameList(), QStringList{QStringLiteral("Anna")});
    EXPECT_EQ(test.prompter.messages().size(), 1u);
}

TEST_F(ContactsTest, FilesThatLeaveTheRegisterAsItWas)
{
    const std::pair<const char *, QByteArray> cases[] = {
        {"no file", {}},
        {"no children", "<Contacts/>"},
    };
    for (const auto &[name, content] : cases) {
        QFile::remove(TContacts::ContactsFilePath());
        if (!content.isEmpty()) {
            ASSERT_TRUE(SaveBytesToFile(TContacts::ContactsFilePath(), content));
        }
        TContacts contacts;
        contacts.Add(QStringLiteral("Kept"));
        EXPECT_TRUE(contacts.LoadfromXMLfile()) << name;
        EXPECT_EQ(contacts.NameList(), QStringList{QStringLiteral("Kept")}) << name;
    }
    EXPECT_TRUE(test.prompter.messages().empty());
}

// A file under the register's name that is not a register holds no contact the program could keep:
// it is set aside as it is and told, so that the save at shut-down cannot write over it.
TEST_F(ContactsTest, AFileOfAnotherDocumentElementIsSetAsideBeforeTheSaveAtShutDown)
{
    const QString path = TContacts::ContactsFilePath();
    const QByteArray content = "<Addresses><Contact Name=\"QW5u\"/></Addresses>";
    ASSERT_TRUE(SaveBytesToFile(path, content));

    TContacts contacts;
    contacts.Add(QStringLiteral("Kept"));
    EXPECT_FALSE(contacts.LoadfromXMLfile());
    EXPECT_EQ(contacts.NameList(), QStringList{QStringLiteral("Kept")});
    ASSERT_EQ(test.prompter.messages().size(), 1u);
    EXPECT_TRUE(test.prompter.messages().front().contains(QStringLiteral("Contacts")));

    ASSERT_TRUE(contacts.SaveToXMLFile());
    EXPECT_EQ(LoadFileBytes(path + QStringLiteral("_Error")).value_or(QByteArray()), content);
}

TEST_F(ContactsTest, AttributesThatAreNotBase64AreTakenAsTheyStand)
{
    XmlDocument document;
    ASSERT_TRUE(document.loadText("<Contacts><Contact Name=\"Anna\" Street=\"" + EncodeBase64Text("Vei 1").toUtf8()
                                  + "\" Post=\"/w==\"/><Contact Name=\"QmVu\" Email=\"B@x\"/><Contact/></Contacts>"));
    TContacts contacts;
    contacts.LoadFromXMLNode(document.documentElement());
    ASSERT_EQ(contacts.Count(), 3);
    // "Anna" is well-formed Base64 but not of UTF-8 text; "/w==" decodes to a byte that is no text.
    EXPECT_EQ(contacts.NameList(), (QStringList{QString(), QStringLiteral("Anna"), QStringLiteral("Ben")}));
    EXPECT_EQ(contacts.GetContact(1)->StreetAddress, QStringLiteral("Vei 1"));
    EXPECT_EQ(contacts.GetContact(1)->PostalAddress, QStringLiteral("/w=="));
    EXPECT_EQ(contacts.GetContact(2)->Email, QStringLiteral("B@x"));
}

TEST_F(ContactsTest, OrderLookUpAndReplacement)
{
    TContacts contacts;
    contacts.Add(contact(QStringLiteral("bert")));
    contacts.Add(contact(QStringLiteral("Anna"), QStringLiteral("anna@example.no")));
    contacts.Add(contact(QStringLiteral("Carl")));
    EXPECT_EQ(contacts.NameList(), (QStringList{"Anna", "bert", "Carl"}));
    contacts.Add(QStringLiteral("Aaron")); // by name: appended
    EXPECT_EQ(contacts.NameList().last(), QStringLiteral("Aaron"));

    EXPECT_EQ(contacts.FindContactByName(QStringLiteral("ANNA")), contacts.GetContact(0));
    EXPECT_EQ(contacts.FindContactByName(QStringLiteral("Ann")), nullptr);
    TContact same(QStringLiteral("anna"));
    same.Email = QStringLiteral("ANNA@example.no");
    EXPECT_TRUE(contacts.HasContact(same));
    same.Email = QStringLiteral("other@example.no");
    EXPECT_FALSE(contacts.HasContact(same));
    TContact otherName(QStringLiteral("Bo"));
    otherName.Email = QStringLiteral("anna@example.no");
    EXPECT_FALSE(contacts.HasContact(otherName));

    TContact replacement(QStringLiteral("Aaron B"));
    contacts.SetContact(3, replacement); // the last valid index: replaced in place
    EXPECT_EQ(contacts.Count(), 4);
    EXPECT_EQ(contacts.GetContact(3)->Name, QStringLiteral("Aaron B"));
    contacts.SetContact(4, TContact(QStringLiteral("Dora"))); // the count: added
    EXPECT_EQ(contacts.Count(), 5);
    EXPECT_EQ(contacts.NameList(), (QStringList{"Aaron B", "Anna", "bert", "Carl", "Dora"}));
    EXPECT_EQ(contacts.GetContact(5), nullptr);
    EXPECT_EQ(contacts.GetContact(-1), nullptr);
    contacts.Delete(9);
    contacts.Delete(0);
    EXPECT_EQ(contacts.NameList().first(), QStringLiteral("Anna"));
}

TEST_F(ContactsTest, CsvFormOfTheRegister)
{
    test.context.LanguageOrganizer = std::make_unique<TLanguageOrganizer>();
    (void)test.context.LanguageOrganizer->AddCountry(47);
    test.context.LanguageOrganizer->SetActiveCountry(47);
    test.context.LanguageOrganizer->SetTranslation(QStringLiteral("NameTxt"), QStringLiteral("Navn"));
    test.context.LanguageOrganizer->SetTranslation(QStringLiteral("CountryTxt"), QStringLiteral("Land"));
    TContacts contacts;
    auto ola = contact(QStringLiteral("Ola; \"O\""), QStringLiteral("ola@example.no"));
    ola->StreetAddress = QStringLiteral("Gate 1");
    ola->Country = QStringLiteral("NO");
    contacts.Add(std::move(ola));
    contacts.Add(QString());

    QStringList lines;
    contacts.ContactsAsCSV(lines);
    EXPECT_EQ(lines,
              (QStringList{"Navn;AddressTxt;PostalCodeTxt;Land;PhoneTxt;EmailTxt;URL;",
                           "\"Ola; \"\"O\"\"\";Gate 1;;NO;;ola@example.no;"}));
    const QStringList report = QStringList{"Ola; \"O\"", "Gate 1", "", "NO", "", "ola@example.no", "", ""}
        + QStringList(8, QString()); // the nameless contact too
    EXPECT_EQ(contacts.TestReport(), report.join(QStringLiteral("\r\n")));
}

} // namespace
