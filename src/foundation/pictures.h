#pragma once

#include <QImage>
#include <QString>

// Routines for the pictures the program handles: horse and logo pictures chosen by the user and
// the graphics of the reports. PNG and JPEG come through Qt's image codecs; BMP is read for older
// files.

// True when the name ends in ".png", in any letter case.
bool IsPNGFileName(const QString &name);
// True when the name ends in ".jpg" or ".jpeg", in any letter case.
bool IsJPEGFileName(const QString &name);

// Saves the picture of the PNG (JPEG) file again as a bitmap under the same name with the
// extension ".bmp". False when the file cannot be read or the bitmap cannot be written.
bool PNGFileToBMP(const QString &file);
bool JPEGFileToBMP(const QString &file);

// Loads the JPEG file into the picture. An empty name leaves the picture as it is and is no
// failure; a file that cannot be read as JPEG gives false and leaves the picture as it is.
bool LoadJPEGIntoBitmap(QImage &bitmap, const QString &file);

// Writes a copy of the JPEG picture shrunk to the width (the height in proportion, rounded, at
// least 1) as JPEG of quality 75 to the target file. Nothing is written, and the answer is false,
// when the picture cannot be read, is not wider than the width, or the width is below 1.
bool ShrinkJPEGToWidth(const QString &sourceFile, const QString &targetFile, int width);

// The source resampled bilinearly to the size, in integer arithmetic with 16 fractional bits, as a
// 24-bit picture. The same size gives a copy; an empty size or source gives a null picture.
QImage ResampleBitmapBilinear(const QImage &source, const QSize &size);
