/*
 * Shows and edits the stable's name, owner and kind, and opens its feed list and mail. Load and
 * StableToControls bring the stored values into the fields. A new name is registered when its edit
 * ends, the kind on the click, and the owner by ControlsToStable or TypedTextToStable. FRestoring
 * is the shared guard: while it is set, CheckNameField and RegisterNewName return at once, so a
 * message box or a change of focus does not start a second check. Changes the window has to follow
 * go out as StableRenamed and VisibilityChanged.
 */
#include "windows/stable_info_page.h"

#include "foundation/app_context.h"
#include "foundation/contacts.h"
#include "foundation/file_names.h"
#include "foundation/line_end.h"
#include "foundation/link_opening.h"
#include "foundation/message_dialogs.h"
#include "foundation/preferences.h"
#include "foundation/prompter.h"
#include "foundation/shell_windows.h"
#include "foundation/translate_text.h"
#include "horses/stable.h"
#include "nutrition/feed_list.h"
#include "nutrition/feed_list_windows.h"
#include "platform/named_control.h"
#include "presentation/stable_horse_tree.h"
#include "presentation/stable_meals.h"
#include "presentation/stable_name_check.h"
#include "presentation/stable_type_question.h"
#include "widgets/owner_contact_registration.h"
#include "widgets/picture_icons.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimeEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

void ShowPicture(QLabel *label, int index)
{
    // The icon is drawn at 40 by 40 at most; Qt does not enlarge a smaller picture.
    label->setPixmap(PictureIcon(index).pixmap(40, 40));
}

} // namespace

TStableInfoPage::TStableInfoPage(TStable &stable, const StableWindowEnvironment &environment, QWidget *parent)
    : QWidget(parent), FStable(stable), FEnvironment(environment)
{
    auto *layout = new QVBoxLayout(this);
    auto *header = new QHBoxLayout;
    imgStableFlag = Named(new QLabel(this), "imgStableFlag");
    lblStableName = Named(new QLabel(this), "lblStableName");
    QFont big = lblStableName->font();
    // Sized from the label's own font, so it follows the user's settings: 10 points become 14.
    big.setPointSizeF(big.pointSizeF() * 1.4);
    big.setBold(true);
    lblStableName->setFont(big);
    lblStableAndFeedListUpdate = Named(new QLabel(this), "lblStableAndFeedListUpdate");
    lblFeedListNumberOfFeeds = Named(new QLabel(this), "lblFeedListNumberOfFeeds");
    // The stable's and the lists' names are shown as typed, never read as markup.
    for (QLabel *label : {lblStableName, lblStableAndFeedListUpdate, lblFeedListNumberOfFeeds})
        label->setTextFormat(Qt::PlainText);
    auto *titles = new QVBoxLayout;
    titles->addWidget(lblStableName);
    titles->addWidget(lblStableAndFeedListUpdate);
    titles->addWidget(lblFeedListNumberOfFeeds);
    lblArchiveInfo = Named(new QLabel(this), "lblArchiveInfo");
    imgQuarantine = Named(new QLabel(this), "imgQuarantine");
    imgHorseGroupsPresent = Named(new QLabel(this), "imgHorseGroupsPresent");
    header->addWidget(imgStableFlag);
    header->addLayout(titles, 1);
    header->addWidget(lblArchiveInfo);
    header->addWidget(imgQuarantine);
    header->addWidget(imgHorseGroupsPresent);
    layout->addLayout(header);
    BuildStablePanel();
    // The meal panel is built first, because its result is the argument for the horse panel.
    BuildHorsePanel(*BuildMealPanel());
}

void TStableInfoPage::BuildStablePanel()
{
    auto *grid = new QGridLayout;
    lblEdStableName = Named(new QLabel(this), "lblEdStableName");
    edStableName = Named(new QLineEdit(this), "edStableName");
    edStableName->installEventFilter(this);
    // textEdited comes from typing and not from setText, so names put in by code are not checked.
    // editingFinished also comes when the field loses the focus, which is how a name is registered
    // without Enter.
    connect(edStableName, &QLineEdit::textEdited, this, &TStableInfoPage::CheckNameField);
    connect(edStableName, &QLineEdit::editingFinished, this, &TStableInfoPage::RegisterNewName);
    lblStableOwner = Named(new QLabel(this), "lblStableOwner");
    cbStableOwner = Named(new QComboBox(this), "cbStableOwner");
    // Being editable is what gives the box its completer, so this must come before completer() is
    // used. NoInsert keeps typed owners out of the list until they are registered as contacts.
    cbStableOwner->setEditable(true);
    cbStableOwner->setMaxVisibleItems(10);
    cbStableOwner->setInsertPolicy(QComboBox::NoInsert);
    cbStableOwner->completer()->setCompletionMode(QCompleter::InlineCompletion);
    btnRegistrer = Named(new QPushButton(this), "btnRegistrer");
    connect(btnRegistrer, &QPushButton::clicked, this, &TStableInfoPage::RegisterOwner);
    btnEmailStableinfo = Named(new QPushButton(this), "btnEmailStableinfo");
    connect(btnEmailStableinfo, &QPushButton::clicked, this, &TStableInfoPage::EmailStable);
    btnShowStableFeedList = Named(new QPushButton(this), "btnShowStableFeedList");
    // The lambda drops the bool that clicked carries, which would otherwise arrive as newFeed.
    connect(btnShowStableFeedList, &QPushButton::clicked, this, [this] { ShowStableFeedList(); });
    btnSyncFeedPrices = Named(new QPushButton(this), "btnSyncFeedPrices");
    connect(btnSyncFeedPrices, &QPushButton::clicked, this, &TStableInfoPage::SyncFeedPrices);
    cbIsModelHorseStable = Named(new QCheckBox(this), "cbIsModelHorseStable");
    // clicked, unlike toggled, is not sent by setChecked, so loading the stable or taking back a
    // click does not ask the question again.
    connect(cbIsModelHorseStable, &QCheckBox::clicked, this, &TStableInfoPage::ModelStableClicked);
    btnModelStableHelp = Named(new QPushButton(QStringLiteral("?"), this), "btnModelStableHelp");
    // Square, beside the box it helps with.
    btnModelStableHelp->setFixedWidth(btnModelStableHelp->sizeHint().height());
    connect(btnModelStableHelp, &QPushButton::clicked, this,
            [this] { ShowManualPage(QStringLiteral("/3horses/3modelhorses")); });
    auto *model = new QHBoxLayout;
    model->addWidget(cbIsModelHorseStable);
    model->addWidget(btnModelStableHelp);
    model->addStretch();
    grid->addWidget(lblEdStableName, 0, 0);
    grid->addWidget(edStableName, 0, 1);
    grid->addWidget(btnShowStableFeedList, 0, 2);
    grid->addWidget(btnEmailStableinfo, 0, 3);
    grid->addWidget(lblStableOwner, 1, 0);
    grid->addWidget(cbStableOwner, 1, 1);
    grid->addWidget(btnRegistrer, 1, 2);
    grid->addLayout(model, 2, 1);
    grid->addWidget(btnSyncFeedPrices, 2, 2);
    // The cast relies on the constructor having set a QVBoxLayout before it calls this method.
    static_cast<QVBoxLayout *>(layout())->addLayout(grid);
}

void TStableInfoPage::RegisterOwner()
{
    QString owner = cbStableOwner->currentText();
    RegisterOrEditContact(owner, *cbStableOwner);
}

void TStableInfoPage::StableToControls()
{
    const QScopedValueRollback restoring(FRestoring, true);
    edStableName->setText(FStable.StableName());
    cbStableOwner->setCurrentText(FStable.FStableOwner);
}

void TStableInfoPage::Load()
{
    cbStableOwner->clear();
    if (FEnvironment.Contacts)
        cbStableOwner->addItems(FEnvironment.Contacts->NameList());
    // Filling the empty box makes the first contact current, so the index is set explicitly. An
    // owner who is not among the contacts gives -1, and the text set afterwards still shows the
    // name.
    const int owner = FStable.FStableOwner.isEmpty() ? -1 : cbStableOwner->findText(FStable.FStableOwner);
    cbStableOwner->setCurrentIndex(owner);
    cbStableOwner->setCurrentText(FStable.FStableOwner);
    cbIsModelHorseStable->setChecked(FStable.StableType() == TStableType::stModelStable);
    ShowStableTypeImages();
    // Signals are blocked so that putting in the stored count is not reported as a change made by
    // the user.
    nfNoMeals->blockSignals(true);
    nfNoMeals->setValue(FStable.NumberOfMeals());
    nfNoMeals->blockSignals(false);
}

void TStableInfoPage::ShowStableTypeImages()
{
    // Load and a change of kind both come here, so the flag, the horse picture and the new-horse
    // button change together.
    const StableTypeImages images = StableTypeImagesOf(FStable);
    ShowPicture(imgStableFlag, images.StableFlag);
    ShowPicture(imgActiveHorses, images.ActiveHorses);
    btnNewHorse->setIcon(PictureIcon(images.NewHorseButton));
}

// The name.

bool TStableInfoPage::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    // Enter on the main keys and on the number pad are two different key codes.
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return QWidget::eventFilter(watched, event);
    if (watched == edStableName) {
        // Taking the key here keeps it from the field and the window, so Enter registers the name
        // once and does nothing else.
        RegisterNewName();
        return true;
    }
    // Enter in a meal time ends its edit and goes on to the next meal, from the last to the first.
    if (const int row = watched->property("mealRow").toInt(); row > 0) {
        if (auto *time = qobject_cast<QTimeEdit *>(watched))
            SetMealTime(FStable, row - 1, time->time());
        // With three meals, row 1 gives 1 % 3 + 1 = 2 and row 3 gives 3 % 3 + 1 = 1. The meals
        // passed to SetMealTime count from 0, hence row - 1 above.
        const int next = row % FStable.NumberOfMeals() + 1;
        otMealTimes->setCurrentCell(next, 0);
        if (QWidget *nextTime = otMealTimes->cellWidget(next, 1))
            nextTime->setFocus();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Puts the stored name back in place of a refused one. The guard returns to its earlier value on
// leaving, so when a caller has already set it, it stays set until that caller is done.
void TStableInfoPage::RestoreNameField()
{
    const QScopedValueRollback restoring(FRestoring, true);
    edStableName->setText(FStable.StableName());
    // Selected, so that what the user types on replaces it instead of extending it.
    edStableName->selectAll();
    edStableName->setFocus();
}

void TStableInfoPage::CheckNameField()
{
    if (FRestoring)
        return;
    // A message box takes the focus: the field must not register or check meanwhile.
    const QScopedValueRollback checking(FRestoring, true);
    const QString typed = edStableName->text();
    switch (CheckStableName(FStable.StableName(), typed, FEnvironment.StableNames())) {
    case StableNameVerdict::Exists:
        // Told, but left in the field: the user may be typing on towards a free name.
        ShowClassicMessage(StableNameExistsMessage());
        break;
    case StableNameVerdict::Illegal:
        IsLegalFileName(typed.trimmed());
        RestoreNameField();
        break;
    // An empty field is accepted while typing; RegisterNewName puts the old name back if it is
    // still empty when the edit ends.
    case StableNameVerdict::Empty: // the user may be clearing the field to type a new name
    case StableNameVerdict::Unchanged:
    case StableNameVerdict::Accepted:
        break;
    }
}

void TStableInfoPage::FocusName()
{
    edStableName->setFocus();
}

void TStableInfoPage::FocusMealCount()
{
    nfNoMeals->setFocus();
    // Selected so that a typed number replaces the old count.
    nfNoMeals->selectAll();
}

// Registers the name in the field and returns true when the stable got a new one. On the other
// verdicts the stored name is put back, so the field does not keep a name the stable does not
// have.
bool TStableInfoPage::RegisterNewName()
{
    if (FRestoring || edStableName->text() == FStable.StableName())
        return false;
    const QScopedValueRollback registering(FRestoring, true);
    // The trimmed name is what is checked, stored and written back to the field: " Oak " becomes
    // "Oak".
    const QString name = edStableName->text().trimmed();
    switch (CheckStableName(FStable.StableName(), name, FEnvironment.StableNames())) {
    case StableNameVerdict::Accepted:
        break;
    case StableNameVerdict::Exists:
        ShowClassicMessage(StableNameExistsMessage());
        RestoreNameField();
        return false;
    case StableNameVerdict::Illegal:
        IsLegalFileName(name);
        RestoreNameField();
        return false;
    case StableNameVerdict::Empty:
    case StableNameVerdict::Unchanged:
        RestoreNameField();
        return false;
    }
    FStable.RegisterNewStableName(name);
    edStableName->setText(name);
    // The guard is still set here, so whatever the receivers do to the name field or the focus
    // starts no new registration.
    Q_EMIT StableRenamed();
    return true;
}

// The commands of the buttons.

void TStableInfoPage::EmailStable()
{
    ShellWindows *windows = CurrentShellWindows();
    // Without shell windows there is nothing to show the mail in, so the user is told the command
    // is not available.
    if (!windows) {
        ShowClassicMessage(TranslateKey("CommandNotAvailableTxt").arg(TranslateKey("EmailTxt")));
        return;
    }
    windows->ShowStableMail(&FStable, QString());
}

void TStableInfoPage::ShowStableFeedList(bool newFeed)
{
    // A borrowed pointer: the stable goes on owning the list. Both the list and its windows are
    // needed, or the user gets a message instead.
    TFeedList *list = FStable.StableFeedList.get();
    if (!list || !FEnvironment.FeedLists) {
        ShowClassicMessage(TranslateKey("CommandNotAvailableTxt").arg(TranslateKey("StableFeedListTxt")));
        return;
    }
    if (newFeed)
        FEnvironment.FeedLists->ShowNewFeedPage(*list);
    else
        list->ShowfrmFeedListInfo(*FEnvironment.FeedLists);
}

void TStableInfoPage::ShowManualPage(const QString &path)
{
    // The path is joined on as it is, so it brings its own leading slash.
    const QString address = TPreferences::TiskelManualPath() + path;
    // A page that cannot be opened is told, with its address.
    if (!OpenMailOrWebLink(address))
        ShowClassicMessage(TranslateKey("HelpTxt") + CRLF + TranslateKey("NotAvailableTxt") + CRLF + address);
}

// The owner and the kind.

void TStableInfoPage::ControlsToStable()
{
    // An owner who is not yet a contact is added as one; an empty field clears the owner and adds
    // nothing.
    const QString owner = cbStableOwner->currentText().trimmed();
    FStable.FStableOwner = owner;
    if (!owner.isEmpty() && FEnvironment.Contacts && !FEnvironment.Contacts->FindContactByName(owner))
        FEnvironment.Contacts->Add(owner);
    FStable.FIsModelHorseStable = cbIsModelHorseStable->isChecked();
}

// The lighter counterpart of ControlsToStable: it stores the owner alone, adds no contact and
// leaves the kind as it is.
bool TStableInfoPage::TypedTextToStable()
{
    // A field the user did not touch leaves the stored owner as it was read.
    if (cbStableOwner->currentText() == FStable.FStableOwner)
        return false;
    const QString owner = cbStableOwner->currentText().trimmed();
    // Blanks around an unchanged name are no change: with "Oak Farm" stored, "Oak Farm " in the
    // field returns false.
    if (owner == FStable.FStableOwner)
        return false;
    FStable.FStableOwner = owner;
    return true;
}

void TStableInfoPage::ModelStableClicked(bool checked)
{
    // The box has already changed when the question comes, so any answer but yes turns it back:
    // ticked and refused, it ends unticked, and false is stored.
    const bool yes = UserPrompter().ask(StableTypeChangeQuestion(checked)) == mrYes;
    if (!yes)
        cbIsModelHorseStable->setChecked(!checked);
    FStable.SetModelHorseStable(cbIsModelHorseStable->isChecked());
    ShowStableTypeImages();
    Q_EMIT VisibilityChanged(); // the window rebuilds the horse tree
}
