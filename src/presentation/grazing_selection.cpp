/*
 * Tracks how far one horse has got towards grazing and sets its pasture line to the kilos it eats
 * there. Load comes first; before it the other methods change nothing. AskToGraze either starts
 * grazing at once or leaves a pasture to be chosen, and FeedsChanged then notices the chosen line
 * and starts it. Hours and quality are written to the horse first, and the kilos of the line
 * follow from them.
 */
#include "presentation/grazing_selection.h"

#include "foundation/horse_enumerations.h"
#include "horses/horse.h"
#include "nutrition/feed.h"
#include "nutrition/feed_list.h"
#include "presentation/feed_selection_rules.h"

std::optional<TPastureIntake> PastureIntakeOf(const THorse &horse)
{
    if (!horse.IsOnPasture() || !horse.FeedList())
        return std::nullopt;
    const TFeed *pasture = horse.FeedList()->GetFirstPastureFeed();
    if (!pasture)
        return std::nullopt;
    const double dryMatter = horse.PastureDMIntake();
    const std::optional<double> kilos = FreshKilosOfDryMatter(dryMatter, pasture->DryMatter);
    if (!kilos)
        return std::nullopt;
    // GetFirstPastureFeed gives the feed without its id, so the line is found by comparing feed
    // pointers.
    for (const auto &[id, line] : horse.FeedList()->Lines())
        if (TFeedList::GetFeed(id) == pasture)
            return TPastureIntake{id, pasture->FeedName, *kilos, dryMatter};
    return std::nullopt;
}

bool SetPastureLineToIntake(THorse &horse)
{
    const std::optional<TPastureIntake> intake = PastureIntakeOf(horse);
    if (!intake)
        return false;
    horse.FeedList()->GetInfo(intake->FeedID)->SetKilo(intake->FreshKilos);
    return true;
}

void TGrazingSelection::Load(THorse &horse)
{
    m_horse = &horse;
    m_step = horse.IsOnPasture() ? TGrazingStep::Grazing : TGrazingStep::NotGrazing;
}

TGrazingStart TGrazingSelection::AskToGraze(const TFeedList &treeList)
{
    if (!m_horse || treeList.Count() == 0 || !treeList.HasPastureFeed())
        return TGrazingStart::NoPastureToChoose;
    if (m_horse->FeedList()->GetFirstPastureFeed() != nullptr) {
        startGrazing();
        return TGrazingStart::Grazing;
    }
    return TGrazingStart::ChoosePasture;
}

void TGrazingSelection::ChoosePastures()
{
    if (m_horse)
        m_step = TGrazingStep::ChoosingPasture;
}

bool TGrazingSelection::FeedsChanged()
{
    if (!m_horse)
        return false;
    if (m_step == TGrazingStep::ChoosingPasture && m_horse->FeedList()->GetFirstPastureFeed() != nullptr) {
        startGrazing();
        return true;
    }
    // Quit runs here too, so the quality factor goes back to 1.0 along with the hours.
    if (m_step == TGrazingStep::Grazing && !m_horse->IsOnPasture()) {
        Quit();
        return true;
    }
    return false;
}

void TGrazingSelection::Quit()
{
    if (m_horse) {
        m_horse->Data.HoursOnPasture = 0;
        m_horse->Data.UserDefPastureQualityFactor = 1.0;
    }
    m_step = TGrazingStep::NotGrazing;
}

void TGrazingSelection::SetHours(int hours)
{
    if (!m_horse)
        return;
    m_horse->Data.HoursOnPasture = hours;
    // Without an intake, as when there is no pasture line, this changes nothing and the new hours
    // stand all the same.
    SetPastureLineToIntake(*m_horse);
}

void TGrazingSelection::SetQualityIndex(int index)
{
    if (!m_horse)
        return;
    m_horse->Data.UserDefPastureQualityFactor = FactorForPastureQuality(PastureQualityOfIndex(index));
    SetPastureLineToIntake(*m_horse);
}

void TGrazingSelection::startGrazing()
{
    // Hours already set are kept: 3 stays 3, only 0 becomes 6. They are written before the line,
    // whose kilos are worked out from the horse as it then stands.
    if (m_horse->Data.HoursOnPasture == 0)
        m_horse->Data.HoursOnPasture = DefaultPastureHours;
    SetPastureLineToIntake(*m_horse);
    m_step = TGrazingStep::Grazing;
}
