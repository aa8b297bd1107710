/*
 * Supplies the new-feed page with its proposed name, the visible panels for each step and a feed
 * filled from a template. The panels are built afresh from the step alone, so going back a step
 * needs no undoing. NewFeedFromTemplate leaves the template unchanged and hands ownership of the
 * new feed to the caller.
 */
#include "presentation/new_feed_rules.h"

#include "foundation/translate_text.h"
#include "foundation/truth_and_letters.h"
#include "horses/stable.h"
#include "nutrition/feed.h"
#include "nutrition/feed_list.h"
#include "presentation/feed_list_window_rules.h"

QString NewFeedNamePrefix(const TFeedList &list)
{
    switch (FeedListKindOf(list)) {
    case TFeedListKind::Stable:
        // A stable's list without an owner falls back on its own name.
        return (list.OwnerStable ? list.OwnerStable->StableName() : list.FeedListName) + QLatin1Char('-');
    case TFeedListKind::Other:
        return list.IsOpenSourceFeedList ? QString() : list.FeedListName + QLatin1Char('-');
    default:
        return {};
    }
}

TNewFeedModes EnableNewFeedModes(TNewFeedModeButton sender)
{
    switch (sender) {
    case TNewFeedModeButton::None:
        return {true, true, true};
    case TNewFeedModeButton::WithoutAnalysis:
    case TNewFeedModeButton::FromAnalysis:
        return {false, false, false};
    case TNewFeedModeButton::FeedMix:
        return {false, false, true};
    }
    return {};
}

TNewFeedPanels NewFeedPanelsAt(TNewFeedStep step)
{
    TNewFeedPanels panels;
    // Past the first step the modes are locked; WithoutAnalysis is passed because it switches off
    // all three buttons.
    panels.Modes = EnableNewFeedModes(step == TNewFeedStep::ModesOffered ? TNewFeedModeButton::None
                                                                         : TNewFeedModeButton::WithoutAnalysis);
    switch (step) {
    case TNewFeedStep::ModesOffered:
        break;
    case TNewFeedStep::Name:
    case TNewFeedStep::Type:
        panels.Container = panels.NoAnalysisPanel = panels.StartPanel = panels.NamePanel = true;
        // The name panel stays visible while the type is chosen, so the Type step only adds to the
        // Name step.
        panels.TypePanel = step == TNewFeedStep::Type;
        break;
    case TNewFeedStep::Ready:
        // The start and name panels keep their false default here, and this is the only step that
        // enables creating.
        panels.Container = panels.NoAnalysisPanel = panels.ReadyPanel = panels.CreateEnabled = true;
        break;
    }
    return panels;
}

QString TemplateFeedUserText(const QString &formerText, const QString &templateName)
{
    const QString note = TranslateKey("AnalysedFeedTxt") + QStringLiteral(" (")
        + LowerCaseFirstLetter(TranslateKey("TemplatefeedUsedTxt")) + QStringLiteral(": ") + templateName
        + QStringLiteral("). ");
    // The note itself ends in a blank, so text can be appended directly.
    return formerText.isEmpty() ? note : formerText + QLatin1Char(' ') + note;
}

std::unique_ptr<TFeed> NewFeedFromTemplate(const TFeed &templateFeed)
{
    std::unique_ptr<TFeed> feed = TFeedList::GetInitializedNewEditFeed();
    feed->GetTemplateValues(templateFeed);
    // Reads the text after the template values are in, so it keeps whatever the feed holds by
    // then.
    feed->UserText = TemplateFeedUserText(feed->UserText, templateFeed.FeedName);
    return feed;
}
