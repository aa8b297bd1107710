// A laboratory analysis read into a new own feed for a list, without asking how to fill the
// nutrients the laboratory did not analyse.
#include "nutrition/feed_list.h"

#include "foundation/bounded_file.h"
#include "foundation/message_dialogs.h"
#include "foundation/translate_text.h"
#include "foundation/truth_and_letters.h"
#include "nutrition/analysis_acceptance.h"
#include "nutrition/feed.h"
#include "nutrition/laboratory_analysis.h"
#include "nutrition/laboratory_file_converters.h"
#include "nutrition/outside_feed_texts.h"

namespace {
// Accepts every analysis and fills it from the template of grass-based roughage.
class GrassTemplateAcceptor : public AnalysisAcceptor
{
public:
    std::optional<TAnalysisAcceptance> AcceptAnalysis(const TAnalysisAcceptanceRequest &) override
    {
        TAnalysisAcceptance grassTemplate;
        grassTemplate.TemplateFeedSelection = TTemplateFeedSelection::tsVandrelSelected;
        grassTemplate.RoughageKind = TRoughageKind::GrassBased;
        return grassTemplate;
    }
};
} // namespace

std::unique_ptr<TFeed> TFeedList::LoadFromXMLFeedAnalysisFile(const QString &fileName)
{
    // The recognition below reads the whole file: one far larger than a result file is not read.
    if (FileLargerThan(fileName, LaboratoryFileMaxBytes)) {
        ShowFeedAnalysisImportError(fileName, FileTooLargeText(fileName, LaboratoryFileMaxBytes));
        return nullptr;
    }
    if (!IsValidVandrelXMLFile(fileName) && !IsFKRAAnalysisFile(fileName) && !IsBLGGAnalysisFile(fileName)) {
        const QString lineBreak = QStringLiteral("\r\n");
        ShowClassicMessage(TranslateText(QStringLiteral("InvalidTxt")) + QLatin1Char(' ')
                           + LowerCaseFirstLetter(TranslateText(QStringLiteral("FeedAnalysisXMLDataTxt")))
                           + QStringLiteral(". ") + TranslateText(QStringLiteral("ContactVandrelForHelpTxt"))
                           + lineBreak + TranslateText(QStringLiteral("FileNameTxt")) + QStringLiteral(": ") + lineBreak
                           + fileName);
        return nullptr;
    }
    GrassTemplateAcceptor acceptor;
    return ReadAnalysedFeed(fileName, nullptr, acceptor);
}
