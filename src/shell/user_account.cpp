/*
 * Reads and writes the account as a small XML file. Loading and saving must agree on the element
 * names and on the Base64 form of the user name. Loading fills a default account, so each early
 * return gives one with UserID 0.
 */
#include "shell/user_account.h"

#include "foundation/base64_text.h"
#include "foundation/file_problems.h"
#include "foundation/text_file.h"
#include "foundation/translate_text.h"
#include "foundation/xml_field_readers.h"
#include "foundation/xml_file_loading.h"
#include "foundation/xml_reader.h"
#include "foundation/xml_text.h"

#include <QDir>
#include <QFileInfo>

TUserAccount LoadUserAccount(const QString &userDataFolder)
{
    TUserAccount account;
    const QString fileName = QDir(userDataFolder).filePath(TUserAccount::FileName);
    if (!QFileInfo::exists(fileName))
        return account;
    XmlDocument document;
    // A file that loads but has another root element also gives the default account.
    if (!LoadXmlFileReportingDamage(document, fileName) || !document.hasDocumentElement("UserAccount"))
        return account;
    const pugi::xml_node root = document.documentElement();
    // Both number readers add to this list, so two bad numbers are told in one call.
    QStringList problems;
    ReadXmlChildWholeNumber(root, "UserID", OutsideRange::ServiceNumber, account.UserID, &problems);
    account.UserName = DecodeBase64Text(XmlChildText(root, "UserName").trimmed());
    ReadXmlChildWholeNumber(root, "Country", OutsideRange::CountryCode, account.Country, &problems);
    TellFileProblems(fileName, problems);
    return account;
}

OperationResult SaveUserAccount(const TUserAccount &account, const QString &userDataFolder)
{
    // Base64 text holds no < or &, so no user name can upset the markup.
    const QStringList lines{
        XMLDeclaration(),
        XMLStartTag(QStringLiteral("UserAccount")),
        XMLIndent(2) + XMLElement(QStringLiteral("UserID"), QString::number(account.UserID)),
        XMLIndent(2) + XMLElement(QStringLiteral("UserName"), EncodeBase64Text(account.UserName)),
        XMLIndent(2) + XMLElement(QStringLiteral("Country"), QString::number(account.Country)),
        XMLEndTag(QStringLiteral("UserAccount")),
    };
    return SaveTextLines(QDir(userDataFolder).filePath(TUserAccount::FileName), lines);
}

QString UserIDOnlyNote(const QString &serviceName)
{
    // The translated text needs a place marker such as %1 for the name.
    return TranslateKey("ServiceOnLineWithUserIdOnlyTxt").arg(serviceName);
}
