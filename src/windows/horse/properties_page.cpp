/*
 * Builds the form for a horse's basic data and edits a copy of it, m_edit, so that apart from the
 * name a change reaches the horse when WriteToHorse or TypedTextToHorse runs. Load fills the copy
 * and the controls and then keeps a second copy, m_loaded, by which those two methods later tell
 * what has changed. Sex, birth date and picture enter m_edit as the user acts, while
 * editFromControls collects the parents, the registration number and the owner. While m_loading is
 * set, the date, name and category handlers stay silent, so that values set by the code do not
 * pass as the user's choices.
 */
#include "windows/horse/properties_page.h"

#include "foundation/app_context.h"
#include "foundation/horse_enumeration_display.h"
#include "foundation/message_dialogs.h"
#include "foundation/preferences.h"
#include "foundation/prompter.h"
#include "foundation/shell_windows.h"
#include "foundation/translate_text.h"
#include "horses/horse.h"
#include "horses/horse_info_texts.h"
#include "horses/horse_owner_stable.h"
#include "horses/horse_report_files.h"
#include "platform/date_edit.h"
#include "platform/named_control.h"
#include "presentation/category_change_questions.h"
#include "presentation/category_page_rules.h"
#include "presentation/horse_picture_files.h"
#include "widgets/owner_contact_registration.h"
#include "widgets/picture_icons.h"
#include "windows/horse/category_pages.h"
#include "windows/horse/horse_help_button.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {
using enum TAnimalCategory;

// The picture of a horse in the shared image list.
constexpr int HorseDefaultPictureIndex = 26;

// The user's own breeds are kept on a page of the preferences window.
void PropertiesPageOpenMyBreeds()
{
    // The pointer is null when no shell windows are registered; the user then gets a message
    // instead of a button that does nothing.
    if (ShellWindows *windows = CurrentShellWindows())
        windows->ShowPreferencesPage(QStringLiteral("tsUserBreeds"));
    else
        ShowClassicMessage(TranslateKey("CommandNotAvailableHereTxt").arg(TranslateKey("MyBreedsTxt")));
}
} // namespace

TPropertiesPage::TPropertiesPage(QWidget *parent) : THorseWindowPage(parent)
{
    auto *layout = new QHBoxLayout(this);
    auto *left = new QVBoxLayout;
    auto *identity = new QFormLayout;
    edHorseName = Named(new QLineEdit(this), "edHorseName");
    dtpBirthDate = Named(NewDateEdit(this), "dtpBirthDate");
    dtpBirthDate->setCalendarPopup(true);
    identity->addRow(TranslateKey("HorseNameTxt"), edHorseName);
    identity->addRow(TranslateKey("BirthDateTxt"), dtpBirthDate);
    auto *sexes = new QHBoxLayout;
    paMale = Named(new QPushButton(this), "paMale");
    paFemale = Named(new QPushButton(this), "paFemale");
    paGelding = Named(new QPushButton(this), "paGelding");
    for (const auto &[panel, sex] : sexPanels()) {
        panel->setText(SexDisplayName(sex));
        panel->setCheckable(true);
        // Auto-exclusive buttons are grouped by their parent widget, so another auto-exclusive
        // button placed directly on this page would join the three sexes.
        panel->setAutoExclusive(true);
        sexes->addWidget(panel);
        // The handler keeps its own copy of the sex, because the loop variable is gone by the time
        // of a click.
        connect(panel, &QPushButton::clicked, this, [this, chosen = sex] { chooseSex(chosen); });
    }
    lblGender = Named(new QLabel(this), "lblGender");
    sexes->addWidget(lblGender, 1);
    identity->addRow(sexes);
    lblSelectedBreed = Named(new QLabel(this), "lblSelectedBreed");
    auto *breedRow = new QHBoxLayout;
    breedRow->addWidget(lblSelectedBreed, 1);
    auto *myBreeds = Named(new QPushButton(TranslateKey("MyBreedsTxt"), this), "btnMyBreeds");
    connect(myBreeds, &QPushButton::clicked, this, &PropertiesPageOpenMyBreeds);
    breedRow->addWidget(myBreeds);
    identity->addRow(breedRow);
    left->addLayout(identity);
    pcCategory = new TCategoryPages(this);
    left->addWidget(pcCategory, 1);
    auto *bottom = new QHBoxLayout;
    btnEditBWData = Named(new QPushButton(this), "btnEditBWData");
    connect(btnEditBWData, &QPushButton::clicked, this, &TPropertiesPage::BodyWeightsRequested);
    bottom->addWidget(btnEditBWData);
    bottom->addStretch();
    bottom->addWidget(MakeReadyImage("imgHorsePropertiesReady", this));
    left->addLayout(bottom);
    layout->addLayout(left, 2);

    auto *right = new QVBoxLayout;
    imgHorseMain = Named(new QLabel(this), "imgHorseMain");
    // showPicture scales to the label's size, so the fixed size gives it the same measure before
    // the page has been laid out as after.
    imgHorseMain->setFixedSize(UserHorsePictureMaxWidth, 200);
    imgHorseMain->setAlignment(Qt::AlignCenter);
    right->addWidget(imgHorseMain);
    auto *pictureButtons = new QHBoxLayout;
    auto *import = Named(new QPushButton(TranslateKey("ImportTxt"), this), "btnImportUserImage");
    auto *remove = Named(new QPushButton(TranslateKey("RemoveCurrentImageTxt"), this), "btnRemoveCurrentHorseImage");
    pictureButtons->addWidget(import);
    pictureButtons->addWidget(remove);
    right->addLayout(pictureButtons);
    auto *optional = Named(new QGroupBox(TranslateKey("OptionalInformationTxt"), this), "paOptionalInformation");
    auto *form = new QFormLayout(optional);
    cbHorseOwner = Named(new QComboBox(optional), "cbHorseOwner");
    // Editable, because an owner need not be among the contacts that Load puts in the list.
    cbHorseOwner->setEditable(true);
    edFathersName = Named(new QLineEdit(optional), "edFathersName");
    edMothersName = Named(new QLineEdit(optional), "edMothersName");
    pfRegNoUELN = Named(new QLineEdit(optional), "pfRegNoUELN");
    // The limit holds for text set by Load too, not only for typing.
    pfRegNoUELN->setMaxLength(15);
    lblRegNoCount = Named(new QLabel(optional), "lblRegNoCount");
    auto *owner = new QHBoxLayout;
    auto *registerOwner = Named(new QPushButton(TranslateKey("ContactsTxt"), optional), "btnRegisterOwner");
    connect(registerOwner, &QPushButton::clicked, this, [this] {
        QString ownerName = cbHorseOwner->currentText();
        RegisterOrEditContact(ownerName, *cbHorseOwner);
    });
    owner->addWidget(cbHorseOwner, 1);
    owner->addWidget(registerOwner);
    form->addRow(TranslateKey("HorseOwnerTxt"), owner);
    form->addRow(TranslateKey("FatherTxt"), edFathersName);
    form->addRow(TranslateKey("MotherTxt"), edMothersName);
    btnInfoUELN = HorseHelpButton(optional, "btnInfoUELN");
    auto *registration = new QHBoxLayout;
    registration->addWidget(pfRegNoUELN, 1);
    registration->addWidget(btnInfoUELN);
    form->addRow(QStringLiteral("UELN"), registration);
    form->addRow(lblRegNoCount);
    right->addWidget(optional);
    right->addStretch();
    layout->addLayout(right, 1);

    // editingFinished comes on Enter or when the field loses the focus, so a name is checked as a
    // whole and not letter by letter.
    connect(edHorseName, &QLineEdit::editingFinished, this, [this] { nameEdited(); });
    connect(dtpBirthDate, &QDateEdit::dateChanged, this, [this](const QDate &date) {
        // Load and confirmCategory set the date while m_loading is on. Neither needs this handler:
        // confirmCategory has already put the date into m_edit, and Load reads it back through
        // editFromControls.
        if (m_loading)
            return;
        if (QDateToDateTime(date) > Today()) {
            ShowClassicMessage(TranslateKey("IllegalBirthdateTxt"));
            // Setting the date back fires dateChanged again, and it is that nested call that
            // stores today's date in m_edit. The outer call therefore returns without storing the
            // refused date.
            dtpBirthDate->setDate(DateTimeToQDate(Today()));
            return;
        }
        m_edit.BirthDate = QDateToDateTime(date);
    });
    connect(pcCategory, &QTabWidget::currentChanged, this, [this](int index) { categoryChosen(index); });
    // The mouse press goes to the tab bar and not to the tab widget around it, so the filter has
    // to sit here for eventFilter to ask before the page turns.
    pcCategory->tabBar()->installEventFilter(this);
    connect(pfRegNoUELN, &QLineEdit::textChanged, this, [this](const QString &text) {
        lblRegNoCount->setText(QString::number(text.size()) + "/15 " + TranslateKey("CharactersReadTxt"));
    });
    connect(pfRegNoUELN, &QLineEdit::editingFinished, this, [this] {
        const int length = int(pfRegNoUELN->text().size());
        // An empty number is accepted as well as a full one. Seven characters bring a message with
        // "7/15", but the text stays in the field and is written like any other.
        if (length != 0 && length != 15)
            ShowClassicMessage(TranslateKey("IllegalEntryTxt") + "\r\n" + QString::number(length) + "/15 "
                               + TranslateKey("CharactersReadTxt"));
    });
    connect(import, &QPushButton::clicked, this, [this] { importPicture(); });
    connect(remove, &QPushButton::clicked, this, [this] {
        // Only the edit copy lets go of the picture. No file is deleted here, and the horse keeps
        // its picture until the page is written.
        m_edit.ImageFileName.clear();
        m_edit.ImageSource = THorseImageSource::hiCaveHorse;
        showPicture();
    });
}

QList<QAbstractButton *> TPropertiesPage::HelpButtons() const
{
    return QList<QAbstractButton *>{btnInfoUELN} + pcCategory->HelpButtons();
}

// The order matters: the edit copy is made first, the controls are set from the horse while
// m_loading is on, and m_loaded is taken last, when the controls have been read back.
void TPropertiesPage::Load(THorse &horse)
{
    m_horse = &horse;
    m_loading = true;
    // Comes before the edit copy is made, so that the copy is taken from the horse as this call
    // leaves it.
    TakeGrowthCurveGain(horse);
    m_edit = PropertiesEditOf(horse);
    m_previousCategory = m_edit.Category;
    edHorseName->setText(horse.HorseName);
    // The range is set before the date, because the date edit keeps its date within the range. A
    // horse born more than 14600 days ago (40 times 365) is shown with the lower end of the range.
    dtpBirthDate->setDateRange(DateTimeToQDate(Today() - 14600), DateTimeToQDate(Today()));
    dtpBirthDate->setDate(DateTimeToQDate(horse.Data.BirthDate));
    showSex();
    lblSelectedBreed->setText(horse.Breed.GlobalName.isEmpty()
                                  ? TranslateKey("SelectTxt") + ' ' + TranslateKey("BreedTxt")
                                  : TranslateKey("BreedTxt") + ": " + horse.Breed.GlobalName);
    cbHorseOwner->clear();
    if (const ShellWindows *windows = CurrentShellWindows())
        cbHorseOwner->addItems(windows->ContactNames());
    // An owner who is not in the list gives index -1, which selects nothing; the edit text set
    // next still shows the stored name.
    cbHorseOwner->setCurrentIndex(cbHorseOwner->findText(horse.HorseOwner));
    cbHorseOwner->setEditText(horse.HorseOwner);
    edFathersName->setText(horse.Data.FathersName);
    edMothersName->setText(horse.Data.MothersName);
    pfRegNoUELN->setText(horse.Data.RegNo);
    lblRegNoCount->setVisible(!horse.Data.RegNo.isEmpty());
    pcCategory->Load(*m_horse, m_edit);
    m_loading = false;
    // The controls are read back before m_loaded is taken, so both copies hold the values in the
    // form the controls give them, such as a date kept within the range. Without this step an
    // untouched page could differ from m_loaded and be written.
    editFromControls();
    m_loaded = m_edit;
    showPicture();
}

// The controls are not loaded again, so texts typed but not yet written survive a refresh. Sex and
// picture are drawn from the edit copy.
void TPropertiesPage::Refresh()
{
    if (!m_horse)
        return;
    showSex();
    showPicture();
}

// With m_horse null, the methods that write, rename, import a picture or change the category
// return at once, so what is left in the other controls goes nowhere.
void TPropertiesPage::Clear()
{
    m_horse = nullptr;
    edHorseName->clear();
    imgHorseMain->clear();
}

void TPropertiesPage::Oversett()
{
    // The button is created without a text, so it stays blank until this has run.
    btnEditBWData->setText(TranslateKey("BodyWeightTxt"));
}

void TPropertiesPage::FocusName()
{
    edHorseName->setFocus();
}

// The pairs are made from the members at each call, so the three buttons must have been created
// before the first one.
std::array<std::pair<QPushButton *, TSex>, 3> TPropertiesPage::sexPanels() const
{
    return {{{paMale, TSex::seMale}, {paFemale, TSex::seFemale}, {paGelding, TSex::seCastrate}}};
}

// The copy changes before the signal goes out, so a listener that reads EditCopy finds the new sex
// there. The breed's adult weight, which depends on the sex, follows in editFromControls.
void TPropertiesPage::chooseSex(TSex sex)
{
    m_edit.Sex = sex;
    showSex();
    Q_EMIT SexChanged(m_edit.Sex);
}

void TPropertiesPage::showSex()
{
    for (const auto &[panel, sex] : sexPanels()) {
        const bool chosen = sex == m_edit.Sex;
        panel->setText(SexDisplayName(sex));
        // Checking the chosen panel releases the others; a checked panel of the group cannot be
        // released on its own.
        if (chosen)
            panel->setChecked(true);
        QFont font = panel->font();
        font.setBold(chosen);
        panel->setFont(font);
    }
    lblGender->setText(TranslateKey("SexTxt") + ": " + SexDisplayName(m_edit.Sex));
}

// A refused name is replaced by the horse's present one and the focus returns to the field. An
// accepted name goes to the horse first, then to its report files, and Renamed comes last, so
// listeners find the horse already renamed.
void TPropertiesPage::nameEdited()
{
    if (!m_horse || m_loading)
        return;
    const QString typed = edHorseName->text().trimmed();
    // A horse without a stable is checked against an empty list, so no other horse's name can
    // count as a duplicate.
    const QStringList stableNames = m_horse->OwnerStablePtr ? m_horse->OwnerStablePtr->HorseNames() : QStringList();
    switch (CheckHorseName(typed, m_horse->HorseName, stableNames)) {
    case THorseNameCheck::Accepted:
        break;
    case THorseNameCheck::Duplicate:
        ShowClassicMessage(DuplicateHorseNameText());
        [[fallthrough]];
    case THorseNameCheck::Empty:
    case THorseNameCheck::Illegal:
        edHorseName->setText(m_horse->HorseName);
        edHorseName->setFocus();
        return;
    }
    // A name that differs just by spaces at its ends, such as "Bella " for "Bella", stops here: no
    // file is renamed and no signal is sent.
    if (typed == m_horse->HorseName)
        return;
    // The old name is kept because the horse already carries the new one when its files are
    // renamed. If that fails the user is told, but the new name stays.
    const QString oldName = m_horse->HorseName;
    m_horse->HorseName = typed;
    edHorseName->setText(typed);
    // The horse's report files carry its name.
    ShowFailure(RenameHorseReports(*m_horse, oldName));
    Q_EMIT Renamed();
}

bool TPropertiesPage::confirmCategory(TAnimalCategory category)
{
    // Judged by the birth date in the edit copy, so a date just entered counts although the horse
    // does not have it yet.
    const TCategoryChange change = CategoryChangeOf(category, m_edit.BirthDate);
    if (change == TCategoryChange::AdultCannotBeYoung) {
        UserPrompter().ask(AdultNotMadeYoungNotice(m_previousCategory));
        return false;
    }
    if (change == TCategoryChange::YoungBecomesAdult) {
        const QDate fiveYears = DateTimeToQDate(AdultBirthDateOfYoungHorse());
        if (UserPrompter().ask(YoungTurnsAdultQuestion(m_horse->HorseName, fiveYears)) != mrYes)
            return false;
        // The edit copy takes the date directly, because the date handler skips its work while
        // m_loading is on during setDate below.
        m_edit.BirthDate = QDateToDateTime(fiveYears);
        m_loading = true;
        dtpBirthDate->setDate(fiveYears);
        m_loading = false;
        m_edit.YoungMadeAdult = true;
    }
    return true;
}

bool TPropertiesPage::eventFilter(QObject *watched, QEvent *event)
{
    // A click on a category tab asks its question before the tab opens: the page of the old
    // category stays in front until the user has answered, and stays there on No.
    if (watched == pcCategory->tabBar() && event->type() == QEvent::MouseButtonPress && m_horse && !m_loading) {
        const auto *press = static_cast<QMouseEvent *>(event);
        const int index = pcCategory->tabBar()->tabAt(press->position().toPoint());
        // tabAt gives -1 beside the tabs. Indexes 0 to 5 are cast straight to TAnimalCategory, so
        // the order of the tabs must follow the order of that enumeration.
        if (press->button() == Qt::LeftButton && index >= 0 && index <= 5 && index != pcCategory->currentIndex()) {
            if (confirmCategory(TAnimalCategory(index))) {
                // setCurrentIndex calls categoryChosen before it returns. The index noted here
                // tells it that the question has been answered; it is reset afterwards, so that a
                // later change to the same tab by keyboard asks again.
                m_confirmedCategory = index;
                pcCategory->setCurrentIndex(index);
                m_confirmedCategory = -1;
            }
            // The press is swallowed after either answer. After a Yes the tab is already open, and
            // after a No the tab bar must not open it.
            return true;
        }
    }
    return THorseWindowPage::eventFilter(watched, event);
}

void TPropertiesPage::categoryChosen(int index)
{
    if (m_loading || !m_horse || index < 0 || index > 5)
        return;
    const auto category = TAnimalCategory(index);
    // The keyboard and the program open a tab at once: its question follows, and No goes back.
    if (index != m_confirmedCategory && !confirmCategory(category)) {
        // Going back to the old tab changes the index once more; m_loading keeps that change from
        // being handled as a new choice.
        m_loading = true;
        pcCategory->setCurrentIndex(int(m_previousCategory));
        m_loading = false;
        return;
    }
    // From here on this is the category that a later refusal returns to.
    m_previousCategory = category;
    pcCategory->PrepareCategory(category);
    // The sex is shown and sent out after PrepareCategory, so the panels and the listeners get
    // what the edit copy holds once the category has been prepared.
    showSex();
    Q_EMIT SexChanged(m_edit.Sex);
}

// Reads m_horse without a test, so callers must make sure that there is a horse.
void TPropertiesPage::editFromControls()
{
    pcCategory->ControlsToEdit();
    m_edit.BirthDate = QDateToDateTime(dtpBirthDate->date());
    m_edit.FathersName = edFathersName->text();
    m_edit.MothersName = edMothersName->text();
    m_edit.RegNo = pfRegNoUELN->text();
    m_edit.Owner = cbHorseOwner->currentText();
    // A breed without a name gives no adult weight, and the optional is emptied so that no weight
    // of an earlier breed stays in the copy.
    if (m_horse->Breed.GlobalName.isEmpty())
        m_edit.BreedAdultWeight.reset();
    else
        m_edit.BreedAdultWeight = THorse::BreedAdultWeightForSex(&m_horse->Breed, m_edit.Sex);
}

void TPropertiesPage::WriteToHorse()
{
    if (!m_horse)
        return;
    editFromControls();
    // Equal copies are not enough to skip the writing. If the horse's category was changed
    // elsewhere after loading, the page still writes its own.
    if (m_edit == m_loaded && m_edit.Category == m_horse->Data.AnimalCategory)
        return;
    if (ApplyPropertiesToHorse(m_edit, *m_horse).BreedUndefined)
        ShowClassicMessage(TranslateKey("BreedUndefinedAdultWeightSetTo500KgTxt"));
    // Only a page written makes a contact of the owner, never a name half typed when an autosave
    // takes the typed texts.
    if (ShellWindows *windows = CurrentShellWindows())
        windows->RegisterOwner(m_horse->HorseOwner);
    // The written state becomes the new starting point, so a second call without further changes
    // writes nothing. The category is taken from the horse, as it stands after the writing.
    m_previousCategory = m_horse->Data.AnimalCategory;
    m_loaded = m_edit;
}

bool TPropertiesPage::TypedTextToHorse()
{
    if (!m_horse)
        return false;
    // Typed is a copy of the control's text, while Loaded and Stored refer to m_loaded and to the
    // horse itself; an assignment to Stored therefore changes the horse.
    struct TypedField
    {
        QString Typed;
        const QString &Loaded;
        QString &Stored;
        bool Trimmed;
    };
    const TypedField fields[] = {
        {edFathersName->text(), m_loaded.FathersName, m_horse->Data.FathersName, false},
        {edMothersName->text(), m_loaded.MothersName, m_horse->Data.MothersName, false},
        {pfRegNoUELN->text(), m_loaded.RegNo, m_horse->Data.RegNo, false},
        {cbHorseOwner->currentText(), m_loaded.Owner, m_horse->HorseOwner, true},
    };
    bool changed = false;
    for (const TypedField &field : fields) {
        // A field whose text is still the one loaded holds nothing typed: the horse keeps its text as read.
        const QString text = field.Trimmed ? field.Typed.trimmed() : field.Typed;
        // The second test keeps repeated calls from reporting the same text as a change again. An
        // owner typed as "Hill Farm " is trimmed to "Hill Farm", and if the horse already has
        // that, nothing is stored.
        if (field.Typed == field.Loaded || text == field.Stored)
            continue;
        field.Stored = text;
        changed = true;
    }
    return changed;
}

void TPropertiesPage::showPicture()
{
    const QImage picture(HorsePictureFileName(m_edit.ImageSource, m_edit.ImageFileName,
                                              m_horse ? m_horse->Breed.ImageFileName() : QString()));
    // The image is null when the file cannot be read, an empty file name included.
    if (!picture.isNull()) {
        imgHorseMain->setPixmap(QPixmap::fromImage(picture.scaled(imgHorseMain->size(), Qt::KeepAspectRatio)));
        return;
    }
    // Without a picture file (the default picture of the breed-images folder included) the program's
    // own horse picture stands in.
    const int side = std::min(imgHorseMain->width(), imgHorseMain->height());
    imgHorseMain->setPixmap(PictureIcon(HorseDefaultPictureIndex).pixmap(side, side));
}

// The chosen file is stored in the user's picture folder first, and the edit copy points to it
// after that has succeeded; after a failure the earlier picture stays.
void TPropertiesPage::importPicture()
{
    if (!m_horse)
        return;
    const QString source = UserPrompter().chooseFileToOpen(
        TranslateKey("ImageTxt"), QStandardPaths::writableLocation(QStandardPaths::PicturesLocation),
        TranslateKey("HorsePictureFileFilterTxt"));
    // An empty name means that no file was chosen.
    if (source.isEmpty())
        return;
    const QString name = UserHorsePictureName(
        m_horse->OwnerStablePtr ? m_horse->OwnerStablePtr->StableName() : QString(), m_horse->HorseName);
    // Folder and name are joined without a separator, so the folder's text has to end with one.
    const QString target = TPreferences::UserDataImageFolder() + name;
    QString error;
    if (!StoreUserHorsePicture(source, target, &error)) {
        ShowClassicMessage(error + "\r\n" + target);
        return;
    }
    // The horse learns of the picture when the page is written, although the file is already in
    // the folder by now.
    m_edit.ImageFileName = name;
    m_edit.ImageSource = THorseImageSource::hiUserHorse;
    showPicture();
}
