#pragma once

#include <QHash>
#include <QIcon>
#include <QPixmap>

// The pictures of the shared image list by their index (the indices the model gives stables,
// horses, feed lists, feed classes and feeds), drawn from the icons shipped in the resources
// folder. An index without a picture, or a program without its resources folder, gives an empty
// icon. The icon reads and parses its file when it is first drawn (a menu's icons when the menu
// first opens); each file is read once a run, and every caller shares its icon.
QIcon PictureIcon(int index);
// The icon file's name (without folder and extension) of an index; empty when there is none.
QString PictureIconName(int index);
// The icon of the program's set by its file's name without folder and extension ("close"); empty
// for a program without its resources folder. One icon a file, shared by every caller.
QIcon ProgramIcon(const QString &name);

// The country flag of that index (GetCountryFlagID, GetCountryEPFlagID) at 20 x 14 pixels; empty
// for -1 or a flag the resources lack.
QPixmap CountryFlagPixmap(int flagIndex);

// One icon per picture index for the items of one tree or list: each file's icon is shared by the
// whole run already, and a tree of many nodes here also skips making the file's name for each node.
class PictureIconCache
{
public:
    QIcon Icon(int index);

private:
    QHash<int, QIcon> m_icons;
};
