// A laboratory result file imported as a new own feed, as the feed-list window does: the reader
// recognises the laboratory's format by the file's content (an FKRA or a BLGG file is converted,
// the common format of the other laboratories is read as it is), so one harness covers all of
// them. What the file does not say is the user's country, which decides whether the laboratory's
// file may be imported at all: the first byte picks it, the rest is the file. An analysed feed the
// import gives has a name and a description no longer than a feed from outside may have, and is
// kept as the user's feeds keep it, per kilogram of dry matter; its feed record must read back
// without a problem and write the same bytes again.
#include "fuzz_environment.h"
#include "fuzz_feeds.h"

#include "foundation/language_organizer.h"
#include "foundation/xml_reader.h"
#include "nutrition/analysis_acceptance.h"
#include "nutrition/feed.h"
#include "nutrition/outside_feed_texts.h"

#include <cstdio>
#include <cstdlib>
#include <iterator>

namespace {

// The user countries of the laboratories the program knows, and one it knows none of.
const int LaboratoryUserCountries[] = {31, 33, 44, 353, 45, 46, 47, 49, 358, 1};

// Accepts every analysis and fills nothing from a template.
class AcceptingAnalysisAcceptor : public AnalysisAcceptor
{
public:
    std::optional<TAnalysisAcceptance> AcceptAnalysis(const TAnalysisAcceptanceRequest &) override
    {
        return TAnalysisAcceptance();
    }
};

TLanguageOrganizer &LaboratoryLanguageOrganizer()
{
    static TLanguageOrganizer *organizer = [] {
        UseFeedSetUp();
        AppContext &context = FuzzEnvironment::Get().Context();
        context.LanguageOrganizer = std::make_unique<TLanguageOrganizer>();
        for (const int country : LaboratoryUserCountries)
            (void)context.LanguageOrganizer->AddCountry(country);
        return context.LanguageOrganizer.get();
    }();
    return *organizer;
}

[[noreturn]] void FailAnalysedFeedRecord(const char *what, const QString &first, const QString &second)
{
    std::fprintf(stderr, "laboratory analysis: %s\n---- first\n%s\n---- second\n%s\n", what, qPrintable(first),
                 qPrintable(second));
    std::abort();
}

// The analysed feed as the user's feeds keep it: written, read into a fresh feed, written again.
void RequireAnalysedFeedRoundTrip(const TFeed &analysed)
{
    std::unique_ptr<TFeed> kept = analysed.GetFeedCopy();
    kept->ExpressPerKGDM();
    const QString first = kept->FeedAsXMLString();
    XmlDocument document;
    if (!document.loadText(first.toUtf8()) || !document.hasDocumentElement("Feed"))
        FailAnalysedFeedRecord("the feed record written does not parse", first, document.errorMessage());
    TFeed again;
    const QStringList problems = again.LoadFeedFromXMLNode(document.documentElement(), FuzzBrands());
    if (!problems.isEmpty())
        FailAnalysedFeedRecord("the feed record written reads with problems", first, problems.join(u'\n'));
    const QString second = again.FeedAsXMLString();
    if (first != second)
        FailAnalysedFeedRecord("write, read and write give another feed record", first, second);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    LaboratoryLanguageOrganizer().SetActiveCountry(
        LaboratoryUserCountries[data[0] % std::size(LaboratoryUserCountries)]);
    const QString file = FuzzEnvironment::Get().Write(QStringLiteral("Laboratory/Analysis.xml"), data + 1, size - 1);
    AcceptingAnalysisAcceptor acceptor;
    if (const std::unique_ptr<TFeed> feed = ReadAnalysedFeed(file, nullptr, acceptor)) {
        if (feed->FeedName.size() > FeedNameMaxLength || feed->UserText.size() > FeedDescriptionMaxLength)
            FailAnalysedFeedRecord("the analysed feed's texts are longer than a feed from outside keeps",
                                   feed->FeedName, feed->UserText);
        RequireAnalysedFeedRoundTrip(*feed);
    }
    return 0;
}
