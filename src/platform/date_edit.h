#pragma once

class QDateEdit;
class QWidget;

// A date picker inside the parent that shows its date as the windows and reports write dates: the
// short date form of the user's locale with the year in four digits ("16.12.2025", never
// "16.12.25"). Every date picker of the program is made here.
QDateEdit *NewDateEdit(QWidget *parent);
