#pragma once

#include <QString>

// The files of the user's that the program keeps in the folders a backup takes, known by their
// names, and the temporary files its saves leave there when they are cut short.

// The files of the user-data folder that hold the user's data and settings: the stables, the
// preferences, settings, breeds, treatments, contacts, nutrient information and account. The
// history file, the copies set aside and whatever else lies there are not among them.
bool IsUserDataFileName(const QString &name);

// The files of a country's feed folder: the feed collections and the feed lists, each saved as
// "<name>.xml". Copies set aside ("UserFeedCollection.xml_Error") and the temporary files of saves
// are not among them.
bool IsFeedsFileName(const QString &name);

// The temporary file a save of an XML file of the program's or of the history file "UserData.$$$"
// leaves when it is cut short before its rename: "<file>.XXXXXX" with six letters or digits, or
// "<file>.tmp". When it is one, savedFile (when given) is the name of the file the save was for.
bool IsSaveLeftoverName(const QString &name, QString *savedFile = nullptr);
