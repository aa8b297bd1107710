#pragma once

#include "foundation/operation_result.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <pugixml.hpp>

class TBreeds;
class TContacts;
class THorse;

// A horse that its owner described on the web service's form (a "web horse"), taken over into a
// THorse. Everything in it is untrusted: names become file names only as legal file-name parts
// without any folder part, attachments are written only into their own folders, and an element
// that does not read is reported while the rest is still imported.

struct TWebHorseImportOptions
{
    // Give the horse an empty feed-list line of the template feed of every reported roughage.
    bool AddTemplateRoughageFeed = false;
    // The catalogue of delivered breeds; a reported breed found there takes its values.
    const TBreeds *Breeds = nullptr;
};

// Fills the horse from the Horse element: name, dates, customer, consultant, region, animal data,
// breed, weights, body condition, roughages, diseases and attached files, with the diary and
// owner-information texts that describe them. A birth date after today (a slip on the form) is
// refused like an unreadable one: the horse keeps its birth date. Every element is read on its own; the answer lists
// the elements that could not be read and the attachments that could not be saved (the horse keeps
// everything else). Then the fix-ups of every horse read run (ApplyHorseFileFixUps), so that the
// horse's own file gives the same horse back.
OperationResult LoadFromWebHorseNode(THorse &horse, const pugi::xml_node &horseNode,
                                     const TWebHorseImportOptions &options);
// Reads the file's Horse element (the document element or its first child) with
// LoadFromWebHorseNode. A file that does not parse or holds no Horse element fails, unchanged.
OperationResult LoadFromWebHorseFile(THorse &horse, const QString &fileName, const TWebHorseImportOptions &options);

// The customer's contact text as the owner information keeps it:
// "[{Country=..} {Customer=..} {Email=..} {Phone=..}]", one line. "\", "{", "}", "[" and "]" in a
// value are written with a "\" in front, so that no value can end its field or the text.
QString WebHorseContactText(const QString &country, const QString &customer, const QString &email,
                            const QString &phone);
// The value of the key ("Country", "Customer", "Email", "Phone") in the first contact text of the
// owner information; empty when there is none.
QString WebHorseContactValue(const QByteArray &ownerInformation, const QString &key);
QString WebHorseCustomerName(const THorse &horse);
QString WebHorseEmail(const THorse &horse);
QString WebHorsePhone(const THorse &horse);
// Adds the customer as a contact (name, phone, e-mail) unless the register has a contact of that
// name with that e-mail address; true when it was added.
bool AddWebHorseContactInfo(const THorse &horse, TContacts &contacts);

// Appends every diary line whose lower-cased text contains the (lower-case) extension, such as
// ".pdf": the names of the feed analyses saved from the web horse.
void GetWebHorseFiles(const THorse &horse, const QString &extension, QStringList &sl);
int WebHorseFileCount(const THorse &horse, const QString &extension);

// The file name an attachment is saved under: the customer's name, "_" and the attachment's own
// name without any folder part, made a legal file name; an extension is kept only when it is one of
// the allowed ones (lower case, without the dot), otherwise its dot becomes "_" like every other
// illegal character.
QString WebAttachmentFileName(const QString &customerName, const QString &attachmentName,
                              const QStringList &allowedExtensions);
