/*
 * Holds one feed while the user views or edits it, from Open until Accept stores it or Close drops
 * it. The feed's values are converted in place between per kg feed and per kg dry matter, and
 * m_perKgDM records which basis they are in, so a change of basis during the session goes through
 * ShowPerKgDM. Accept checks the controls, copies them into the feed, returns it to per kg feed
 * and moves it into the collections. The price lives beside the feed in m_price and reaches the
 * price list by the feed's number.
 */
#include "presentation/feed_edit_session.h"

#include "foundation/app_context.h"
#include "foundation/countries.h"
#include "foundation/line_end.h"
#include "foundation/message_dialogs.h"
#include "foundation/number_text.h"
#include "foundation/prompter.h"
#include "foundation/short_date_text.h"
#include "foundation/translate_text.h"
#include "foundation/truth_and_letters.h"
#include "nutrition/feed_collection.h"
#include "nutrition/feed_list.h"
#include "nutrition/feed_tree.h"
#include "nutrition/nutrient_organizer.h"
#include "nutrition/nutrition_context.h"

#include <cmath>

namespace {
const QString LysineName = QStringLiteral("Lysine");

QString t(const char *key)
{
    return LowerCaseFirstLetter(TranslateKey(key));
}
} // namespace

// The feed must arrive with its values per kg feed, as the flag is set to that without converting.
// The price comes last because TakeListPrice reads the feed just taken over.
void TFeedEditSession::Open(std::unique_ptr<TFeed> feed)
{
    m_feed = std::move(feed);
    m_keepsDate = false;
    m_perKgDM = false;
    TakeListPrice();
}

// Number 0 marks a feed that has not been stored yet, so there is no list price to fetch and it
// starts at 0.
void TFeedEditSession::TakeListPrice()
{
    m_price = m_feed && m_feed->VarnokID != 0 ? m_list.GetPrice(m_feed->VarnokID) : 0.0;
}

void TFeedEditSession::Close()
{
    m_feed.reset();
    m_keepsDate = false;
    m_perKgDM = false;
    m_price = 0.0;
}

TFeedPageFeedKind TFeedEditSession::KindOf(const TFeed &feed)
{
    switch (feed.FeedSource) {
    case TFeedSource::guaranty:
        return TFeedPageFeedKind::Guaranty;
    case TFeedSource::publicsource:
        return TFeedPageFeedKind::Public;
    case TFeedSource::ownersource:
        break;
    }
    return TFeedPageFeedKind::Own;
}

// No open feed counts as guaranty, which makes ReadOnly true and DryMatterEditable false without
// checks of their own.
TFeedPageFeedKind TFeedEditSession::Kind() const
{
    return m_feed ? KindOf(*m_feed) : TFeedPageFeedKind::Guaranty;
}

bool TFeedEditSession::ReadOnly() const
{
    return m_list.IsGuarantyFeedList || Kind() == TFeedPageFeedKind::Guaranty;
}

void TFeedEditSession::ShowPerKgDM(bool perKgDM)
{
    // Asking for the basis already in use must do nothing, or the values would be converted a
    // second time.
    if (!m_feed || perKgDM == m_perKgDM)
        return;
    if (perKgDM)
        m_feed->ExpressPerKGDM();
    else if (m_feed->DryMatter > 0.0)
        m_feed->ExpressPerKGFeed();
    // Without dry matter the values cannot change basis: multiplying by 0 would
    // wipe them out.
    m_perKgDM = perKgDM;
}

// While the values are per kg dry matter a new percentage leaves them as they are; it takes effect
// when they are converted back to per kg feed.
bool TFeedEditSession::DryMatterEditable() const
{
    return m_perKgDM && Kind() == TFeedPageFeedKind::Own;
}

// Gives the number a cell shows. A nutrient the feed lacks shows as 0, and without dry matter the
// value is read in whatever basis it is held. With perKgDM set, the feed must already hold its
// values per kg dry matter.
double TFeedEditSession::displayed(const TFeed &feed, const QString &nutrient, bool perKgDM)
{
    if (!feed.HasNutrient(nutrient))
        return 0.0;
    if (!perKgDM || feed.DryMatter <= 0.0)
        return feed.GetNutrientValue(nutrient);
    // The conversions of energy and protein work on values per kg feed.
    auto perKgFeed = feed.GetFeedCopy();
    // Done on a copy, so the feed keeps its basis. After the user's conversion the value is scaled
    // up again: 90 per kg feed at 90 % dry matter shows as 100.
    perKgFeed->ExpressPerKGFeed();
    return perKgFeed->GetNutrientValue(nutrient) * 100 / feed.DryMatter;
}

double TFeedEditSession::DisplayValue(const QString &nutrient) const
{
    return m_feed ? displayed(*m_feed, nutrient, m_perKgDM) : 0.0;
}

// The feed's source is judged before the nutrient's: in a feed that is not the user's own nothing
// can be edited, whatever the nutrient. A nutrient the feed lacks may be entered.
TCellEditPermission TFeedEditSession::EditPermission(const TFeed &feed, const QString &nutrient)
{
    if (KindOf(feed) != TFeedPageFeedKind::Own)
        return TCellEditPermission::RefusedLocked;
    const TNutrient *value = feed.GetNutrient(nutrient);
    if (!value)
        return TCellEditPermission::Allowed;
    switch (value->NutrientSource) {
    case TNutrientSource::nsAnalysed:
        return TCellEditPermission::RefusedAnalysed;
    case TNutrientSource::nsTemplated:
        return TCellEditPermission::AllowedNowUserDefined;
    case TNutrientSource::nsUserdefined:
        break;
    }
    return TCellEditPermission::Allowed;
}

TCellEditPermission TFeedEditSession::BeginEdit(const QString &nutrient)
{
    if (!m_feed)
        return TCellEditPermission::RefusedLocked;
    const TCellEditPermission permission =
        m_list.IsGuarantyFeedList ? TCellEditPermission::RefusedLocked : EditPermission(*m_feed, nutrient);
    switch (permission) {
    case TCellEditPermission::RefusedLocked:
        ShowClassicMessage(TranslateKey("FeedAnalysesLockedTxt"));
        break;
    case TCellEditPermission::RefusedAnalysed:
        ShowClassicMessage(TranslateKey("AnalysedNutrientTxt") + CRLF + TranslateKey("ChangeNotAllowedTxt"));
        break;
    case TCellEditPermission::AllowedNowUserDefined:
        // The nutrient exists here, since this permission is only given after it was found. The
        // mark changes when editing begins, so RowColours turns from yellow to salmon even if no
        // value is typed.
        m_feed->GetNutrient(nutrient)->NutrientSource = TNutrientSource::nsUserdefined;
        break;
    case TCellEditPermission::Allowed:
        break;
    }
    return permission;
}

double TFeedEditSession::storedValueFor(const QString &nutrient, double typedValue) const
{
    // Other nutrients are stored as typed, in the basis the feed holds at the moment.
    if (nutrient != EnergyName && nutrient != ProteinName)
        return typedValue;
    // The cell shows the stored value converted into the user's output. The conversion rises with
    // the value over the energies of feeds; a regression bends over far outside them, and is held
    // at 0 where it would go below. So the stored value that shows as typed is taken on the rising
    // branch: between the last of a rising row of samples that shows less than typed and the
    // first that shows as much, then halved down to the value.
    if (typedValue <= 0.0)
        return 0.0;
    // The trial values go into a copy, so the open feed is untouched until StoreEdit sets the
    // result.
    auto probe = m_feed->GetFeedCopy();
    // Uses the same function as the cell, so the search undoes exactly what the user sees, in
    // either basis.
    auto shown = [&](double stored) {
        probe->SetNutrient(TNutrient(nutrient, TNutrientSource::nsUserdefined, stored));
        return displayed(*probe, nutrient, m_perKgDM);
    };
    auto shortOfTyped = [&](double stored) { return shown(stored) < typedValue; };
    // No conversion to undo, or none that the value moves.
    if (shown(typedValue) == typedValue || !shortOfTyped(0.0))
        return typedValue;
    double below = 0.0;
    double above = 1e-3;
    // Each sample is a quarter larger than the last, from 0.001 up to 1e7. When the loop stops
    // inside that range, below still shows less than typed and above shows at least as much.
    while (above <= 1e7 && shortOfTyped(above)) {
        below = above;
        above *= 1.25;
    }
    if (above > 1e7)
        return typedValue; // no stored value shows as typed
    // Halving keeps that bracket until its width is negligible next to the value, with 200 steps
    // as the limit. If a cell showed twice the stored value and 10 were typed, the samples would
    // bracket 5 between about 4.81 and 6.02, and the halving would close in on 5.
    for (int step = 0; step < 200 && above - below > 1e-12 * above; ++step) {
        const double middle = (below + above) / 2;
        (shortOfTyped(middle) ? below : above) = middle;
    }
    return above;
}

// Whether the nutrient may be edited is settled by BeginEdit beforehand; here only a missing feed,
// the guaranty list and negative or non-finite numbers are turned away. Zero is a valid entry.
bool TFeedEditSession::StoreEdit(const QString &nutrient, double typedValue)
{
    if (!m_feed || m_list.IsGuarantyFeedList || !std::isfinite(typedValue) || typedValue < 0.0)
        return false;
    const double stored = storedValueFor(nutrient, typedValue);
    m_feed->SetNutrient(TNutrient(nutrient, TNutrientSource::nsUserdefined, stored));
    // The value stored is the user's, never analysed: a protein edit always
    // brings the lysine estimate.
    if (nutrient == ProteinName) {
        const double lysine = m_feed->GetLysineWhenProteinIsChanged(typedValue);
        m_feed->SetNutrient(TNutrient(LysineName, TNutrientSource::nsUserdefined, lysine));
    }
    return true;
}

// The colours follow the reasoning of EditPermission: locked colours for feeds and nutrients that
// refuse an edit, yellow for template values. A missing nutrient looks like a user-defined one,
// which it becomes once a value is stored.
TRowColours TFeedEditSession::RowColours(const QString &nutrient) const
{
    const TRowColours locked{TRowColour::White, TRowColour::YellowGreen};
    if (!m_feed || Kind() != TFeedPageFeedKind::Own)
        return locked;
    const TNutrient *value = m_feed->GetNutrient(nutrient);
    if (!value)
        return {TRowColour::ButtonFace, TRowColour::LightSalmon};
    switch (value->NutrientSource) {
    case TNutrientSource::nsAnalysed:
        return locked;
    case TNutrientSource::nsTemplated:
        return {TRowColour::ButtonFace, TRowColour::Yellow};
    case TNutrientSource::nsUserdefined:
        break;
    }
    return {TRowColour::ButtonFace, TRowColour::LightSalmon};
}

// Zero is refused because the values could not be converted between the two bases; exactly 100 is
// accepted.
bool TFeedEditSession::DryMatterAcceptable(double dryMatter)
{
    return std::isfinite(dryMatter) && dryMatter > 0.0 && dryMatter <= 100.0;
}

QString TFeedEditSession::DryMatterErrorText()
{
    return TranslateKey("ErrorTxt") + QStringLiteral(": ") + TranslateKey("FeedTxt") + QStringLiteral(" - ")
        + TranslateKey("DryMatterTxt") + QLatin1Char(' ') + t("IllegalTxt") + CRLF + TranslateKey("DryMatterTxt")
        + QLatin1Char(' ') + TranslateKey("OutsideIntervalTxt") + QStringLiteral(" 1 - 100%") + CRLF
        + TranslateKey("CorrectNowTxt") + QLatin1Char('!');
}

double TFeedEditSession::FieldValueOf(double value, int decimals)
{
    // The spin boxes round a value they are given through its text in this form.
    return QString::number(value, 'f', decimals).toDouble();
}

// A field still showing the feed's own rounded figure returns the unrounded one. With one decimal,
// 87.256 shows as 87.3 and stays 87.256, so accepting an untouched page loses no digits.
double TFeedEditSession::DryMatterOfField(double fieldValue) const
{
    if (m_feed && fieldValue == FieldValueOf(m_feed->DryMatter, DryMatterDecimals))
        return m_feed->DryMatter;
    return fieldValue;
}

// A refused figure is reported and leaves the feed as it was. The check also runs when no feed is
// open.
bool TFeedEditSession::SetDryMatter(double fieldValue)
{
    const double dryMatter = DryMatterOfField(fieldValue);
    if (!DryMatterAcceptable(dryMatter)) {
        ShowClassicMessage(DryMatterErrorText());
        return false;
    }
    if (m_feed)
        m_feed->DryMatter = dryMatter;
    return true;
}

// A field equal to the rounded m_price counts as unchanged, so the finer price survives. A listed
// feed's new price goes into the list at once and Close does not take it back; a new feed's price
// waits in m_price for storeNew.
void TFeedEditSession::EnterPrice(double fieldValue)
{
    if (!std::isfinite(fieldValue) || fieldValue < 0.0 || fieldValue == FieldValueOf(m_price, PriceDecimals))
        return;
    const double price = fieldValue;
    m_price = price;
    if (m_feed && m_feed->VarnokID != 0 && m_list.HasFeed(m_feed->VarnokID))
        m_list.SetPrice(m_feed->VarnokID, price);
}

QString TFeedEditSession::ExplanationText() const
{
    if (!m_feed)
        return QString();
    QString text;
    // The order of the tests matters: an own feed is named as such even if its brand contains
    // GENERIC, while a guaranty feed with that brand is described as generic.
    if (Kind() == TFeedPageFeedKind::Own)
        text = TranslateKey("MyFeedTxt");
    else if (Kind() == TFeedPageFeedKind::Public || m_feed->BrandName.contains(QLatin1String("GENERIC")))
        text = TranslateKey("GenericFeedTxt") + QStringLiteral(" - ") + TranslateKey("NoChangeTxt");
    else
        text = TranslateKey("CommercialFeedTxt") + QStringLiteral(" - ") + TranslateKey("NoChangeTxt");
    return text + CRLF + QLatin1Char('[') + QString::number(m_feed->VarnokID) + QLatin1Char(']');
}

QString TFeedEditSession::DryMatterText() const
{
    const double dryMatter = m_feed ? m_feed->DryMatter : 0.0;
    // Percent times ten gives grams per kilo: 87.3 % is 873 g/kg.
    return TranslateKey("DryMatterTxt") + QLatin1Char(' ') + FloatToFixedText(dryMatter, 15, 1)
        + QStringLiteral(" %  (") + FloatToFixedText(dryMatter * 10, 15, 0) + QStringLiteral(" g/kg)");
}

QString TFeedEditSession::PropertiesText() const
{
    if (!m_feed)
        return QString();
    return TFeedList::InfoStreng() + CRLF + TranslateKey("UpdatedTxt") + QStringLiteral(": ")
        + ShortDateText(m_feed->LastUpDated) + CRLF + TranslateKey("CountryOfOriginTxt") + QStringLiteral(": ")
        + TranslatedCountryName(m_feed->Origin);
}

QStringList TFeedEditSession::RatioLines() const
{
    QStringList lines;
    if (m_feed)
        FillFeedRatioLines(lines, *m_feed);
    return lines;
}

QString TFeedEditSession::DCABText() const
{
    if (!m_feed)
        return QString();
    // The balance is worked out from the values per kg feed.
    QString balance;
    if (m_perKgDM) {
        const std::unique_ptr<TFeed> perKgFeed = m_feed->GetFeedCopy();
        perKgFeed->ExpressPerKGFeed();
        balance = perKgFeed->DCABInFeedText();
    } else {
        balance = m_feed->DCABInFeedText();
    }
    // The balance arrives as text, so a missing one is recognised by its translated wording; the
    // unit is added only behind a real figure.
    const bool available = balance != TranslateText(QStringLiteral("NotAvailableTxt"));
    return TranslateKey("DCABInFeedTxt") + QStringLiteral(": ") + balance
        + (available ? QStringLiteral(" mEq/kg DM") : QString());
}

void TFeedEditSession::ControlsToFeed(const TFeedPageControls &controls)
{
    if (!m_feed)
        return;
    if (!m_keepsDate)
        m_feed->LastUpDated = Now();
    m_feed->FeedName = controls.Name.trimmed();
    // Must come before the change of basis: values per kg dry matter have to be converted with the
    // dry matter just entered, not the former one.
    takeDryMatterAndType(controls);
    ShowPerKgDM(false);
    // The price in the field counts also when it was typed without Enter.
    EnterPrice(controls.Price);
    if (controls.UserTextEditable)
        m_feed->UserText = controls.UserText;
}

// Brings the feed up to date for a report without saving: the date, price and user text stay
// untouched and the name is not trimmed.
void TFeedEditSession::ControlsToFeedForReport(const TFeedPageControls &controls)
{
    if (!m_feed)
        return;
    m_feed->FeedName = controls.Name;
    takeDryMatterAndType(controls);
    ShowPerKgDM(false);
}

void TFeedEditSession::takeDryMatterAndType(const TFeedPageControls &controls)
{
    // An unacceptable figure is passed over silently and the feed keeps its own. The report path
    // needs this test, as it does not go through SetDryMatter first.
    if (const double dryMatter = DryMatterOfField(controls.DryMatter); DryMatterAcceptable(dryMatter))
        m_feed->DryMatter = dryMatter;
    // Digestive and medical feeds keep their type whatever the control says.
    if (m_feed->FeedType != TFeedType::digestive && m_feed->FeedType != TFeedType::medical)
        m_feed->FeedType = controls.Type;
}

// More than a query: a duplicate is also told to the user. Without a merged collection no name
// counts as taken.
bool TFeedEditSession::FeedNameExists(const QString &name)
{
    const TFeedCollection *merged = TFeedList::MergedFeedCollection();
    if (!merged || !merged->HasFeedNamed(name))
        return false;
    ContinueDialog(QStringLiteral("DuplicatesTxt"), QString(),
                   TranslateKey("FeedNameTxt") + QStringLiteral(" \"") + name + QStringLiteral("\" ")
                       + TranslateKey("FeedAlreadyInListTxt") + QStringLiteral(". ") + CRLF
                       + TranslateKey("ProvideNewNameTxt") + QStringLiteral(" !"));
    return true;
}

// On Stays the feed remains open for correction and nameShown holds the name the page should
// display; each other outcome leaves no feed open.
TFeedAcceptOutcome TFeedEditSession::Accept(const TFeedPageControls &controls, QString &nameShown)
{
    if (!m_feed)
        return TFeedAcceptOutcome::NoFeed;
    nameShown = controls.Name;
    if (Kind() == TFeedPageFeedKind::Guaranty) {
        Close();
        return TFeedAcceptOutcome::Closed;
    }
    // Comes before ControlsToFeed, which would drop a bad figure without a word.
    if (!SetDryMatter(controls.DryMatter))
        return TFeedAcceptOutcome::Stays;
    // Kept because ControlsToFeed overwrites the name, and a new feed with a duplicate name gets
    // this one back.
    const QString remembered = m_feed->FeedName;
    ControlsToFeed(controls);
    nameShown = m_feed->FeedName;
    if (m_feed->FeedName.isEmpty()) {
        ShowClassicMessage(TranslateKey("FeedNameTxt") + QLatin1Char(' ') + t("MissingTxt"));
        return TFeedAcceptOutcome::Stays;
    }
    const TFeedCollection *merged = TFeedList::MergedFeedCollection();
    if (m_feed->VarnokID != 0) {
        const TFeed *former = merged ? merged->GetFeed(m_feed->VarnokID) : nullptr;
        // The duplicate check runs only when the name differs by more than case; otherwise the
        // feed would be found as its own duplicate. "Hay" to "hay" passes unchecked, "Hay" to
        // "Silage" is looked up.
        if (former && former->FeedName.compare(m_feed->FeedName, Qt::CaseInsensitive) != 0
            && FeedNameExists(m_feed->FeedName)) {
            m_feed->FeedName = former->FeedName;
            nameShown = former->FeedName;
            return TFeedAcceptOutcome::Stays;
        }
        // Refused only after ControlsToFeed has run, so a price typed for a listed public feed is
        // already in the price list and stays there.
        if (Kind() == TFeedPageFeedKind::Public) {
            ShowClassicMessage(TranslateKey("PublicSourceFeedsCannotBeChangedTxt"));
            Close();
            return TFeedAcceptOutcome::PublicRefused;
        }
        return storeExisting();
    }
    if (FeedNameExists(m_feed->FeedName)) {
        m_feed->FeedName = remembered;
        nameShown = remembered;
        return TFeedAcceptOutcome::Stays;
    }
    return storeNew();
}

TFeedAcceptOutcome TFeedEditSession::storeExisting()
{
    TFeedSystem &feeds = Nutrition().FeedSystem;
    // Copied because the feed is moved away below while its number is still needed. The values are
    // per kg feed by now, as the merged collection takes them.
    const int ID = m_feed->VarnokID;
    if (!feeds.GFeedCollection || !feeds.GFeedCollection->HasFeed(ID)) {
        Close();
        return TFeedAcceptOutcome::NotStored;
    }
    // The user's collection (per kg dry matter) takes the edit as well, so that
    // it survives the rebuild of the merged collection and is in the user's feed
    // file at the next start.
    if (feeds.GUserFeedCollection && ID < 0) {
        // The copy has to be made before the feed is moved into the merged collection. Only
        // negative numbers, those of the user's feeds, are kept in the user's collection.
        std::shared_ptr<TFeed> perKgDM = m_feed->GetFeedCopy();
        perKgDM->ExpressPerKGDM();
        feeds.GUserFeedCollection->Removefeed(ID);
        feeds.GUserFeedCollection->AddFeed(ID, perKgDM);
    }
    feeds.GFeedCollection->Removefeed(ID);
    feeds.GFeedCollection->AddFeed(ID, std::shared_ptr<TFeed>(std::move(m_feed)));
    Close();
    if (feeds.GUserFeedCollection && ID < 0)
        (void)feeds.SaveUserFeedsAndRefresh();
    return TFeedAcceptOutcome::StoredExisting;
}

TFeedAcceptOutcome TFeedEditSession::storeNew()
{
    TFeedSystem &feeds = Nutrition().FeedSystem;
    // Tested before anything changes, so the feed stays open, still with number 0, and can be
    // accepted again later.
    if (!feeds.GUserFeedCollection) {
        // The user's feeds are not loaded: there is nowhere to keep the feed.
        ShowClassicMessage(TranslateKey("ErrorTxt") + QLatin1Char(' ') + TranslateKey("CouldNotSaveTxt")
                           + QStringLiteral(": ") + m_feed->FeedName);
        return TFeedAcceptOutcome::Stays;
    }
    const int ID = feeds.GUserFeedCollection->GetFirstFreeUserFeedID();
    m_feed->VarnokID = ID;
    // Info still listed under this number makes way for the new price. Both steps must precede
    // Close, which sets m_price to 0.
    m_list.RemoveInfo(ID);
    m_list.Add(ID, TFeedInfo(m_price, 0.0));
    // Kept for the closing message, since the feed has been moved into the collection by then.
    const QString name = m_feed->FeedName;
    // The user's collection holds values per kg dry matter. The flag is not updated here because
    // Close resets it right after the move.
    m_feed->ExpressPerKGDM();
    feeds.GUserFeedCollection->AddFeed(ID, std::shared_ptr<TFeed>(std::move(m_feed)));
    Close();
    (void)feeds.SaveUserFeedsAndRefresh();
    ShowClassicMessage(TranslateKey("NewFeedTxt") + QStringLiteral(" \"") + name + QStringLiteral("\" ")
                       + t("AddedToTxt") + QLatin1Char(' ') + t("FeedListTxt") + QLatin1Char(' ') + m_list.FeedListName
                       + QLatin1Char('!'));
    return TFeedAcceptOutcome::StoredNew;
}
