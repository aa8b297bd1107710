#pragma once

#include "foundation/preferences.h"
#include "horses/horse.h"
#include "nutrition/feed_list.h"
#include "nutrition/feed_list_collection.h"
#include "nutrition/feed_list_lookups.h"
#include "presentation/horse_stable_services.h"
#include "support/temp_known_folders.h"
#include "support/widget_driver.h"
#include "widgets/window_registry.h"
#include "windows/horse/horse_window.h"
#include "windows/horse/horse_window_registry.h"

#include "horse_fakes.h"
#include "horse_feeds.h"
#include "requirement_data.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <map>

using WidgetDriver::Click;
using WidgetDriver::Find;
using WidgetDriver::WaitUntil;

// Triggers the menu item of that name; it must be enabled.
inline void TriggerMenuItem(const QWidget &root, const char *name)
{
    if (QAction *item = Find<QAction>(root, name)) {
        EXPECT_TRUE(item->isEnabled()) << "triggered a disabled menu item " << name;
        item->trigger();
    }
}

// The stable, tree and stable window as the horse window sees them: keys by horse, a stable feed
// list, and a record of every call. Deleting a horse frees it through onDelete.
class FakeHorseStable : public HorseStableServices
{
public:
    std::map<const THorse *, int> ids;
    TFeedList stableList{QStringLiteral("Stable list")};
    bool hasStableList = true;
    std::unique_ptr<TFeedList> lastDiet;
    QStringList calls;
    std::function<void(THorse &)> onDelete;
    TFeedListCollection *quickLists = nullptr;
    FeedListLookups *treeLists = nullptr;

    int HorseID(const THorse &horse) const override
    {
        const auto found = ids.find(&horse);
        return found == ids.end() ? 0 : found->second;
    }
    TFeedList *StableFeedList(const THorse &) override { return hasStableList ? &stableList : nullptr; }
    void SetLastSelectedDiet(const THorse &horse, const TFeedList &list) override
    {
        lastDiet = TFeedList::CreateCopyFeedList(list);
        lastDiet->ClearKilos();
        calls << QStringLiteral("diet ") + horse.HorseName;
    }
    void DeleteHorse(THorse &horse) override
    {
        calls << QStringLiteral("delete ") + horse.HorseName;
        if (onDelete)
            onDelete(horse);
    }
    void ShowStableWindow(const THorse &horse) override { calls << QStringLiteral("stable window ") + horse.HorseName; }
    void SelectHorseNode(const THorse &horse) override { calls << QStringLiteral("select ") + horse.HorseName; }
    void ShowRenamedHorse(THorse &horse) override { calls << QStringLiteral("renamed ") + horse.HorseName; }
    void ShowStableListNewFeed(const THorse &horse) override { calls << QStringLiteral("new feed ") + horse.HorseName; }
    TFeedListCollection *QuickFeedLists(const THorse &) override { return quickLists; }
    FeedListLookups *TreeFeedLists() override { return treeLists; }
    const TFeedList *LastSelectedDiet(const THorse &) override { return lastDiet.get(); }
};

// Horse windows opened in an area of child windows on horses of a stable "Hilltop", under the
// requirement data and feeds that ship with the program, on a fixed day and a temporary data root.
class HorseWindowTest : public RequirementDataTest
{
protected:
    static constexpr int Pasture = 990107;
    static constexpr int Hay = 990201;
    static constexpr int Oats = 990207;
    static constexpr int Mineral = 990215;

    HorseWindowTest() : RequirementDataTest(QStringLiteral(VANDREL_RESOURCES_DIR)) {}

    void SetUp() override
    {
        UseTempKnownFolders(test.context.folders, root);
        test.context.folders.InstalledResourcesFolder = QStringLiteral(VANDREL_RESOURCES_DIR); // the icons
        RequirementDataTest::SetUp();
        InstallShippedFeeds(root);
        Nutrition().UserSettings.UserNutrients().InitializeDefault(Nutrition().NutrientOrganizer);
        ownerStable.name = QStringLiteral("Hilltop");
        area.resize(1200, 850);
        area.show();
    }

    void TearDown() override
    {
        area.closeAllSubWindows();
        // A window a test leaves open on purpose stays; the others are deleted.
        WaitUntil([this] { return area.subWindowList().isEmpty(); });
    }

    // A 500 kg warmblood mare of the category in the stable, with the key given; a young horse is
    // 300 days old, a breeding male a stallion.
    THorse &addHorse(const QString &name, TAnimalCategory category = TAnimalCategory::acMaintenance, int key = 0)
    {
        auto horse = THorse::Create(std::make_unique<TFeedList>(name));
        makeWarmbloodMare(*horse, 500);
        horse->HorseName = name;
        horse->Data.AnimalCategory = category;
        horse->Data.MatingDate = daysAgo(100);
        horse->Data.PartusDate = daysAgo(40);
        if (category == TAnimalCategory::acYoung) {
            horse->BodyWeights.Clear();
            horse->Data.BirthDate = daysAgo(300);
            horse->Data.ExpectedAdultWeight = 550;
            horse->InitializeYoungHorseBodyWeights();
        }
        if (category == TAnimalCategory::acBreedingMale)
            horse->Data.Sex = TSex::seMale;
        horse->OwnerStablePtr = &ownerStable;
        ownerStable.horseNames << name;
        stable.ids[horse.get()] = key ? key : int(horses.size()) + 1;
        horses.push_back(std::move(horse));
        return *horses.back();
    }

    static void feed(THorse &horse, int ID, double kilo, double price = 2)
    {
        ASSERT_TRUE(horse.FeedList()->Add(ID, TFeedInfo(price, kilo)));
        ASSERT_NE(TFeedList::GetFeed(ID), nullptr) << ID;
    }

    TfrmHorse &open(THorse &horse)
    {
        horse.ShowfrmHorseInfo(registry);
        TfrmHorse *window = registry.HorseWindow(horse);
        EXPECT_NE(window, nullptr);
        EXPECT_TRUE(WaitUntil([&] { return area.activeSubWindow() == registry.HorseSubWindow(horse); }));
        return *window;
    }

    // Closes the horse's window as the user does with its close box; true when it closed.
    bool closeWindow(THorse &horse)
    {
        QMdiSubWindow *subWindow = registry.HorseSubWindow(horse);
        if (!subWindow)
            return true;
        // The horse may be gone once its window closed: the registry is asked by its key.
        const TWindowKey key = WindowKeyOf(TWindowKind::Horse, horse);
        subWindow->close();
        return WaitUntil([&] { return !windows.IsOpen(key); });
    }

    static bool exists(const QString &file) { return QFileInfo::exists(file); }

    FakeOwnerStable ownerStable;
    FakeHorseStable stable;
    std::vector<std::unique_ptr<THorse>> horses;
    QMdiArea area;
    TWindowRegistry windows{area};
    THorseWindowRegistry registry{windows, &stable};
};
