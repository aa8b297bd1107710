#include "windows/horse/overview_page.h"

#include "foundation/short_date_text.h"
#include "foundation/translate_text.h"
#include "horses/horse.h"
#include "horses/horse_info_texts.h"
#include "horses/ration_reports.h"
#include "horses/requirement_report.h"
#include "nutrition/feed_list.h"
#include "widgets/owner_contact_registration.h"
#include "widgets/picture_icons.h"
#include "windows/horse/named_widget.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// The shortcut buttons of the overview with their caption keys, in the order they are shown.
struct ShortcutButton
{
    const char *name;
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
    {"btnShowHorseOwner", "HorseOwnerTxt"},
};

// The picture of the status flag: model stable, archived, on pasture, any other horse.
int FlagPicture(const THorse &horse)
{
    if (horse.IsModelHorse())
        return 28;
    if (horse.IsArchived())
        return 29;
    if (horse.IsOnPasture())
        return 27;
    return 26;
}

QTextBrowser *makeBrowser(const char *name, QWidget *parent)
{
    auto *browser = named(new QTextBrowser(parent), name);
    browser->setOpenLinks(false);
    return browser;
}
} // namespace

THorseOverviewPage::THorseOverviewPage(QWidget *parent) : THorseWindowPage(parent)
{
    setObjectName(QStringLiteral("tsHorseOverview"));
    imgHorseFlag = named(new QLabel(this), "imgHorseFlag");
    lblHorseName = named(new QLabel(this), "lblHorseName");
    lblHorseName->setTextFormat(Qt::PlainText);
    QFont big = lblHorseName->font();
    big.setPointSizeF(big.pointSizeF() * 1.5);
    big.setBold(true);
    lblHorseName->setFont(big);
    lblHorseUpdate = named(new QLabel(this), "lblHorseUpdate");
    lvHorseInformation = named(new QTreeWidget(this), "lvHorseInformation");
    lvHorseInformation->setColumnCount(2);
    lvHorseInformation->setRootIsDecorated(false);
    lvHorseInformation->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    wbRequirementsShort = makeBrowser("wbRequirementsShort", this);
    paRationHeader = named(new QLabel(this), "paRationHeader");
    wbRationShort = makeBrowser("wbRationShort", this);
    btnShowRationSheet = named(new QPushButton(this), "btnShowRationSheet");
    btnShowRationSheet->setEnabled(false); // the ration sheet comes with the ration page
    paRapidButtons = named(new QWidget(this), "paRapidButtons");
    auto *shortcuts = new QVBoxLayout(paRapidButtons);
    for (const ShortcutButton &shortcut : Shortcuts)
        shortcuts->addWidget(addShortcut(shortcut.name));
    shortcuts->addStretch();
    connect(Shortcut("btnShowHorseOwner"), &QPushButton::clicked, this, [this] { ShowHorseOwner(); });

    auto *heading = new QHBoxLayout;
    heading->addWidget(imgHorseFlag);
    heading->addWidget(lblHorseName, 1);
    heading->addWidget(lblHorseUpdate);
    auto *ration = new QVBoxLayout;
    ration->addWidget(paRationHeader);
    ration->addWidget(wbRationShort, 1);
    ration->addWidget(btnShowRationSheet, 0, Qt::AlignLeft);
    auto *grid = new QGridLayout(this);
    grid->addLayout(heading, 0, 0, 1, 3);
    grid->addWidget(lvHorseInformation, 1, 0);
    grid->addWidget(wbRequirementsShort, 1, 1);
    grid->addWidget(paRapidButtons, 1, 2, 2, 1);
    grid->addLayout(ration, 2, 0, 1, 2);
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 2);
    grid->setRowStretch(1, 1);
    grid->setRowStretch(2, 1);
    Oversett();
}

QPushButton *THorseOverviewPage::addShortcut(const char *name)
{
    return named(new QPushButton(paRapidButtons), name);
}

QPushButton *THorseOverviewPage::Shortcut(const char *name) const
{
    return paRapidButtons->findChild<QPushButton *>(QLatin1String(name));
}

void THorseOverviewPage::Load(THorse &horse)
{
    m_horse = &horse;
    Refresh();
}

void THorseOverviewPage::Refresh()
{
    if (!m_horse)
        return;
    const THorse &horse = *m_horse;
    lblHorseName->setText(horse.IsModelHorse() ? horse.HorseName + QStringLiteral(" (")
                                  + TranslateText(QStringLiteral("ModelHorsesTxt")) + u')'
                                               : horse.HorseName);
    lblHorseUpdate->setText(horse.FLastUpdated == NoDate ? QString()
                                                         : TranslateText(QStringLiteral("ChangedTxt")) + u' '
                                    + ShortDateText(horse.FLastUpdated));
    imgHorseFlag->setPixmap(PictureIcon(FlagPicture(horse)).pixmap(40, 40));
    if (QPushButton *stable = Shortcut("btnShowStable"))
        stable->setEnabled(horse.OwnerStablePtr != nullptr);
    if (QPushButton *owner = Shortcut("btnShowHorseOwner"))
        owner->setEnabled(!horse.HorseOwner.trimmed().isEmpty());
    fillInformation();
    wbRequirementsShort->setHtml(QString::fromUtf8(RequirementsShortAsHTML(horse)));
    fillRation();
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
    lvHorseInformation->clear();
    for (const QString &line : std::as_const(lines)) {
        const qsizetype equals = line.indexOf(u'=');
        auto *item = new QTreeWidgetItem(lvHorseInformation);
        item->setText(0, equals < 0 ? line : line.left(equals));
        item->setText(1, equals < 0 ? QString() : line.mid(equals + 1));
    }
}

void THorseOverviewPage::fillRation()
{
    const TFeedList *list = m_horse->FeedList();
    const bool hasFeeds = list && list->Count() > 0;
    if (QPushButton *meals = Shortcut("btnMealChart"))
        meals->setEnabled(list && list->TotalKiloFeed() > 0);
    wbRationShort->setVisible(hasFeeds);
    btnShowRationSheet->setVisible(hasFeeds);
    if (hasFeeds) {
        paRationHeader->setText(TranslateText(QStringLiteral("LatestRationTxt")) + u' '
                                + ShortDateText(m_horse->FLastUpdated));
        wbRationShort->setHtml(QString::fromUtf8(RationShortAsHTML(*m_horse)));
    } else {
        paRationHeader->setText(TranslateText(QStringLiteral("RationMissingTxt")));
        wbRationShort->clear();
    }
}

void THorseOverviewPage::Clear()
{
    m_horse = nullptr;
    lblHorseName->clear();
    lblHorseUpdate->clear();
    imgHorseFlag->clear();
    lvHorseInformation->clear();
    wbRequirementsShort->clear();
    wbRationShort->clear();
    paRationHeader->clear();
}

void THorseOverviewPage::Oversett()
{
    lvHorseInformation->setHeaderLabels({TranslateText(QStringLiteral("InformationTxt")), QString()});
    for (const ShortcutButton &shortcut : Shortcuts)
        if (QPushButton *button = Shortcut(shortcut.name))
            button->setText(TranslateText(QLatin1String(shortcut.key)));
    btnShowRationSheet->setText(TranslateText(QStringLiteral("RationTxt")));
    Refresh();
}
