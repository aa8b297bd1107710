#pragma once

#include <QWidget>

class QLabel;
class QListWidget;
class QPushButton;
class TStable;

// The archive page of the stable window: the stable's archived horses, each of which can be
// returned to the active horses or deleted.
class TStableArchivePage : public QWidget
{
    Q_OBJECT
public:
    explicit TStableArchivePage(TStable &stable, QWidget *parent = nullptr);

    // The list from the stable's archived horses; nothing selected.
    void FillArchivedHorses();
    // The selected archived horse; empty without one.
    QString SelectedHorseName() const;
    void Oversett();

    // Returns the selected horse to the active horses.
    void btnActivateHorseClick();
    // Deletes the selected horse after the user's yes.
    void btnDeleteArchivedHorseClick();

Q_SIGNALS:
    // Horses went or came back: the window renews its horse lists and pages.
    void HorsesChanged();

private:
    void ShowSelectedHorse();

    TStable &FStable;
    QLabel *paArchivedHorseHeader = nullptr;
    QListWidget *lbArchivedHorses = nullptr;
    QLabel *lblSelectedArchivedHorseInfo = nullptr;
    QPushButton *btnActivateHorse = nullptr;
    QPushButton *btnDeleteArchivedHorse = nullptr;
};
