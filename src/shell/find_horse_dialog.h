#pragma once

#include "presentation/find_horse_lists.h"

#include <QWidget>
#include <functional>
#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QTabWidget;

// What the find window needs of the main window: the stables of the tree with their horses, and
// the opening of a stable (horseSerial 0) or a horse as a double click on its tree node does. The
// opening answers false when the object is no longer in the tree.
struct TFindHorseSource
{
    std::function<std::vector<TFindStable>()> Stables;
    std::function<bool(quint64 stableSerial, quint64 horseSerial)> Open;
};

// The find window: a horse or stable found by name or by owner and opened. Its four tabs list
// horses by name, stables by name, an owner's horses and an owner's stables; each line carries the
// handles of what it opens, so that names holding brackets open the right horse. The lists are
// built each time the window is shown. A chosen line is opened and the window closes; a line
// whose object went from the tree meanwhile is told, and the lists are built anew.
class TfrmFindHorse_Child : public QWidget
{
    Q_OBJECT

public:
    explicit TfrmFindHorse_Child(TFindHorseSource source, QWidget *parent = nullptr);
    ~TfrmFindHorse_Child() override;

    void Oversett();

protected:
    void showEvent(QShowEvent *event) override;
    // Enter in a search box opens the only line of its list.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormShow();
    void pcSearchChange(int page);
    void cbHorseOwnersCloseUp();
    void cbStableOwnersCloseUp();
    // Opens the object of the line; the window closes when it was found, and tells when not.
    void OpenEntry(const QListWidgetItem *item);
    // Opens the only line of the list, if it has exactly one.
    void OpenSingleEntry(QListWidget &list);

    TFindHorseSource FSource;
    std::unique_ptr<TFindHorseLists> FLists;

    QLabel *lblFindByName = nullptr;
    QLabel *lblFindByOwner = nullptr;
    QTabWidget *pcSearch = nullptr;
    QWidget *tsHorseName = nullptr;
    QWidget *tsStableName = nullptr;
    QWidget *tsHorseOwner = nullptr;
    QWidget *tsStableOwner = nullptr;
    QLabel *lblHorseNameSearch = nullptr;
    QLineEdit *edHorseNameSearch = nullptr;
    QListWidget *lbFindHorse = nullptr;
    QLabel *lblStableNameSearch = nullptr;
    QLineEdit *edStableNameSearch = nullptr;
    QListWidget *lbFindStables = nullptr;
    QLabel *lblSelectHorseOwner = nullptr;
    QComboBox *cbHorseOwners = nullptr;
    QLabel *lblOwnerHorses = nullptr;
    QListWidget *lbOwnerHorses = nullptr;
    QLabel *lblSelectStableOwner = nullptr;
    QComboBox *cbStableOwners = nullptr;
    QLabel *lblStablesOwnedBySelectedOwner = nullptr;
    QListWidget *lbStablesOwnedBySelectedOwner = nullptr;
    QLabel *lblErrorNoHorses = nullptr;
};
