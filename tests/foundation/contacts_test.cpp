#include "foundation/contacts.h"
#include "support/temp_data_root.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

namespace {
std::unique_ptr<TContact> contact(const QString &name, const QString &email = QString())
{
    auto made = std::make_unique<TContact>(name);
    made->Email = email;
    return made;
}
} // namespace

TEST(Contacts, AddedContactsAreSortedByNameIgnoringCase)
{
    TContacts contacts;
    contacts.Add(contact(QStringLiteral("bertil")));
    contacts.Add(contact(QStringLiteral("Anna")));
    contacts.Add(contact(QStringLiteral("Cecilie")));
    EXPECT_EQ(contacts.NameList(), (QStringList{"Anna", "bertil", "Cecilie"}));
    // By name a contact is appended without sorting.
    contacts.Add(QStringLiteral("Aase"));
    EXPECT_EQ(contacts.NameList().last(), QStringLiteral("Aase"));
    EXPECT_EQ(contacts.FindContactByName(QStringLiteral("BERTIL")), contacts.GetContact(1));
    EXPECT_EQ(contacts.FindContactByName(QStringLiteral("Bert")), nullptr);
    EXPECT_EQ(contacts.GetContact(4), nullptr);
    EXPECT_EQ(contacts.GetContact(-1), nullptr);
}

TEST(Contacts, SetContactReplacesInsideTheListAndAddsOutside)
{
    TContacts contacts;
    contacts.Add(contact(QStringLiteral("Anna")));
    TContact changed(QStringLiteral("Anna Berg"));
    changed.Phone = QStringLiteral("12345678");
    contacts.SetContact(0, changed);
    EXPECT_EQ(contacts.Count(), 1);
    EXPECT_EQ(contacts.GetContact(0)->Phone, QStringLiteral("12345678"));
    contacts.SetContact(1, TContact(QStringLiteral("Bo")));
    EXPECT_EQ(contacts.NameList(), (QStringList{"Anna Berg", "Bo"}));
    contacts.Delete(0);
    contacts.Delete(5);
    EXPECT_EQ(contacts.NameList(), QStringList{"Bo"});
}

TEST(Contacts, HasContactNeedsTheSameNameAndAddress)
{
    TContacts contacts;
    contacts.Add(contact(QStringLiteral("Anna"), QStringLiteral("anna@example.org")));
    EXPECT_TRUE(contacts.HasContact(*contact(QStringLiteral("ANNA"), QStringLiteral("Anna@Example.org"))));
    EXPECT_FALSE(contacts.HasContact(*contact(QStringLiteral("Anna"), QStringLiteral("other@example.org"))));
    EXPECT_FALSE(contacts.HasContact(*contact(QStringLiteral("Bo"), QStringLiteral("anna@example.org"))));
}

TEST(Contacts, TheFileKeepsEveryFieldAndLeavesOutNamelessContacts)
{
    TestContext test;
    TempDataRoot root;
    TContacts contacts;
    auto full = contact(QStringLiteral("Åse & \"Bø\" <stall>"), QStringLiteral("ase@example.org"));
    full->StreetAddress = QStringLiteral("Gate 1\r\nBakgården");
    full->PostalAddress = QStringLiteral("1234 Bø");
    full->Country = QStringLiteral("Norge");
    full->Phone = QStringLiteral("+47 123");
    full->URL = QStringLiteral("https://example.org/?a=1&b=2");
    contacts.Add(std::move(full));
    contacts.Add(QString());
    ASSERT_TRUE(contacts.SaveToXMLFile(root.path()));

    const QByteArray text = root.read(TContacts::ContactsFileName);
    EXPECT_TRUE(text.startsWith("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    EXPECT_EQ(text.count("<Contact "), 1);

    TContacts read;
    ASSERT_TRUE(read.LoadfromXMLfile(root.path()));
    ASSERT_EQ(read.Count(), 1);
    const TContact &back = *read.GetContact(0);
    const TContact &original = *contacts.GetContact(0);
    EXPECT_EQ(back.Name, original.Name);
    EXPECT_EQ(back.StreetAddress, original.StreetAddress);
    EXPECT_EQ(back.PostalAddress, original.PostalAddress);
    EXPECT_EQ(back.Country, original.Country);
    EXPECT_EQ(back.Phone, original.Phone);
    EXPECT_EQ(back.Email, original.Email);
    EXPECT_EQ(back.URL, original.URL);
}

TEST(Contacts, NamesWrittenAsPlainTextAreReadAsTheyStand)
{
    TestContext test;
    TempDataRoot root;
    root.write(TContacts::ContactsFileName,
               "<?xml version=\"1.0\"?>\n<Contacts><Contact Name=\"Bo Ek!\" Street=\"QmFrZ2F0YW4gMg==\" Email=\"bo@x.se\"/></Contacts>");
    TContacts contacts;
    ASSERT_TRUE(contacts.LoadfromXMLfile(root.path()));
    ASSERT_EQ(contacts.Count(), 1);
    EXPECT_EQ(contacts.GetContact(0)->Name, QStringLiteral("Bo Ek!"));
    EXPECT_EQ(contacts.GetContact(0)->StreetAddress, QStringLiteral("Bakgatan 2"));
    EXPECT_TRUE(contacts.GetContact(0)->Phone.isEmpty());
}

TEST(Contacts, ADamagedFileIsMovedAsideAndToldAndTheRegisterKeepsItsContacts)
{
    TestContext test;
    TempDataRoot root;
    root.write(TContacts::ContactsFileName, "<Contacts><Contact Name=");
    TContacts contacts;
    contacts.Add(contact(QStringLiteral("Anna")));
    EXPECT_FALSE(contacts.LoadfromXMLfile(root.path()));
    EXPECT_EQ(contacts.NameList(), QStringList{"Anna"});
    EXPECT_TRUE(test.prompter.toldUser(QStringLiteral("Contacts.xml")));
    EXPECT_TRUE(root.exists(QStringLiteral("Contacts.xml_Error")));
    EXPECT_FALSE(root.exists(TContacts::ContactsFileName));
}

TEST(Contacts, AMissingFileOrAnotherDocumentLoadsNothing)
{
    TestContext test;
    TempDataRoot root;
    TContacts contacts;
    contacts.Add(contact(QStringLiteral("Anna")));
    EXPECT_TRUE(contacts.LoadfromXMLfile(root.path()));
    root.write(TContacts::ContactsFileName, "<Addresses><Contact Name=\"Qm8=\"/></Addresses>");
    EXPECT_TRUE(contacts.LoadfromXMLfile(root.path()));
    EXPECT_EQ(contacts.NameList(), QStringList{"Anna"});
}
