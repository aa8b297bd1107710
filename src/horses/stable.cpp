#include "horses/stable.h"

#include "foundation/file_names.h"
#include "foundation/message_dialogs.h"
#include "foundation/preferences.h"
#include "foundation/short_date_text.h"
#include "foundation/translate_text.h"
#include "foundation/truth_and_letters.h"
#include "horses/dup_names.h"
#include "horses/horse.h"
#include "horses/horse_xml.h"
#include "horses/sorted_text_list.h"
#include "nutrition/feed_collection.h"
#include "nutrition/feed_list.h"
#include "nutrition/feed_list_collection.h"
#include "nutrition/nutrition_context.h"

#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <exception>
#include <limits>
#include <map>

namespace {
constexpr const char *CouldNotCreateHorse = "CouldNotCreateNewHorseTxt";
constexpr const char *CouldNotCopyHorse = "CouldNotCreateHorseCopyTxt";
// The renamings the message after reading names; more are only counted.
constexpr int RenamedHorsesShown = 10;

// The stable's name, that horses were renamed for names borne already, the renamings shown and,
// when there are more, their count.
QString RenamedHorsesMessage(const QString &stableName, const QStringList &shown, int renamed)
{
    QString message = stableName + QStringLiteral(": ") + TranslateText(QStringLiteral("NewNameTxt"))
        + QStringLiteral(" (") + TranslateTextLowerFirst(QStringLiteral("HorseNameTxt")) + QStringLiteral(" ")
        + TranslateTextLowerFirst(QStringLiteral("ExistsTxt")) + QStringLiteral(")");
    if (renamed > shown.size())
        message += QStringLiteral(": ") + QString::number(renamed) + QLatin1Char(' ')
            + TranslateTextLowerFirst(QStringLiteral("HorsesTxt"));
    message += QStringLiteral("\r\n") + shown.join(QStringLiteral("\r\n"));
    if (renamed > shown.size())
        message += QStringLiteral("\r\n...");
    return message;
}
} // namespace

QString HorseRenamedMessage(const QString &oldName, const QString &newName)
{
    return oldName + QStringLiteral(": ") + TranslateText(QStringLiteral("NewNameTxt")) + QStringLiteral(" = ")
        + newName;
}

TStable::TStable() : FLastSelectedHorseDiet(std::make_unique<TFeedList>(QStringLiteral("LastHorseDietTag"))) {}

TStable::TStable(const QString &aStableName) : TStable()
{
    FStableName = aStableName;
    SetFeedListName();
}

TStable::~TStable() = default;

// Kinds and checksum.

TStableType TStable::StableType() const
{
    if (FStableType == TStableType::stNormalStable && FIsModelHorseStable)
        return TStableType::stModelStable;
    return FStableType;
}

void TStable::SetModelHorseStable(bool model)
{
    FIsModelHorseStable = model;
    FStableType = model ? TStableType::stModelStable : TStableType::stNormalStable;
    AnnounceChanged();
}

void TStable::AnnounceChanged()
{
    if (Services.Changes)
        Services.Changes->AnnounceStableChanged(*this);
}

int TStable::StableIcon20pix() const
{
    switch (FStableType) {
    case TStableType::stModelStable:
        return 25;
    case TStableType::stWebStable:
        return 95;
    default:
        return 24;
    }
}

int TStable::StableHorseIcon20Pix(const THorse &horse) const
{
    if (FStableType == TStableType::stModelStable)
        return 28;
    if (FStableType == TStableType::stWebStable)
        return 94;
    return horse.IsOnPasture() ? 27 : 26;
}

int TStable::CheckSumNow() const
{
    return int(CharCodeSum(FStableName) + CharCodeSum(FStableOwner));
}

void TStable::SetMealHours(const QStringList &mealHours)
{
    FMealHours = mealHours;
    FNumberOfMeals = int(FMealHours.size());
}

void TStable::InitializeMealhours()
{
    SetMealHours(FMealHours
                 + QStringList{QStringLiteral("28800"), QStringLiteral("43200"), QStringLiteral("57600"),
                               QStringLiteral("72000")});
}

// Horses.

THorse *TStable::AdoptHorse(std::unique_ptr<THorse> horse)
{
    horse->OwnerStablePtr = this;
    THorse *adopted = horse.get();
    return HorseCollection.AddHorse(std::move(horse)) < 0 ? nullptr : adopted;
}

THorse *TStable::AddHorse(std::unique_ptr<THorse> horse)
{
    return horse ? AdoptHorse(std::move(horse)) : nullptr;
}

QStringList TStable::ActiveHorseList() const
{
    QStringList names;
    HorseCollection.GetHorseList(names);
    return names;
}

QStringList TStable::ArchivedHorseList() const
{
    QStringList names;
    HorseCollection.GetArchivedHorseList(names);
    return names;
}

std::vector<THorse *> TStable::ActiveHorses() const
{
    std::vector<THorse *> horses;
    for (THorse *horse : HorseCollection.HorsesInAddedOrder())
        if (!horse->IsArchived())
            horses.push_back(horse);
    const TextSortOrder byName;
    std::stable_sort(horses.begin(), horses.end(),
                     [&](const THorse *a, const THorse *b) { return byName(a->HorseName, b->HorseName); });
    return horses;
}

void TStable::GetActiveHorsesByCategory(TAnimalCategory category, QStringList &sl) const
{
    for (const THorse *horse : ActiveHorses())
        if (horse->Data.AnimalCategory == category)
            sl << horse->HorseName;
}

void TStable::GetFoalingList(QStringList &sl) const
{
    QStringList pregnant;
    GetActiveHorsesByCategory(TAnimalCategory::acPregnant, pregnant);
    // By mating date; a mare whose mating date is not set comes after every dated one.
    const auto matingOf = [this](const QString &name) {
        const TDateTime mating = GetHorse(name)->Data.MatingDate;
        return mating == NoDate ? std::numeric_limits<TDateTime>::infinity() : mating;
    };
    QStringList ordered;
    for (const QString &name : pregnant) {
        const TDateTime mating = matingOf(name);
        const auto at = std::find_if(ordered.begin(), ordered.end(),
                                     [&](const QString &other) { return matingOf(other) >= mating; });
        ordered.insert(at, name);
    }
    sl << ordered;
}

int TStable::QuarantinedHorseCount() const
{
    const auto horses = ActiveHorses();
    return int(std::count_if(horses.begin(), horses.end(), [](const THorse *h) { return h->HasQuarantine(); }));
}

int TStable::VisibleHorseScreenCount() const
{
    if (!Services.Horses)
        return 0;
    const auto horses = ActiveHorses();
    return int(std::count_if(horses.begin(), horses.end(),
                             [&](const THorse *h) { return Services.Horses->IsHorseWindowOpen(*h); }));
}

void TStable::GetPlannedHorseTreatmentsInfo(QStringList &sl) const
{
    struct Planned
    {
        TDateTime date;
        QString line;
    };
    std::vector<Planned> planned;
    for (THorse *horse : ActiveHorses()) {
        if (const TTreatment *treatment = horse->TreatmentList().FirstPendingTreatment())
            planned.push_back({treatment->PlannedDay(),
                               horse->HorseName + QStringLiteral(": ") + treatment->TreatmentName + QStringLiteral(", ")
                                   + ShortDateText(treatment->PlannedDate)});
    }
    std::stable_sort(planned.begin(), planned.end(),
                     [](const Planned &a, const Planned &b) { return DateOf(a.date) < DateOf(b.date); });
    for (const Planned &p : planned)
        sl << p.line;
}

QStringList TStable::HorseNames() const
{
    QStringList names;
    for (const auto &[id, horse] : HorseCollection.Horses())
        names << horse->HorseName;
    return names;
}

bool TStable::HasHorseNameIgnoringCase(const QString &horseName) const
{
    for (const auto &[id, horse] : HorseCollection.Horses())
        if (horse->HorseName.compare(horseName, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

void TStable::GiveHorsesDistinctNames()
{
    // Each horse with its name folded once.
    std::vector<std::pair<THorse *, QString>> horses;
    for (THorse *horse : HorseCollection.HorsesInAddedOrder())
        horses.emplace_back(horse, horse->HorseName.toCaseFolded());
    QSet<QString> borne;
    for (const auto &entry : horses)
        borne.insert(entry.second);
    QSet<QString> kept;
    // Where the search for a free form of each name (letter case ignored) goes on.
    QHash<QString, int> nextDupIndex;
    QStringList shown;
    int renamed = 0;
    // The active horses keep their names before the archived ones.
    std::stable_partition(horses.begin(), horses.end(), [](const auto &entry) { return !entry.first->IsArchived(); });
    for (const auto &[horse, folded] : horses) {
        if (!kept.contains(folded)) {
            kept.insert(folded);
            continue;
        }
        const QString name = FirstFreeDupName(
            horse->HorseName, [&](const QString &candidate) { return borne.contains(candidate.toCaseFolded()); },
            nextDupIndex[folded]);
        if (++renamed <= RenamedHorsesShown)
            shown << QLatin1Char('"') + horse->HorseName + QStringLiteral("\" -> \"") + name + QLatin1Char('"');
        horse->HorseName = name;
        borne.insert(name.toCaseFolded());
        kept.insert(name.toCaseFolded());
    }
    if (renamed > 0)
        ShowClassicMessage(RenamedHorsesMessage(FStableName, shown, renamed));
}

QString TStable::GetFirstFreeHorseName(const QString &horseName, Qt::CaseSensitivity taken) const
{
    QString stripped = horseName;
    while (!stripped.isEmpty() && stripped.back().isDigit())
        stripped.chop(1);
    for (int i = 1;; ++i) {
        const QString candidate = stripped + QString::number(i);
        if (taken == Qt::CaseSensitive ? !HasHorse(candidate) : !HasHorseNameIgnoringCase(candidate))
            return candidate;
    }
}

void TStable::ShowAddedHorse(THorse &horse, bool placeInNameOrder)
{
    if (Services.Tree && Services.Tree->HasStableNode(*this)) {
        Services.Tree->AddHorseNode(*this, horse, FIsModelHorseStable ? 28 : 26);
        if (placeInNameOrder)
            Services.Tree->PlaceHorseNode(*this, horse);
    }
}

OperationResult TStable::CreateNewHorse()
{
    if (!Services.Horses)
        return OperationResult::failure(TranslateKey(CouldNotCreateHorse));
    try {
        // The horse the wizard fills knows its stable (meal hours, breed choice, name check) but
        // is none of its horses before the user finishes it.
        std::unique_ptr<THorse> made =
            THorse::Create(GetFirstFreeHorseName(TranslateText(QStringLiteral("MyHorseTxt"))));
        made->OwnerStablePtr = this;
        made->CreatedNowByUser = true;
        const StableUserData *userData = Services.UserData;
        made->InitializeNewHorse(userData ? userData->UserBreeds() : nullptr, userData ? userData->Breeds() : nullptr);
        made->SyncToStableMealHours();
        if (!made->ShowfrmNewHorse(*Services.Horses))
            return OperationResult::success();
        THorse *horse = AdoptHorse(std::move(made));
        if (!horse)
            return OperationResult::failure(TranslateKey(CouldNotCreateHorse));
        if (FQuickFeedList && horse->FeedList()) {
            FQuickFeedList->SelectAllFeeds();
            horse->FeedList()->TransferSelectedFeedInfos(*FQuickFeedList);
            FQuickFeedList->ClearFeedSelections();
            horse->FeedList()->ClearFeedSelections();
        }
        const QString breedImage = TPreferences::BreedImagesFolder() + horse->Breed.ImageFileName();
        if (!horse->Breed.ImageFileName().isEmpty() && QFileInfo(breedImage).isFile()) {
            horse->Data.ImageFileName = breedImage;
            horse->Data.HorseImageSource = THorseImageSource::hiBreedHorse;
        }
        ShowAddedHorse(*horse, true);
        AnnounceChanged();
        horse->ShowfrmHorseInfo(*Services.Horses, Services.Windows);
        return OperationResult::success();
    } catch (const std::exception &) {
        return OperationResult::failure(TranslateKey(CouldNotCreateHorse));
    }
}

THorse *TStable::OpprettKopiHest(const THorse &orgHest, OperationResult *result)
{
    try {
        auto copy = THorse::Create();
        TransferValuesToClonedHorse(orgHest, *copy);
        QString name = copy->HorseName;
        if (!name.contains(QStringLiteral("_Copy")))
            name += QStringLiteral("_Copy");
        copy->HorseName = GetFirstFreeHorseName(name);
        THorse *horse = AdoptHorse(std::move(copy));
        if (!horse) {
            if (result)
                *result = OperationResult::failure(TranslateKey(CouldNotCopyHorse));
            return nullptr;
        }
        ShowAddedHorse(*horse, false);
        AnnounceChanged();
        if (Services.Horses)
            horse->ShowfrmHorseInfo(*Services.Horses, Services.Windows);
        if (result)
            *result = OperationResult::success();
        return horse;
    } catch (const std::exception &) {
        if (result)
            *result = OperationResult::failure(TranslateKey(CouldNotCopyHorse));
        return nullptr;
    }
}

OperationResult TStable::ImportHorse(const QString &fileName, THorse **imported)
{
    auto horse = THorse::Create();
    const OperationResult loaded = ::LoadFromFile(*horse, fileName);
    if (!loaded)
        return loaded;
    if (HasHorse(horse->HorseName)) {
        const QString oldName = horse->HorseName;
        horse->HorseName = GetFirstFreeHorseName(oldName);
        if (horse->FeedList())
            horse->FeedList()->FeedListName =
                TranslateText(QStringLiteral("FeedListTxt")) + QStringLiteral(" ") + horse->HorseName;
        ShowClassicMessage(HorseRenamedMessage(oldName, horse->HorseName));
    }
    THorse *added = AdoptHorse(std::move(horse));
    if (!added)
        return OperationResult::failure(TranslateKey(CouldNotCreateHorse));
    // The file of an archived horse brings it into the archive, which the tree does not show.
    if (!added->IsArchived() && Services.Tree && Services.Tree->HasStableNode(*this))
        Services.Tree->AddHorseNode(*this, *added, StableHorseIcon20Pix(*added));
    if (!StableFeedList)
        SetFeedListName();
    // The stable's list takes the feeds that are there; a line of a missing feed stays the horse's.
    if (const TFeedList *feeds = added->FeedList())
        for (const auto &line : feeds->Lines())
            if (TFeedList::GetFeed(line.first))
                StableFeedList->Add(line.first, TFeedInfo());
    AnnounceChanged();
    if (imported)
        *imported = added;
    return OperationResult::success();
}

bool TStable::DeleteHorse(const QString &horseName)
{
    THorse *horse = GetHorse(horseName);
    if (!horse)
        return false;
    RemoveHorse(*horse);
    return true;
}

void TStable::RemoveHorse(THorse &horse)
{
    if (Services.Horses)
        Services.Horses->CloseHorseWindowQuietly(horse);
    if (Services.Tree)
        Services.Tree->RemoveHorseNode(horse);
    DeleteHorseReportFiles(horse.HorseName);
    HorseCollection.RemoveHorse(HorseCollection.GetHorseID(&horse));
    // An open stable window lists the horse no more.
    AnnounceChanged();
}

// Feed lists.

QString TStable::GetStableFeedListName() const
{
    return TranslateText(QStringLiteral("FeedListTxt")) + QStringLiteral("_") + FStableName;
}

void TStable::SetFeedListName()
{
    if (!StableFeedList)
        StableFeedList = std::make_unique<TFeedList>();
    StableFeedList->FeedListName = GetStableFeedListName();
}

void TStable::InitializeFeedListWithGuarantyFeeds()
{
    SetFeedListName();
    StableFeedList->IsStableFeedList = true;
    StableFeedList->OwnerStable = this;
    if (const TFeedCollection *global = Nutrition().FeedSystem.GGlobalFeedCollection.get())
        for (const auto &entry : global->Feeds())
            StableFeedList->Add(entry.first, TFeedInfo());
}

const TFeedList &TStable::StableFeedRequirements()
{
    if (!FCumulatedStableFeedList)
        FCumulatedStableFeedList = std::make_unique<TFeedList>();
    TFeedList &sum = *FCumulatedStableFeedList;
    sum.Clear();
    // What the horses pay for each feed at the prices of their own lists.
    std::map<int, double> horsesCost;
    for (const THorse *horse : ActiveHorses()) {
        const TFeedList *feeds = horse->FeedList();
        if (!feeds)
            continue;
        for (const auto &[id, line] : feeds->Lines()) {
            sum.Add(id, TFeedInfo());
            sum.GetInfo(id)->AddKilo(line.Kilo());
            horsesCost[id] += line.FeedCostForAllocation();
        }
    }
    // The stable feed list's price counts where it gives one. A feed it leaves unpriced (or does
    // not hold) costs what the horses pay for it, so that the stable's cost never counts a feed
    // the horses pay for as free.
    for (const auto &[id, line] : sum.Lines()) {
        const double stablePrice = StableFeedList && StableFeedList->HasFeed(id) ? StableFeedList->GetPrice(id) : 0.0;
        if (stablePrice > 0.0)
            sum.SetPrice(id, stablePrice);
        else if (line.Kilo() > 0.0)
            sum.SetPrice(id, horsesCost[id] / line.Kilo());
    }
    return sum;
}

double TStable::StableFeedCostPerDay()
{
    return StableFeedRequirements().RationPrice();
}

void TStable::ShareFeedPriceWithActiveHorses(int feedID, double price)
{
    for (THorse *horse : ActiveHorses())
        if (horse->TakeSharedFeedPrice(feedID, price) && Services.Changes)
            Services.Changes->AnnounceHorseFeedPriceShared(*horse, feedID, price);
}

OperationResult TStable::BroadcastFeedprice(int feedID, double newPrice)
{
    ShareFeedPriceWithActiveHorses(feedID, newPrice);
    return SaveAsLocalFile();
}

bool TStable::IsFeedInUseByHorses(int feedID) const
{
    const auto horses = ActiveHorses();
    return std::any_of(horses.begin(), horses.end(),
                       [&](const THorse *h) { return h->FeedList() && h->FeedList()->HasFeed(feedID); });
}

void TStable::SetActiveQuickFeedList(const QString &feedListName)
{
    TFeedListCollection *collection = Services.UserData ? Services.UserData->UserFeedListCollection() : nullptr;
    const TFeedListCollection::FeedListPtr found = collection ? collection->GetFeedList(feedListName) : nullptr;
    if (!found)
        return;
    auto copy = std::make_shared<TFeedList>(found->FeedListName);
    found->SelectAllFeeds();
    copy->TransferSelectedFeedInfos(*found);
    found->ClearFeedSelections();
    copy->IsQuickFeedList = true;
    FQuickFeedList = std::move(copy);
    QuickFeedListName = found->FeedListName;
}

void TStable::SetLastSelectedDiet(const TFeedList &value)
{
    FLastSelectedHorseDiet->Clear();
    for (const auto &[id, line] : value.Lines()) {
        TFeedInfo copy = line;
        copy.SetKilo(0);
        FLastSelectedHorseDiet->Add(id, copy);
    }
}

// Window and names.

void TStable::ShowfrmStableInfo()
{
    if (!Services.Windows)
        return;
    StartChecksum = CheckSumNow();
    Services.Windows->OpenStableWindow(*this);
}

QString TStable::NameComponent(const QString &name)
{
    return DistinctFileNamePart(name, 100);
}

QString TStable::EarlierNameComponent(const QString &name)
{
    return LegalFileNamePart(name, 100);
}

QString TStable::StallDirNavn() const
{
    return TPreferences::ActiveSaveFolder() + StableNameComponent() + QStringLiteral("/");
}
