#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <optional>
#include <utility>
#include <vector>

class TFeedList;

// "<RationCostTxt>" + the price + " " + currency + "<PerDayTxt>" + "\r"; empty
// for a price of 0.
QString RationCostLine(double price, const QString &currency);

// The ration profile: the cost line, the total dry matter against the horse's
// maximum and the roughage share of the dry matter. None when the ration holds
// no dry matter (the label keeps its text).
std::optional<QString> RationProfileText(const QString &costLine, double totalDM, double maxDMIntake,
                                         double roughageDM);

struct TDietSlice
{
    QString Label;
    double Share = 0.0; // percent of the ration's dry matter
    QColor Colour;
};

// The diet-composition slices: roughage always, concentrate and grain above 0.1
// %, the vitamin/mineral mix above 0.05 %, each a share of the whole ration's
// dry matter. No slices for a ration without dry matter.
std::vector<TDietSlice> DietSlices(double totalDM, double roughageDM, double concentrateDM, double supplementDM,
                                   int activeCountry);

// The nutrient pairs whose ratios the page lists, in order.
const std::vector<std::pair<QString, QString>> &NutrientRatioPairs();
// One text per pair whose ratio is above 0 (a pair whose second nutrient is not
// supplied is left out).
QStringList NutrientRatioLines(const TFeedList &list);
