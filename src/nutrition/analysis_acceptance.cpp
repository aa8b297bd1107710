/*
 * Takes a laboratory's feed analysis from its file to a stored user feed, in two separate stages.
 * ReadAnalysedFeed loads the file, puts the values before an acceptor and fills in the feed from
 * the template feed that the answer leads to. AddAnalysedFeedToUserFeeds later stores a copy under
 * a new ID and takes it out again if saving fails. The caller holds the feed between the stages,
 * so it can still be changed before it is stored.
 */
#include "nutrition/analysis_acceptance.h"

#include "foundation/line_end.h"
#include "foundation/number_text.h"
#include "foundation/translate_text.h"
#include "foundation/truth_and_letters.h"
#include "nutrition/feed.h"
#include "nutrition/feed_collection.h"
#include "nutrition/feed_list.h"
#include "nutrition/nutrition_context.h"

namespace {

// The analysed values, one line each: dry matter first, then every nutrient with its unit.
QString NutrientsInfoAsText(const TFeed &feed)
{
    QStringList lines{TranslateKey("DryMatterTxt") + QStringLiteral(": ") + FloatToFixedText(feed.DryMatter, 15, 1)
                      + QStringLiteral(" %")};
    for (const TNutrient &nutrient : feed.Nutrients())
        lines << TranslateText(nutrient.Name) + QStringLiteral(": ") + feed.GetNutrientValueText(nutrient.Name)
                + QLatin1Char(' ') + feed.GetNutrientUnitText(nutrient.Name);
    return lines.join(CR);
}

// Only the grass-based kind depends on the analysed feed itself; the others map to one fixed
// template. A value outside the enumeration falls through to TemplateFeed_NotTemplate, which
// TemplateFeedOfChoice turns into no template.
TFeedTemplate TemplateOfRoughageKind(TRoughageKind kind, const TFeed &analysed)
{
    switch (kind) {
    case TRoughageKind::GrassBased:
        return analysed.FindTemplateTypeForNewFeed();
    case TRoughageKind::HayCloverBased:
        return TFeedTemplate::TemplateFeed_HayCloverMediumCut;
    case TRoughageKind::AlfAlfaBased:
        return TFeedTemplate::TemplateFeed_AlfAlfa;
    case TRoughageKind::StrawSeedhayBased:
        return TFeedTemplate::TemplateFeed_Straw;
    }
    return TFeedTemplate::TemplateFeed_NotTemplate;
}
} // namespace

// Null means that the feed is left with its analysed values alone, whether by choice, because no
// merged collection exists or because no template kind fits. The feed returned comes from the
// merged collection, so the caller must not delete it.
const TFeed *TemplateFeedOfChoice(const TAnalysisAcceptance &choice, const TFeed &analysed)
{
    const TFeedCollection *merged = TFeedList::MergedFeedCollection();
    if (!merged)
        return nullptr;
    switch (choice.TemplateFeedSelection) {
    case TTemplateFeedSelection::tsUseNoTemplate:
        return nullptr;
    case TTemplateFeedSelection::tsUserSelectedTemplate:
        return merged->GetFeed(choice.SelectedFeedID);
    case TTemplateFeedSelection::tsVandrelSelected: {
        const TFeedTemplate kind = TemplateOfRoughageKind(choice.RoughageKind, analysed);
        // The lookup uses the origin of the analysed feed as well as the kind, so the same kind
        // can lead to different templates.
        return kind == TFeedTemplate::TemplateFeed_NotTemplate ? nullptr
                                                               : merged->GetTemplateFeed(kind, analysed.Origin);
    }
    }
    return nullptr;
}

void CompleteAnalysedFeed(TFeed &analysed, const TFeed &templateFeed)
{
    // The feed's date stays the laboratory's analysis date, which filling in values would replace.
    const TDateTime analysisDate = analysed.LastUpDated;
    analysed.GetTemplateValues(templateFeed);
    analysed.LastUpDated = analysisDate;
    // The separator is added only after existing text: "First cut" becomes "First cut. " followed
    // by the note naming the template, while an empty text starts with the note.
    if (!analysed.UserText.isEmpty())
        analysed.UserText += QStringLiteral(". ");
    analysed.UserText += TranslateKey("AnalysedFeedTxt") + QStringLiteral(" (") + TranslateKey("TemplatefeedUsedTxt")
        + QStringLiteral(": ") + templateFeed.FeedName + QStringLiteral("). ");
}

// Null stands for both a file that could not be loaded and an analysis that was not accepted; the
// caller cannot tell the two apart from the result.
std::unique_ptr<TFeed> ReadAnalysedFeed(const QString &fileName, TFeedList *list, AnalysisAcceptor &acceptor)
{
    std::unique_ptr<TFeed> feed = TFeedList::GetInitializedNewEditFeed();
    if (!feed->LoadFeedAnalysisFromXML(fileName))
        return nullptr;
    TAnalysisAcceptanceRequest request;
    // Must be built before a template is applied, so that the acceptor sees the laboratory's
    // values and not those filled in from another feed.
    request.AnalysisResults = feed->Documentation + CR + NutrientsInfoAsText(*feed);
    request.EditFornavn = feed->FeedName;
    request.EditForType = feed->FeedType;
    request.SelectedFeedListPTR = list;
    const std::optional<TAnalysisAcceptance> choice = acceptor.AcceptAnalysis(request);
    if (!choice)
        return nullptr;
    if (const TFeed *templateFeed = TemplateFeedOfChoice(*choice, *feed))
        CompleteAnalysedFeed(*feed, *templateFeed);
    // The documentation was needed for the request above; the feed handed back carries none.
    feed->Documentation.clear();
    return feed;
}

QString AnalysedFeedReadyText(const QString &feedName)
{
    // The translated phrases are also usable at the start of a sentence; here they follow a quoted
    // button name, hence the lower-case first letter.
    return feedName + CRLF + TranslateKey("ChangeOfNutrientValuesAllowedTxt") + CR + CR + TranslateKey("ClickTxt")
        + QStringLiteral(" \"") + TranslateKey("AcceptAndSaveFeedTxt") + QStringLiteral("\" ")
        + LowerCaseFirstLetter(TranslateKey("WhenYouAreReadyTxt")) + CR + TranslateKey("ClickTxt")
        + QStringLiteral(" \"") + TranslateKey("CancelTxt") + QStringLiteral("\" ")
        + LowerCaseFirstLetter(TranslateKey("ToCancelOperationTxt"));
}

std::optional<int> AddAnalysedFeedToUserFeeds(const TFeed &analysed, TFeedList *list)
{
    TFeedSystem &feedSystem = Nutrition().FeedSystem;
    if (!feedSystem.GUserFeedCollection)
        return std::nullopt;
    TFeedCollection &userFeeds = *feedSystem.GUserFeedCollection;
    // Works on a copy, so the new ID, a generated name and the conversion by ExpressPerKGDM leave
    // the caller's feed as it was.
    std::unique_ptr<TFeed> own = analysed.GetFeedCopy();
    const int ID = userFeeds.GetFirstFreeUserFeedID();
    // The feed carries the same ID as the key it is added under; the two must agree for later
    // lookups.
    own->VarnokID = ID;
    if (own->FeedName.trimmed().isEmpty())
        own->FeedName = userFeeds.GetFirstFreeFeedName(QString());
    own->ExpressPerKGDM();
    userFeeds.AddFeed(ID, std::move(own));
    // Saving works on the collection, so the feed has to be added first. On failure it is removed
    // and the merged collection is built again, so that no unsaved feed remains in either.
    if (!feedSystem.SaveUserFeedsAndRefresh()) {
        userFeeds.Removefeed(ID);
        feedSystem.BuildMergedFeedCollection();
        return std::nullopt;
    }
    // Reached only after a successful save, so a failed one leaves the caller's list unchanged;
    // the list is optional.
    if (list)
        list->Add(ID, TFeedInfo());
    return ID;
}
