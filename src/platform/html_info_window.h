#pragma once

#include <QString>

class QDialog;

// Shows an HTML page in a new info window of its own (not modal; it goes away when closed). The
// window is a quarter, 45 % or 80 % of the active window's width for the width codes 0, 1 and 2,
// its designed width otherwise. There is no page history here, so showNavigation shows nothing
// more. The window, for a caller that wants to follow it.
QDialog *ShowHTMLInInfoWindow(const QString &html, const QString &caption, int widthCode, bool showNavigation);
