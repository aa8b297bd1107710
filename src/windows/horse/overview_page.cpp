/*
 * Sums up one horse on a page: heading, information lines, short diary, short requirement and
 * ration reports, and buttons leading further. Load keeps the horse and Refresh fills the page;
 * the light parts are filled at once, while the two report tables wait until the window has first
 * been painted. m_tables records how far that has come, and the fill methods consult it so that a
 * table is not laid out too early. Flag, information lines and diary are remembered as last shown,
 * and an unchanged part is not rebuilt. Oversett sets the captions and then refreshes the contents
 * in the new language.
 */
#include "windows/horse/overview_page.h"

#include "foundation/link_opening.h"
#include "foundation/message_dialogs.h"
#include "foundation/preferences.h"
#include "foundation/shell_windows.h"
#include "foundation/short_date_text.h"
#include "foundation/translate_text.h"
#include "foundation/vandrel_date.h"
#include "horses/horse.h"
#include "horses/horse_info_texts.h"
#include "horses/horse_report_files.h"
#include "horses/ration_reports.h"
#include "horses/requirement_report.h"
#include "horses/rich_text.h"
#include "horses/web_horse_import.h"
#include "nutrition/feed.h"
#include "nutrition/feed_list.h"
#include "platform/html_info_window.h"
#include "platform/named_control.h"
#include "presentation/overview_rules.h"
#include "presentation/rich_text_document.h"
#include "widgets/call_after_paint.h"
#include "widgets/owner_contact_registration.h"
#include "widgets/picture_icons.h"
#include "widgets/report_browser.h"
#include "widgets/turn_queue.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QTextBrowser>
#include <QTextEdit>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace {
// The shortcut buttons of the overview with their caption keys, in the order they are shown.
struct ShortcutButton
{
    // The object name by which Shortcut finds the button again. Refresh and fillRation spell some
    // of these names out, and a name changed only here would make them pass over the button
    // silently.
    const char *name;
    // A key and not a finished text: Oversett translates it at each call, so the caption follows
    // the language.
    const char *key;
};
constexpr ShortcutButton Shortcuts[] = {
    {"btnEditHorseProperties", "EditHorseInformationTxt"},
    {"btnShowRequirements", "RequirementsTxt"},
    {"btnFormulateRation", "FormulateRationTxt"},
    {"btnBodyWeight", "BodyWeightTxt"},
    {"btnTreatments", "TreatmentsTxt"},
    {"btnMealChart", "MealsTxt"},
    {"btnDiary", "DiaryTxt"},
    {"btnShowReports", "PreviousRationReportsTxt"},
    {"btnShowStable", "StableTxt"},
};

QTextBrowser *makeBrowser(const char *name, QWidget *parent)
{
    auto *browser = Named(new TReportBrowser(parent), name);
    // A clicked link does not make the browser load another page in place of the report.
    browser->setOpenLinks(false);
    // An empty short report has nothing to scroll: its bar comes with its first table, before that
    // is laid out, and the window's first drawing, which comes before the tables, draws no empty bar.
    browser->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return browser;
}

// Shows the report in the short report's browser, with the scroll bar every report has.
void showShortReport(QTextBrowser &browser, const QByteArray &html)
{
    // The bar is set before the text because it narrows the view; in the other order the table
    // would be laid out and then laid out again at the smaller width.
    browser.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    browser.setHtml(QString::fromUtf8(html));
}
} // namespace

THorseOverviewPage::THorseOverviewPage(QWidget *parent) : THorseWindowPage(parent)
{
    setObjectName(QStringLiteral("tsHorseOverview"));
    imgHorseFlag = Named(new QLabel(this), "imgHorseFlag");
    lblHorseName = Named(new QLabel(this), "lblHorseName");
    // The name is free text: characters such as < or & must show as they are and not be read as
    // markup.
    lblHorseName->setTextFormat(Qt::PlainText);
    QFont big = lblHorseName->font();
    // For example, a 9 point font becomes 13.5 point.
    big.setPointSizeF(big.pointSizeF() * 1.5);
    big.setBold(true);
    lblHorseName->setFont(big);
    lblHorseUpdate = Named(new QLabel(this), "lblHorseUpdate");
    lvHorseInformation = Named(new QTreeWidget(this), "lvHorseInformation");
    lvHorseInformation->setColumnCount(2);
    lvHorseInformation->setRootIsDecorated(false);
    // The name column takes its share of the list's width when the lines are filled and when the
    // list takes another width; the value column takes the rest.
    lvHorseInformation->header()->setSectionResizeMode(0, QHeaderView::Fixed);
    // The viewport is watched, not the list, because its width also changes when a scroll bar
    // comes or goes while the list keeps its size.
    lvHorseInformation->viewport()->installEventFilter(this);
    reShortDiary = Named(new QTextEdit(this), "reShortDiary");
    reShortDiary->setReadOnly(true);
    wbRequirementsShort = makeBrowser("wbRequirementsShort", this);
    paRationHeader = Named(new QLabel(this), "paRationHeader");
    wbRationShort = makeBrowser("wbRationShort", this);
    btnShowRationSheet = Named(new QPushButton(this), "btnShowRationSheet");
    paWebControls = Named(new QWidget(this), "paWebControls");
    btnShowPDFFiles = Named(new QPushButton(paWebControls), "btnShowPDFFiles");
    btnEnterFeedXML = Named(new QPushButton(paWebControls), "btnEnterFeedXML");
    btnMakeNewHorseFeed = Named(new QPushButton(paWebControls), "btnMakeNewHorseFeed");
    auto *web = new QHBoxLayout(paWebControls);
    web->setContentsMargins(0, 0, 0, 0);
    web->addWidget(btnShowPDFFiles);
    web->addWidget(btnEnterFeedXML);
    web->addWidget(btnMakeNewHorseFeed);
    web->addStretch();
    btnShowHorseOwner = Named(new QPushButton(this), "btnShowHorseOwner");
    connect(btnShowPDFFiles, &QPushButton::clicked, this, [this] { ShowPDFFiles(); });
    connect(btnEnterFeedXML, &QPushButton::clicked, this, [this] { EnterFeedXML(); });
    connect(btnShowHorseOwner, &QPushButton::clicked, this, [this] { ShowHorseOwner(); });
    // The page makes no feed itself; it only signals the wish to whoever is connected.
    connect(btnMakeNewHorseFeed, &QPushButton::clicked, this, [this] { Q_EMIT NewFeedRequested(); });
    connect(btnShowRationSheet, &QPushButton::clicked, this, [this] { ShowRationSheet(); });
    paRapidButtons = Named(new QWidget(this), "paRapidButtons");
    auto *shortcuts = new QVBoxLayout(paRapidButtons);
    for (const ShortcutButton &shortcut : Shortcuts)
        shortcuts->addWidget(addShortcut(shortcut.name));
    shortcuts->addStretch();

    auto *heading = new QHBoxLayout;
    heading->addWidget(imgHorseFlag);
    heading->addWidget(lblHorseName, 1);
    heading->addWidget(lblHorseUpdate);
    heading->addWidget(btnShowHorseOwner);
    auto *ration = new QVBoxLayout;
    ration->addWidget(paRationHeader);
    ration->addWidget(wbRationShort, 1);
    ration->addWidget(btnShowRationSheet, 0, Qt::AlignLeft);
    // Row 0 holds the heading, row 1 the horse column and the requirements, row 2 the ration under
    // both, and row 3 the web controls. The shortcuts stand in column 2 across rows 1 and 2.
    auto *grid = new QGridLayout(this);
    grid->addLayout(heading, 0, 0, 1, 3);
    auto *horseColumn = new QVBoxLayout;
    horseColumn->addWidget(lvHorseInformation, 3);
    horseColumn->addWidget(reShortDiary, 2);
    grid->addLayout(horseColumn, 1, 0);
    grid->addWidget(wbRequirementsShort, 1, 1);
    grid->addWidget(paRapidButtons, 1, 2, 2, 1);
    grid->addLayout(ration, 2, 0, 1, 2);
    grid->addWidget(paWebControls, 3, 0, 1, 3);
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 2);
    grid->setRowStretch(1, 1);
    grid->setRowStretch(2, 1);
    // Comes last because it sets captions on the widgets made above. No horse is loaded yet, so
    // the Refresh at its end returns at once.
    Oversett();
}

QPushButton *THorseOverviewPage::addShortcut(const char *name)
{
    return Named(new QPushButton(paRapidButtons), name);
}

// Searches only below paRapidButtons and gives null for an unknown name, which the callers test
// for.
QPushButton *THorseOverviewPage::Shortcut(const char *name) const
{
    return paRapidButtons->findChild<QPushButton *>(QLatin1String(name));
}

void THorseOverviewPage::Load(THorse &horse)
{
    // The horse is not copied: it must outlive its stay on the page, which ends with Clear or
    // another Load.
    m_horse = &horse;
    Refresh();
}

// May be called at any time, also before the page is shown. Tables whose turn has not come are
// left out here and read the horse when they are filled.
void THorseOverviewPage::Refresh()
{
    if (!m_horse)
        return;
    const THorse &horse = *m_horse;
    lblHorseName->setText(horse.IsModelHorse() ? horse.HorseName + QStringLiteral(" (")
                                  + TranslateText(QStringLiteral("ModelHorsesTxt")) + u')'
                                               : horse.HorseName);
    // NoDate marks a horse without a change date; the label is then left empty.
    lblHorseUpdate->setText(horse.FLastUpdated == NoDate ? QString()
                                                         : TranslateText(QStringLiteral("ChangedTxt")) + u' '
                                    + ShortDateText(horse.FLastUpdated));
    // The picture is made again only when its number differs from the one shown.
    if (const int flag = HorseFlagPicture(horse); flag != m_flagPicture) {
        imgHorseFlag->setPixmap(PictureIcon(flag).pixmap(40, 40));
        m_flagPicture = flag;
    }
    if (QPushButton *stable = Shortcut("btnShowStable"))
        stable->setEnabled(horse.OwnerStablePtr != nullptr);
    fillInformation();
    if (requirementsTableFilled())
        fillRequirementsTable();
    fillRation();
    fillShortDiary();
    fillWebControls();
}

// Show events come again each time the page is shown, so the state test lets only the first one
// start the filling of the tables.
void THorseOverviewPage::showEvent(QShowEvent *event)
{
    THorseWindowPage::showEvent(event);
    if (m_tables != TTables::BeforeFirstShow)
        return;
    // The window is drawn first, its short reports a turn each after that: laying out their tables
    // is the dearest part of the page, and the window is there before it is done.
    m_tables = TTables::Waiting;
    CallAfterNextPaint(*this, this, [this] { fillTablesInTurns(); });
}

// Back in Waiting, a Refresh that comes between the turns leaves the ration table alone. Each turn
// moves the state on before it fills its table, ending with Shown, after which fillRation refills
// the ration table directly.
void THorseOverviewPage::fillTablesInTurns()
{
    m_tables = TTables::Waiting;
    RunInTurnOfItsOwn(this, [this] {
        m_tables = TTables::RequirementsShown;
        fillRequirementsTable();
    });
    RunInTurnOfItsOwn(this, [this] {
        m_tables = TTables::Shown;
        fillRationTable();
    });
}

void THorseOverviewPage::fillRequirementsTable()
{
    // The turn may come after Clear, so the horse is tested here and not when the turn is queued.
    if (m_horse)
        showShortReport(*wbRequirementsShort, RequirementsShortAsHTML(*m_horse));
}

void THorseOverviewPage::fillShortDiary()
{
    // The document supplied by m_diarySource goes first; without a source, or when it gives null,
    // the diary is read from the horse's stream.
    const QTextDocument *diary = m_diarySource ? m_diarySource() : nullptr;
    TRichText text = diary ? RichTextOfDocument(*diary) : ReadRichText(m_horse->FDiaryStream);
    // m_shortDiary holds no value at first and after Clear, which differs even from an empty text,
    // so the first fill after either goes through.
    if (text == m_shortDiary)
        return;
    SetRichTextDocument(*reShortDiary->document(), text);
    // Moved only after the document has been written, since moving leaves the local text unusable.
    m_shortDiary = std::move(text);
}

void THorseOverviewPage::fillWebControls()
{
    const TWebHorsePanel panel = WebHorsePanel(WebHorseFileCount(*m_horse, QStringLiteral(".pdf")),
                                               WebHorseFileCount(*m_horse, QStringLiteral(".xml")));
    btnShowPDFFiles->setVisible(panel.ShowPDFFiles);
    btnMakeNewHorseFeed->setVisible(panel.MakeNewHorseFeed);
    // The new feed is made on the stable list's new-feed page: a horse without one has none.
    btnMakeNewHorseFeed->setEnabled(m_stableList != nullptr);
    btnEnterFeedXML->setVisible(panel.EnterFeedXML);
    // Hiding the panel hides the three buttons in it, whatever their own setting.
    paWebControls->setVisible(panel.Panel);
    // An owner of blanks only counts as none: "  " trims to an empty text and hides the button.
    btnShowHorseOwner->setVisible(!m_horse->HorseOwner.trimmed().isEmpty());
}

// Opens each attached PDF that exists and gathers the rest for a single message. With three names
// of which one has no file, the user is told of three, two open, and the last message names the
// missing one.
void THorseOverviewPage::ShowPDFFiles()
{
    if (!m_horse)
        return;
    QStringList names;
    GetWebHorseFiles(*m_horse, QStringLiteral(".pdf"), names);
    if (names.size() > 1)
        ShowClassicMessage(PdfCountMessage(int(names.size())));
    QStringList missing;
    for (const QString &name : std::as_const(names)) {
        const QString path = AttachedAnalysisPath(TPreferences::MyFeedAnalysesFolder(), name);
        // An empty path, a path to nothing and a path to a folder all count as missing.
        if (path.isEmpty() || !QFileInfo(path).isFile())
            missing << name;
        else
            TOpenDefaultBrowser::Open(QUrl::fromLocalFile(path).toString());
    }
    if (!missing.isEmpty())
        ShowClassicMessage(MissingFilesMessage(missing));
}

// Reads the attached analyses one by one, so a file that fails does not stop those after it. The
// opening notice gives the number of names, even when it is 0.
void THorseOverviewPage::EnterFeedXML()
{
    if (!m_horse)
        return;
    QStringList names;
    GetWebHorseFiles(*m_horse, QStringLiteral(".xml"), names);
    ShowClassicMessage(AnalysisImportNotice(int(names.size())));
    for (const QString &name : std::as_const(names)) {
        const QString path = AttachedAnalysisPath(TPreferences::MyFeedAnalysesFolder(), name);
        // A name without a file is passed over without a message of its own.
        if (path.isEmpty() || !QFileInfo(path).isFile())
            continue;
        std::unique_ptr<TFeed> feed = TFeedList::LoadFromXMLFeedAnalysisFile(path);
        if (!feed) {
            ShowClassicMessage(AnalysisImportErrorMessage(name));
            continue;
        }
        OperationResult result;
        // The feed is moved away here and must not be used afterwards; that is why its name is
        // fetched below through the returned ID. An ID of 0 means it was not taken.
        const int ID = TakeAnalysedFeed(*m_horse, m_stableList, std::move(feed), result);
        // A failure that carries no message of its own is replaced by the general import error
        // naming the file.
        if (ID == 0)
            ShowFailure(result.message.isEmpty() ? OperationResult::failure(AnalysisImportErrorMessage(name)) : result);
        else if (const TFeed *taken = TFeedList::GetFeed(ID))
            ShowClassicMessage(AnalysisAddedMessage(taken->FeedName, path));
        // Run after each file, so the ration part is up to date before the next file's messages
        // appear.
        fillRation();
    }
}

void THorseOverviewPage::ShowHorseOwner()
{
    if (m_horse)
        ShowOwnerContact(m_horse->HorseOwner);
}

void THorseOverviewPage::fillInformation()
{
    QStringList lines;
    GetStaticInformation(*m_horse, lines);
    GetDynamicInformation(*m_horse, lines);
    // Lines the list shows already are left be, so that it is not drawn again.
    if (lines == m_informationLines)
        return;
    lvHorseInformation->clear();
    for (const TInformationLine &line : SplitInformationLines(lines)) {
        auto *item = new QTreeWidgetItem(lvHorseInformation);
        item->setText(0, line.Name);
        item->setText(1, line.Value);
        // A note longer than the list is cut short there; its tip shows it whole. (The tree lays out
        // all its lines again at each change of a line's spanning: only the notes are told.)
        if (line.Note) {
            // A note has no value, so its text takes the width of both columns.
            item->setFirstColumnSpanned(true);
            item->setToolTip(0, line.Name);
        }
    }
    // Stored before the columns are fitted, because fitInformationColumns works out the name
    // column from these lines.
    m_informationLines = lines;
    // The lines are laid out here, once: left to the view's delayed layout, they are laid out in
    // the window's first drawing, which then takes longer than the layout here does.
    lvHorseInformation->doItemsLayout();
    fitInformationColumns();
}

void THorseOverviewPage::fitInformationColumns()
{
    // The viewport's width leaves out the scroll bar, so the two columns share only the space that
    // is really visible.
    const int width = lvHorseInformation->viewport()->width();
    lvHorseInformation->header()->resizeSection(0, InformationNameColumnWidth(width, m_informationLines));
}

bool THorseOverviewPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lvHorseInformation->viewport() && event->type() == QEvent::Resize)
        fitInformationColumns();
    // The resize is passed on after the fitting, because the list needs it as well.
    return THorseWindowPage::eventFilter(watched, event);
}

// Decides from the horse and its number of saved reports what the ration part shows, and sets the
// meal and report shortcuts along with it.
void THorseOverviewPage::fillRation()
{
    const TOverviewRationPart part = OverviewRationPart(*m_horse, GetHorseReportFileCount(*m_horse));
    const bool hasFeeds = part.RationShown;
    if (QPushButton *meals = Shortcut("btnMealChart"))
        meals->setEnabled(part.MealChartEnabled);
    if (QPushButton *reports = Shortcut("btnShowReports")) {
        reports->setVisible(part.ReportsShown);
        reports->setEnabled(part.ReportsEnabled);
        reports->setToolTip(part.ReportsHint);
    }
    wbRationShort->setVisible(hasFeeds);
    btnShowRationSheet->setVisible(hasFeeds);
    // Remembered because the table may be filled in a later turn, when fillRationTable must know
    // whether there is a ration to show.
    m_rationShown = hasFeeds;
    paRationHeader->setText(hasFeeds ? TranslateText(QStringLiteral("LatestRationTxt")) + u' '
                                    + ShortDateText(m_horse->FLastUpdated)
                                     : TranslateText(QStringLiteral("RationMissingTxt")));
    // In any earlier state the table is left to its queued turn or, before the first show, to the
    // turn that showing will queue.
    if (m_tables == TTables::Shown)
        fillRationTable();
}

// Without a ration the browser is emptied as well as hidden, so no table of an earlier horse or
// ration stays in it.
void THorseOverviewPage::fillRationTable()
{
    if (m_horse && m_rationShown)
        showShortReport(*wbRationShort, RationShortAsHTML(*m_horse));
    else
        wbRationShort->clear();
}

void THorseOverviewPage::ShowRationSheet()
{
    // A horse without feeds has no ration sheet, so no window opens.
    if (!m_horse || m_horse->FeedList()->Count() == 0)
        return;
    // The window's title bears today's date, while the header on the page bears the date of the
    // horse's last change.
    ShowHTMLInInfoWindow(QString::fromUtf8(ForplanExtendedAsHTML(*m_horse, true)),
                         TranslateText(QStringLiteral("RationTxt")) + u' ' + ShortDateText(Today()), 1, false);
}

// The remembered values must be reset together with their widgets. If m_informationLines stayed,
// loading a horse with the same lines would find nothing changed and leave the list empty.
// m_tables is kept, so a horse loaded later gets its tables without waiting for another first
// show.
void THorseOverviewPage::Clear()
{
    m_horse = nullptr;
    lblHorseName->clear();
    lblHorseUpdate->clear();
    imgHorseFlag->clear();
    m_flagPicture = -1;
    lvHorseInformation->clear();
    m_informationLines.clear();
    reShortDiary->clear();
    m_shortDiary.reset();
    wbRequirementsShort->clear();
    wbRationShort->clear();
    paRationHeader->clear();
}

void THorseOverviewPage::Oversett()
{
    // The header is set only when its text really changes, so a call in the same language leaves
    // it alone.
    if (const QString heading = TranslateText(QStringLiteral("InformationTxt"));
        lvHorseInformation->headerItem()->text(0) != heading)
        lvHorseInformation->setHeaderLabels({heading, QString()});
    for (const ShortcutButton &shortcut : Shortcuts)
        if (QPushButton *button = Shortcut(shortcut.name))
            button->setText(TranslateText(QLatin1String(shortcut.key)));
    btnShowRationSheet->setText(TranslateText(QStringLiteral("RationTxt")));
    btnShowPDFFiles->setText(TranslateKey("ReportsTxt") + QStringLiteral(" (PDF)"));
    btnEnterFeedXML->setText(TranslateKey("DigitalFeedAnalysesTxt"));
    btnMakeNewHorseFeed->setText(TranslateKey("NewFeedTxt"));
    btnShowHorseOwner->setText(TranslateKey("HorseOwnerTxt"));
    // A new language or requirement setup reaches every open window in one call: the tables shown
    // are filled again in turns of their own, so that no turn lays out more than one of them.
    if (requirementsTableFilled())
        fillTablesInTurns();
    // Must follow the queuing above, which sets the state back to Waiting; with the state still at
    // Shown, this call would lay out the ration table at once and the turn would do it again.
    Refresh();
}
