/*
 * Works out the navigation tree's popup menu from a description of the clicked node, without
 * touching any menu. TreePopupTableFor starts with every entry hidden and fills in those that
 * apply to a stable, a horse or a feed list. The table and the item names are both indexed by the
 * numeric value of TTreePopupItem, so the enumeration, TreePopupItemCount and the name list must
 * change together.
 */
#include "presentation/tree_popup_rules.h"

#include "foundation/translate_text.h"

namespace {
// The copy item's image for a horse and for a feed list.
constexpr int HorseCopyImage = 26;
constexpr int FeedListCopyImage = 30;

// Every "command: object" caption of the popup is written the same way, whatever the node.
QString treePopupCommandCaption(const char *key, const QString &name)
{
    return TranslateKey(key) + QStringLiteral(": ") + name;
}
} // namespace

QString TreePopupItemName(TTreePopupItem item)
{
    // The order must match TTreePopupItem, since the value is used as the index. Some names differ
    // from their enumerator, such as "popTestingObject" for Testing.
    static const char *const names[TreePopupItemCount] = {
        "popShowItem",
        "popSaveItem",
        "popDeleteItem",
        "popRenameItem",
        "popEmailItem",
        "popCopyObject",
        "popReadObject",
        "popMakeExportFile",
        "popImportExternalHorseToStable",
        "popResetObjectProperties",
        "popMoveObject",
        "popTestingObject",
    };
    return QString::fromLatin1(names[static_cast<int>(item)]);
}

TTreePopupTable TreePopupTableFor(const TTreePopupNode &node)
{
    using Kind = TTreePopupNode::Kind;
    TTreePopupTable table;
    // Returns a reference, so assigning to entry(...) writes straight into the table.
    auto entry = [&table](TTreePopupItem item) -> TTreePopupEntry & { return table[static_cast<int>(item)]; };
    const QString name = node.name;
    const bool horse = node.kind == Kind::Horse;
    const bool stable = node.kind == Kind::Stable;
    const bool list = node.kind == Kind::FeedList;
    // The guaranty and own-feeds lists can only be shown; a stable's list also goes out as a file.
    const bool fixedList = list && (node.guarantyList || node.ownFeedsList);
    // A list can be changed only if it is none of the guaranty, own-feeds and stable lists. This
    // decides delete, rename and copy below.
    const bool editableList = list && !fixedList && !node.stableFeedList;

    entry(TTreePopupItem::Show) = {true, true, treePopupCommandCaption("ShowTxt", name)};
    // Sets the caption alone, so visible keeps its default of false.
    entry(TTreePopupItem::Save).caption = horse ? treePopupCommandCaption("SaveTxt", name)
                                                : TranslateKey("SaveTxt") + QLatin1Char(' ')
            + TranslateTextLowerFirst(QStringLiteral("LocalFileTxt")) + QStringLiteral(": ") + name;
    // Stables and horses pass through !list; a feed list has to be editable.
    entry(TTreePopupItem::Delete) = {!list || editableList, true,
                                     TranslateKey("DeleteTxt") + QStringLiteral(": ") + name};
    entry(TTreePopupItem::Rename) = {!list || editableList, true,
                                     TranslateKey("RenameTxt") + QStringLiteral(": ") + name};
    // Wider than delete and rename: a stable's feed list is not editable but can still be
    // exported.
    entry(TTreePopupItem::Email) = {!fixedList, true,
                                    TranslateKey("ExportTxt") + QStringLiteral(": ") + name + QStringLiteral(" (")
                                        + TranslateKey("EmailTxt") + QLatin1Char(')')};
    entry(TTreePopupItem::MakeExportFile) = {!fixedList, true,
                                             stable ? TranslateKey("ExportFileTxt") + QStringLiteral(": ") + name
                                                    : TranslateKey("SaveTxt") + QLatin1Char(' ')
                                                     + TranslateKey("ExportFileTxt") + QStringLiteral(": ") + name};
    // There is no branch for a stable, whose copy entry therefore stays hidden.
    if (horse)
        entry(TTreePopupItem::CopyObject) = {true, true, TranslateKey("CopyHorseTxt") + QStringLiteral(": ") + name,
                                             HorseCopyImage};
    else if (list)
        entry(TTreePopupItem::CopyObject) = {editableList, true, TranslateKey("CopyTxt") + QStringLiteral(": ") + name,
                                             FeedListCopyImage};
    if (horse)
        entry(TTreePopupItem::MoveObject) = {true, true, treePopupCommandCaption("MoveTxt", name)};
    if (stable) {
        entry(TTreePopupItem::ImportExternalHorse) = {true, true, TranslateKey("ImportExternalHorseTxt")};
        // Shown on every stable but greyed out on a normal one, which has nothing to reset to.
        entry(TTreePopupItem::ResetObjectProperties) = {true, !node.normalStable,
                                                        TranslateKey("ResetToNormalTxt") + QStringLiteral(": ")
                                                            + TranslateTextLowerFirst(QStringLiteral("StableTxt"))};
    }
    return table;
}
