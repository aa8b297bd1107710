#pragma once

#include "foundation/feed_enumerations.h"

#include <QImage>
#include <QString>
#include <QStringList>

class QPainter;
class QPagedPaintDevice;
class THorse;

// The meal chart: the stable sheet that tells the groom how much of each feed the horse gets at
// each meal, as an HTML page, as a picture for the horse window and as a printed landscape page;
// and the table of what chosen nutrients each meal supplies. Everything is built from the horse's
// feed list (meal texts of each line) and its meal hours, in the order the reports show a ration.

// Every feed type.
inline constexpr TFeedClass AllFeedTypes = {
    TFeedType::pasture, TFeedType::haylage,   TFeedType::hay,         TFeedType::roots,     TFeedType::concentrate,
    TFeedType::grain,   TFeedType::vitminmix, TFeedType::feedmix_tmr, TFeedType::digestive, TFeedType::medical};

// The meal's time as four digits, hours then minutes ("0730"); empty for a meal without time
// (its text "0", a text that is no whole number of seconds, or no text at all).
QString MealTimeText(const THorse &horse, int mealNo);
// The number of meals the chart shows: NumberOfMeals, at most ten.
int MealChartMealCount(const THorse &horse);

// Appends the meal chart page to the lines. Pasture feeds are left out while the horse is on
// pasture.
void MealChartAsHTML(const THorse &horse, QStringList &lines);
// The nutrients (rows) that each meal supplies, from the bucket feeds only when feedTypes is the
// bucket-feed class, else from every feed, with the day's total. Starch per meal is green above
// 1 g and red above 1.5 g per kg of body weight; a total above 5 g per kg is red.
QString NutrientIntakePerMealAsHtml(const THorse &horse, const QStringList &nutrients, const TFeedClass &feedTypes,
                                    bool withTitle, bool withPageHead);
// The colours of that table: starch in a meal "black" up to 1 g per kg of body weight, "green" up
// to 1.5 g, "red" above; every other nutrient "black". A day's supply is "red" from 5 g per kg on.
// Without a body weight every value is "black".
QString MealNutrientColour(const QString &nutrient, double mealSupply, double bodyWeight);
QString DailyNutrientColour(double supply, double bodyWeight);

// The horse's picture for the charts: the active image file when it can be read, else
// "cavehorse.jpg" in the breed-images folder; a null image when neither can be read.
QImage MealChartPicture(const QString &activeImageFileName, const QString &breedImagesFolder);
// The picture of the horse's active image file, in the program's breed-images folder.
QImage MealChartPicture(const THorse &horse);

// The chart drawn into a new picture of the size (the horse window's picture control). A null
// picture leaves its area empty.
QImage DrawMealchart(const THorse &horse, const QSize &size, const QImage &picture);

// The chart on one landscape page of the device (a printer, or a PDF writer), titled with the
// horse's name. False when something went wrong while drawing; what was drawn is kept.
bool PrintMealchart(const THorse &horse, QPagedPaintDevice &device, const QImage &picture);

// Tells the user that the meal chart went to the printer, after telling of a failure first.
void TellMealChartPrinted(bool succeeded);
