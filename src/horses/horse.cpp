#include "horses/horse.h"

#include "foundation/message_dialogs.h"
#include "foundation/translate_text.h"
#include "foundation/truth_and_letters.h"
#include "foundation/xml_line_writer.h"
#include "horses/breeds.h"
#include "horses/horse_feed_list.h"
#include "horses/horse_owner_stable.h"
#include "horses/horse_windows.h"
#include "horses/meal_hours_reading.h"
#include "nutrition/feed_list.h"

#include <cmath>

namespace {
constexpr int WindowOffsetPerHorse = 20;
}

THorse::THorse(std::unique_ptr<THorseFeedPlan> feedPlan) : FFeedPlan(std::move(feedPlan))
{
    Q_ASSERT(FFeedPlan);
}

std::unique_ptr<THorse> THorse::Create()
{
    return Create(std::make_unique<TFeedList>());
}

std::unique_ptr<THorse> THorse::Create(std::unique_ptr<TFeedList> feedList)
{
    return std::make_unique<THorse>(std::make_unique<THorseFeedList>(std::move(feedList)));
}

std::unique_ptr<THorse> THorse::Create(const QString &aHorseName)
{
    auto horse = Create();
    horse->HorseName = aHorseName;
    return horse;
}

std::unique_ptr<THorse> THorse::CreateTest()
{
    auto horse = Create(TFeedList::CreateTest());
    horse->HorseName = QStringLiteral("TestHorse");
    horse->HorseOwner = QStringLiteral("TestOwner");
    horse->Breed = TBreed::CreateTest();
    horse->Data = TAnimalData::CreateTest();
    horse->BodyWeights = TWeights::CreateTest();
    horse->UserInfo = THorseUserInfo::CreateTest();
    return horse;
}

bool THorse::IsAdult() const
{
    return Data.AnimalCategory != TAnimalCategory::acYoung;
}

bool THorse::IsActiveHorse() const
{
    return Data.FreeToRoam;
}

bool THorse::IsOnPasture() const
{
    return Data.HoursOnPasture > 0 && Data.HoursOnPasture <= 24
        && (GetFirstPastureFeed() != nullptr || Data.UserDefPastureQualityFactor != 0);
}

bool THorse::IsModelHorse() const
{
    return OwnerStablePtr && OwnerStablePtr->IsModelHorseStable();
}

bool THorse::HasQuarantine() const
{
    return Today() < FTreatmentList.HorseOKToStartDate;
}

bool THorse::HasMealInformation() const
{
    return FFeedPlan->HasMealInformation();
}

int THorse::HullIndex() const
{
    const long long stored = std::llround(Data.BodyConditionFactor * 1000);
    if (stored == 1050)
        return 0;
    if (stored == 950)
        return 2;
    return 1;
}

const TFeed *THorse::GetFirstPastureFeed() const
{
    return FFeedPlan->GetFirstPastureFeed();
}

qint64 THorse::CheckSumNow() const
{
    return BodyWeights.CheckSum() + FFeedPlan->CheckSum() + Data.CheckSumNow() + FDiaryStream.size()
        + FHorseDescriptionStream.size() + FHorseOwnerInfoStream.size() + FHorseConditionStream.size()
        + HorseName.size() + HorseOwner.size() + AgentMessage.size();
}

bool THorse::TakeSharedFeedPrice(int feedID, double price)
{
    TFeedList *feeds = FeedList();
    if (!feeds || !feeds->HasFeed(feedID))
        return false;
    const bool withoutEdits = CheckSumNow() == ChecksumStart;
    feeds->SetPrice(feedID, price);
    if (withoutEdits)
        ChecksumStart = CheckSumNow();
    return true;
}

void THorse::CheckFeedListCompleteness()
{
    FFeedPlan->ClearFeedSelections();
    FFeedPlan->RemoveFeedsNotInFeedCollection();
}

void THorse::SyncToStableMealHours()
{
    if (OwnerStablePtr) {
        NumberOfMeals = OwnerStablePtr->NumberOfMeals();
        MealHours = OwnerStablePtr->MealHours();
    }
    FFeedPlan->ResetMeals(NumberOfMeals);
}

void THorse::InitializeNewHorse(const TBreeds *userBreeds, const TBreeds *breeds)
{
    // A horse made now is created, and last updated, today.
    FCreatedDate = Today();
    FLastUpdated = FCreatedDate;
    Breed.BloodType = TBloodType::btWarmBlood;
    Data.AnimalCategory = TAnimalCategory::acMaintenance;
    Data.Sex = TSex::seFemale;
    Data.YoungHorseWeightGainRate = TYoungHorseWeightGainRate::wgNormal;
    Data.YoungHorseWorkIntensity = TYoungHorseWorkIntensity::wiYoungZeroTraining;
    Data.UserDefPastureQualityFactor = 1;
    Data.BirthDate = Today() - 1825;
    Data.HorseImageSource = THorseImageSource::hiCaveHorse;
    Data.BodyConditionFactor = 1;
    Data.GestationLength = 340;
    const QString preselected = OwnerStablePtr ? OwnerStablePtr->PreselectedBreedName() : QString();
    const TBreed *breed = nullptr;
    if (!preselected.isEmpty()) {
        breed = userBreeds ? userBreeds->GetBreed(preselected) : nullptr;
        if (!breed && breeds)
            breed = breeds->GetBreed(preselected);
    }
    if (breed)
        Breed.SetBreedValues(*breed);
    LogBreedAdultWeightWhenEmpty();
}

void THorse::ShowfrmHorseInfo(HorseWindows &windows, const StableWindows *stableWindows)
{
    if (windows.IsHorseWindowOpen(*this)) {
        windows.BringHorseWindowToFront(*this);
        return;
    }
    std::optional<QPoint> topLeft;
    if (OwnerStablePtr && stableWindows) {
        if (const std::optional<QPoint> stable = stableWindows->NormalStableWindowPosition(*OwnerStablePtr)) {
            const int offset = WindowOffsetPerHorse * OwnerStablePtr->VisibleHorseWindowCount();
            topLeft = *stable + QPoint(offset, offset);
        }
    }
    if (OwnerStablePtr && NumberOfMeals != OwnerStablePtr->NumberOfMeals())
        SyncToStableMealHours();
    windows.OpenHorseWindow(*this, topLeft);
    ChecksumStart = CheckSumNow();
}

bool THorse::ShowfrmNewHorse(HorseWindows &windows)
{
    return windows.ShowNewHorseWizard(*this);
}

void THorse::ResetHorseObjectvalues(bool clearFeedList)
{
    if (!IsAdult()) {
        ShowClassicMessage(TranslateText(QStringLiteral("NotAvailableTxt")) + QStringLiteral(": (")
                           + TranslateText(QStringLiteral("YoungHorseTxt")) + QStringLiteral(")"));
        return;
    }
    if (clearFeedList)
        FFeedPlan->Clear();
    Data.AnimalCategory = TAnimalCategory::acMaintenance;
    Data.UserDefWorkFactor = 0;
}

QString THorse::TestReport() const
{
    QStringList lines{QStringLiteral("TESTREPORT ") + HorseName, QStringLiteral("HorseOwner = ") + HorseOwner,
                      QStringLiteral("FeedList = ") + QString::number(FFeedPlan->Count()), BodyWeights.TestReport(),
                      Breed.TestReport()};
    Data.TestReport(lines);
    return lines.join(QStringLiteral("\r\n"));
}

void THorse::TestReport(QStringList &lines) const
{
    lines << QStringLiteral("TESTREPORT ") + HorseName << QStringLiteral("HorseOwner = ") + HorseOwner
          << QStringLiteral("Utegang (IsActiveHorse) = ") + BoolToTrueFalse(IsActiveHorse());
    if (const TFeedList *feedList = FeedList())
        feedList->TestReport(lines);
    BodyWeights.TestReport(lines);
    lines << Breed.TestReport();
    Data.TestReport(lines);
}

void THorse::MealHoursAsXML(QStringList &lines, int indent) const
{
    XmlLineWriter writer(lines);
    MealHoursAsXML(writer, indent);
}

void THorse::MealHoursAsXML(XmlLineWriter &writer, int indent) const
{
    writer.StringListElement(indent, "MealHours", MealHours, "Item");
}

void THorse::LoadMealHoursFromXMLNode(const pugi::xml_node &node, QStringList *problems)
{
    MealHours = ReadMealHours(node, problems);
    NumberOfMeals = static_cast<int>(MealHours.size());
}
