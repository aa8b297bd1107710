#pragma once

#include <QString>
#include <optional>

class TFeedList;
class THorse;

// What a grazing horse takes in from its pasture line: the line's feed, the fresh kilos and the dry
// matter per day.
struct TPastureIntake
{
    int FeedID = 0;
    QString FeedName;
    double FreshKilos = 0.0;
    double DryMatterKilos = 0.0;
};
// None for a horse that does not graze, has no pasture line, or whose pasture has no dry matter.
std::optional<TPastureIntake> PastureIntakeOf(const THorse &horse);
// Sets the pasture line to the fresh kilos the horse takes in; false, with nothing changed, when
// PastureIntakeOf has none.
bool SetPastureLineToIntake(THorse &horse);

// The steps of grazing on the feed-selection page.
enum class TGrazingStep {
    NotGrazing,
    ChoosingPasture, // grazing was asked for without a pasture line: the trees offer pastures alone
    Grazing,
};

// What asking for grazing leads to.
enum class TGrazingStart {
    NoPastureToChoose, // the list the feeds come from has no pasture: nothing changes
    Grazing,           // the horse's list holds a pasture: the horse grazes
    ChoosePasture,     // the user is to choose a pasture (ChoosePastures) or give up (Quit)
};

// The grazing of the horse whose feeds the selection page chooses. Grazing starts at 6 hours when
// the horse had none, and every start and every change of the hours or the amount of grass sets the
// pasture line to what the horse takes in; nothing else here writes the horse.
class TGrazingSelection
{
public:
    static constexpr int DefaultPastureHours = 6;

    // Starts on the horse as it is: grazing when it is on pasture, else not grazing.
    void Load(THorse &horse);
    TGrazingStep Step() const { return m_step; }
    bool PasturesOnly() const { return m_step == TGrazingStep::ChoosingPasture; }

    // The user asks for grazing, choosing from the tree list.
    TGrazingStart AskToGraze(const TFeedList &treeList);
    // The user goes on to choose a pasture.
    void ChoosePastures();
    // After the horse's feed list changed: a pasture chosen while pastures were offered starts
    // grazing; a grazing horse no longer on pasture stops. True when the step changed.
    bool FeedsChanged();
    // Grazing ends: no hours and plenty of grass.
    void Quit();
    void SetHours(int hours);
    void SetQualityIndex(int index);

private:
    void startGrazing();

    THorse *m_horse = nullptr;
    TGrazingStep m_step = TGrazingStep::NotGrazing;
};
