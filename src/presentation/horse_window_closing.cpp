/*
 * Handles the closing of a horse window, from the test for changes to the clean-up of its working
 * files. A changed horse goes through HorseNeedsCloseQuestion, HorseCloseQuestion,
 * CloseChoiceOfResult and ApplyHorseCloseChoice in that order; an unchanged one goes straight to
 * CloseUnchangedHorse. The functions close no window themselves: the outcome tells the caller
 * whether to close it and whether the horse object is gone.
 */
#include "presentation/horse_window_closing.h"

#include "foundation/message_dialogs.h"
#include "foundation/translate_text.h"
#include "horses/horse.h"
#include "horses/horse_owner_stable.h"
#include "horses/horse_xml.h"
#include "nutrition/feed_list.h"
#include "presentation/horse_stable_services.h"
#include "presentation/horse_temp_files.h"

bool HorseNeedsCloseQuestion(const THorse &horse)
{
    return horse.CheckSumNow() != horse.ChecksumStart;
}

QString HorseWindowCaption(const THorse &horse)
{
    // A stable with an empty name is treated like no stable, which avoids empty brackets in the
    // caption.
    const QString stable = horse.OwnerStablePtr ? horse.OwnerStablePtr->StableName() : QString();
    return stable.isEmpty() ? horse.HorseName : horse.HorseName + QStringLiteral("  (") + stable + u')';
}

PromptQuestion HorseCloseQuestion(const THorse &horse)
{
    PromptQuestion question;
    question.caption = HorseWindowCaption(horse);
    question.title = horse.HorseName;
    question.text = TranslateText(QStringLiteral("SaveChangedDataTxt"));
    question.buttons = {
        {TranslateText(QStringLiteral("YesTxt")), mrYes},
        {TranslateText(QStringLiteral("NoTxt")) + QStringLiteral(". ")
             + TranslateText(QStringLiteral("KeepLastSavedVersionTxt")),
         mrNo},
        {TranslateText(QStringLiteral("CancelTxt")), mrCancel},
        {TranslateText(QStringLiteral("DeleteHorseTxt")), mrDeleteHorse},
    };
    question.closedResult = mrCancel;
    question.radioChoices = true;
    return question;
}

THorseCloseChoice CloseChoiceOfResult(int modalResult)
{
    switch (modalResult) {
    case mrYes:
        return THorseCloseChoice::Keep;
    case mrNo:
        return THorseCloseChoice::ReturnToSaved;
    case mrDeleteHorse:
        return THorseCloseChoice::Delete;
    // Cancel and every result not listed above end here, so an unexpected value changes nothing
    // and leaves the window open.
    default:
        return THorseCloseChoice::Stay;
    }
}

namespace {
void keepHorse(THorse &horse, HorseStableServices *stable, const THorseTempFiles &files)
{
    // The diet is handed on only when the services, the owner stable and a feed list are all
    // there; the clean-up below runs in any case.
    if (stable && horse.OwnerStablePtr && horse.FeedList())
        stable->SetLastSelectedDiet(horse, *horse.FeedList());
    files.DeleteBoth();
    horse.CreatedNowByUser = false;
}
} // namespace

THorseCloseOutcome ApplyHorseCloseChoice(THorseCloseChoice choice, THorse &horse, HorseStableServices *stable,
                                         const THorseTempFiles &files)
{
    switch (choice) {
    case THorseCloseChoice::Stay:
        return {};
    case THorseCloseChoice::ReturnToSaved:
        // A saved state that cannot be read is told, and it stays with the window, which stays
        // open: deleting it would lose the state the user asked for.
        if (const QString file = files.LastSavedStateFile(); !file.isEmpty()) {
            if (const OperationResult read = LoadFromFile(horse, file); !read) {
                ShowClassicMessage(file + QStringLiteral("\r\n\r\n") + read.message);
                // Returning before keepHorse is what preserves the files, since keepHorse deletes
                // them.
                return {};
            }
            // Must follow the read, which brings back prices from before the share.
            files.ApplySharedPrices(horse);
        }
        // Runs after the read because it deletes the file just read. The diet passed to the stable
        // is therefore the restored one, not the edited one.
        keepHorse(horse, stable, files);
        return {true, false};
    case THorseCloseChoice::Keep:
        keepHorse(horse, stable, files);
        return {true, false};
    case THorseCloseChoice::Delete:
        // The stem lives in the files object and not in the horse, but the deletion below ends the
        // horse, so nothing may use the reference after it.
        files.DeleteBoth();
        if (stable && horse.OwnerStablePtr) {
            stable->DeleteHorse(horse);
            return {true, true};
        }
        // The window closes although the horse still exists, which is why the second flag stays
        // false.
        return {true, false};
    }
    return {};
}

void CloseUnchangedHorse(const THorseTempFiles &files)
{
    files.DeleteBoth();
}
