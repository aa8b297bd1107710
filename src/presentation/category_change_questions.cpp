/*
 * Builds the notice and the question shown when a horse's category changes between young and
 * adult. Both only fill in a PromptQuestion; showing it and acting on the answer are left to the
 * caller.
 */
#include "presentation/category_change_questions.h"

#include "foundation/horse_enumeration_display.h"
#include "foundation/short_date_text.h"
#include "foundation/translate_text.h"

PromptQuestion AdultNotMadeYoungNotice(TAnimalCategory adultCategory)
{
    PromptQuestion notice;
    notice.caption = TranslateKey("ContinueTxt");
    notice.title = TranslateKey("IllegalTxt") + ' ' + TranslateTextCountryCase(QStringLiteral("ChangeTxt")) + ": \r\n"
        + TranslateKey("AdultTxt") + ", " + AnimalCategoryDisplayName(adultCategory) + " -> "
        + AnimalCategoryDisplayName(TAnimalCategory::acYoung);
    notice.text = "\r\n" + TranslateKey("CreateNewHorseInsteadTxt");
    notice.buttons = {{TranslateKey("ContinueTxt"), mrNotRun}};
    // The button and closing the window give the same result, so the caller has nothing to tell
    // apart.
    notice.closedResult = mrNotRun;
    return notice;
}

// The age of 5 is fixed in the text, so fiveYearsAgo must already be the matching birth date; it
// is shown as given, not computed or checked here.
PromptQuestion YoungTurnsAdultQuestion(const QString &horseName, const QDate &fiveYearsAgo)
{
    PromptQuestion question;
    question.caption = horseName;
    question.title = TranslateKey("ChangeCategoryTxt") + ": " + AnimalCategoryDisplayName(TAnimalCategory::acYoung)
        + "->" + TranslateKey("AdultTxt") + '?';
    question.text = TranslateKey("NewValueTxt") + ": " + TranslateKey("AgeTxt") + " 5 "
        + TranslateTextCountryCase(QStringLiteral("YearsTxt")) + ", "
        + TranslateTextCountryCase(QStringLiteral("BirthDateTxt")) + ' ' + ShortDateText(QDateToDateTime(fiveYearsAgo));
    question.buttons = {{TranslateKey("YesTxt"), mrYes}, {TranslateKey("CancelTxt"), mrCancel}};
    question.closedResult = mrNotRun;
    return question;
}
