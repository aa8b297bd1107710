#pragma once

#include "foundation/nutrient_flag.h"

#include <QString>
#include <functional>

// The guide pages that tell how to correct a deficit or an excess of a nutrient. On line they come
// from the resource host (the user's country, else country 44); off line from the local guides
// folder. A guide is opened in the user's browser.

// "-" for a deficit, "+" for an excess, "0" otherwise (and whenever the requirement is 0).
QString NutrientGuideSign(TFlag flag, bool hasRequirement);
// The country code + the nutrient in lower case + the sign + ".html": 47calcium-.html.
QString NutrientGuideFileName(int country, const QString &nutrient, const QString &sign);

using UrlProbe = std::function<bool(const QString &url)>;
// The address of the guide: empty when the sign is "0" or no guide is found. On line each address
// is tried with probe (status 200); off line the local file must exist.
QString FindNutrientGuide(const QString &nutrient, const QString &sign, int country, bool online,
                          const UrlProbe &probe);
// The plain message for a nutrient without a guide page.
QString MissingGuideText(const QString &displayName);
// Hands the guide to the user's browser; false when that failed.
bool OpenNutrientGuide(const QString &url);
