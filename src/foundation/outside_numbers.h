#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>

// Numbers read from outside the program (the user-data file, horse, stable and feed files, web
// horses, laboratory files) are checked against the range the program can use before anything is
// made of them: a number out of its range, or not finite, is refused and told with its field,
// never kept, and never read as 0 without a word.

// The closed range of the values a field may take, and for a field where 0 stands for "not set"
// (a weight or a length nobody gave), 0 besides.
struct TNumberRange
{
    double Min = 0.0;
    double Max = 0.0;
    bool ZeroIsNotSet = false;
    // False for a value that is not finite.
    constexpr bool Holds(double value) const
    {
        return (value >= Min && value <= Max) || (ZeroIsNotSet && value == 0.0);
    }
};

// The ranges of the quantities the program reads.
namespace OutsideRange {
// A horse's body weight, expected adult weight or match weight, in kilograms; 0 is none. Below 1 kg
// a weight is no horse's and would be written as 0 kg, the weight of none.
inline constexpr TNumberRange BodyWeight{1.0, 1500.0, true};
// A horse's weight gain, in kilograms a day.
inline constexpr TNumberRange DailyWeightGain{-5.0, 5.0};
// A chest girth, in centimetres.
inline constexpr TNumberRange ChestGirth{0.0, 400.0};
// A factor on a requirement, or a share added to one (-0.5: half the maintenance energy less).
inline constexpr TNumberRange RequirementFactor{-1.0, 10.0};
// Hours a day on pasture.
inline constexpr TNumberRange HoursOnPasture{0.0, 24.0};
// The share of the pasture's full intake a horse finds on its pasture.
inline constexpr TNumberRange PastureQuality{0.0, 1.0};
// An amount of a feed a day or in one meal, in kilograms.
inline constexpr TNumberRange FeedAmount{0.0, 10000.0};
// A price of a feed per kilogram, or the cost of a treatment.
inline constexpr TNumberRange Price{0.0, 1e8};
// A feed's dry matter, in percent; 0 is none given (a new feed's, kept in the feed files as 0.00).
// A given dry matter is at least the least the feed files keep with their two decimals.
inline constexpr TNumberRange DryMatterPercent{0.01, 100.0, true};
// A nutrient's value per kilogram of a feed (grams, milligrams or international units).
inline constexpr TNumberRange NutrientValue{0.0, 1e7};
// A feed's energy per kilogram of dry matter, in megajoules (pure fat holds about 39).
inline constexpr TNumberRange EnergyMegajoules{0.0, 50.0};

// Whole numbers, counts and times of horses and stables.

// A pregnancy's length, in days, as the horse window offers it; 0 is none given.
inline constexpr TNumberRange GestationDays{320.0, 365.0, true};
// How many horses a group activity of a stable feeds.
inline constexpr TNumberRange ActivityHorseCount{0.0, 10000.0};
// How long a group activity lasts, in days.
inline constexpr TNumberRange ActivityDays{0.0, 3650.0};
// The version of the program that wrote a file (3.33).
inline constexpr TNumberRange FileVersion{0.0, 1000.0};
// A meal's time of day, in seconds after midnight.
inline constexpr TNumberRange MealSecondOfDay{0.0, 86399.0};
// A horse's height at the withers, in hands.
inline constexpr TNumberRange HeightHands{1.0, 25.0};

// Whole numbers, counts and times of the preferences, feeds and replies.

// Days between two backup reminders, or ahead of today that a report looks.
inline constexpr TNumberRange DayCount{1.0, 3650.0};
// Days ahead of today that the treatment reports cover, as the preferences window takes them.
inline constexpr TNumberRange ReportingDays{1.0, 400.0};
// The main window's width or height, in percent of the screen.
inline constexpr TNumberRange ScreenPercent{1.0, 100.0};
// Where the main window's corner lies, in percent of the screen from its top-left corner.
inline constexpr TNumberRange ScreenCornerPercent{0.0, 100.0};
// A window's place or size on the screen, in pixels; -1 for one not set.
inline constexpr TNumberRange WindowPixels{-1.0, 32767.0};
// The number display setting: 0 for the default digits, 1 for the user's.
inline constexpr TNumberRange DigitsSetting{0.0, 1.0};
// The number the web service gives one of its records (a backup, a user, a feed).
inline constexpr TNumberRange RecordID{1.0, 2147483647.0};
// A country, by its international telephone code (99 for any country, 0 for none).
inline constexpr TNumberRange CountryCode{0.0, 999.0};
// The number the web service gives a user or a feed; 0 for none.
inline constexpr TNumberRange ServiceNumber{0.0, 2147483647.0};
// The factor on an energy unit in a requirement setup (1 in every setup the program writes).
inline constexpr TNumberRange EnergyUnitFactor{1.0, 1000.0};
// A factor on a nutrient's requirement, for its optimum or its maximum.
inline constexpr TNumberRange NutrientFactor{0.0, 1000.0};
// A network port.
inline constexpr TNumberRange PortNumber{0.0, 65535.0};
// How many horses a user keeps on the web service.
inline constexpr TNumberRange HorseCount{0.0, 1000000.0};
} // namespace OutsideRange

// The number the text holds (read as TextToFloat reads it, "," or "." for the point) when it lies
// in the range, "-0" as 0; none for a text that holds no number or one out of the range.
std::optional<double> CheckedNumber(const QString &text, const TNumberRange &range);
// The same for a text given as UTF-8 bytes, without making a QString of the common forms.
std::optional<double> CheckedUtf8Number(QByteArrayView text, const TNumberRange &range);

// The whole number the text holds (an optional sign and digits, blanks around it allowed) when it
// lies in the range; none for any other text ("1,5", "1e3", "NaN") or a number out of the range.
std::optional<int> CheckedWholeNumber(const QString &text, const TNumberRange &range);
std::optional<int> CheckedUtf8WholeNumber(QByteArrayView text, const TNumberRange &range);
// Why a whole number was refused: `"<text>" is not a whole number from <min> to <max>` (`is not 0 or
// a whole number from ...` where 0 is not set).
QString RefusedWholeNumberReason(const QString &text, const TNumberRange &range);
QString RefusedWholeNumberText(const QString &field, const QString &text, const TNumberRange &range);
// CheckedWholeNumber for readers that gather their problems from EConvertError: the number, or
// EConvertError with RefusedWholeNumberReason.
int WholeNumberOrThrow(const QString &text, const TNumberRange &range);

// Why a number was refused: `"<text>" is not a number from <min> to <max>` (`is not 0 or a number
// from ...` where 0 is not set), the text cut to a sensible length.
QString RefusedNumberReason(const QString &text, const TNumberRange &range);
// The line that tells a number refused: `<field>: ` and RefusedNumberReason.
QString RefusedNumberText(const QString &field, const QString &text, const TNumberRange &range);
