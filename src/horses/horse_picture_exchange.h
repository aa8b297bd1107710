#pragma once

#include "foundation/operation_result.h"

#include <QByteArray>
#include <QString>

class THorse;
class XmlLineWriter;

// The user's own picture of a horse on its way through exchange files: the export form of the
// Horse element carries the picture's bytes, and reading such an element puts them into the
// user-data image folder of the receiver.

// The file of the horse's own picture in the user-data image folder; empty when the horse shows
// no picture of the user's own or its file is missing.
QString UserPictureFileName(const THorse &horse);
// The file of a picture of the user's own by the name stored with a horse; empty when the name is
// empty or the file is missing.
QString UserPictureFileOfName(const QString &imageFileName);

// Appends <HorsePicture> with the Base64 bytes of the horse's own picture at indent; nothing when
// the horse has none or its file cannot be read.
void AppendHorsePictureElement(const THorse &horse, XmlLineWriter &writer, int indent);

// Takes in the bytes of a picture that came with the horse: they go into the user-data image
// folder under the picture's file name made legal (the horse's name and ".jpg" for what it lacks),
// and the horse shows them as its own picture. A file of that name with other bytes is never
// overwritten: the picture then takes a name of its own (" (2)", " (3)", ... before the suffix); a
// file with the same bytes is shared. Bytes that are no picture, or a write that fails, give a
// failure, and the horse shows no picture of the user's own: the name it came with is that of a
// file of the sender's.
OperationResult TakeInHorsePicture(THorse &horse, const QByteArray &bytes);
