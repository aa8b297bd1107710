#pragma once

#include <QString>

class QComboBox;

// The register command beside an owner box (stable owner, horse owner). For a name in the box it
// first asks whether to edit that contact's information; then the contacts dialog opens modally
// on the name (a new contact under that name when the register has none). The name saved there
// becomes the owner name; when the user saved nothing the owner name stays as typed. The box is
// then refilled with the register's names and shows the owner name. Without the shell's windows
// (no contacts dialog) the user is told, and nothing changes.
void RegisterOrEditContact(QString &ownerName, QComboBox &ownerBox);

// Shows the contacts dialog on the owner (trimmed), without waiting; nothing for an empty name.
void ShowOwnerContact(const QString &ownerName);

// The question asked before a known name is edited: its title and text.
QString EditContactQuestionTitle(const QString &ownerName);
QString EditContactQuestionText();
