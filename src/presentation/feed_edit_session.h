#pragma once

#include "foundation/feed_enumerations.h"
#include "nutrition/feed.h"

#include <QString>
#include <QStringList>
#include <memory>

class TFeedList;

// What the feed page of a feed-list window holds while one feed is open on it:
// the feed (a copy or a new feed the page owns until it hands it over), whether
// its values are shown per kg feed or per kg dry matter, and the price shown.
// The page's rules live here; the page only wires its controls to them.
//
// The feed's values are per kg feed, except while per kg dry matter is shown.
// Energy and protein are shown converted from the feed's origin country into
// the user's outputs; a typed value is converted back before it is stored, so
// that the stored value, shown again, is what was typed.

// The three kinds of feed the page tells apart.
enum class TFeedPageFeedKind { Guaranty, Public, Own };

// Whether a value cell may be edited.
enum class TCellEditPermission {
    Allowed,
    // A templated value of an own feed: allowed, and the value counts as the
    // user's from now on.
    AllowedNowUserDefined,
    // A guaranty or public feed: every value is locked.
    RefusedLocked,
    // An analysed value of an own feed.
    RefusedAnalysed,
};

// The colours of a table row's name and value cells.
enum class TRowColour { White, ButtonFace, YellowGreen, Yellow, LightSalmon };
struct TRowColours
{
    TRowColour Name;
    TRowColour Value;
    bool operator==(const TRowColours &) const = default;
};

// The page's edit controls as the accept command reads them. The dry matter and the price are the
// values their fields hold, which show DryMatterDecimals and PriceDecimals decimals.
struct TFeedPageControls
{
    QString Name;
    double DryMatter = 0.0;
    TFeedType Type = TFeedType::hay;
    double Price = 0.0;
    QString UserText;
    bool UserTextEditable = false;
};

enum class TFeedAcceptOutcome {
    // No feed is open: nothing happens.
    NoFeed,
    // A guaranty feed: the page closes without storing anything.
    Closed,
    // The page stays open (dry matter refused, name missing or taken); the user
    // was told why.
    Stays,
    // A public feed cannot be changed: the copy is discarded and the page closes.
    PublicRefused,
    // The edited own feed took the place of its former version.
    StoredExisting,
    // An own feed the merged collection no longer holds: nothing is stored, the
    // page closes.
    NotStored,
    // A new own feed was added to the user's feeds and to the list.
    StoredNew,
};

class TFeedEditSession
{
public:
    explicit TFeedEditSession(TFeedList &list) : m_list(list) {}

    // Opens the feed on the page: per kg feed, the price of its line in the list
    // (0 for a new feed or a feed the list has no line for). Replaces a feed open
    // before.
    void Open(std::unique_ptr<TFeed> feed);
    // Discards the feed (the page's cancel).
    void Close();
    // The open feed keeps its date when it is accepted (a laboratory's analysis keeps the
    // laboratory's date); otherwise the accept dates it now.
    void KeepDateOnAccept() { m_keepsDate = true; }
    bool IsOpen() const { return bool(m_feed); }
    const TFeed *Feed() const { return m_feed.get(); }
    TFeed *Feed() { return m_feed.get(); }
    TFeedList &List() { return m_list; }

    TFeedPageFeedKind Kind() const;
    static TFeedPageFeedKind KindOf(const TFeed &feed);
    // The list is the guaranty list or the feed is a guaranty feed: the page only
    // shows.
    bool ReadOnly() const;

    // Per kg feed / per kg dry matter.
    bool ShowsPerKgDM() const { return m_perKgDM; }
    // Converts the values to the chosen basis; nothing happens when it is the
    // basis shown. A feed without dry matter keeps its values.
    void ShowPerKgDM(bool perKgDM);
    // The dry-matter field may be edited: per kg dry matter is shown and the feed
    // is an own feed.
    bool DryMatterEditable() const;

    // The value cell of the nutrient: GetNutrientValue (energy and protein in the
    // user's outputs) on the basis shown; 0 when the feed lacks the nutrient or
    // no feed is open.
    double DisplayValue(const QString &nutrient) const;
    static TCellEditPermission EditPermission(const TFeed &feed, const QString &nutrient);
    // The permission of a value cell; a refusal is told to the user, and a
    // templated value of an own feed becomes user-defined.
    TCellEditPermission BeginEdit(const QString &nutrient);
    // Stores a typed value as the user's own (adding the nutrient when the feed
    // lacks it); an edit of protein that is not analysed sets the lysine
    // estimate. Nothing is stored for the guaranty list, without a feed, or for a
    // value that is not a finite number of at least 0.
    bool StoreEdit(const QString &nutrient, double typedValue);
    TRowColours RowColours(const QString &nutrient) const;

    // The decimals the page's dry-matter and price fields show.
    static constexpr int DryMatterDecimals = 1;
    static constexpr int PriceDecimals = 2;
    // The value a field of that many decimals shows for the value (as the field rounds it).
    static double FieldValueOf(double value, int decimals);

    // Dry matter: above 0 and at most 100.
    static bool DryMatterAcceptable(double dryMatter);
    static QString DryMatterErrorText();
    // The dry matter the field stands for: the feed's own, to every decimal, while the field shows
    // it unchanged (88.37 shown as 88.4 stays 88.37); otherwise what the user typed.
    double DryMatterOfField(double fieldValue) const;
    // Takes the field's dry matter (DryMatterOfField) into the feed when it is acceptable;
    // otherwise tells the user and returns false.
    bool SetDryMatter(double fieldValue);

    // The price shown; a line of the feed's ID in the list takes it at once. A field that shows the
    // price unchanged changes nothing (12.345 shown as 12.35 stays 12.345).
    double Price() const { return m_price; }
    void EnterPrice(double fieldValue);
    // The list's price of the feed became the one shown again (the list changed elsewhere).
    void TakeListPrice();

    // Texts of the page.
    QString ExplanationText() const;
    QString DryMatterText() const;
    QString PropertiesText() const;
    QStringList RatioLines() const;
    // "DCABInFeedTxt: " and the feed's cation-anion balance in mEq per kg dry matter, whatever the
    // basis shown; "NotAvailableTxt" in its place when the feed lacks a mineral it needs.
    QString DCABText() const;

    // Copies the controls into the feed: LastUpdated now, trimmed name, dry
    // matter, values back per kg feed, the price into the list's line, type, and
    // the user text when it may be edited. A dry matter or price field that
    // shows the stored value unchanged leaves it as it is.
    void ControlsToFeed(const TFeedPageControls &controls);
    // What the feed's report shows of the controls: the name as it stands, the type and the dry
    // matter, and the values per kg feed. Nothing else of the feed changes.
    void ControlsToFeedForReport(const TFeedPageControls &controls);
    // The accept command. nameShown is the name the name field should show
    // afterwards.
    TFeedAcceptOutcome Accept(const TFeedPageControls &controls, QString &nameShown);
    // True (after telling the user) when the merged collection holds a feed of
    // the name, ignoring case.
    static bool FeedNameExists(const QString &name);

private:
    // The controls' dry matter when it is acceptable, and their type unless the feed is a
    // digestive or a medical one, whose type stays.
    void takeDryMatterAndType(const TFeedPageControls &controls);
    TFeedAcceptOutcome storeExisting();
    TFeedAcceptOutcome storeNew();
    // The value to store so that the cell shows the typed value.
    double storedValueFor(const QString &nutrient, double typedValue) const;
    static double displayed(const TFeed &feed, const QString &nutrient, bool perKgDM);

    TFeedList &m_list;
    std::unique_ptr<TFeed> m_feed;
    bool m_keepsDate = false;
    bool m_perKgDM = false;
    double m_price = 0.0;
};
