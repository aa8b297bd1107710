#pragma once

#include "presentation/horse_properties_write_back.h"
#include "windows/horse/horse_window_page.h"

#include <array>
#include <utility>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QAbstractButton;
class QToolButton;
class TCategoryPages;

// The properties page of the horse window: name, birth date, sex, the category pages, the picture
// and the optional information (owner, parents, registration number). It edits a copy; the horse
// takes it when the page is written (on leaving the page and by the window's ControlsToHorse). The
// name alone is taken at once, as it renames the horse's report files and its node in the tree.
class TPropertiesPage : public THorseWindowPage
{
    Q_OBJECT

public:
    explicit TPropertiesPage(QWidget *parent = nullptr);

    // The page edits a copy of the horse's properties from now on.
    void Load(THorse &horse) override;
    void Refresh() override;
    void Clear() override;
    void Oversett() override;
    // Writes the page into the horse.
    void WriteToHorse();
    // The names, the registration number and the owner typed so far into the horse, without the
    // rest of the page's rules (they run at WriteToHorse, which still sees the page as changed);
    // true when the horse changed.
    bool TypedTextToHorse();

    TCategoryPages *CategoryPages() const { return pcCategory; }
    // The help buttons of the page and its category pages.
    QList<QAbstractButton *> HelpButtons() const;
    const THorsePropertiesEdit &EditCopy() const { return m_edit; }
    // The focus goes to the horse-name field.
    void FocusName();

Q_SIGNALS:
    // The sex was chosen on the page (the window's tab rules follow it).
    void SexChanged(TSex sex);
    // The horse has a new name.
    void Renamed();
    // The body-weight button: the user asks for the body-weight page.
    void BodyWeightsRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The edit copy takes what the controls hold.
    void editFromControls();
    // The three sex panels, each with the sex it stands for.
    std::array<std::pair<QPushButton *, TSex>, 3> sexPanels() const;
    void chooseSex(TSex sex);
    void showSex();
    void nameEdited();
    // Asks the question a change to the category asks (young to adult, adult to young); true when
    // the change may go ahead.
    bool confirmCategory(TAnimalCategory category);
    void categoryChosen(int index);
    void showPicture();
    void importPicture();

    THorse *m_horse = nullptr;
    THorsePropertiesEdit m_edit;
    THorsePropertiesEdit m_loaded; // the copy as loaded: an untouched page writes nothing
    TAnimalCategory m_previousCategory = TAnimalCategory::acMaintenance;
    int m_confirmedCategory = -1; // the category tab a click is opening after its question
    bool m_loading = false;

    QLineEdit *edHorseName = nullptr;
    QPushButton *btnEditBWData = nullptr;
    QDateEdit *dtpBirthDate = nullptr;
    QPushButton *paMale = nullptr;
    QPushButton *paFemale = nullptr;
    QPushButton *paGelding = nullptr;
    QLabel *lblGender = nullptr;
    QLabel *lblSelectedBreed = nullptr;
    TCategoryPages *pcCategory = nullptr;
    QLabel *imgHorseMain = nullptr;
    QComboBox *cbHorseOwner = nullptr;
    QLineEdit *edFathersName = nullptr;
    QLineEdit *edMothersName = nullptr;
    QLineEdit *pfRegNoUELN = nullptr;
    QLabel *lblRegNoCount = nullptr;
    QToolButton *btnInfoUELN = nullptr;
};
