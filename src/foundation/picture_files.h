#pragma once

#include <QString>

// Saves the JPEG picture again as a bitmap under the same name with the extension ".bmp".
// False when the picture cannot be read or the bitmap cannot be written.
bool SaveJPEGAsBMP(const QString &file);
