/*
 * Puts the texts of the horse window into the current language: tabs, menu items, title and the
 * pages made so far. Pages are made only when first shown, so oversett passes over each control or
 * page that is still null, and the code that makes a page calls captionPages or
 * translateProperties itself where captions are needed later. Tabs and menu items are found by
 * object name through the two tables, not by position. The menu must have been built before
 * oversett runs, because its items are looked up with at(), which throws for a name that was never
 * entered.
 */
#include "windows/horse/horse_window.h"

#include "foundation/horse_enumeration_display.h"
#include "foundation/translate_text.h"
#include "horses/horse.h"
#include "windows/horse/category_pages.h"
#include "windows/horse/overview_page.h"
#include "windows/horse/properties_page.h"
#include "windows/horse/requirements_page.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTabWidget>
#include <initializer_list>

namespace {
// The page captions by page name.
constexpr std::pair<const char *, const char *> PageCaptions[] = {
    {"tsHorseOverview", "OverViewTxt"},
    {"tsHorseProperties", "HorseDataTxt"},
    {"tsBodyWeight", "BodyWeightTxt"},
    {"tsFeedsAndfeeding", "FeedsAndFeedingTxt"},
    {"tsDiary", "DiaryTxt"},
    {"tsTreatments", "TreatmentsTxt"},
    {"tsHorseReports", "ReportsTxt"},
    {"tsRequirements", "RequirementsTxt"},
    {"tsSelectFeeds", "SelectFeedsTxt"},
    {"tsAllocateFeed", "GiveFeedAmountsTxt"},
    {"tsRation", "RationTxt"},
    {"tsNutrientGraphics", "GraphicsTxt"},
    {"tsMealSheet", "MealsTxt"},
    {"tsDiethelp", "InformationTxt"},
    {"tsForplanSoyler", "NutrientSupplyTxt"},
    {"tsNutrientContribution", "FeedContributionTxt"},
    {"tsHorseImage", "HorseImageTxt"},
};

// The menu captions by item name.
constexpr std::pair<const char *, const char *> MenuCaptions[] = {
    {"miHorseProperties", "EditHorseInformationTxt"},
    {"miHorseFeedAmounts", "GiveFeedAmountsTxt"},
    {"miShowRation", "RationTxt"},
    {"miSaveRationToFile", "SaveDietAsTxt"},
    {"miResetHorse", "ResetHorseValuesTxt"},
    {"miResetFeedAmounts", "FeedAmountsTxt"},
    {"miResetFeedChoices", "FeedsSelectedTxt"},
    {"miEmailHorse", "SendInfoWithEmailTxt"},
};

// A tab whose caption is set again lays out its row of tabs and is drawn again: only a new caption
// is set.
void setTabCaption(QTabWidget &control, int index, const QString &caption)
{
    if (control.tabText(index) != caption)
        control.setTabText(index, caption);
}

void setPageCaption(QTabWidget *control, QWidget *page, const QString &caption)
{
    setTabCaption(*control, control->indexOf(page), caption);
}
} // namespace

void TfrmHorse::captionPages(QTabWidget *control)
{
    // A page whose name has no entry in PageCaptions, such as tsOptimize, keeps the text it has.
    // The order of the tabs does not matter here.
    for (int i = 0; i < control->count(); ++i)
        for (const auto &[name, key] : PageCaptions)
            if (control->widget(i)->objectName() == QLatin1String(name))
                setPageCaption(control, control->widget(i), TranslateKey(key));
}

// Needs both m_properties and pcCategory. makeProperties sets the two together before it calls
// this, so the check of m_properties in oversett covers both.
void TfrmHorse::translateProperties()
{
    const TAnimalCategory categories[] = {TAnimalCategory::acYoung,     TAnimalCategory::acMaintenance,
                                          TAnimalCategory::acTraining,  TAnimalCategory::acPregnant,
                                          TAnimalCategory::acLactating, TAnimalCategory::acBreedingMale};
    // The category tabs are matched by position, so this array must follow the order of the tabs
    // in pcCategory: the tab at index 3 gets the name of acPregnant. The count check ends the loop
    // early when there are fewer than six tabs.
    for (int i = 0; i < 6 && i < pcCategory->count(); ++i)
        setTabCaption(*pcCategory, i, AnimalCategoryDisplayName(categories[i]));
    m_properties->Oversett();
    m_properties->CategoryPages()->Oversett();
}

void TfrmHorse::oversett()
{
    // The pages not made yet take their captions when they are made.
    for (QTabWidget *control : {pcForm, pcFeeding, pcNutrientGraph})
        if (control)
            captionPages(control);
    if (m_properties)
        translateProperties();

    for (const auto &[name, key] : MenuCaptions)
        m_menuItems.at(QLatin1String(name))->setText(TranslateKey(key));
    // The ration's submenu is named for what it holds; every caption is in sentence case.
    m_menuItems.at(QStringLiteral("miRation"))->setText(TranslateKey("RationTxt"));
    // The second word is lowered because it no longer starts the caption: the texts "Show" and
    // "Ration" would give "Show ration".
    m_menuItems.at(QStringLiteral("miShowRation"))
        ->setText(TranslateKey("ShowTxt") + u' ' + TranslateTextLowerFirst(QStringLiteral("RationTxt")));
    m_menuItems.at(QStringLiteral("miEmailRation"))
        ->setText(TranslateKey("EmailTxt") + u' ' + TranslateTextLowerFirst(QStringLiteral("RationTxt")));
    m_menuItems.at(QStringLiteral("miSaveHorse"))
        ->setText(TranslateKey("SaveTxt") + u' ' + TranslateTextLowerFirst(QStringLiteral("HorseTxt")));
    // Both items that reset to default show the category the horse goes back to. With the texts
    // "Horse" and "Maintenance" the first reads "Horse ( --> Maintenance)".
    const QString maintenance = AnimalCategoryDisplayName(TAnimalCategory::acMaintenance);
    m_menuItems.at(QStringLiteral("miResetHorseToDefault"))
        ->setText(TranslateKey("HorseTxt") + QStringLiteral(" ( --> ") + maintenance + u')');
    m_menuItems.at(QStringLiteral("miResetHorseAndFeedsToDefault"))
        ->setText(TranslateTextUpperFirst(QStringLiteral("FeedTxt")) + QStringLiteral(" + ")
                  + TranslateTextLowerFirst(QStringLiteral("HorseTxt")) + QStringLiteral(" ( --> ") + maintenance
                  + u')');
    SetScreenCaption();
    // The list's type is spelled out because the two pointers are of different page classes, from
    // which a plain braced list could not deduce one type. The properties page is not in it, as
    // translateProperties has dealt with it above.
    for (THorseWindowPage *page : std::initializer_list<THorseWindowPage *>{m_overview, m_requirements})
        if (page)
            page->Oversett();

    // The open page is built again in the new language.
    if (!HO)
        return;
    // Only the feeding tab needs this step; with another main page in front, the calls above are
    // all that runs.
    if (ActiveMainPage() == THorseTab::tsFeedsAndfeeding)
        pcFeedingChange();
}
