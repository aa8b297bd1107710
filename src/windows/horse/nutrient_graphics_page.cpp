/*
 * Shows one horse's nutrients either as a help list with explanations or as two drawn pictures.
 * Load keeps the horse, Refresh works out the nutrient list from it, and tabChanged then fills
 * whichever side is current, so both sides draw on the same m_nutrients. Choosing a list row
 * updates the text and the guide that the guide button opens. The pictures stay in memory as
 * images, which the labels show and the save buttons encode as JPEG. Without a horse, the filling
 * and saving methods do nothing.
 */
#include "windows/horse/nutrient_graphics_page.h"

#include "foundation/app_context.h"
#include "foundation/message_dialogs.h"
#include "foundation/preferences.h"
#include "foundation/shell_services.h"
#include "foundation/short_date_text.h"
#include "foundation/text_file.h"
#include "foundation/translate_text.h"
#include "foundation/web_downloads.h"
#include "horses/horse.h"
#include "platform/named_control.h"
#include "presentation/horse_output_rules.h"
#include "presentation/horse_picture_files.h"
#include "presentation/nutrient_guides.h"
#include "widgets/report_browser.h"

#include <QBuffer>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {
// Starting size and lower limit of both pictures. The width stays 640, while drawPictures raises
// the height above 420 when the rows need more.
constexpr QSize PictureSize(640, 420);

// Counts as offline when there is no current context or the context has no shell, so the page also
// works without either.
bool online()
{
    const AppContext *context = AppContext::current();
    return context && context->shell && context->shell->isOnline();
}
} // namespace

// The tabs are added in a fixed order: help at index 0, columns at 1, contributions at 2. ShowTab
// and tabChanged address them by these numbers, so a new or moved tab means changing both.
TNutrientGraphicsPage::TNutrientGraphicsPage(QWidget *parent) : THorseWindowPage(parent)
{
    pcNutrientGraph = Named(new QTabWidget(this), "pcNutrientGraph");
    (new QVBoxLayout(this))->addWidget(pcNutrientGraph);

    auto *help = Named(new QWidget(pcNutrientGraph), "tsDiethelp");
    auto *helpLayout = new QHBoxLayout(help);
    vlbNutrients = Named(new QListWidget(help), "vlbNutrients");
    vlbNutrients->setMaximumWidth(220);
    helpLayout->addWidget(vlbNutrients);
    auto *info = new QVBoxLayout;
    lblNutrientSufficiency = Named(new QLabel(help), "lblNutrientSufficiency");
    wbNutrientInfo = Named(new TReportBrowser(help), "wbNutrientInfo");
    btnOpenGuide = Named(new QPushButton(help), "btnOpenGuide");
    lblGuideMissing = Named(new QLabel(help), "lblGuideMissing");
    info->addWidget(lblNutrientSufficiency);
    info->addWidget(wbNutrientInfo, 1);
    auto *guide = new QHBoxLayout;
    guide->addWidget(btnOpenGuide);
    guide->addWidget(lblGuideMissing, 1);
    guide->addWidget(MakeReadyImage("imgDietHelpReady", help));
    info->addLayout(guide);
    helpLayout->addLayout(info, 1);
    pcNutrientGraph->addTab(help, QStringLiteral("tsDiethelp"));

    // Builds one picture tab. The image label goes out through the reference parameter into the
    // member passed in, and the save button is returned so that its click can be connected below.
    const auto picturePage = [this](const char *name, const char *imageName, const char *saveName, const char *ready,
                                    std::initializer_list<const char *> outputs, QLabel *&image) {
        auto *page = Named(new QWidget(pcNutrientGraph), name);
        auto *layout = new QVBoxLayout(page);
        image = Named(new QLabel(page), imageName);
        image->setFixedSize(PictureSize);
        layout->addWidget(image, 1);
        auto *buttons = new QHBoxLayout;
        // Captions are paired with the names in outputs by position: print, copy, e-mail. There
        // are three keys, so a call may pass three names at most, in that order.
        const char *outputKeys[] = {"PrintTxt", "CopyToClipBoardTxt", "EmailTxt"};
        int key = 0;
        for (const char *output : outputs) {
            auto *button = Named(new QPushButton(TranslateKey(outputKeys[key++]), page), output);
            button->setEnabled(false); // until the window binds it to its output command
            buttons->addWidget(button);
            // The two calls below append in turn, so entries 0 to 2 belong to the columns picture
            // and 3 to 5 to the contribution picture.
            m_outputButtons << button;
        }
        auto *save = Named(new QPushButton(TranslateKey("SaveTxt"), page), saveName);
        buttons->addWidget(save);
        buttons->addStretch();
        buttons->addWidget(MakeReadyImage(ready, page));
        layout->addLayout(buttons);
        pcNutrientGraph->addTab(page, QLatin1String(name));
        return save;
    };
    QPushButton *saveColumns = picturePage(
        "tsForplanSoyler", "imgReportGraphNutrientColumns", "btnSaveRationgraphics", "imgForplanSoylerReady",
        {"btnPrintRationgraphics", "btnClipCopyRationgraphics", "btnEmailRationGraphics"},
        imgReportGraphNutrientColumns);
    QPushButton *saveContribution = picturePage(
        "tsNutrientContribution", "imgReportGraphNutrientContributions", "btnSaveFeedNutrientContribution",
        "imgNutrientContributionReady",
        {"btnPrintFeedNutrientContribution", "btnClipCopyFeedNutrientContribution", "btnEmailFeedNutrientContribution"},
        imgReportGraphNutrientContributions);

    // Connected after the tabs are added, because QTabWidget makes its first tab current and
    // signals that change while the page is still being built.
    connect(pcNutrientGraph, &QTabWidget::currentChanged, this, [this] { tabChanged(); });
    // A double click on the row that is already current changes no row, so currentRowChanged stays
    // silent; this connection shows the information again in that case.
    connect(vlbNutrients, &QListWidget::itemDoubleClicked, this,
            [this] { showNutrientInfo(vlbNutrients->currentRow()); });
    connect(vlbNutrients, &QListWidget::currentRowChanged, this, [this](int row) { showNutrientInfo(row); });
    // m_guide is read at the click, so the button opens the guide of the nutrient shown last.
    connect(btnOpenGuide, &QPushButton::clicked, this, [this] { OpenNutrientGuide(m_guide); });
    connect(saveColumns, &QPushButton::clicked, this, [this] { savePicture(true); });
    connect(saveContribution, &QPushButton::clicked, this, [this] { savePicture(false); });
}

// Only the address is kept: the horse must stay alive until Clear or the next Load.
void TNutrientGraphicsPage::Load(THorse &horse)
{
    m_horse = &horse;
    Refresh();
}

void TNutrientGraphicsPage::Refresh()
{
    if (!m_horse)
        return;
    m_nutrients = GraphNutrientsOf(*m_horse);
    tabChanged();
}

void TNutrientGraphicsPage::Clear()
{
    // Set to null before the list is emptied, since emptying it can signal a change of current
    // row; showNutrientInfo then returns at once.
    m_horse = nullptr;
    m_nutrients.clear();
    vlbNutrients->clear();
    wbNutrientInfo->clear();
}

void TNutrientGraphicsPage::ShowTab(bool nutrientHelp)
{
    pcNutrientGraph->setCurrentIndex(nutrientHelp ? 0 : 1);
    // Needed although setCurrentIndex can signal too: when the wanted tab is already current there
    // is no signal, and the tab would keep its old contents.
    tabChanged();
}

// Keeps the help and the pictures apart: with index 0 only the help tab is visible, with index 1
// or 2 only the two picture tabs are. The current tab is thus among the visible ones, and hiding
// the others does not move the selection.
void TNutrientGraphicsPage::tabChanged()
{
    if (!m_horse)
        return;
    const bool help = pcNutrientGraph->currentIndex() == 0;
    pcNutrientGraph->setTabVisible(0, help);
    pcNutrientGraph->setTabVisible(1, !help);
    pcNutrientGraph->setTabVisible(2, !help);
    if (help)
        fillNutrientList();
    else
        drawPictures();
}

void TNutrientGraphicsPage::fillNutrientList()
{
    // Emptying the list and setting the row would each call showNutrientInfo through the row
    // signal. With signals blocked it runs once, by the direct call at the end.
    const QSignalBlocker blocker(vlbNutrients);
    vlbNutrients->clear();
    for (const TGraphNutrient &nutrient : m_nutrients) {
        auto *item = new QListWidgetItem(NutrientListText(nutrient), vlbNutrients);
        item->setForeground(nutrient.Flag == fcGreen ? QColor(Qt::black) : NutrientPictures::Red);
    }
    const int first = FirstRedRow(m_nutrients);
    vlbNutrients->setCurrentRow(first);
    showNutrientInfo(first);
}

// The row indexes m_nutrients directly, which holds because fillNutrientList adds one item per
// nutrient in the same order. A row of -1, meaning no current item, is ignored.
void TNutrientGraphicsPage::showNutrientInfo(int row)
{
    if (!m_horse || row < 0 || row >= m_nutrients.size())
        return;
    const TGraphNutrient &nutrient = m_nutrients[row];
    // "-" selects the too-little text and "+" the too-much text; any other sign gets the optimal
    // text.
    const QString sign = NutrientGuideSign(nutrient.Flag, nutrient.HasRequirement);
    lblNutrientSufficiency->setVisible(nutrient.HasRequirement);
    if (sign == QLatin1String("-"))
        lblNutrientSufficiency->setText(TranslateKey("ReadMoreTxt") + ": " + nutrient.DisplayName + "-"
                                        + TranslateTextLowerFirst(QStringLiteral("TooLittleTxt")));
    else if (sign == QLatin1String("+"))
        lblNutrientSufficiency->setText(TranslateKey("ReadMoreTxt") + ": " + nutrient.DisplayName + "-"
                                        + TranslateTextLowerFirst(QStringLiteral("TooMuchTxt")));
    else
        lblNutrientSufficiency->setText(nutrient.DisplayName + ' '
                                        + TranslateTextLowerFirst(QStringLiteral("OptimalTxt")));
    wbNutrientInfo->setHtml(NutrientInfoHTML(*m_horse, nutrient));
    m_guide = FindNutrientGuide(nutrient.Nutrient, sign, TPreferences::ActiveCountry(), online(), URLAnswers200);
    btnOpenGuide->setVisible(!m_guide.isEmpty());
    btnOpenGuide->setText(TranslateKey("ReadMoreTxt") + ": " + nutrient.DisplayName);
    btnOpenGuide->setToolTip(m_guide);
    // Sign "0" asks for no guide, so its absence is not reported. With "-" and an empty m_guide,
    // the button is hidden and the missing-guide note appears instead.
    const bool wanted = sign != QLatin1String("0");
    lblGuideMissing->setVisible(wanted && m_guide.isEmpty());
    lblGuideMissing->setText(MissingGuideText(nutrient.DisplayName));
}

// Draws both pictures whichever of the two tabs is current, so either can be saved afterwards. The
// horse is not tested here; tabChanged does that before calling.
void TNutrientGraphicsPage::drawPictures()
{
    const QString title = m_horse->HorseName + ' ' + ShortDateText(Today());
    const QList<TNutrientColumn> columns = NutrientColumnsOf(m_nutrients);
    QStringList names;
    for (const TNutrientColumn &column : columns)
        names << column.Name;
    // Both pictures grow with the number of nutrients so that every row shows.
    const TNutrientColumnsLayout layout = NutrientColumnsLayout(names);
    // For example, with a first row at 50 and a step of 30, ten nutrients need 50 + 300 + 10 = 360
    // and the height stays 420; twenty need 660 and get it.
    const int columnsHeight =
        std::max(PictureSize.height(), layout.FirstRowY + layout.RowStep * int(names.size()) + 10);
    const QStringList legend = FeedLegendTextsOf(*m_horse);
    // The row step is 1.3 text heights, rounded: a text height of 15 gives 19.5, so 20. Thirty
    // rows starting at 60 then need 60 + 600 + 30 + 10 = 700.
    const int contributionHeight =
        std::max(PictureSize.height(),
                 ContributionFirstRowY(legend, PictureSize.width())
                     + qRound(1.3 * layout.TextHeight) * int(names.size()) + 2 * layout.TextHeight + 10);
    m_columns = QImage(PictureSize.width(), columnsHeight, QImage::Format_RGB32);
    DrawNutrientColumns(
        m_columns, TranslateKey("NutrientSupplyTxt") + ": " + title,
        {TranslateKey("BelowRequirementTxt"), TranslateKey("OptimalTxt"), TranslateKey("AboveOptimalTxt")}, columns);
    // The label has a fixed size, so it must follow the picture; left at 420 high it would cut off
    // a taller one.
    imgReportGraphNutrientColumns->setFixedSize(m_columns.size());
    imgReportGraphNutrientColumns->setPixmap(QPixmap::fromImage(m_columns));
    m_contribution = QImage(PictureSize.width(), contributionHeight, QImage::Format_RGB32);
    DrawNutrientContributions(m_contribution, TranslateKey("NutrientContributionTxt") + ": " + title, legend,
                              ContributionRowsOf(*m_horse, m_nutrients));
    imgReportGraphNutrientContributions->setFixedSize(m_contribution.size());
    imgReportGraphNutrientContributions->setPixmap(QPixmap::fromImage(m_contribution));
}

// Measured from the rows and not from m_columns, whose height has the 420 minimum and so can reach
// below the last row.
QSize TNutrientGraphicsPage::ColumnsCopySize() const
{
    QStringList names;
    for (const TNutrientColumn &column : NutrientColumnsOf(m_nutrients))
        names << column.Name;
    const TNutrientColumnsLayout layout = NutrientColumnsLayout(names);
    return NutrientColumnsCopySize(int(names.size()), layout.TextHeight, layout.NameWidth);
}

void TNutrientGraphicsPage::savePicture(bool columns)
{
    if (!m_horse)
        return;
    const QString folder = TPreferences::UserReportsFolder();
    // Folder and name are joined as they stand, so the folder must end with its own separator.
    const QString name =
        NutrientPictureFileName(columns ? QStringLiteral("NutrientSupply_") : QStringLiteral("NutrientContribution_"),
                                m_horse->HorseName, Today());
    const QString file =
        UserPrompter().chooseFileToSave(TranslateKey("SaveTxt"), folder + name, QStringLiteral("JPEG (*.jpg)"));
    if (file.isEmpty())
        return;
    // Encoded in memory first, so that the file is replaced only by a whole picture.
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    // A picture that has not been drawn is a null image; its save returns false, so the user gets
    // the message and the chosen file is not touched.
    if (!buffer.open(QIODevice::WriteOnly) || !(columns ? m_columns : m_contribution).save(&buffer, "JPEG", 90)) {
        ShowClassicMessage(TranslateKey("NoPictureToSaveTxt").arg(file));
        return;
    }
    ShowFailure(SaveBytesToFile(file, jpeg));
}
