/*
 * Lets the user accept an imported laboratory analysis and decide what fills the nutrients it
 * lacks. AcceptAnalysis copies the request into one reused dialog, runs it modally and copies the
 * choice out after mrOk. In between, the button handler of that dialog takes no template, runs the
 * sample dialog for the roughage kind, or calls the injected picker. Results travel through the
 * dialogs' public fields, so the request's fields must be set before exec() and the answers read
 * after it. Cancelling at either level ends the whole question without a choice.
 */
#include "widgets/analysis_acceptance_dialogs.h"

#include "foundation/link_opening.h"
#include "foundation/message_dialogs.h"
#include "foundation/preferences.h"
#include "foundation/prompter.h"
#include "foundation/translate_text.h"
#include "nutrition/feed.h"
#include "nutrition/feed_list.h"
#include "platform/named_control.h"
#include "platform/shown_text.h"
#include "widgets/select_user_template_dialog.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// The position in this array is the radio button's ID and is later cast to TRoughageKind, so the
// order must follow that enumeration.
const char *const RoughageKindKeys[] = {"GrassBasedRoughagesTxt", "HayCloverBasesRoughagesTxt",
                                        "AlfAlfaBasedRoughagesTxt", "StrawSeedhayBasedRoughagesTxt"};

QPushButton *NamedButton(const char *name, QWidget *parent)
{
    // QDialog makes its push buttons auto-default, so Enter could press whichever has the focus.
    // With that off, Enter is answered by a button made default explicitly, as btnOK is in the
    // sample dialog.
    auto *button = NewNamed<QPushButton>(name, parent);
    button->setAutoDefault(false);
    return button;
}
} // namespace

TfrmFeedSample_XMLFeed::TfrmFeedSample_XMLFeed(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmFeedSample_XMLFeed"));
    // The title bar gets no close button, so the user leaves through OK, Cancel or Escape, and
    // Escape ends in reject().
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setModal(true);
    rgFeedType = new QGroupBox(this);
    rgFeedType->setObjectName(QStringLiteral("rgFeedType"));
    FChoices = new QButtonGroup(this);
    auto *choices = new QVBoxLayout(rgFeedType);
    for (int index = 0; index < int(std::size(RoughageKindKeys)); ++index) {
        auto *choice = new QRadioButton(rgFeedType);
        choice->setObjectName(QStringLiteral("rbFeedType%1").arg(index));
        FChoices->addButton(choice, index);
        choices->addWidget(choice);
    }
    btnOK = NamedButton("btnOK", this);
    btnOK->setText(QStringLiteral("OK"));
    btnOK->setDefault(true);
    btnCancel = NamedButton("btnCancel", this);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(rgFeedType);
    layout->addLayout(buttons);
    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { reject(); });
}

int TfrmFeedSample_XMLFeed::ChosenIndex() const
{
    // QButtonGroup answers -1 while no button is checked, and otherwise the ID given in the
    // constructor.
    return FChoices->checkedId();
}

QString TfrmFeedSample_XMLFeed::ChosenText() const
{
    const int index = ChosenIndex();
    // The test keeps -1 from indexing the array. Index 2, for example, gives the translated text
    // of AlfAlfaBasedRoughagesTxt.
    return index < 0 ? QString() : TranslateKey(RoughageKindKeys[index]);
}

void TfrmFeedSample_XMLFeed::reject()
{
    // Ends with mrCancel instead of the base class's own result code, so that Cancel and Escape
    // give the caller the same answer.
    done(mrCancel);
}

void TfrmFeedSample_XMLFeed::showEvent(QShowEvent *event)
{
    // A cleared choice: an exclusive group keeps one button checked unless told otherwise.
    FChoices->setExclusive(false);
    // The dialog object is reused, so the previous sample's kind would otherwise still be checked.
    // Clearing on show rather than on close lets ChosenIndex and ChosenText be read after exec()
    // has returned.
    for (QAbstractButton *choice : FChoices->buttons())
        choice->setChecked(false);
    // Without this the user could check several kinds at once.
    FChoices->setExclusive(true);
    rgFeedType->setTitle(TranslateKey("SelectMatcingFeedTypeTxt"));
    for (int index = 0; index < int(std::size(RoughageKindKeys)); ++index)
        FChoices->button(index)->setText(TranslateKey(RoughageKindKeys[index]));
    setWindowTitle(SampleName + QStringLiteral(": ") + TranslateKey("SelectMatcingFeedTypeTxt"));
    btnCancel->setText(TranslateKey("CancelTxt"));
    // The texts decide the size.
    adjustSize();
    QDialog::showEvent(event);
}

void TfrmFeedSample_XMLFeed::btnOKClick()
{
    // The dialog stays open until a kind is checked, so after mrOk ChosenIndex is between 0 and 3
    // and can be cast without another test.
    if (ChosenIndex() < 0) {
        ShowClassicMessage(TranslateKey("SelectionRequiredTxt"));
        return;
    }
    done(mrOk);
}

TfrmAcceptXMLFeed::TfrmAcceptXMLFeed(TemplatePicker userTemplatePicker, QWidget *parent)
    : QDialog(parent), UserTemplatePicker(std::move(userTemplatePicker)),
      FSampleDialog(new TfrmFeedSample_XMLFeed(parent))
{
    // With a parent, Qt's object tree deletes the sample dialog, and a second owner would delete
    // it twice. Without one, the unique_ptr is its owner. The QPointer becomes null in either case
    // once the dialog is gone.
    if (!parent)
        FOwnSampleDialog.reset(FSampleDialog.data());
    setObjectName(QStringLiteral("frmAcceptXMLFeed"));
    setModal(true);
    lblAnalysisResults = new QLabel(this);
    lblAnalysisResults->setObjectName(QStringLiteral("lblAnalysisResults"));
    // Plain text keeps characters such as "<" in the analysis from being read as markup.
    lblAnalysisResults->setTextFormat(Qt::PlainText);
    lblAnalysisResults->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblAnalysisResults->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lblAnalysisResults->setMargin(6);
    auto *results = new QScrollArea(this);
    results->setWidget(lblAnalysisResults);
    results->setWidgetResizable(true);
    results->setMinimumSize(460, 300);

    btnOwnAnalysedFeed_Help = new QToolButton(this);
    btnOwnAnalysedFeed_Help->setObjectName(QStringLiteral("btnOwnAnalysedFeed_Help"));
    btnOwnAnalysedFeed_Help->setIcon(style()->standardIcon(QStyle::SP_DialogHelpButton));
    btnOwnAnalysedFeed_Help->setIconSize(QSize(20, 20));

    lblSelectTemplatefeedInfo = new QLabel(this);
    lblSelectTemplatefeedInfo->setObjectName(QStringLiteral("lblSelectTemplatefeedInfo"));
    lblSelectTemplatefeedInfo->setWordWrap(true);

    gbSelectionControls = new QGroupBox(this);
    gbSelectionControls->setObjectName(QStringLiteral("gbSelectionControls"));
    btnVandrelSelects = NamedButton("btnVandrelSelects", gbSelectionControls);
    QFont bold = btnVandrelSelects->font();
    bold.setBold(true);
    btnVandrelSelects->setFont(bold);
    btnUserselects = NamedButton("btnUserselects", gbSelectionControls);
    btnNoTemplateFeed = NamedButton("btnNoTemplateFeed", gbSelectionControls);
    btnCancel = NamedButton("btnCancel", gbSelectionControls);
    auto *choices = new QHBoxLayout(gbSelectionControls);
    for (QPushButton *button : {btnVandrelSelects, btnUserselects, btnNoTemplateFeed})
        choices->addWidget(button);
    choices->addStretch();
    choices->addWidget(btnCancel);

    auto *top = new QHBoxLayout;
    top->addWidget(results, 1);
    top->addWidget(btnOwnAnalysedFeed_Help, 0, Qt::AlignTop);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addWidget(lblSelectTemplatefeedInfo);
    layout->addWidget(gbSelectionControls);

    // The three choices share one handler, which tells them apart by the captured button pointer.
    for (QPushButton *button : {btnVandrelSelects, btnUserselects, btnNoTemplateFeed})
        connect(button, &QPushButton::clicked, this, [this, button] { btnVandrelSelectsClick(button); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { reject(); });
    connect(btnOwnAnalysedFeed_Help, &QToolButton::clicked, this, [this] { btnOwnAnalysedFeed_HelpClick(); });
}

TfrmAcceptXMLFeed::~TfrmAcceptXMLFeed() = default;

void TfrmAcceptXMLFeed::SetAnalysisResults(const QString &text)
{
    // The analysis text separates its lines with CR alone.
    lblAnalysisResults->setText(ShownText(text));
}

void TfrmAcceptXMLFeed::Oversett()
{
    // Runs on show, after the caller has set EditFornavn, so the caption names the current feed
    // and the texts follow the current translation.
    setWindowTitle(TranslateKey("FeedAnalysisTxt") + QStringLiteral(": ") + EditFornavn);
    lblSelectTemplatefeedInfo->setText(TranslateKey("UseTableValuesForNotAnalysedNutrientsTxt") + QStringLiteral(". ")
                                       + TranslateKey("SelectFeedResemblingAnalysedFeedTxt"));
    btnNoTemplateFeed->setText(TranslateKey("NoTemplatefeedTxt"));
    btnUserselects->setText(TranslateKey("UserSelectsTemplateTxt"));
    btnCancel->setText(TranslateKey("CancelTxt"));
    gbSelectionControls->setTitle(TranslateKey("TemplateSelectionModeTxt"));
    btnVandrelSelects->setText(TranslateKey("VandrelSelectsTemplateTxt"));
    btnOwnAnalysedFeed_Help->setToolTip(TranslateKey("HelpTxt") + QStringLiteral(": ")
                                        + TranslateKey("ReadLaboratoryFeedAnalysisFromFileTxt"));
    btnVandrelSelects->setFocus();
    // Comes after the texts, because their lengths decide how much room the dialog needs.
    adjustSize();
}

void TfrmAcceptXMLFeed::reject()
{
    done(mrCancel);
}

void TfrmAcceptXMLFeed::showEvent(QShowEvent *event)
{
    Oversett();
    QDialog::showEvent(event);
}

// Turns the pressed button into the choice fields and closes the dialog. Each branch writes just
// the fields that belong to its mode, so a reader must look at TemplateFeedSelection first:
// SelectedFeedID belongs to the user's pick and RoughageKind to the program's. A cancelled branch
// returns before it writes any of them.
void TfrmAcceptXMLFeed::btnVandrelSelectsClick(QPushButton *button)
{
    if (button == btnNoTemplateFeed) {
        TemplateFeedSelection = TTemplateFeedSelection::tsUseNoTemplate;
        SelectedFeed_Name.clear();
        done(mrOk);
    } else if (button == btnVandrelSelects) {
        // The parent window owns the sample dialog and may already have deleted it; the click then
        // does nothing.
        if (!FSampleDialog)
            return;
        FSampleDialog->SampleName = EditFornavn;
        // Cancelling the sample dialog closes this one as cancelled too, instead of returning to
        // the choice of mode.
        if (FSampleDialog->exec() != mrOk) {
            done(mrCancel);
            return;
        }
        SelectedFeed_Name = FSampleDialog->ChosenText();
        // The radio ID is the enumeration value: the second button has ID 1 and gives
        // TRoughageKind(1).
        RoughageKind = TRoughageKind(FSampleDialog->ChosenIndex());
        TemplateFeedSelection = TTemplateFeedSelection::tsVandrelSelected;
        done(mrOk);
    } else if (button == btnUserselects) {
        // Calling an empty std::function would throw, so a missing picker counts as a cancelled
        // pick.
        const std::optional<int> picked =
            UserTemplatePicker ? UserTemplatePicker(EditForType, SelectedFeedListPTR) : std::nullopt;
        if (!picked) {
            done(mrCancel);
            return;
        }
        SelectedFeedID = *picked;
        const TFeed *feed = TFeedList::GetFeed(*picked);
        // When no feed is found for the picked ID, the name is left empty while the ID and the
        // mode still stand.
        SelectedFeed_Name = feed ? feed->FeedName : QString();
        TemplateFeedSelection = TTemplateFeedSelection::tsUserSelectedTemplate;
        done(mrOk);
    }
}

void TfrmAcceptXMLFeed::btnOwnAnalysedFeed_HelpClick()
{
    // Leaves a maximised or minimised state before the manual opens. The dialog stays open and
    // still waits for a choice.
    showNormal();
    TOpenDefaultBrowser::Open(TPreferences::TiskelManualPath() + QStringLiteral("/3feed-lists/3importfeedanalysis"));
}

TfrmAcceptXMLFeed::TemplatePicker TemplatePickerOf(TfrmSelectUserTemplate &picker)
{
    // The picker is captured by reference and must outlive the returned function. Its parameters
    // come in the opposite order, list before type.
    return [&picker](TFeedType type, TFeedList *list) { return picker.PickTemplateFeed(list, type); };
}

DialogAnalysisAcceptor::DialogAnalysisAcceptor(TfrmAcceptXMLFeed::TemplatePicker userTemplatePicker, QWidget *parent)
    : FDialog(new TfrmAcceptXMLFeed(std::move(userTemplatePicker), parent))
{
    // Same ownership rule as for the sample dialog: the unique_ptr holds the dialog just when no
    // parent will delete it.
    if (!parent)
        FOwnDialog.reset(FDialog.data());
}

DialogAnalysisAcceptor::~DialogAnalysisAcceptor() = default;

std::optional<TAnalysisAcceptance> DialogAnalysisAcceptor::AcceptAnalysis(const TAnalysisAcceptanceRequest &request)
{
    // The parent may have deleted the dialog since construction; the answer is then the same as
    // for a cancelled one.
    if (!FDialog)
        return std::nullopt;
    TfrmAcceptXMLFeed &dialog = *FDialog;
    dialog.SetAnalysisResults(request.AnalysisResults);
    // Must precede exec(), since showing the dialog builds the caption from this name.
    dialog.EditFornavn = request.EditFornavn;
    dialog.EditForType = request.EditForType;
    dialog.SelectedFeedListPTR = request.SelectedFeedListPTR;
    if (dialog.exec() != mrOk)
        return std::nullopt;
    // The choice is copied, so a later import that reuses the dialog does not change it.
    TAnalysisAcceptance choice;
    choice.TemplateFeedSelection = dialog.TemplateFeedSelection;
    choice.SelectedFeedID = dialog.SelectedFeedID;
    choice.SelectedFeed_Name = dialog.SelectedFeed_Name;
    choice.RoughageKind = dialog.RoughageKind;
    return choice;
}
