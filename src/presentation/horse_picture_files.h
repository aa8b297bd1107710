#pragma once

#include "foundation/vandrel_date.h"

#include <QString>

// Picture files of the horse window: the user's own horse picture and the saved nutrient pictures.

constexpr int UserHorsePictureMaxWidth = 277;

// The name a user's horse picture is stored under: stable and horse name, made legal for a file
// name, with a digest of both names so that no two horses share a picture (equal horse names in
// different stables, names that differ only in a character a file name cannot hold), cut so that
// with ".jpg" it fits the longest file name. The horse keeps the name it was given.
QString UserHorsePictureName(const QString &stableName, const QString &horseName);
// Reads a picture of any format the program can read, scales it to at most 277 pixels wide and
// stores it as a JPEG of quality 75, replacing the target in one step. On failure error holds the
// reason and the target stays as it was.
bool StoreUserHorsePicture(const QString &source, const QString &target, QString *error);
// prefix + horse name + "_" + the date as report files hold it (ReportFileDateText) + ".jpg",
// legal as a file name and cut to fit.
QString NutrientPictureFileName(const QString &prefix, const QString &horseName, TDateTime date);
