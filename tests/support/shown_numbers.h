#pragma once

#include <QStringList>

class QWidget;

// The texts a window shows now (labels, cells, list items, browsers, fields: only what is visible
// within root) that hold a number written with "." as its decimal separator, as "2.50" or "0.050".
// Dates written with points ("13.12.26") are no such number. For the widget tests that run under a
// locale whose separator is "," and check that no cell falls back to the C form.
QStringList TextsWithPointDecimals(const QWidget &root);
