/*
 * Lists the data folders in a two-column table and lets the user test or open the selected one.
 * The page has two states: the table hidden with the test and open buttons off, set by the
 * constructor and Leave, and the table filled with both buttons on, set by ListDataPaths. Both
 * actions ask selectedFolder for the path and stop when it is empty, since the user has been told
 * by then. Printer set-up, root change and closing are only passed on as signals.
 */
#include "windows/preferences_diagnostics.h"

#include "foundation/link_opening.h"
#include "foundation/message_dialogs.h"
#include "foundation/translate_text.h"
#include "nutrition/nutrition_context.h"
#include "nutrition/user_requirement_setup.h"
#include "platform/named_control.h"
#include "presentation/data_folder_rows.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

TDiagnosticsPage::TDiagnosticsPage(QWidget *parent) : TPreferencesPage("tsDiagnostics", parent)
{
    paDiagnosticsHeader = HeaderPanel("paDiagnosticsHeader", this);
    vlPathDiagnostics = new QTableWidget(0, 2, this);
    vlPathDiagnostics->setObjectName(QStringLiteral("vlPathDiagnostics"));
    vlPathDiagnostics->setEditTriggers(QAbstractItemView::NoEditTriggers);
    vlPathDiagnostics->setSelectionBehavior(QAbstractItemView::SelectRows);
    vlPathDiagnostics->setSelectionMode(QAbstractItemView::SingleSelection);
    vlPathDiagnostics->verticalHeader()->hide();
    vlPathDiagnostics->horizontalHeader()->setStretchLastSection(true);
    vlPathDiagnostics->setColumnWidth(0, 260);
    btnListPaths = NewNamed<QPushButton>("btnListPaths", this);
    btnTestStorage = NewNamed<QPushButton>("btnTestStorage", this);
    btnOpenFolder = NewNamed<QPushButton>("btnOpenFolder", this);
    btnCancelDiagnostics = NewNamed<QPushButton>("btnCancelDiagnostics", this);
    btnChangeRootFolder = NewNamed<QPushButton>("btnChangeRootFolder", this);
    btnPrinterSetup = NewNamed<QPushButton>("btnPrinterSetup", this);
    lblTest = new QLabel(this);
    lblTest->setObjectName(QStringLiteral("lblTest"));
    lblTest->setWordWrap(true);
    lblTest->setText(Nutrition().UserRequirementSetup.ReportUserRequirementSetup());

    auto *buttons = new QHBoxLayout;
    for (QPushButton *button : {btnListPaths, btnTestStorage, btnOpenFolder, btnChangeRootFolder, btnPrinterSetup})
        buttons->addWidget(button);
    buttons->addStretch(1);
    buttons->addWidget(btnCancelDiagnostics);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(paDiagnosticsHeader);
    layout->addLayout(buttons);
    layout->addWidget(vlPathDiagnostics, 1);
    layout->addWidget(lblTest);

    connect(btnListPaths, &QPushButton::clicked, this, &TDiagnosticsPage::ListDataPaths);
    connect(btnTestStorage, &QPushButton::clicked, this, &TDiagnosticsPage::btnTestStorageClick);
    connect(btnOpenFolder, &QPushButton::clicked, this, &TDiagnosticsPage::btnOpenFolderClick);
    // The signal's row and column are dropped; the handler works from the current row, which the
    // double click has set.
    connect(vlPathDiagnostics, &QTableWidget::cellDoubleClicked, this, &TDiagnosticsPage::btnOpenFolderClick);
    // These three connections go from signal to signal: the page does no work of its own for them,
    // and its owner has to connect to them.
    connect(btnPrinterSetup, &QPushButton::clicked, this, &TDiagnosticsPage::PrinterSetupRequested);
    connect(btnChangeRootFolder, &QPushButton::clicked, this, &TDiagnosticsPage::ChangeRootFolderRequested);
    connect(btnCancelDiagnostics, &QPushButton::clicked, this, &TDiagnosticsPage::CloseRequested);
    // Leave touches the table and two of the buttons, so it can run only after they are created.
    Leave();
}

void TDiagnosticsPage::Leave()
{
    // The rows are hidden, not removed; the next ListDataPaths replaces them.
    vlPathDiagnostics->hide();
    btnTestStorage->setEnabled(false);
    btnOpenFolder->setEnabled(false);
}

void TDiagnosticsPage::Oversett()
{
    paDiagnosticsHeader->setText(TranslateKey("DiagnosticsTxt"));
    btnPrinterSetup->setText(TranslateKey("PrinterSetupTxt"));
    vlPathDiagnostics->setToolTip(TranslateKey("DblClickToSelectTxt"));
    vlPathDiagnostics->setHorizontalHeaderLabels({TranslateKey("LocationTxt"), TranslateKey("PathTxt")});
    btnListPaths->setText(TranslateKey("DirectoryForSavingTxt"));
    btnTestStorage->setText(TranslateKey("TestTxt"));
    btnTestStorage->setToolTip(TranslateKey("TryToWriteFileToStorageFolderTxt"));
    btnOpenFolder->setText(TranslateKey("OpenFolderTxt"));
    btnOpenFolder->setToolTip(TranslateKey("FileManagerTxt"));
    btnCancelDiagnostics->setText(TranslateKey("CancelTxt"));
    btnChangeRootFolder->setText(TranslateKey("VandrelRootFolderTxt"));
    btnChangeRootFolder->setToolTip(TranslateKey("MoveVandrelFilesToNewLocationTxt"));
}

void TDiagnosticsPage::ListDataPaths()
{
    const std::vector<DataFolderRow> rows = DataFolderRows();
    // clearContents drops the items but keeps the headers that Oversett set. setRowCount then fits
    // the table: with 5 folders after 7, the last two rows go.
    vlPathDiagnostics->clearContents();
    vlPathDiagnostics->setRowCount(static_cast<int>(rows.size()));
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        // The table takes ownership of the items, so they are not deleted here.
        vlPathDiagnostics->setItem(row, 0, new QTableWidgetItem(rows[row].name));
        vlPathDiagnostics->setItem(row, 1, new QTableWidgetItem(rows[row].folder));
    }
    vlPathDiagnostics->show();
    btnTestStorage->setEnabled(true);
    btnOpenFolder->setEnabled(true);
}

QString TDiagnosticsPage::selectedFolder()
{
    QString folder;
    // isHidden tells whether the table itself was hidden by Leave; isVisible would also be false
    // while a parent is not shown.
    if (!vlPathDiagnostics->isHidden()) {
        // Without a current row currentRow is -1 and item gives null, so the folder stays empty
        // and the message below is shown.
        if (const QTableWidgetItem *item = vlPathDiagnostics->item(vlPathDiagnostics->currentRow(), 1))
            folder = item->text();
    }
    if (vlPathDiagnostics->isHidden() || vlPathDiagnostics->rowCount() == 0 || folder.isEmpty()) {
        ShowClassicMessage(TranslateKey("SelectTestPathTxt"));
        return {};
    }
    return folder;
}

void TDiagnosticsPage::btnTestStorageClick()
{
    const QString folder = selectedFolder();
    // An empty folder needs no second message, as selectedFolder has already shown one.
    if (!folder.isEmpty())
        ShowClassicMessage(TestStorageFolder(folder).message);
}

void TDiagnosticsPage::btnOpenFolderClick()
{
    const QString folder = selectedFolder();
    if (!folder.isEmpty() && !TOpenDefaultBrowser::Open(folder))
        ShowClassicMessage(TranslateKey("ErrorTxt") + QStringLiteral("\r\n") + folder);
}
