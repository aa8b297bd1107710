// A change of the energy unit on the energy and protein page in a user of many stables: the click
// marks every stable for the autosave tick and makes none of them on the spot; once the tick has
// run, its file holds every stable and every horse's energy is given in the new unit.
#include "horses/horse.h"
#include "horses/stable.h"
#include "nutrition/nutrition_context.h"
#include "shell/user_input_watch.h"
#include "start_of_work_fixture.h"
#include "support/widget_driver.h"
#include "user_data_store_fixture.h"
#include "windows/preferences_energy_protein.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>
#include <map>

namespace {

class UnitChangeTick : public UserDataStoreTest
{
protected:
    UnitChangeTick() : watch(store)
    {
        store.TickWritesWait = false;
        // A piece a step: the tick's own call leaves the rest to its steps however fast the
        // machine makes the pieces.
        store.TickStepTime = std::chrono::nanoseconds(0);
        addStables({6, 5, 2, 2});
        watch.SetNavigationTree(&tree);
        qApp->installEventFilter(&watch);
    }
    ~UnitChangeTick() override { qApp->removeEventFilter(&watch); }

    // Each horse's energy requirement in the unit of the moment, by the horse's number.
    std::map<quint64, double> energies() const
    {
        std::map<quint64, double> values;
        for (const TStable *stable : tree.Stables())
            for (const THorse *horse : stable->HorseCollection.HorsesInNameOrder())
                if (const std::optional<double> energy = horse->GetT3Requirement(QStringLiteral("Energy")))
                    values[horse->Serial.Value()] = *energy;
        return values;
    }

    TUserInputWatch watch;
};

TEST_F(UnitChangeTick, TheClickMarksTheStablesAndTheTickGivesEveryHorsesEnergyInTheNewUnit)
{
    NutritionContext &nutrition = Nutrition();
    ASSERT_TRUE(nutrition.RequirementSystem.LoadFromXMLFile(
        QStringLiteral(VANDREL_RESOURCES_DIR "/VandrelT3Requirements.xml")));
    TEnergyProteinPage page;
    page.show();
    page.Fill();
    ASSERT_EQ(nutrition.UserRequirementSetup.EnergyOutput().EUnit, TEnergyUnit::MCal);
    store.tiAutosaveTimer();
    store.WaitForTickWrite();
    ASSERT_FALSE(store.AllStablesMarkedChanged());
    const std::map<quint64, double> megacalories = energies();
    // The horses whose energy the requirement system gives (of every stable).
    ASSERT_GE(megacalories.size(), tree.Stables().size());

    auto *megajoules = page.findChild<QAbstractButton *>(QStringLiteral("rgEnergyUnit1"));
    ASSERT_NE(megajoules, nullptr);
    QTest::mouseClick(megajoules, Qt::LeftButton);
    EXPECT_EQ(nutrition.UserRequirementSetup.EnergyOutput().EUnit, TEnergyUnit::MJ);
    // Marked for the tick, none made on the spot.
    EXPECT_TRUE(store.AllStablesMarkedChanged());
    EXPECT_FALSE(store.TickRenewing());
    EXPECT_EQ(store.TickPartsLeft(), 0u);

    store.tiAutosaveTimer();
    EXPECT_TRUE(store.TickRenewing()) << "every stable made by the tick's own call";
    ASSERT_TRUE(WidgetDriver::WaitUntil([this] { return !store.TickRenewing(); }, 500));
    store.WaitForTickWrite();
    EXPECT_EQ(ReadAll(store.HistoryFile()), document());
    const std::map<quint64, double> after = energies();
    ASSERT_EQ(after.size(), megacalories.size());
    for (const auto &[horse, energy] : megacalories)
        EXPECT_NEAR(after.at(horse), energy * 4.185, 1e-9 * energy) << horse;
}

} // namespace
