#pragma once

#include "windows/preferences_page.h"

class QLabel;
class QPushButton;
class QTableWidget;

// The diagnostics page: the list of the data folders with their storage test, the printer set-up
// and the relocation of the data root.
class TDiagnosticsPage : public TPreferencesPage
{
    Q_OBJECT
public:
    explicit TDiagnosticsPage(QWidget *parent = nullptr);

    void Leave() override;
    void Oversett() override;

    // Shows the folder list, filled afresh, and enables the test and open buttons.
    void ListDataPaths();
    void btnTestStorageClick();
    // Opens the selected row's folder in the file manager.
    void btnOpenFolderClick();

Q_SIGNALS:
    void PrinterSetupRequested();
    void ChangeRootFolderRequested();
    void CloseRequested();

private:
    // The folder of the selected row; empty (and the user told) when the list is hidden, empty or
    // a blank row is selected.
    QString selectedFolder();

    QLabel *paDiagnosticsHeader = nullptr;
    QTableWidget *vlPathDiagnostics = nullptr;
    QPushButton *btnListPaths = nullptr;
    QPushButton *btnTestStorage = nullptr;
    QPushButton *btnOpenFolder = nullptr;
    QPushButton *btnCancelDiagnostics = nullptr;
    QPushButton *btnChangeRootFolder = nullptr;
    QPushButton *btnPrinterSetup = nullptr;
    QLabel *lblTest = nullptr;
};
