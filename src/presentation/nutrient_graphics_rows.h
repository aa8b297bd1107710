#pragma once

#include "presentation/nutrient_pictures.h"

#include <QString>
#include <QStringList>

class THorse;

// What the nutrient-graphics page shows of a horse's ration: the graph nutrients with their
// coverage and status, each feed's share, and the texts of the nutrient list.

struct TGraphNutrient
{
    QString Nutrient; // global name
    QString DisplayName;
    bool HasRequirement = false;
    double Requirement = 0;
    double Intake = 0;
    int Coverage = 0;
    TFlag Flag = fcUnknown;
};
QList<TGraphNutrient> GraphNutrientsOf(const THorse &horse);

// The list text: display name, two blanks and "(75%)" when there is a requirement.
QString NutrientListText(const TGraphNutrient &nutrient);
// The row to select first: the first red one, else 0.
int FirstRedRow(const QList<TGraphNutrient> &nutrients);

QList<TNutrientColumn> NutrientColumnsOf(const QList<TGraphNutrient> &nutrients);
// The legend texts of the horse's feeds in feed-type order: amount (3 decimals for a mix, 1
// otherwise), " kg " and the name.
QStringList FeedLegendTextsOf(const THorse &horse);
QList<TContributionRow> ContributionRowsOf(const THorse &horse, const QList<TGraphNutrient> &nutrients);

// The nutrient-information page of a nutrient (HTML).
QString NutrientInfoHTML(const THorse &horse, const TGraphNutrient &nutrient);
