#pragma once

#include "foundation/feed_enumerations.h"

#include <QDialog>
#include <optional>

class FeedListLookups;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class TFeed;
class TFeedList;

// The modal dialog in which the user picks a feed of any feed list as the template of an analysed
// feed: the lists of the main window in a combo box, the chosen list's feeds of the analysed feed's
// class in a feed tree. The caller sets ActiveFeedListPtr and FortypeXMLFeed, shows it, and after an
// OK reads SelectedFeedID (or calls PickTemplateFeed, which does all of it).
class TfrmSelectUserTemplate : public QDialog
{
    Q_OBJECT

public:
    explicit TfrmSelectUserTemplate(FeedListLookups &lookups, QWidget *parent = nullptr);

    // Shows the dialog modally: the chosen feed's ID after Accept, none after Cancel.
    std::optional<int> PickTemplateFeed(TFeedList *activeFeedList, TFeedType analysedFeedType);

    // Set by the caller before showing.
    TFeedList *ActiveFeedListPtr = nullptr;
    TFeedType FortypeXMLFeed = TFeedType::hay;
    // The feed ID chosen; read after an OK.
    int SelectedFeedID = 0;

    // The list shown in the tree, the selected tree item and the feed class shown.
    TFeedList *DisplayedFeedListPtr = nullptr;
    QTreeWidgetItem *SelectedFeedNode = nullptr;
    TFeedClass FeedClass = RoughageFeeds;

    // The feed of the selected feed item, from the merged collection; none when no feed is selected.
    TFeed *SelectedFeed();

    void FormShow();
    void cbTemplateFeedListsChange();
    void tvSelectTemplateFeedClick();
    void tvSelectTemplateFeedDblClick();
    void btnAcceptClick();
    void Oversett();

protected:
    void showEvent(QShowEvent *event) override;

private:
    FeedListLookups &m_lookups;
    QFrame *paTop;
    QPushButton *btnAccept;
    QPushButton *btnNoTemplateFeed;
    QFrame *paSelectTemplate;
    QLabel *paSelectTemplateHeader;
    QComboBox *cbTemplateFeedLists;
    QTreeWidget *tvSelectTemplateFeed;
};
