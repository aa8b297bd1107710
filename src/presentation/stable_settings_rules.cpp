/*
 * Holds the rules for a stable's preselected breed and its quick feed list. The breed is stored by
 * global name: one lookup turns that name into a breed, and choosing goes the other way, from a
 * display name in a country to the global name. The quick list is renewed from the user's
 * collection, and a separate step that changes nothing in the stable derives the label and
 * buttons.
 */
#include "presentation/stable_settings_rules.h"

#include "foundation/translate_text.h"
#include "horses/breeds.h"
#include "horses/stable.h"
#include "nutrition/feed_list.h"
#include "nutrition/feed_list_collection.h"

const TBreed *PreselectedBreedOf(const QString &globalName, const TBreeds *catalogue, const TBreeds *userBreeds)
{
    if (globalName.isEmpty())
        return nullptr;
    // The order settles a name held by both: the catalogue's breed wins. A list that is null is
    // skipped.
    for (const TBreeds *breeds : {catalogue, userBreeds})
        if (breeds)
            if (const TBreed *breed = breeds->GetBreed(globalName))
                return breed;
    return nullptr;
}

QString PreselectedBreedLabel(const QString &stableName, const TBreed *breed, int country)
{
    return stableName + u'\n' + TranslateText(QStringLiteral("PreselectedBreedTxt")) + QStringLiteral(": \n")
        + (breed ? breed->DisplayName(country) : QStringLiteral("-----"));
}

bool ChoosePreselectedBreed(TStable &stable, const TBreeds *breeds, const QString &displayName, int country)
{
    // The country must be the one the display name was shown in, as the lookup uses both.
    const TBreed *breed = breeds ? breeds->GetBreed(displayName, country) : nullptr;
    if (!breed)
        return false;
    stable.FPreSelectedBreedGlobalName = breed->GlobalName;
    return true;
}

void RenewStableQuickFeedList(TStable &stable)
{
    if (stable.QuickFeedListName.isEmpty())
        return;
    TFeedListCollection *collection =
        stable.Services.UserData ? stable.Services.UserData->UserFeedListCollection() : nullptr;
    if (collection && collection->HasFeedList(stable.QuickFeedListName)) {
        stable.SetActiveQuickFeedList(stable.QuickFeedListName);
        return;
    }
    // List and name are cleared together. If the name stayed, the next renewal would search the
    // collection for it again.
    stable.SetQuickFeedList(nullptr);
    stable.QuickFeedListName.clear();
}

TQuickFeedListState QuickFeedListStateFor(const TStable &stable, int collectionCount, const QString &selectedName)
{
    TQuickFeedListState state;
    state.SelectedName = selectedName;
    // Three cases: the stable has a quick list, it has none but the collection offers some, or
    // there is nothing to choose from. With no quick list, 3 lists in the collection and "Summer"
    // selected, the label says not selected and "Summer" stays selected.
    if (stable.HasQuickFeedlist()) {
        state.Label =
            TranslateText(QStringLiteral("FeedListTxt")) + QStringLiteral(": ") + stable.QuickFeedList()->FeedListName;
        state.SelectedName = stable.QuickFeedList()->FeedListName;
    } else if (collectionCount > 0) {
        state.Label = TranslateText(QStringLiteral("QuickFeedListTxt")) + u' '
            + TranslateTextLowerFirst(QStringLiteral("NotSelectedTxt"));
    } else {
        state.Label = TranslateText(QStringLiteral("QuickFeedListTxt")) + u' '
            + TranslateTextLowerFirst(QStringLiteral("MissingTxt")) + QStringLiteral(". ")
            + TranslateText(QStringLiteral("ClickTxt")) + u' ' + TranslateTextLowerFirst(QStringLiteral("SettingsTxt"));
        // With no list to select, a name passed in is dropped, which also switches off the three
        // buttons below.
        state.SelectedName.clear();
    }
    const bool named = !state.SelectedName.isEmpty();
    state.SelectEnabled = state.DeselectEnabled = state.EditEnabled = named;
    // Prices need a quick list in the stable itself; for the other buttons a name selected in the
    // list is enough.
    state.PricesEnabled = stable.HasQuickFeedlist();
    return state;
}
