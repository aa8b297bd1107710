#pragma once

#include "foundation/horse_enumerations.h"

#include <QString>
#include <QStringList>
#include <optional>

class THorse;

// Fresh kilos holding that much dry matter in a feed of that dry-matter
// percentage; none for a feed without dry matter.
std::optional<double> FreshKilosOfDryMatter(double dryMatterKg, double dryMatterPercent);

// The first roughage amount of a ration: 1.5 % of the body weight as dry
// matter, in fresh kilos, rounded up to the next 0.25 kg step (9.0
// becomes 9.25). None without a body weight or without dry matter.
std::optional<double> FirstRoughageKilos(double bodyWeight, double dryMatterPercent);

// Whether the selection check sets the first roughage amount: the horse does
// not graze, its list holds exactly one roughage-class feed, and that feed
// gives no dry matter yet.
bool NeedsFirstRoughageAmount(bool grazing, int roughageFeedCount, double roughageDryMatter);

// Sets the first roughage amount on the horse's only roughage line when
// NeedsFirstRoughageAmount holds and the amount can be computed; true when it
// set one.
bool SetFirstRoughageAmount(THorse &horse);

// The pasture intake label: "<feed>: " FormatFloatPadded(kg) " kg (<dry
// matter>:" ... " kg)".
QString PastureIntakeText(const QString &feedName, double freshKilos, double dryMatterIntake);

// The items of the hours-on-pasture choice, " 1" to "24"; item i is i + 1
// hours.
QStringList PastureHourItems();

// The amount-of-grass choice: index 0 plenty, 1 average, 2 little. A factor of
// exactly 1.0 is plenty, exactly 0.5 little, any other average; an index
// outside 0..1 is little.
int PastureQualityIndex(double factor);
TPastureQuality PastureQualityOfIndex(int index);

// A tree group's caption without its count: the text before the blank ahead of
// its first "(", or the whole caption.
QString GroupBaseCaption(const QString &caption);
// The base caption with " (<count>)" when count is above 0.
QString GroupCaptionWithCount(const QString &caption, int count);

// The list a choice of name leads to: the name when a list of it exists, else
// the current list's name (an unknown name keeps the current list).
QString ChosenFeedListName(const QString &chosen, const QStringList &knownNames, const QString &current);

// The messages of the selection page.
QString FeedsRemovedMessage(int removedCount, const QString &horseName);
QString RoughageMissingQuestion(double minRoughageDM);
QString PastureMissingMessage(const QString &listName);
