#pragma once

#include <QString>

#include <memory>

class TFeed;
class TFeedList;

// The rules of the feed-list window's new-feed page, without widgets: the name it proposes, the
// steps the page moves through with the panels and mode buttons of each, and the new feed made
// from a template.

// The start the name field proposes: "<stable>-" for a stable's list, "<list>-" for an ordinary
// list (none of the stable, guaranty, mix, quick, own-feeds or open-source lists), else nothing.
QString NewFeedNamePrefix(const TFeedList &list);

// The mode buttons of the page: without an analysis, from a laboratory file, as a feed mix.
struct TNewFeedModes
{
    bool WithoutAnalysis = true;
    bool FromAnalysis = true;
    bool FeedMix = true;
    bool operator==(const TNewFeedModes &) const = default;
};
enum class TNewFeedModeButton { None, WithoutAnalysis, FromAnalysis, FeedMix };
// The buttons after a mode starts: all enabled for None; none for the two feed ways; only the
// feed-mix button while a mix is made.
TNewFeedModes EnableNewFeedModes(TNewFeedModeButton sender);

// The steps of the page: modes offered, then the name, the type (where the template picker may
// give the feed a template's values) and ready to create.
enum class TNewFeedStep { ModesOffered, Name, Type, Ready };

// What the page shows at a step.
struct TNewFeedPanels
{
    bool Container = false;
    bool NoAnalysisPanel = false;
    bool StartPanel = false;
    bool NamePanel = false;
    bool TypePanel = false;
    bool ReadyPanel = false;
    bool CreateEnabled = false;
    TNewFeedModes Modes;
    bool operator==(const TNewFeedPanels &) const = default;
};
TNewFeedPanels NewFeedPanelsAt(TNewFeedStep step);

// A new own feed with the template's values (GetTemplateValues: the template's dry matter, its
// nutrients per kg dry matter scaled to it as templated, zeros as the user's own for the rest),
// dated now, its user text naming the template after the text it had.
std::unique_ptr<TFeed> NewFeedFromTemplate(const TFeed &templateFeed);
// The user text of a feed made from the template: "<former text> " (when there was one) followed
// by the note of the template.
QString TemplateFeedUserText(const QString &formerText, const QString &templateName);
