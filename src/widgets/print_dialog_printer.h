#pragma once

#include <QString>

#include <memory>

class QPrinter;
class QWidget;

// The report printer the user sets up in the print dialog; none when the dialog was cancelled.
std::unique_ptr<QPrinter> ChoosePrinterInDialog(QWidget *parent, const QString &title);
