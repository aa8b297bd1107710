// Opens the own-feeds list in a feed-list window inside the main window, on a temporary data root
// with a few feeds, so that the window can be looked at and used by hand (or by xdotool under Xvfb).
// The feed page opens on a new own feed at once.
#include "foundation/app_context.h"
#include "nutrition/brand.h"
#include "nutrition/feed_list.h"
#include "nutrition/nutrition_context.h"
#include "platform/dialog_prompter.h"
#include "shell/main_form.h"
#include "shell/shell_context.h"
#include "widgets/window_registry.h"
#include "windows/feed_list_window.h"
#include "windows/feed_list_window_registry.h"

#include <QApplication>
#include <QDebug>
#include <QTemporaryDir>

namespace {
// Gives every feed the same four nutrients, with analysed, templated and user-defined sources
// among them, so the feed page has values of each of these kinds to show.
std::shared_ptr<TFeed> makeFeed(int ID, const char *name, TFeedType type, int brandID, TFeedSource source, double dm)
{
    auto feed = std::make_shared<TFeed>();
    feed->VarnokID = ID;
    feed->FeedName = QString::fromUtf8(name);
    feed->FeedType = type;
    feed->BrandID = brandID;
    // Looks the name up by the brand ID just set, so the brands have to be in the table before a
    // feed is made.
    feed->SetBrandName(Nutrition().GBrands);
    feed->FeedSource = source;
    feed->Origin = 44;
    feed->DryMatter = dm;
    feed->AddNutrient(TNutrient(QStringLiteral("Energy"), TNutrientSource::nsAnalysed, 9.5));
    feed->AddNutrient(TNutrient(QStringLiteral("Protein"), TNutrientSource::nsTemplated, 110.0));
    feed->AddNutrient(TNutrient(QStringLiteral("Calcium"), TNutrientSource::nsAnalysed, 5.0));
    feed->AddNutrient(TNutrient(QStringLiteral("Phosphorus"), TNutrientSource::nsUserdefined, 3.0));
    return feed;
}
} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    // The data folders lie below this directory, which is deleted when main returns; whatever is
    // entered by hand is gone after the run.
    QTemporaryDir root;
    AppContext context;
    DialogPrompter dialogs;
    context.prompter = &dialogs;
    context.folders.DocumentsFolder = root.filePath(QStringLiteral("My Documents"));
    context.folders.CommonDocumentsFolder = root.filePath(QStringLiteral("Common Documents"));
    context.folders.InstalledResourcesFolder = QStringLiteral(VANDREL_RESOURCES_DIR);

    NutritionContext &nutrition = Nutrition();
    // Without the nutrient definitions there is nothing useful to show, so a failed load is
    // reported and ends the program with exit code 1.
    if (const OperationResult loaded =
            nutrition.NutrientOrganizer.LoadfromXMLFile(QStringLiteral(VANDREL_RESOURCES_DIR "/NutrientOrganizer.xml"));
        !loaded) {
        qCritical().noquote() << "The nutrients could not be read:" << loaded.message;
        return 1;
    }
    nutrition.UserRequirementSetup.SetSelectedRequirementsCountry(44);
    nutrition.UserRequirementSetup.LoadFromCountryEPSelection(nutrition.CountryEPSelections.Selection(44));
    // Both brands are added before the first makeFeed call, which needs them for the brand names.
    nutrition.GBrands.AddBrand(44, std::make_unique<TBrand>(44, QStringLiteral("GENERIC44")));
    nutrition.GBrands.AddBrand(TBrand::MyFeedsBrandID,
                               std::make_unique<TBrand>(TBrand::MyFeedsBrandID, QStringLiteral("MYFEED")));
    TFeedSystem &feeds = nutrition.FeedSystem;
    feeds.GGlobalFeedCollection = std::make_unique<TFeedCollection>();
    feeds.GGlobalFeedCollection->AddFeed(101,
                                         makeFeed(101, "Hay early cut", TFeedType::hay, 44, TFeedSource::guaranty, 85));
    feeds.GUserFeedCollection = std::make_unique<TFeedCollection>();
    // Gives the own feeds a file to be saved to.
    feeds.GUserFeedCollection->SetCollFileName(TFeedSystem::UserFeedFileName());
    feeds.GUserFeedCollection->AddFeed(-1,
                                       makeFeed(-1, "My haylage", TFeedType::haylage, 6, TFeedSource::ownersource, 50));
    feeds.GUserFeedCollection->AddFeed(
        -2, makeFeed(-2, "My mash", TFeedType::concentrate, 6, TFeedSource::ownersource, 88));
    feeds.GUserFeedCollection->AddFeed(
        -3, makeFeed(-3, "My minerals", TFeedType::vitminmix, 6, TFeedSource::ownersource, 95));
    // Comes after both collections are filled, since it merges what they hold at this moment.
    feeds.BuildMergedFeedCollection();

    TFeedList ownFeeds(QStringLiteral("My feeds"));
    ownFeeds.IsUserFeedList = true;
    ownFeeds.RepresentUserFeedsInFeedCollection(feeds.GUserFeedCollection.get());
    // Fills the list again from the collection whenever the own feeds change, so a feed added in
    // the window also appears in the list. It refers to locals of main, which live until the event
    // loop has ended.
    feeds.OnUserFeedsChanged = [&] { ownFeeds.RepresentUserFeedsInFeedCollection(feeds.GUserFeedCollection.get()); };

    TShellContext shell;
    Tmainform mainform(shell);
    mainform.resize(1280, 860);
    mainform.show();
    // Built on the main window's own area, so the feed-list window opens inside the main window.
    TWindowRegistry windows(*mainform.MdiArea());
    TFeedListWindowRegistry registry(windows);
    ownFeeds.ShowfrmFeedListInfo(registry);
    // Only with this argument does the feed page open on a new feed at once; without it the window
    // just shows the list.
    if (application.arguments().contains(QStringLiteral("--new-feed"))) {
        if (TfrmFeedListInfo *window = registry.FeedListWindow(ownFeeds))
            window->OpenFeed(TFeedList::GetInitializedNewEditFeed());
    }
    // Blocks until the application quits, which keeps the list, the registries and the temporary
    // folder alive while the window is in use.
    return application.exec();
}
