#pragma once

#include <QDialog>

class QLabel;
class QListWidget;
#include <QStringList>

// Picks one entry of a list: a double-click (or Enter) on an entry closes the window with modal
// result 1. Escape and the window's close box close it with 2, so the window can always be left,
// also when the list is empty.
class TfrmPickFromStringList : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmPickFromStringList(QWidget *parent = nullptr);

    // Fills the list and clears the selection.
    void SetEntries(const QStringList &entries);
    // The selected entry's index; -1 when none is selected.
    int SelectedIndex() const;

    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void Oversett();

    QLabel *lblSelectOneElement;
    QListWidget *lbSelectionStrings;
};
