#include "foundation/translate_text.h"

#include "foundation/app_context.h"
#include "foundation/language_organizer.h"
#include "foundation/truth_and_letters.h"

namespace {
// The country whose texts TranslateTextCountryCase starts with a lower-case letter.
constexpr int LowerCaseCountry = 49;

const TLanguageOrganizer *currentOrganizer()
{
    const AppContext *context = AppContext::current();
    return context ? context->LanguageOrganizer.get() : nullptr;
}
} // namespace

QString TranslateText(const QString &key)
{
    const TLanguageOrganizer *organizer = currentOrganizer();
    if (!organizer)
        return key;
    const QString text = organizer->GT(key);
    if (!text.isEmpty())
        return text;
    const QString fallback = organizer->GTCountry(key, TranslationFallbackCountry);
    if (!fallback.isEmpty())
        return fallback + u'*';
    return key;
}

QString TranslateKey(const char *key)
{
    return TranslateText(QString::fromLatin1(key));
}

QString TranslateKeyLowerFirst(const char *key)
{
    return TranslateTextLowerFirst(QString::fromLatin1(key));
}

QString TranslateTextUpperFirst(const QString &key)
{
    return key.isEmpty() ? QString() : UpperCaseFirstLetter(TranslateText(key));
}

QString TranslateTextLowerFirst(const QString &key)
{
    return key.isEmpty() ? QString() : LowerCaseFirstLetter(TranslateText(key));
}

QString TranslateTextCountryCase(const QString &key)
{
    if (key.isEmpty())
        return {};
    const TLanguageOrganizer *organizer = currentOrganizer();
    const QString text = TranslateText(key);
    return organizer && organizer->ActiveCountry() == LowerCaseCountry ? LowerCaseFirstLetter(text)
                                                                       : UpperCaseFirstLetter(text);
}
