#include "windows/feed_list_analysis_import.h"

#include "foundation/app_context.h"
#include "foundation/preferences.h"
#include "foundation/translate_text.h"
#include "nutrition/feed_list.h"
#include "nutrition/feed_list_lookups.h"
#include "widgets/analysis_acceptance_dialogs.h"
#include "widgets/select_user_template_dialog.h"
#include "windows/feed_list_window.h"

namespace {
// The template picker offers the list of the window that imports.
class AnalysisImportListLookups : public FeedListLookups
{
public:
    explicit AnalysisImportListLookups(TFeedList &list) : FList(list) {}
    QStringList GetAllFeedListNames() const override { return {FList.FeedListName}; }
    TFeedList *FindFeedList(const QString &name) const override
    {
        return name == FList.FeedListName ? &FList : nullptr;
    }

private:
    TFeedList &FList;
};
} // namespace

void ImportAnalysedFeedWithDialogs(TfrmFeedListInfo &window)
{
    const QString fileName = UserPrompter().chooseFileToOpen(
        TranslateKey("SearchTxt") + QLatin1Char(' ') + TranslateKey("FeedAnalysisFileTxt"),
        TPreferences::MyFeedAnalysesFolder(),
        TranslateKey("ExternalTxt") + QLatin1Char(' ') + TranslateKey("FeedAnalysisTxt") + QStringLiteral(" (*.xml)"));
    if (fileName.isEmpty())
        return;
    AnalysisImportListLookups lookups(window.FeedList());
    TfrmSelectUserTemplate picker(lookups, &window);
    DialogAnalysisAcceptor acceptor(TemplatePickerOf(picker));
    (void)window.ImportAnalysedFeed(fileName, acceptor);
}
