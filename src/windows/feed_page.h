#pragma once

#include "presentation/feed_edit_session.h"

#include <QStringList>
#include <QWidget>
#include <optional>

class QButtonGroup;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTableWidget;
class QToolButton;

// The feed page of the feed-list window: one feed with its composition,
// minerals and vitamins per kg feed or per kg dry matter, and the edits of the
// user's own feeds. Its rules are those of the edit session; the page shows the
// session's feed and hands the controls to it.
class TFeedPage : public QWidget
{
    Q_OBJECT

public:
    TFeedPage(TFeedEditSession &session, QWidget *parent = nullptr);

    // Builds the page for the session's feed.
    void Load();
    // Redraws the three tables and the texts that follow the values.
    void Refresh();
    void Clear();
    void Oversett();
    // The edit controls as the session reads them.
    TFeedPageControls Controls() const;
    // ControlsToFeed of the window: the controls go into the feed.
    void ControlsToFeed();
    // Ends an edit still open in a table (its value is stored).
    void EndTableEdits();
    // The per kg choice and the dry-matter field as the session stands.
    void ShowSessionBasis();
    // Gives the dry-matter field the focus (a new feed without dry matter starts there).
    void FocusDryMatter();
    // Shows the name in the name field and the caption label.
    void ShowName(const QString &name);
    // The list's price of the feed changed elsewhere: the price field shows it, unless the user is
    // typing in it.
    void ShowListPrice();

    // Called by the value cells.
    bool BeginEdit(QTableWidget *table, int row);
    void StoreEdit(QTableWidget *table, int row, double value);
    int Decimals(QTableWidget *table, int row) const;

Q_SIGNALS:
    void AcceptRequested();
    void CancelRequested();

private:
    QTableWidget *makeTable(const char *name, const QStringList &groups);
    void fillTable(QTableWidget *table);
    void colourRows(QTableWidget *table);
    QString nutrientOfRow(QTableWidget *table, int row) const;
    void updateFeedProperties();
    // Sets the per kg choice without its handler acting on it.
    void checkBasis(bool perKgDM);
    // The tables' headers: nutrient, the basis shown, unit.
    void showColumnHeaders();
    // The type chosen in the feed-type box; none while the box shows no choice.
    std::optional<TFeedType> chosenFeedType() const;
    void showDMChanged(bool perKgDM);
    void dryMatterEntered();
    void print();
    void showBrandLogo();

    TFeedEditSession &m_session;
    // False while the page itself sets the per kg choice, so that its handler
    // does nothing then.
    bool RegnOM = true;
    bool m_checkingDryMatter = false;
    std::map<QTableWidget *, QStringList> m_nutrients;

    QLabel *lblFeedAnalysis_FeedName = nullptr;
    QLabel *lblFeedTypeName = nullptr;
    QToolButton *imgEdFeedEditOK = nullptr;
    QToolButton *imgEdFeedCancel = nullptr;
    QToolButton *btnEdFeedPrint = nullptr;
    QLabel *lblEditFeedExplanation = nullptr;
    QLabel *imgEditFeedIcon = nullptr;
    QLabel *lblEditFeedDM = nullptr;
    QLabel *lblFeedEPUpdatedProperties = nullptr;
    QGroupBox *rgShowDM = nullptr;
    QButtonGroup *m_showDMButtons = nullptr;
    QWidget *paEditFeed = nullptr;
    QLabel *lblEditName = nullptr;
    QLineEdit *edNewEditFeedName = nullptr;
    QLabel *lblNewEditFeedDMpct = nullptr;
    QDoubleSpinBox *nfNewEditFeedDMpct = nullptr;
    QLabel *lblFeedPrice = nullptr;
    QDoubleSpinBox *nfEditFeedPrice = nullptr;
    QLabel *lblEditFeedFeedType = nullptr;
    QComboBox *cbNewEditFeed_FeedType = nullptr;
    QTableWidget *otComposition = nullptr;
    QTableWidget *otMinerals = nullptr;
    QTableWidget *otVitamins = nullptr;
    QLabel *lblCompositionHeader = nullptr;
    QLabel *lblMineralsHeader = nullptr;
    QLabel *lblVitaminsHeader = nullptr;
    QLabel *lblPropertiesHeader = nullptr;
    QLabel *lblRecommendationsHeader = nullptr;
    QPlainTextEdit *meFeedRecommendations = nullptr;
    QLabel *lblNutrientRatioHeader = nullptr;
    QPlainTextEdit *meNutrientRatio = nullptr;
    QLabel *lblDCAB = nullptr;
    QLabel *imgBrand = nullptr;
};
