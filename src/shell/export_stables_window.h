#pragma once

#include <QStringList>
#include <QWidget>
#include <functional>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;

enum class TfrmExportStablesMode { esModeExport, esModeDelete };

// The child window in which the user ticks stables to write them into one collection file (or an
// export file each), to send them by e-mail, or to delete them. What it does with the ticked
// stables it asks of its actions.
class TfrmExportStables : public QWidget
{
    Q_OBJECT

public:
    struct Actions
    {
        std::function<QStringList()> StableNames;
        // Each is given the ticked stables' names.
        std::function<void(const QStringList &)> SaveCollectionFile;
        std::function<void(const QStringList &)> SaveIndividualFiles;
        std::function<void(const QStringList &)> Email;
        // Deletes the stables the user confirmed; the list is filled again afterwards.
        std::function<void(const QStringList &)> DeleteStables;
    };

    explicit TfrmExportStables(Actions actions, QWidget *parent = nullptr);

    TfrmExportStablesMode FormMode() const { return FFormMode; }
    // Shows the controls and texts of the mode.
    void SetFormMode(TfrmExportStablesMode mode);
    // Every stable name, unticked; then the count and the buttons.
    void FillStableList();
    QStringList TickedStableNames() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void refreshSelectionControls();
    void setAllTicks(bool ticked);
    void btnSaveExportFileClick();
    void btnDeleteSelectedClick();
    void closeWindow();

    Actions m_actions;
    TfrmExportStablesMode FFormMode = TfrmExportStablesMode::esModeExport;
    QListWidget *clStables = nullptr;
    QWidget *paSelections = nullptr;
    QLabel *lblSelectedCount = nullptr;
    QPushButton *btnSelectAll = nullptr;
    QPushButton *btnClearSelections = nullptr;
    QWidget *paExport = nullptr;
    QPushButton *btnSaveExportFile = nullptr;
    QCheckBox *cbSaveAsIndividualFiles = nullptr;
    QPushButton *btnEmail = nullptr;
    QPushButton *btnCancel = nullptr;
    QWidget *paDelete = nullptr;
    QPushButton *btnDeleteSelected = nullptr;
    QPushButton *btnCancelDelete = nullptr;
    QPushButton *btnClose = nullptr;
};
