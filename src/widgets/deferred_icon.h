#pragma once

#include <QIcon>
#include <QString>

#include <functional>

// An icon whose picture is read by read() the first time it is drawn or measured, and kept from
// then on; copies share what was read. Asking whether it is null does not read it: it never is.
// For pictures that are costly to read (a vector file is parsed, a style probes its plugins) and
// not needed before they are drawn: menus that are not open, buttons not yet on the screen.
QIcon DeferredIcon(std::function<QIcon()> read);

// The picture of an icon file, read (and parsed) when first drawn; an empty icon when the file
// does not exist.
QIcon DeferredFileIcon(const QString &file);
