#pragma once

#include "foundation/operation_result.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <pugixml.hpp>

class THorse;
class XmlLineWriter;

// The Horse element and the files made of it (horse_xml.cpp, horse_xml_reading.cpp): inside the
// stable and user-data files, the horse window's own files, the exchange file that carries the
// horse with its feeds to another user, and the copy of one horse into another.

// The version every Horse element is written with.
extern const QString HorseFileVersion;

// Appends the Horse element: <Horse> at indent, the children at indent + 2 in their fixed order
// (FileVersion, Name and HorseOwner in Base64, CreatedDate, IsArchived, ArchivedDate only when
// archived, LastUpdated, the nine free texts in Base64, Breed, AnimalData, BodyWeights,
// HorseUserInfo, TreatmentList, MealHours, and the feed list: FeedList, or FeedListExport while
// the horse is written in export mode, then also HorsePicture with the user's own picture),
// </Horse> at indent.
void HorseAsXML(const THorse &horse, QStringList &lines, int indent);
void HorseAsXML(const THorse &horse, XmlLineWriter &writer, int indent);
// The exchange form: the element at indent + 2 with the feed list written with copies of its
// feeds, so that another user can take the horse in with them.
void AsExportXML(THorse &horse, QStringList &lines, int indent);

// The horse's own file: the XML declaration, then the element at indent 0.
OperationResult Savetofile(const THorse &horse, const QString &fileName);
// The bytes Savetofile writes for the horse.
QByteArray HorseFileBytes(const THorse &horse);
// The horse window's working files: the element at indent 2, no declaration.
OperationResult MakeTemporaryXMLFile(const THorse &horse, const QString &fileName);
// The exchange file: export folder + the horse's name component + "[" + its stable's name component
// (none without a stable) + "]_HorseExportImport.xml". The components are those of the report files
// (TStable::NameComponent): neither name can lead the file out of the export folder, and two horses
// never share a file, however alike their names clean up. The same horse gets the same file on
// every run.
QString ExportImportFileName(const THorse &horse);
// Writes the export form to ExportImportFileName. Unless silent, tells the user where the file
// went; a file that could not be written is always told.
OperationResult SaveAsExportFile(THorse &horse, bool silent);

// True when the file parses and its document element is Horse.
bool IsXMLExportFile(const QString &fileName);
// Reads a horse file into the horse. A file that cannot be read or parsed fails with the parser's
// message, for the caller to report. A document element other than Horse is told to the user
// ("Error in <file>" and "Wrong DocumentElement <name>") and fails; the horse stays as it was.
OperationResult LoadFromFile(THorse &horse, const QString &fileName);
// Reads a Horse element into the horse. Every child is read on its own: a child that is missing
// keeps its default, and one that does not read (a bad date, an unreadable truth value) is set to
// its default and reported, while the rest of the horse is still read. All damaged children are
// told to the user in one message. A HorsePicture (export form) goes into the user-data image
// folder as the horse's own picture (TakeInHorsePicture). Then the fix-ups for older files run (see
// ApplyHorseFileFixUps). Returns false when some child was damaged. A horse whose element holds no
// name is told as shownName (a group activity's horse, which the user knows by its activity).
bool LoadFromXMLNode(THorse &horse, const pugi::xml_node &node, const QString &shownName = QString());
// The fix-ups after every read, for a file of the given version:
// - a file of version 3.25 (or without FileVersion): every weight above 0 becomes registered;
// - adult: an empty log gets one registered entry of the breed's adult weight for the sex (500 kg
//   without breed) dated today; a log with a registered entry loses its estimated entries;
// - young: the estimated entries go, then a log whose last entry is dated before today gets an
//   estimated entry of today's growth-curve weight, dated today;
// - a breeding male whose breeding period does not end after it starts becomes a maintenance horse;
// - the young horse's own gain of the last period is the animal data's.
void ApplyHorseFileFixUps(THorse &horse, double fileVersion);
// The weight log of a horse that is (now) an adult: a young horse's estimated growth entries go
// when it has registered weights, and an empty log gets the breed's adult weight.
void ApplyAdultWeightFixUp(THorse &horse);

// Makes target a copy of the source through the source's element, in memory: the target is
// independent of the source afterwards (its own feed list, treatments and texts). On a failure
// the user is told "<target>", a line break, "Could not transfer data from <source>", and the
// target stays as far as it was read.
void TransferValuesToClonedHorse(const THorse &source, THorse &target);
