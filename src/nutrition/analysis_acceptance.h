#pragma once

#include "foundation/feed_enumerations.h"
#include "foundation/operation_result.h"

#include <QString>

#include <memory>
#include <optional>

class TFeed;
class TFeedList;

// How the nutrients a laboratory did not analyse are filled: not at all, from a feed the user
// picks, or from a template feed the program picks by the kind of roughage.
enum class TTemplateFeedSelection { tsUseNoTemplate, tsUserSelectedTemplate, tsVandrelSelected };

// The kinds of roughage the user can name for the program's template choice, in the order they
// are offered.
enum class TRoughageKind { GrassBased, HayCloverBased, AlfAlfaBased, StrawSeedhayBased };

// What the user was shown of an analysed feed before choosing.
struct TAnalysisAcceptanceRequest
{
    QString AnalysisResults;
    // The analysed feed's name and type.
    QString EditFornavn;
    TFeedType EditForType = TFeedType::hay;
    // The list of the calling window, offered first when the user picks a template.
    TFeedList *SelectedFeedListPTR = nullptr;
};

// The user's choice; SelectedFeedID counts for tsUserSelectedTemplate, RoughageKind for
// tsVandrelSelected.
struct TAnalysisAcceptance
{
    TTemplateFeedSelection TemplateFeedSelection = TTemplateFeedSelection::tsUseNoTemplate;
    int SelectedFeedID = 0;
    QString SelectedFeed_Name;
    TRoughageKind RoughageKind = TRoughageKind::GrassBased;
};

// The acceptance dialogs as the model sees them. The shell installs the dialog-based one; tests use
// a scripted one.
class AnalysisAcceptor
{
public:
    virtual ~AnalysisAcceptor() = default;
    // Shows the analysis and lets the user choose; none when the user cancelled the import.
    virtual std::optional<TAnalysisAcceptance> AcceptAnalysis(const TAnalysisAcceptanceRequest &request) = 0;
};

// The template feed of the choice in the merged collection: none for no template; the picked feed;
// or the template of the roughage kind for the analysed feed's origin (grass-based roughage by the
// analysed feed's energy). None when the collection lacks it.
const TFeed *TemplateFeedOfChoice(const TAnalysisAcceptance &choice, const TFeed &analysed);

// Fills the nutrients the feed lacks from the template and notes the template in the user text;
// the feed keeps its analysis date.
void CompleteAnalysedFeed(TFeed &analysed, const TFeed &templateFeed);

// The feed-list window's import of a laboratory result file as a new own feed: reads the file
// (converting FKRA and BLGG files), lets the user accept it and choose how to fill what was not
// analysed, and fills it. The new feed is not yet the user's: the window shows it for editing and
// keeps it with AddAnalysedFeedToUserFeeds. None when the file was refused (the user was told) or
// the user cancelled.
std::unique_ptr<TFeed> ReadAnalysedFeed(const QString &fileName, TFeedList *list, AnalysisAcceptor &acceptor);

// The message shown while the user checks the new feed's values before saving.
QString AnalysedFeedReadyText(const QString &feedName);

// Makes the analysed feed (values per kg feed) one of the user's own feeds under a new ID, saves
// the user's feeds, rebuilds the merged collection and adds a line for it to the list (when given).
// A feed without a name gets a free one. When the save fails the user's feeds are as before and
// the failure is returned (and told). The new ID on success.
std::optional<int> AddAnalysedFeedToUserFeeds(const TFeed &analysed, TFeedList *list);
