#pragma once

#include "foundation/feed_enumerations.h"
#include "nutrition/analysis_acceptance.h"

#include <QDialog>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QPushButton;
class QToolButton;
class TFeedList;
class TfrmSelectUserTemplate;

// Asks which kind of roughage an analysed sample is, so that the program can pick its template.
class TfrmFeedSample_XMLFeed : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmFeedSample_XMLFeed(QWidget *parent = nullptr);

    // The analysed feed's name, shown in the caption.
    QString SampleName;
    // The kind chosen (0 to 3, in the order of TRoughageKind); -1 while none is.
    int ChosenIndex() const;
    QString ChosenText() const;

    void reject() override;

protected:
    // Clears the choice and sets the texts.
    void showEvent(QShowEvent *event) override;

private:
    void btnOKClick();

    QGroupBox *rgFeedType;
    QButtonGroup *FChoices;
    QPushButton *btnOK;
    QPushButton *btnCancel;
};

// Shows the analysis the laboratory gave and lets the user choose how the nutrients it did not
// analyse are filled: from a template the program picks by the kind of roughage (through the
// sample dialog), from a feed the user picks, or not at all.
class TfrmAcceptXMLFeed : public QDialog
{
    Q_OBJECT
public:
    // Picks a feed of the type from the list (the list may be none); the feed's ID, none when the
    // user cancelled.
    using TemplatePicker = std::function<std::optional<int>(TFeedType, TFeedList *)>;

    // The sample dialog is a window of the same parent (this dialog's own when there is none).
    explicit TfrmAcceptXMLFeed(TemplatePicker userTemplatePicker, QWidget *parent = nullptr);
    ~TfrmAcceptXMLFeed() override;

    // Set by the caller before showing.
    QString EditFornavn;
    TFeedType EditForType = TFeedType::hay;
    TFeedList *SelectedFeedListPTR = nullptr;
    void SetAnalysisResults(const QString &text);

    // The choice; kept from one use to the next until a choice button sets it again.
    TTemplateFeedSelection TemplateFeedSelection = TTemplateFeedSelection::tsUseNoTemplate;
    int SelectedFeedID = 0;
    QString SelectedFeed_Name;
    TRoughageKind RoughageKind = TRoughageKind::GrassBased;

    // The picker of the user's template feed.
    TemplatePicker UserTemplatePicker;

    void Oversett();
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void btnVandrelSelectsClick(QPushButton *button);
    void btnOwnAnalysedFeed_HelpClick();

    QLabel *lblAnalysisResults;
    QLabel *lblSelectTemplatefeedInfo;
    QGroupBox *gbSelectionControls;
    QPushButton *btnCancel;
    QPushButton *btnVandrelSelects;
    QPushButton *btnNoTemplateFeed;
    QPushButton *btnUserselects;
    QToolButton *btnOwnAnalysedFeed_Help;
    QPointer<TfrmFeedSample_XMLFeed> FSampleDialog;
    std::unique_ptr<TfrmFeedSample_XMLFeed> FOwnSampleDialog;
};

// The acceptance dialogs behind the model's interface: created once and reused for every import.
class DialogAnalysisAcceptor : public AnalysisAcceptor
{
public:
    explicit DialogAnalysisAcceptor(TfrmAcceptXMLFeed::TemplatePicker userTemplatePicker, QWidget *parent = nullptr);
    ~DialogAnalysisAcceptor() override;

    std::optional<TAnalysisAcceptance> AcceptAnalysis(const TAnalysisAcceptanceRequest &request) override;
    TfrmAcceptXMLFeed &Dialog() { return *FDialog; }

private:
    // The dialog belongs to the parent window when there is one, otherwise to this object.
    QPointer<TfrmAcceptXMLFeed> FDialog;
    std::unique_ptr<TfrmAcceptXMLFeed> FOwnDialog;
};

// The template picker of the program as the accept dialog calls it.
TfrmAcceptXMLFeed::TemplatePicker TemplatePickerOf(TfrmSelectUserTemplate &picker);
