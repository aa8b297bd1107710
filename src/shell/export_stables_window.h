#pragma once

#include <QStringList>
#include <QWidget>
#include <functional>
#include <optional>

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;

enum class TfrmExportStablesMode { esModeExport, esModeDelete };

// The child window in which the user ticks stables to write them into one collection file (or an
// export file each), to send them by e-mail, or to delete them. What it does with the ticked
// stables it asks of its actions. It stays open while the user works in the tree, so before it acts
// it checks that the tree still holds every ticked stable.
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

    // Shows the controls and texts of the mode.
    void SetFormMode(TfrmExportStablesMode mode);
    // Every stable name, unticked but for the names in ticked; then the count and the buttons.
    void FillStableList(const QStringList &ticked = {});
    QStringList TickedStableNames() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void refreshSelectionControls();
    // The ticked stables when the tree still holds each of them. Otherwise the user is told which
    // went, the list shows the tree's stables with the other ticks kept, and there are none.
    std::optional<QStringList> tickedStablesStillThere();
    void setAllTicks(bool ticked);
    void btnSaveExportFileClick();
    void btnDeleteSelectedClick();
    void closeWindow();

    Actions m_actions;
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
