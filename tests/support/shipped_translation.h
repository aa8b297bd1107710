#pragma once

#include "foundation/app_context.h"
#include "foundation/language_organizer.h"

#include <QList>

#include "support/fixture_files.h"

#include <memory>

// Gives the context the program's shipped English texts, so that a test reads a message as the user
// reads it. Without a translation every text shows its key.
inline OperationResult UseShippedTranslation(AppContext &context)
{
    context.LanguageOrganizer = std::make_unique<TLanguageOrganizer>();
    const OperationResult loaded =
        context.LanguageOrganizer->LoadFromJSonFile(ResourcePath(QStringLiteral("TranslationOrganizer.json")));
    context.LanguageOrganizer->SetActiveCountry(TranslationFallbackCountry);
    return loaded;
}

// Gives the context the shipped English texts of the keys named; every other key shows itself. A
// golden file written with the keys standing for their texts keeps them, while a text that the
// program writes from one of these keys reads as the user reads it.
inline OperationResult UseShippedTexts(AppContext &context, const QList<const char *> &keys)
{
    TLanguageOrganizer shipped;
    const OperationResult loaded = shipped.LoadFromJSonFile(ResourcePath(QStringLiteral("TranslationOrganizer.json")));
    if (!loaded)
        return loaded;
    if (!context.LanguageOrganizer)
        context.LanguageOrganizer = std::make_unique<TLanguageOrganizer>();
    if (!context.LanguageOrganizer->HasCountry(TranslationFallbackCountry))
        (void)context.LanguageOrganizer->AddCountry(TranslationFallbackCountry);
    context.LanguageOrganizer->SetActiveCountry(TranslationFallbackCountry);
    for (const char *key : keys) {
        const QString text = shipped.GTCountry(QString::fromLatin1(key), TranslationFallbackCountry);
        if (text.isEmpty())
            return OperationResult::failure(QStringLiteral("no shipped text for ") + QString::fromLatin1(key));
        context.LanguageOrganizer->SetTranslation(QString::fromLatin1(key), text);
    }
    return OperationResult::success();
}
