/*
 * Leads the user through making a new feed and lists the PDF files of the analyses folder. The way
 * without an analysis runs through steps: btnCreateFeedWithMissingAnalysisClick makes m_newFeed,
 * the name is confirmed, a template is picked or declined, and btnNewFeedInfoReadyClick hands the
 * feed over through CreateFeed. showStep sets the panels and mode buttons for each step. m_newFeed
 * is the shared state: null means that no feed is under construction, and the step handlers then
 * do nothing. The other two ways only emit signals.
 */
#include "windows/feed_list_new_feed_page.h"

#include "foundation/line_end.h"
#include "foundation/message_dialogs.h"
#include "foundation/preferences.h"
#include "foundation/translate_text.h"
#include "foundation/truth_and_letters.h"
#include "nutrition/feed.h"
#include "nutrition/feed_collection.h"
#include "nutrition/feed_list.h"
#include "nutrition/feed_tree.h"
#include "platform/named_control.h"
#include "presentation/feed_edit_session.h"
#include "widgets/feed_tree_widget.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// The line the PDF list shows when the analyses folder holds no PDF file.
QString NoPdfFileLine()
{
    return QStringLiteral("PDF: ") + TranslateKey("FileNotFoundTxt");
}
} // namespace

// Builds the nested panels, connects them and ends with Oversett and Load, so the page is labelled
// and at its first step when the constructor returns. PickTemplateFeed and CreateFeed are still
// empty then and are set afterwards.
TFeedListNewFeedPage::TFeedListNewFeedPage(TFeedList &list, QWidget *parent) : QWidget(parent), m_list(list)
{
    paSelectNewFeedEntryMode = NewNamed<QFrame>("paSelectNewFeedEntryMode", this);
    lblSelectNewFeedEntryMode = NewNamed<QLabel>("lblSelectNewFeedEntryMode", paSelectNewFeedEntryMode);
    btnCreateFeedWithMissingAnalysis =
        NewNamed<QPushButton>("btnCreateFeedWithMissingAnalysis", paSelectNewFeedEntryMode);
    btnOwnAnalysedFeed = NewNamed<QPushButton>("btnOwnAnalysedFeed", paSelectNewFeedEntryMode);
    btnFeedMix = NewNamed<QPushButton>("btnFeedMix", paSelectNewFeedEntryMode);
    btnPDFReports = NewNamed<QPushButton>("btnPDFReports", paSelectNewFeedEntryMode);
    auto *modes = new QVBoxLayout(paSelectNewFeedEntryMode);
    modes->addWidget(lblSelectNewFeedEntryMode);
    for (QPushButton *button : {btnCreateFeedWithMissingAnalysis, btnOwnAnalysedFeed, btnFeedMix, btnPDFReports})
        modes->addWidget(button);
    modes->addStretch();
    paSelectNewFeedEntryMode->setMaximumWidth(360);

    paPDFFeedAnalyses = NewNamed<QFrame>("paPDFFeedAnalyses", this);
    lblPDFFeedAnalysesHeader = NewNamed<QLabel>("lblPDFFeedAnalysesHeader", paPDFFeedAnalyses);
    lbFeedAnalysesPDFFiles = NewNamed<QListWidget>("lbFeedAnalysesPDFFiles", paPDFFeedAnalyses);
    auto *pdf = new QVBoxLayout(paPDFFeedAnalyses);
    pdf->addWidget(lblPDFFeedAnalysesHeader);
    pdf->addWidget(lbFeedAnalysesPDFFiles, 1);

    // The panels nest: container, no-analysis panel, then start and ready panels, with name and
    // type inside start. Qt shows a child only while all its parents are shown, so a step must
    // switch on the whole chain above the panel it wants.
    paNewFeedContainer = NewNamed<QFrame>("paNewFeedContainer", this);
    paNoFeedAnalysis = NewNamed<QFrame>("paNoFeedAnalysis", paNewFeedContainer);
    lblNoFeedAnalysisHeader = NewNamed<QLabel>("lblNoFeedAnalysisHeader", paNoFeedAnalysis);
    paNewFeedStart = NewNamed<QFrame>("paNewFeedStart", paNoFeedAnalysis);
    paNewFeedName = NewNamed<QFrame>("paNewFeedName", paNewFeedStart);
    lblNewFeedName = NewNamed<QLabel>("lblNewFeedName", paNewFeedName);
    edNewFeedFeedName = NewNamed<QLineEdit>("edNewFeedFeedName", paNewFeedName);
    btnNewFeedFeedNameOK = NewNamed<QPushButton>("btnNewFeedFeedNameOK", paNewFeedName);
    btnClearFeedName = NewNamed<QPushButton>("btnClearFeedName", paNewFeedName);
    btnCancelProcess = NewNamed<QPushButton>("btnCancelProcess", paNewFeedName);
    auto *name = new QHBoxLayout(paNewFeedName);
    name->addWidget(lblNewFeedName);
    name->addWidget(edNewFeedFeedName, 1);
    for (QPushButton *button : {btnNewFeedFeedNameOK, btnClearFeedName, btnCancelProcess})
        name->addWidget(button);
    paNewFeedFeedType = NewNamed<QFrame>("paNewFeedFeedType", paNewFeedStart);
    lblNewFeedFeedType = NewNamed<QLabel>("lblNewFeedFeedType", paNewFeedFeedType);
    cbNewFeedSelectFeedType = NewNamed<QComboBox>("cbNewFeedSelectFeedType", paNewFeedFeedType);
    lblSelectTemplateFeedInfo = NewNamed<QLabel>("lblSelectTemplateFeedInfo", paNewFeedFeedType);
    lblSelectTemplateFeedInfo->setWordWrap(true);
    btnFeedTemplate = NewNamed<QPushButton>("btnFeedTemplate", paNewFeedFeedType);
    btnNoFeedTemplate = NewNamed<QPushButton>("btnNoFeedTemplate", paNewFeedFeedType);
    auto *type = new QVBoxLayout(paNewFeedFeedType);
    auto *typeRow = new QHBoxLayout;
    typeRow->addWidget(lblNewFeedFeedType);
    typeRow->addWidget(cbNewFeedSelectFeedType, 1);
    type->addLayout(typeRow);
    type->addWidget(lblSelectTemplateFeedInfo);
    auto *templateRow = new QHBoxLayout;
    templateRow->addWidget(btnFeedTemplate);
    templateRow->addWidget(btnNoFeedTemplate);
    templateRow->addStretch();
    type->addLayout(templateRow);
    auto *start = new QVBoxLayout(paNewFeedStart);
    start->addWidget(paNewFeedName);
    start->addWidget(paNewFeedFeedType);
    paNewFeedReady = NewNamed<QFrame>("paNewFeedReady", paNoFeedAnalysis);
    lblTemplateFeedSelected = NewNamed<QLabel>("lblTemplateFeedSelected", paNewFeedReady);
    btnNewFeedInfoReady = NewNamed<QPushButton>("btnNewFeedInfoReady", paNewFeedReady);
    btnCancelNewFeed = NewNamed<QPushButton>("btnCancelNewFeed", paNewFeedReady);
    auto *ready = new QVBoxLayout(paNewFeedReady);
    ready->addWidget(lblTemplateFeedSelected);
    auto *readyRow = new QHBoxLayout;
    readyRow->addWidget(btnNewFeedInfoReady);
    readyRow->addWidget(btnCancelNewFeed);
    readyRow->addStretch();
    ready->addLayout(readyRow);
    auto *noAnalysis = new QVBoxLayout(paNoFeedAnalysis);
    noAnalysis->addWidget(lblNoFeedAnalysisHeader);
    noAnalysis->addWidget(paNewFeedStart);
    noAnalysis->addWidget(paNewFeedReady);
    noAnalysis->addStretch();
    auto *container = new QVBoxLayout(paNewFeedContainer);
    container->addWidget(paNoFeedAnalysis);

    auto *layout = new QHBoxLayout(this);
    layout->addWidget(paSelectNewFeedEntryMode);
    layout->addWidget(paNewFeedContainer, 1);
    layout->addWidget(paPDFFeedAnalyses, 1);

    connect(btnCreateFeedWithMissingAnalysis, &QPushButton::clicked, this,
            &TFeedListNewFeedPage::btnCreateFeedWithMissingAnalysisClick);
    connect(btnOwnAnalysedFeed, &QPushButton::clicked, this, &TFeedListNewFeedPage::OwnAnalysedFeedRequested);
    connect(btnFeedMix, &QPushButton::clicked, this, [this] {
        // With directly connected slots the signal returns only when they have run, so the buttons
        // stay in the feed-mix state during that work and are set back by the second call.
        EnableNewFeedModes(TNewFeedModeButton::FeedMix);
        Q_EMIT FeedMixRequested();
        EnableNewFeedModes(TNewFeedModeButton::None);
    });
    connect(btnPDFReports, &QPushButton::clicked, this, &TFeedListNewFeedPage::btnPDFReportsClick);
    connect(lbFeedAnalysesPDFFiles, &QListWidget::itemDoubleClicked, this,
            [this](QListWidgetItem *item) { openPdf(item->text()); });
    connect(btnNewFeedFeedNameOK, &QPushButton::clicked, this, &TFeedListNewFeedPage::btnNewFeedFeedNameOKClick);
    // Enter in the name field takes the same path as the OK button, with the same checks.
    connect(edNewFeedFeedName, &QLineEdit::returnPressed, this, &TFeedListNewFeedPage::btnNewFeedFeedNameOKClick);
    connect(btnClearFeedName, &QPushButton::clicked, this, [this] {
        edNewFeedFeedName->clear();
        edNewFeedFeedName->setFocus();
    });
    // Giving up at the name step asks for a rebuilt summary; the cancel button of the ready panel
    // below passes false.
    connect(btnCancelProcess, &QPushButton::clicked, this, [this] { cancel(true); });
    connect(btnFeedTemplate, &QPushButton::clicked, this, &TFeedListNewFeedPage::btnFeedTemplateClick);
    connect(btnNoFeedTemplate, &QPushButton::clicked, this, &TFeedListNewFeedPage::btnNoFeedTemplateClick);
    connect(btnNewFeedInfoReady, &QPushButton::clicked, this, &TFeedListNewFeedPage::btnNewFeedInfoReadyClick);
    connect(btnCancelNewFeed, &QPushButton::clicked, this, [this] { cancel(false); });
    Oversett();
    Load();
}

// Defaulted here and not in the header, because deleting the unique_ptr needs the full TFeed type,
// which the header only declares.
TFeedListNewFeedPage::~TFeedListNewFeedPage() = default;

// Brings the page back to the choice of modes and refills the type box. m_newFeed itself is not
// touched; on the call from the constructor it is null and is passed as such.
void TFeedListNewFeedPage::Load()
{
    FillFeedTypeComboBox(*cbNewFeedSelectFeedType, m_newFeed.get());
    lblTemplateFeedSelected->clear();
    lblTemplateFeedSelected->hide();
    showStep(TNewFeedStep::ModesOffered);
    // The button's visibility reflects the folder at the time of Load; PDF files added later show
    // it only after another Load.
    btnPDFReports->setVisible(!pdfFileNames().isEmpty());
    paPDFFeedAnalyses->hide();
}

void TFeedListNewFeedPage::EnableNewFeedModes(TNewFeedModeButton sender)
{
    // The leading :: picks the free function that holds the rules. Without it the name would find
    // this member, which hides the free one and returns nothing.
    const TNewFeedModes modes = ::EnableNewFeedModes(sender);
    btnCreateFeedWithMissingAnalysis->setEnabled(modes.WithoutAnalysis);
    btnOwnAnalysedFeed->setEnabled(modes.FromAnalysis);
    btnFeedMix->setEnabled(modes.FeedMix);
}

void TFeedListNewFeedPage::showStep(TNewFeedStep step)
{
    // NewFeedPanelsAt decides everything a step shows, so a new step or panel is added there and
    // applied here. The mode buttons are set as well, which replaces whatever EnableNewFeedModes
    // left.
    const TNewFeedPanels panels = NewFeedPanelsAt(step);
    paNewFeedContainer->setVisible(panels.Container);
    paNoFeedAnalysis->setVisible(panels.NoAnalysisPanel);
    paNewFeedStart->setVisible(panels.StartPanel);
    paNewFeedName->setVisible(panels.NamePanel);
    paNewFeedFeedType->setVisible(panels.TypePanel);
    paNewFeedReady->setVisible(panels.ReadyPanel);
    btnNewFeedInfoReady->setEnabled(panels.CreateEnabled);
    btnCreateFeedWithMissingAnalysis->setEnabled(panels.Modes.WithoutAnalysis);
    btnOwnAnalysedFeed->setEnabled(panels.Modes.FromAnalysis);
    btnFeedMix->setEnabled(panels.Modes.FeedMix);
}

void TFeedListNewFeedPage::btnCreateFeedWithMissingAnalysisClick()
{
    // The assignment deletes a feed left from an earlier start, so each start begins with a fresh
    // one and no template text.
    m_newFeed = TFeedList::GetInitializedNewEditFeed();
    edNewFeedFeedName->setText(NewFeedNamePrefix(m_list));
    lblTemplateFeedSelected->clear();
    lblTemplateFeedSelected->hide();
    paPDFFeedAnalyses->hide();
    showStep(TNewFeedStep::Name);
    edNewFeedFeedName->setFocus();
}

void TFeedListNewFeedPage::btnNewFeedFeedNameOKClick()
{
    // The name field can send its signals whether or not a feed was started; without a feed there
    // is no step to go on to.
    if (!m_newFeed)
        return;
    if (edNewFeedFeedName->text().isEmpty()) {
        ContinueDialog(QString(), QString(),
                       TranslateKey("FeedNameTxt") + QLatin1Char(' ')
                           + LowerCaseFirstLetter(TranslateKey("MissingTxt")));
        edNewFeedFeedName->setFocus();
        return;
    }
    // A name already in use keeps the user at the name step.
    if (TFeedEditSession::FeedNameExists(edNewFeedFeedName->text()))
        return;
    showStep(TNewFeedStep::Type);
}

void TFeedListNewFeedPage::btnFeedTemplateClick()
{
    // An unset picker makes the button do nothing, where calling an empty std::function would
    // throw.
    if (!m_newFeed || !PickTemplateFeed)
        return;
    const std::vector<TFeedType> types = FeedTypeChoices();
    const int index = cbNewFeedSelectFeedType->currentIndex();
    // The box's row is used as an index into FeedTypeChoices, so both must have the same order.
    // With no row chosen the index is -1 and hay is taken instead of reading outside the vector.
    const TFeedType type = index >= 0 && index < int(types.size()) ? types[std::size_t(index)] : TFeedType::hay;
    const std::optional<int> picked = PickTemplateFeed(type);
    const TFeedCollection *merged = TFeedList::MergedFeedCollection();
    // No pick, no merged collection and an ID without a feed all end as a null pointer, and the
    // feed under construction then stays as it was.
    const TFeed *templateFeed = picked && merged ? merged->GetFeed(*picked) : nullptr;
    if (!templateFeed)
        return;
    // Replaces the whole feed under construction. Nothing typed is lost, since name and type stay
    // in their widgets and are written into the feed when it is created: with "My hay" typed, that
    // name replaces the one m_newFeed has here.
    m_newFeed = NewFeedFromTemplate(*templateFeed);
    lblTemplateFeedSelected->setText(TranslateKey("TemplateFeedTxt") + QStringLiteral(": ") + CRLF
                                     + templateFeed->FeedName);
    lblTemplateFeedSelected->show();
    showStep(TNewFeedStep::Ready);
}

void TFeedListNewFeedPage::btnNoFeedTemplateClick()
{
    if (!m_newFeed)
        return;
    // A template picked before is given up: the feed starts again empty.
    if (lblTemplateFeedSelected->isVisible() || !lblTemplateFeedSelected->text().isEmpty()) {
        // isVisible is also false while a parent panel is hidden, so the label's text is tested
        // too: it is what marks that a template was picked.
        m_newFeed = TFeedList::GetInitializedNewEditFeed();
        // Hay is the fallback type when the box has no valid row, as in btnFeedTemplateClick.
        m_newFeed->FeedType = TFeedType::hay;
        lblTemplateFeedSelected->clear();
        lblTemplateFeedSelected->hide();
    }
    // Declining a template skips the ready panel and creates the feed at once, with the name check
    // made there.
    btnNewFeedInfoReadyClick();
}

// The last step of both ways, with and without a template. It copies the widgets' values into
// m_newFeed and gives the feed away.
void TFeedListNewFeedPage::btnNewFeedInfoReadyClick()
{
    if (!m_newFeed)
        return;
    if (edNewFeedFeedName->text().isEmpty()) {
        ShowClassicMessage(TranslateKey("NameMissingTxt"));
        edNewFeedFeedName->setFocus();
        return;
    }
    // Blanks around the name are dropped: "  Hay 1 " is stored as "Hay 1".
    m_newFeed->FeedName = edNewFeedFeedName->text().trimmed();
    const std::vector<TFeedType> types = FeedTypeChoices();
    const int index = cbNewFeedSelectFeedType->currentIndex();
    // Without a valid row the feed keeps the type it already has.
    if (index >= 0 && index < int(types.size()))
        m_newFeed->FeedType = types[std::size_t(index)];
    // The page is already back at the choice of modes when CreateFeed runs, so the receiver may
    // switch pages or start anew from a settled state.
    showStep(TNewFeedStep::ModesOffered);
    if (CreateFeed)
        CreateFeed(std::move(m_newFeed));
    // Moving into the callback's parameter already empties m_newFeed, so NewFeed() gives null
    // while CreateFeed runs. The reset matters when no callback is set: the feed is then deleted
    // here.
    m_newFeed.reset();
}

void TFeedListNewFeedPage::cancel(bool rebuildSummary)
{
    // The feed is gone before the signal goes out, so receivers that ask NewFeed() get null.
    m_newFeed.reset();
    showStep(TNewFeedStep::ModesOffered);
    Q_EMIT Cancelled(rebuildSummary);
}

QStringList TFeedListNewFeedPage::pdfFileNames() const
{
    // An empty path must stop here, because QDir takes it as the current working directory and
    // would list that instead.
    const QString folder = TPreferences::MyFeedAnalysesFolder();
    if (folder.isEmpty())
        return {};
    // Gives bare file names without the folder, sorted by name and without subfolders. A file that
    // fits both patterns appears once.
    return QDir(folder).entryList({QStringLiteral("*.pdf"), QStringLiteral("*.PDF")}, QDir::Files, QDir::Name);
}

void TFeedListNewFeedPage::btnPDFReportsClick()
{
    // The folder is read again at each click, so the list can be empty even though the button was
    // visible; the placeholder line then takes its place.
    QStringList names = pdfFileNames();
    if (names.isEmpty())
        names << NoPdfFileLine();
    lbFeedAnalysesPDFFiles->clear();
    lbFeedAnalysesPDFFiles->addItems(names);
    paPDFFeedAnalyses->show();
}

void TFeedListNewFeedPage::openPdf(const QString &line)
{
    // The placeholder is known only by its text, so it has to come from the same function that put
    // it in the list.
    if (line == NoPdfFileLine())
        return;
    // The list holds bare names, so the folder is put in front again, read anew from the
    // preferences.
    QDesktopServices::openUrl(QUrl::fromLocalFile(QDir(TPreferences::MyFeedAnalysesFolder()).filePath(line)));
}

// Changes fixed texts only: the step, the typed name and the feed under construction stay. The
// type names in the box come from Load and a picked template's line from btnFeedTemplateClick, so
// neither changes language here.
void TFeedListNewFeedPage::Oversett()
{
    lblSelectNewFeedEntryMode->setText(TranslateKey("SelectMethodToCreateNewOwnFeedTxt"));
    btnOwnAnalysedFeed->setText(TranslateKey("DigitalFeedAnalysisAvailableTxt"));
    btnOwnAnalysedFeed->setToolTip(TranslateKey("ReadLaboratoryFeedAnalysisFromFileTxt"));
    btnCreateFeedWithMissingAnalysis->setText(TranslateKey("DigitalFeedAnalysisNotAvailableTxt"));
    btnCreateFeedWithMissingAnalysis->setToolTip(TranslateKey("CreateFeedBasedOnTemplateValuesTxt"));
    btnFeedMix->setText(TranslateKey("NewFeedMixTxt"));
    btnPDFReports->setText(TranslateKey("ShowTxt") + QLatin1Char(' ')
                           + LowerCaseFirstLetter(TranslateKey("MyFeedAnalysesTxt")) + QStringLiteral(" (PDF)"));
    lblPDFFeedAnalysesHeader->setText(TranslateKey("FeedAnalysisTxt") + QStringLiteral(" (PDF)"));
    lbFeedAnalysesPDFFiles->setToolTip(TranslateKey("DblClickToSelectFeedTxt"));
    lblNoFeedAnalysisHeader->setText(TranslateKey("NewFeedTxt"));
    lblNewFeedName->setText(TranslateKey("FeedNameTxt"));
    btnNewFeedFeedNameOK->setText(TranslateKey("ReadyTxt"));
    btnNewFeedFeedNameOK->setToolTip(TranslateKey("FeedNameTxt") + QStringLiteral(" OK"));
    btnClearFeedName->setText(TranslateKey("ResetTxt"));
    btnCancelProcess->setText(TranslateKey("CancelTxt"));
    btnCancelProcess->setToolTip(TranslateKey("CancelTxt") + QLatin1Char(' ') + TranslateKey("NewFeedTxt"));
    lblNewFeedFeedType->setText(TranslateKey("FeedTypeTxt"));
    lblSelectTemplateFeedInfo->setText(TranslateKey("UseTableValuesForNotAnalysedNutrientsTxt") + QStringLiteral(". ")
                                       + TranslateKey("SelectFeedResemblingAnalysedFeedTxt"));
    btnFeedTemplate->setText(TranslateKey("SelectTemplateFeedTxt"));
    btnNoFeedTemplate->setText(TranslateKey("NoTemplatefeedTxt"));
    btnNewFeedInfoReady->setText(TranslateKey("CreateTxt"));
    btnCancelNewFeed->setText(TranslateKey("CancelTxt"));
}
