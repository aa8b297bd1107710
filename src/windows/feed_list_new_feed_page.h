#pragma once

#include "foundation/feed_enumerations.h"
#include "presentation/new_feed_rules.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class TFeed;
class TFeedList;

// The feed-list window's new-feed page: a new own feed without an analysis (a name, a type and
// perhaps a template feed's values), from a laboratory's analysis file, or as a feed mix; and the
// PDF analyses of the user's feed-analyses folder. The feed under construction is the page's own
// until the window takes it onto the feed page.
class TFeedListNewFeedPage : public QWidget
{
    Q_OBJECT
public:
    explicit TFeedListNewFeedPage(TFeedList &list, QWidget *parent = nullptr);
    ~TFeedListNewFeedPage() override;

    // Set by the window: the template picker (the ID of the feed picked for the type, none when
    // the user picked none) and the hand-over of the created feed to the feed page.
    std::function<std::optional<int>(TFeedType)> PickTemplateFeed;
    std::function<void(std::unique_ptr<TFeed>)> CreateFeed;

    // Builds the page: the modes offered, the PDF button when the analyses folder holds a PDF.
    void Load();
    void Oversett();
    // The mode buttons as a mode leaves them.
    void EnableNewFeedModes(TNewFeedModeButton sender);
    // The way without an analysis: a new own feed, the name step with the proposed name.
    void btnCreateFeedWithMissingAnalysisClick();
    const TFeed *NewFeed() const { return m_newFeed.get(); }

Q_SIGNALS:
    void OwnAnalysedFeedRequested();
    void FeedMixRequested();
    // The user gave up the new feed; the summary is shown, rebuilt when asked.
    void Cancelled(bool rebuildSummary);

private:
    void showStep(TNewFeedStep step);
    void btnNewFeedFeedNameOKClick();
    void btnFeedTemplateClick();
    void btnNoFeedTemplateClick();
    void btnNewFeedInfoReadyClick();
    void cancel(bool rebuildSummary);
    void btnPDFReportsClick();
    void openPdf(const QString &line);
    QStringList pdfFileNames() const;

    TFeedList &m_list;
    std::unique_ptr<TFeed> m_newFeed;

    QFrame *paSelectNewFeedEntryMode;
    QLabel *lblSelectNewFeedEntryMode;
    QPushButton *btnCreateFeedWithMissingAnalysis;
    QPushButton *btnOwnAnalysedFeed;
    QPushButton *btnFeedMix;
    QPushButton *btnPDFReports;
    QFrame *paPDFFeedAnalyses;
    QLabel *lblPDFFeedAnalysesHeader;
    QListWidget *lbFeedAnalysesPDFFiles;
    QFrame *paNewFeedContainer;
    QFrame *paNoFeedAnalysis;
    QLabel *lblNoFeedAnalysisHeader;
    QFrame *paNewFeedStart;
    QFrame *paNewFeedName;
    QLabel *lblNewFeedName;
    QLineEdit *edNewFeedFeedName;
    QPushButton *btnNewFeedFeedNameOK;
    QPushButton *btnClearFeedName;
    QPushButton *btnCancelProcess;
    QFrame *paNewFeedFeedType;
    QLabel *lblNewFeedFeedType;
    QComboBox *cbNewFeedSelectFeedType;
    QLabel *lblSelectTemplateFeedInfo;
    QPushButton *btnFeedTemplate;
    QPushButton *btnNoFeedTemplate;
    QFrame *paNewFeedReady;
    QLabel *lblTemplateFeedSelected;
    QPushButton *btnNewFeedInfoReady;
    QPushButton *btnCancelNewFeed;
};
