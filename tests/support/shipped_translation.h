#pragma once

#include "foundation/app_context.h"
#include "foundation/language_organizer.h"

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
