/*
 * Words the selection label from the two counts: 2 ticked of 5 starts with "2/5", while a total of
 * 0 has its own text without a slash.
 */
#include "presentation/stable_selection_state.h"

#include "foundation/translate_text.h"

QString TStableSelectionState::CountLabel() const
{
    if (Total == 0)
        return QStringLiteral("0 ") + TranslateKey("StablesTxt");
    return QString::number(Ticked) + QLatin1Char('/') + QString::number(Total) + QLatin1Char(' ')
        + TranslateKey("StablesSelectedTxt");
}
