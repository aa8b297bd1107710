// Reading a laboratory analysis in the common analysis format into one of the user's own feeds.
#include "nutrition/feed.h"

#include "foundation/app_context.h"
#include "foundation/convert_error.h"
#include "foundation/feed_type_name_organizer.h"
#include "foundation/line_end.h"
#include "foundation/message_dialogs.h"
#include "foundation/number_text.h"
#include "foundation/outside_numbers.h"
#include "foundation/preferences.h"
#include "foundation/shell_services.h"
#include "foundation/shortened_text.h"
#include "foundation/translate_text.h"
#include "foundation/xml_reader.h"
#include "nutrition/laboratory_analysis.h"
#include "nutrition/laboratory_file_converters.h"
#include "nutrition/nutrition_context.h"
#include "nutrition/outside_feed_texts.h"

#include <QFileInfo>
#include <QLocale>

#include <algorithm>

namespace {
const QString DryMatterKey = QStringLiteral("DryMatterTxt");

QString LowerT(const char *key)
{
    return TranslateTextLowerFirst(QLatin1String(key));
}

// The message of a nutrient value the import could not take.
void ShowAnalysisValueError(const QString &key)
{
    ShowClassicMessage(TranslateKey("ErrorImportingTxt") + QLatin1Char(' ') + LowerT("FeedAnalysisXMLDataTxt") + CRLF
                       + TranslateKey("NutrientTxt") + QStringLiteral(": ") + TranslateText(key) + CRLF
                       + QStringLiteral(" - ") + TranslateKey("CheckValueInFeedAnalysisPDFFileTxt") + CRLF
                       + QStringLiteral(" - ") + TranslateKey("RepeatOperationTxt"));
}

// The range of the dry matter a feed can be given, as the questions about it state it.
QString DryMatterRangeText()
{
    const QLocale locale;
    return TranslateKey("DryMatterValidRangeTxt")
        .arg(locale.toString(OutsideRange::DryMatterPercent.Min, 'g', 10),
             locale.toString(OutsideRange::DryMatterPercent.Max, 'g', 10));
}

// Asks the user to correct a dry matter the file gives wrongly or not at all; the dry matter in
// percent, or none when the user declined or gave none an analysed feed can have.
std::optional<double> AskForDryMatter(const QString &valueAsRead)
{
    const QString text = TranslateKey("DryMatterTxt") + QLatin1Char(' ') + LowerT("ValueTxt") + QStringLiteral(": ")
        + valueAsRead + QStringLiteral(" %") + CRLF + TranslateKey("ChangeTxt") + QLatin1Char(' ') + LowerT("ValueTxt")
        + LowerT("NowTxt") + QLatin1Char('?');
    if (YesNoDialog(TranslateKey("DryMatterErrorInXMLImportFileTxt"), DryMatterRangeText(), text) != mrYes)
        return std::nullopt;
    const std::optional<QString> answer = UserPrompter().editString(
        TranslateKey("ProvideCorrectValueTxt") + QLatin1Char(' ') + LowerT("DryMatterPercentageTxt"),
        DryMatterRangeText(), QStringLiteral("     "));
    if (!answer)
        return std::nullopt;
    const QString typed = answer->trimmed();
    if (!IsNumericText(typed)) {
        ShowClassicMessage(TranslateKey("InvalidTxt") + QLatin1Char(' ') + LowerT("DryMatterPercentageTxt"));
        return std::nullopt;
    }
    const double value = TextToFloat(typed);
    return IsAnalysedDryMatter(value) ? std::optional<double>(value) : std::nullopt;
}

// The lysine a laboratory's protein figure stands for: 3 % of crude protein, 5.4 % of digestible
// crude protein.
double LysineOf(double protein, TLaboratoryProtein kind)
{
    return (kind == TLaboratoryProtein::CrudeProtein ? 0.03 : 0.054) * protein;
}

// The feed type of an analysed feed by the laboratory's feed type text and the feed's name.
TFeedType AnalysedFeedType(const QString &laboratoryType, const QString &feedName)
{
    TFeedType type = TFeedType::hay;
    if (laboratoryType == QLatin1String("Grain"))
        type = TFeedType::grain;
    if (laboratoryType == QLatin1String("Haylage") || laboratoryType == QLatin1String("Silage")
        || feedName.contains(QLatin1String("Haylage")) || feedName.contains(QLatin1String("Silage")))
        type = TFeedType::haylage;
    if (feedName.contains(QLatin1String("Pasture")))
        type = TFeedType::pasture;
    return type;
}

// A file with no XML in it, such as a laboratory's text or spreadsheet export: which files the
// import reads.
QString NotAnAnalysisFileMessage(const QString &fileName)
{
    return TranslateKey("ErrorTxt") + QStringLiteral(": ")
        + TranslateKey("AnalysisFileIsNoXmlFileTxt").arg(QFileInfo(fileName).fileName()) + CR
        + TranslateKey("TaskAbortedTxt");
}

// One import: the file's elements into the feed. Failures of the file's structure throw
// EConvertError; refusals and declined questions are told here and give false.
class TAnalysisReader
{
public:
    explicit TAnalysisReader(TFeed &feed) : FFeed(feed) {}

    // Whether a text of the file was cut to what a feed keeps.
    bool TextsShortened() const { return FTextsShortened; }

    bool Read(const QByteArray &text, const QString &fileName)
    {
        XmlDocument document;
        if (!document.loadText(text)) {
            if (!document.errorMessage().startsWith(QLatin1String("No document element")))
                FailConversion(document.errorMessage());
            ShowClassicMessage(NotAnAnalysisFileMessage(fileName));
            return false;
        }
        const pugi::xml_node root = document.documentElement();
        if (!IsLaboratoryAnalysisRoot(QString::fromUtf8(root.name()))) {
            ShowClassicMessage(TranslateKey("FeedAnalysisTxt") + QStringLiteral(": ") + TranslateKey("FileFormatTxt")
                               + QLatin1Char(' ') + LowerT("InvalidTxt") + QStringLiteral(". ")
                               + TranslateKey("TaskAbortedTxt"));
            return false;
        }
        if (!ReadLaboratory(root.child("Lab")))
            return false;
        if (const pugi::xml_node feed = root.child("Feed"); feed && !ReadFeed(feed))
            return false;
        if (!FDryMatterSettled && FFeed.NutrientCount() > 0 && !SettleDryMatter(QString(), QString()))
            return false;
        Complete();
        return true;
    }

private:
    bool ReadLaboratory(const pugi::xml_node &lab)
    {
        if (lab) {
            FCountryText = RequiredAnalysisAttribute(lab, "Country");
            FLabName = RequiredAnalysisAttribute(lab, "Name");
            FLabID = RequiredAnalysisAttribute(lab, "ID");
            FDateText = RequiredAnalysisAttribute(lab, "Date");
        }
        const std::optional<TLaboratoryCountry> country = LaboratoryCountryOf(FCountryText);
        // The interface may be in another country's language than the user's own (only some
        // languages are shipped): the laboratories of the country the user lives in count too.
        if (!country
            || !(country->AcceptedFor(TPreferences::ActiveCountry()) || country->AcceptedFor(UserHomeCountry()))) {
            ShowClassicMessage(TranslateKey("FeedAnalysisFileTxt") + QStringLiteral(" \"")
                               + QuotedAnalysisText(FCountryText) + QStringLiteral("\": ")
                               + TranslateKey("InvalidCountryOfOriginTxt") + CR + TranslateKey("ContactTxt")
                               + QLatin1Char(' ') + TranslateKey("VandrelTxt"));
            return false;
        }
        FCountry = *country;
        FAnalysisDate = AnalysisDateOfText();
        // The laboratory's texts are shown in the documentation only: a name's length each.
        for (QString *text : {&FCountryText, &FLabName, &FLabID, &FDateText})
            *text = QuotedAnalysisText(*text);
        return true;
    }

    bool ReadFeed(const pugi::xml_node &feed)
    {
        FHygieneText = XmlChildText(feed, "Hygiene_Text").trimmed();
        FLaboratoryFeedType = XmlChildText(feed, "FeedType").trimmed();
        FFeed.FeedName = XmlChildText(feed, "Customer_FeedName").trimmed();
        FFeed.UserText = XmlChildText(feed, "Customer_TextID").trimmed();
        for (const pugi::xml_node nutrient : feed.child("Nutrients").children()) {
            if (nutrient.type() == pugi::node_element && !TransferNutrientValueToFeed(nutrient))
                return false;
        }
        return true;
    }

    // Applies one Nutrient element; false only when the dry matter could not be settled.
    bool TransferNutrientValueToFeed(const pugi::xml_node &node)
    {
        const QString name = RequiredAnalysisAttribute(node, "Name");
        const QString value = RequiredAnalysisAttribute(node, "Value");
        const QString unit = RequiredAnalysisAttribute(node, "Unit");
        if (name == QLatin1String("Dry matter"))
            return SettleDryMatter(value, unit);
        const QString nutrient = FeedNutrientOfAnalysisName(name, FCountry.Protein);
        // A value the laboratory gives as a remark ("n.d.", "< 0,1") is no analysed value; one that
        // is not finite is refused below with the values out of range.
        const std::optional<double> read = AnalysisValueNumber(value);
        if (nutrient.isEmpty() || !read)
            return true;
        const std::optional<double> number = AnalysisValueInFeedUnit(nutrient, *read, unit);
        if (!number)
            FailConversion(TranslateKey("AnalysisValueUnitNotKnownTxt").arg(QuotedAnalysisText(unit), QuotedAnalysisText(name)));
        RequireUsableValue(nutrient, *number, name, value, unit);
        if (nutrient != QLatin1String("Protein")) {
            FFeed.AddNutrient(TNutrient(nutrient, TNutrientSource::nsAnalysed, *number));
            return true;
        }
        const double protein = std::max(0.0, *number);
        if (FFeed.AddNutrient(TNutrient(nutrient, TNutrientSource::nsAnalysed, protein)))
            FFeed.AddNutrient(
                TNutrient(QStringLiteral("Lysine"), TNutrientSource::nsAnalysed, LysineOf(protein, FCountry.Protein)));
        return true;
    }

    // Ends the import, naming the feed and the nutrient, when the value in the feed's unit is none
    // the program can use (1e308 or -5 g, an energy no feed holds).
    void RequireUsableValue(const QString &nutrient, double number, const QString &name, const QString &value,
                            const QString &unit) const
    {
        const TNumberRange range = AnalysisValueRange(
            nutrient, Nutrition().CountryEPSelections.Selection(FCountry.Origin).CountryDefaultEnergy());
        if (range.Holds(number))
            return;
        const char *reasonKey = nutrient == QLatin1String("Energy") ? "AnalysisValueRefusedInLaboratoryEnergyUnitTxt"
                                                                     : "AnalysisValueRefusedInProgramUnitTxt";
        FailConversion(TranslateKey(reasonKey).arg(QuotedAnalysisText(name), QuotedAnalysisText(FFeed.FeedName),
                                                   QuotedAnalysisText(value.trimmed()), QuotedAnalysisText(unit),
                                                   RefusedNumberReason(QString::number(number, 'g', 6), range)));
    }

    bool SettleDryMatter(const QString &value, const QString &unit)
    {
        std::optional<double> percent = AnalysisDryMatterPercent(value, unit);
        if (!percent)
            percent = AskForDryMatter(value);
        if (!percent) {
            ShowAnalysisValueError(DryMatterKey);
            return false;
        }
        FFeed.DryMatter = *percent;
        FDryMatterSettled = true;
        return true;
    }

    void Complete()
    {
        FFeed.Origin = FCountry.Origin;
        FFeed.FeedType = AnalysedFeedType(FLaboratoryFeedType, FFeed.FeedName);
        FTextsShortened = HoldFeedTextsToLimits(FFeed);
        if (FHygieneText.size() > FeedDescriptionMaxLength) {
            FHygieneText = ShortenedText(FHygieneText, FeedDescriptionMaxLength);
            FTextsShortened = true;
        }
        FFeed.LastUpDated = FAnalysisDate;
        FFeed.FeedUrl.clear();
        FFeed.Documentation = DocumentationText();
        FFeed.ExpressPerKGFeed();
    }

    // The laboratory's date; an empty or zero one is not set, and the analysis is of today. A date
    // that does not read ends the import.
    TDateTime AnalysisDateOfText() const
    {
        if (FDateText.trimmed().isEmpty())
            return Today();
        const TOutsideDate date = AnalysisDate(FDateText);
        if (!date.Taken())
            FailConversion(RefusedDateText(QStringLiteral("Date"), date));
        return date.Date == NoDate ? Today() : date.Date;
    }

    QString DocumentationText() const
    {
        QString text = TranslateKey("FeedAnalysisXMLDataTxt") + CR;
        text += TranslateKey("CountryTxt") + QStringLiteral(": ") + FCountryText + CR;
        text += TranslateKey("LaboratoryTxt") + QStringLiteral(": ") + FLabName + QStringLiteral(",  ")
            + TranslateKey("LaboratoryIDTxt") + QStringLiteral(": ") + FLabID + CR;
        text += TranslateKey("DateTxt") + QStringLiteral(": ") + FDateText + CR;
        if (!FHygieneText.isEmpty())
            text += FHygieneText + CR + CR;
        text += TranslateKey("FeedNameTxt") + QStringLiteral(": ") + FFeed.FeedName + CR;
        text +=
            TranslateKey("FeedTypeTxt") + QStringLiteral(": ") + FeedTypeNames().GetDisplayName(FFeed.FeedType) + CR;
        text += TranslateKey("BrandTxt") + QStringLiteral(": ") + FFeed.BrandName + CR;
        text += TranslateKey("DescriptionTxt") + QStringLiteral(": ") + FFeed.UserText;
        return text;
    }

    TFeed &FFeed;
    TLaboratoryCountry FCountry;
    QString FCountryText, FLabName, FLabID, FDateText;
    TDateTime FAnalysisDate = NoDate;
    QString FHygieneText, FLaboratoryFeedType;
    bool FDryMatterSettled = false;
    bool FTextsShortened = false;
};
} // namespace

bool TFeed::LoadFeedAnalysisFromXML(const QString &fileName)
{
    if (!QFileInfo::exists(fileName)) {
        ShowClassicMessage(TranslateKey("FileNotFoundTxt") + QStringLiteral("!  ") + fileName);
        return false;
    }
    QString error;
    const std::optional<QByteArray> bytes = CommonAnalysisText(fileName, &error);
    if (!bytes) {
        ShowFeedAnalysisImportError(fileName, error);
        return false;
    }
    return LoadFeedAnalysisFromXMLText(*bytes, fileName);
}

bool TFeed::LoadFeedAnalysisFromXMLText(const QByteArray &text, const QString &fileName)
{
    // The feed changes only when the whole analysis was taken.
    TFeed feed(*this);
    TAnalysisReader reader(feed);
    try {
        if (!reader.Read(text, fileName))
            return false;
    } catch (const std::exception &error) {
        ShowFeedAnalysisImportError(fileName, QString::fromUtf8(error.what()));
        return false;
    }
    *this = std::move(feed);
    if (reader.TextsShortened())
        ShowClassicMessage(ShortenedFeedTextsMessage(fileName));
    return true;
}
