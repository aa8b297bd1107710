#pragma once

#include <QString>

class THorse;

// The table of the extended ration plan that judges the ration's fibre, starch, sugar, fat, biotin
// and vitamin C against fixed limits per kg body weight, with feeding advice, and lists the
// ration's key mineral ratios and its dietary cation-anion balance (DCAB). Only the components the
// user reports are rated. Limits per kg body weight:
// - roughage fibre below 3 g: too little fibre from roughage; else total fibre below 3.5 g
//   (maintenance, and pregnancy up to month 8) or 4 g (every other case): too little fibre;
// - starch up to 1.5 g fine, below 2 g fine in the high range, from 2 g a red warning with the
//   number of concentrate feedings to spread it over;
// - fat from 1 g red.
// Amounts are shown in tens of grams. A horse without a body weight gets "-" for every comment,
// never a division by zero.
QString RationIngredientsInfoAsHTML(const THorse &horse);

// The number to the nearest ten, halves of ten to the even ten: 1234 gives 1230, 1235 gives 1240,
// 1225 gives 1220.
int Tens(double value);
// The number of concentrate feedings the starch should be spread over: starch / (1.5 g x body
// weight) + 0.5, rounded halves to even.
int ConcentrateFeedings(double starch, double bodyWeight);
