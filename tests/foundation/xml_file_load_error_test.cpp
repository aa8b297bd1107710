/*
 * Checks what XMLFileLoadError does to a damaged file and what it reports. Each test writes a file
 * into a TempDataRoot, hands its path and an error text to the function, and then compares the
 * returned message with what is left on disk, since the message has to name the place where the
 * file really ended up. ErrorMessageContext supplies the translated words; the last test leaves it
 * out.
 */
#include "foundation/language_organizer.h"
#include "foundation/xml_file_load_error.h"
#include "support/file_fault_injection.h"
#include "support/temp_data_root.h"
#include "support/test_context.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {
// A context whose country 44 knows the message's words.
struct ErrorMessageContext
{
    ErrorMessageContext()
    {
        test.context.LanguageOrganizer = std::make_unique<TLanguageOrganizer>();
        TLanguageOrganizer &organizer = *test.context.LanguageOrganizer;
        (void)organizer.AddCountry(44);
        organizer.SetActiveCountry(44);
        organizer.SetTranslation("CouldNotOpenTxt", "Could not open");
        // Capitalised here, yet the messages expected below read "Could not open file": the word
        // is lowered when it lands inside the sentence.
        organizer.SetTranslation("FileTxt", "File");
        organizer.SetTranslation("ErrorMessageTxt", "Error message");
        organizer.SetTranslation("SendErrorFileToVandrelTxt", "Please send this file to Vandrel");
        organizer.SetTranslation("CouldNotRenameFileTxt", "Could not rename the file to");
    }
    TestContext test;
};

TEST(XMLFileLoadError, MessageNamesTheFileAndTheRenamedCopy)
{
    ErrorMessageContext context;
    TempDataRoot root;
    const QString path = root.write("Contacts.xml", "<Contacts><broken>");

    const QString message = XMLFileLoadError(path, "unexpected end of data");

    // The second line is the path before the rename and the last line the path after it, so the
    // user can find the file that is to be sent.
    const QString expected = "Could not open file Contacts.xml\r\n" + path + "\r\nError message:\r\n\r\n"
        + "unexpected end of data\r\n\r\nPlease send this file to Vandrel:\r\n" + path + "_Error";
    EXPECT_EQ(message.toStdString(), expected.toStdString());
    EXPECT_FALSE(root.exists("Contacts.xml"));
    EXPECT_EQ(root.read("Contacts.xml_Error"), QByteArray("<Contacts><broken>"));
}

TEST(XMLFileLoadError, KeepsAnOlderErrorFileAndSetsTheNewDamageAsideBesideIt)
{
    ErrorMessageContext context;
    TempDataRoot root;
    root.write("Contacts.xml_Error", "older damage");
    const QString path = root.write("Contacts.xml", "newer damage");

    const QString message = XMLFileLoadError(path, "bad");

    EXPECT_FALSE(root.exists("Contacts.xml"));
    EXPECT_EQ(root.read("Contacts.xml_Error"), QByteArray("older damage"));
    // The pattern asks for an underscore after "_Error", so the older file does not match and only
    // a copy with a longer name is counted.
    const QStringList setAside =
        QDir(root.path()).entryList({QStringLiteral("Contacts.xml_Error_*")}, QDir::Files, QDir::Name);
    ASSERT_EQ(setAside.size(), 1);
    EXPECT_EQ(root.read(setAside.front()), QByteArray("newer damage"));
    EXPECT_TRUE(message.endsWith(root.filePath(setAside.front()))) << message.toStdString();
}

TEST(XMLFileLoadError, RenamesAFileWithNonAsciiLetters)
{
    ErrorMessageContext context;
    TempDataRoot root;
    const QString path = root.write("Stall Østgård é.xml", "<x");

    const QString message = XMLFileLoadError(path, "bad");

    EXPECT_FALSE(root.exists("Stall Østgård é.xml"));
    EXPECT_TRUE(root.exists("Stall Østgård é.xml_Error"));
    EXPECT_TRUE(message.startsWith("Could not open file Stall Østgård é.xml\r\n")) << message.toStdString();
}

TEST(XMLFileLoadError, SaysSoWhenTheFileCannotBeMoved)
{
    ErrorMessageContext context;
    TempDataRoot root;
    const QString path = root.write("Breeds.xml", "<x");
    // The rename fails, as it does on a file system that refuses it.
    FileFaultInjection fault(0, QStringLiteral("Permission denied"));

    const QString message = XMLFileLoadError(path, "bad");

    // Proves that the injected failure was reached; otherwise an untouched Breeds.xml could also
    // mean that no rename was tried.
    ASSERT_TRUE(fault.failed());
    EXPECT_EQ(root.read("Breeds.xml"), QByteArray("<x"));
    EXPECT_TRUE(message.contains("Could not rename the file to " + path + "_Error")) << message.toStdString();
    // The file to send is named without "_Error", because it still stands under its old name.
    EXPECT_TRUE(message.endsWith("Please send this file to Vandrel:\r\n" + path)) << message.toStdString();
}

TEST(XMLFileLoadError, WithoutTranslationsTheKeysStand)
{
    TempDataRoot root;
    const QString path = root.write("UserData.xml", "<x");
    const QString message = XMLFileLoadError(path, "bad");
    // FileTxt appears as fileTxt: only the first letter is lowered, also when a key stands in for
    // its translation.
    EXPECT_TRUE(message.startsWith("CouldNotOpenTxt fileTxt UserData.xml\r\n")) << message.toStdString();
}
} // namespace
