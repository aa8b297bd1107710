#pragma once

#include <QString>
#include <array>

// The items of the navigation tree's popup menu, in menu order.
enum class TTreePopupItem {
    Show,
    Save,
    Delete,
    Rename,
    Email,
    CopyObject,
    ReadObject,
    MakeExportFile,
    ImportExternalHorse,
    ResetObjectProperties,
    MoveObject,
    Testing,
};
inline constexpr int TreePopupItemCount = 12;

// The object name of the menu item ("popShowItem", "popCopyObject", ...).
QString TreePopupItemName(TTreePopupItem item);

// What the popup needs to know of the node it opens on.
struct TTreePopupNode
{
    enum class Kind { Stable, Horse, FeedList } kind = Kind::Stable;
    QString name;
    // Of a stable: its type is the normal one.
    bool normalStable = true;
    // Of a feed list: its kind.
    bool stableFeedList = false;
    bool guarantyList = false;
    bool ownFeedsList = false;
};

// One item as the popup shows it. An image index of -1 keeps the item's own image.
struct TTreePopupEntry
{
    bool visible = false;
    bool enabled = true;
    QString caption;
    int imageIndex = -1;
};

using TTreePopupTable = std::array<TTreePopupEntry, TreePopupItemCount>;

// Every item of the popup for the node: whether it shows, whether it can be chosen and its caption
// in the user's language. The save, read and testing items never show; reset is offered on a
// stable and can be chosen only when the stable is not a normal one.
TTreePopupTable TreePopupTableFor(const TTreePopupNode &node);

inline const TTreePopupEntry &EntryOf(const TTreePopupTable &table, TTreePopupItem item)
{
    return table[static_cast<int>(item)];
}
