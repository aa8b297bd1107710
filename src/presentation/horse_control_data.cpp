/*
 * Moves name and owner between a horse and the record a view edits, passing the name on its way
 * back through a check that yields an empty text or the message to show.
 */
#include "presentation/horse_control_data.h"

#include "foundation/file_names.h"
#include "foundation/translate_text.h"
#include "horses/horse.h"
#include "horses/horse_owner_stable.h"
#include "presentation/new_horse_rules.h"

#include <algorithm>

namespace {

QString HorseControlNameRefusal(const THorse &horse, const QString &name)
{
    if (name.trimmed().isEmpty())
        return MissingHorseNameText();
    if (std::any_of(name.cbegin(), name.cend(), IsIllegalFileNameChar))
        return TranslateText(QStringLiteral("IllegalNameTxt")) + QStringLiteral(": ") + name;
    // The horse's present name passes before the stable is asked, since the stable lists that name
    // too; a horse without a stable has no names to clash with.
    if (name != horse.HorseName && horse.OwnerStablePtr && horse.OwnerStablePtr->HorseNames().contains(name))
        return TranslateText(QStringLiteral("HorseNameTxt")) + QStringLiteral(" \"") + name + QStringLiteral("\" ")
            + TranslateTextLowerFirst(QStringLiteral("ExistsTxt"));
    return {};
}

} // namespace

void THorseControlData::GetHorseData(const THorse &horse)
{
    HorseName = horse.HorseName;
    HorseOwner = horse.HorseOwner;
}

QString THorseControlData::PutHorseData(THorse &horse) const
{
    horse.HorseOwner = HorseOwner;
    const QString refusal = HorseControlNameRefusal(horse, HorseName);
    if (refusal.isEmpty())
        horse.HorseName = HorseName;
    return refusal;
}
