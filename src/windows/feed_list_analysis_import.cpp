/*
 * Takes an analysis file from the file dialog to the feed-list window. The first function asks for
 * the file and passes its name to the second, which opens a PDF through the desktop or gives any
 * other kind to the window's import, with an acceptor built on the template dialog. The new-feed
 * modes are set to FromAnalysis before the file is chosen and to None on the ways out, except
 * after a PDF has been opened, where the window's start without an analysis takes over.
 */
#include "windows/feed_list_analysis_import.h"

#include "foundation/app_context.h"
#include "foundation/line_end.h"
#include "foundation/message_dialogs.h"
#include "foundation/preferences.h"
#include "foundation/translate_text.h"
#include "nutrition/laboratory_file_converters.h"
#include "widgets/analysis_acceptance_dialogs.h"
#include "widgets/select_user_template_dialog.h"
#include "windows/feed_list_new_feed_page.h"
#include "windows/feed_list_window.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace {
// The warning before a PDF is shown; true on Yes.
bool AnalysisPdfShownAfterWarning(const QString &fileName)
{
    return YesNoDialog(QStringLiteral("PDF-") + TranslateKey("FileTxt"),
                       TranslateKey("PDFFileWarning1Txt") + QStringLiteral(" - ") + QFileInfo(fileName).fileName(),
                       TranslateKey("PDFFileWarning2Txt") + CRLF + CRLF + TranslateKey("PDFFileWarning3Txt"))
        == 6;
}
} // namespace

void ImportAnalysedFeedWithDialogs(TfrmFeedListInfo &window)
{
    TFeedListNewFeedPage &page = window.NewFeedPage();
    page.EnableNewFeedModes(TNewFeedModeButton::FromAnalysis);
    const QString fileName = UserPrompter().chooseFileToOpen(
        TranslateKey("SearchTxt") + QLatin1Char(' ') + TranslateKey("FeedAnalysisFileTxt"),
        TPreferences::MyFeedAnalysesFolder(),
        TranslateKey("ExternalTxt") + QLatin1Char(' ') + TranslateKey("FeedAnalysisTxt")
            + QStringLiteral(" (*.xml *.txt *.pdf)"));
    // An empty name means that the user chose no file, so the mode set above is taken back.
    if (fileName.isEmpty()) {
        page.EnableNewFeedModes(TNewFeedModeButton::None);
        return;
    }
    ImportAnalysisFileWithDialogs(window, fileName);
}

void ImportAnalysisFileWithDialogs(TfrmFeedListInfo &window, const QString &fileName)
{
    TFeedListNewFeedPage &page = window.NewFeedPage();
    if (AnalysisFileKindOfFile(fileName) == TAnalysisFileKind::Pdf) {
        if (AnalysisPdfShownAfterWarning(fileName)) {
            // The path is made absolute first, since a relative name would give a URL that does
            // not say where the file lies.
            QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(fileName).absoluteFilePath()));
            window.StartNewFeedWithoutAnalysis();
        } else {
            page.EnableNewFeedModes(TNewFeedModeButton::None);
        }
        return;
    }
    // The picker is declared before the acceptor built from it, so it outlives the acceptor.
    TfrmSelectUserTemplate picker(window.TemplateListLookups(), &window);
    DialogAnalysisAcceptor acceptor(TemplatePickerOf(picker));
    (void)window.ImportAnalysedFeed(fileName, acceptor);
    page.EnableNewFeedModes(TNewFeedModeButton::None);
}
