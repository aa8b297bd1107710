/*
 * Ends the wait of the transport stables in one of two ways: they move into the tree, or they are
 * discarded with the picture files of their horses. Both ways work on the caller's vector, which
 * afterwards holds just the stables still waiting. The transfer reaches the service, the contacts
 * and the tree through the functions in the steps argument.
 */
#include "shell/web_horse_transfer.h"

#include "foundation/app_context.h"
#include "foundation/file_names.h"
#include "foundation/folder_routines.h"
#include "foundation/preferences.h"
#include "foundation/prompter.h"
#include "foundation/translate_text.h"
#include "horses/horse.h"
#include "horses/stable.h"
#include "presentation/import_name_question.h"
#include "presentation/stable_name_check.h"

#include <QFile>
#include <QFileInfo>
#include <optional>

namespace {

// The name the stable goes into the tree under; none when the user ended the renaming.
std::optional<QString> TransferStableName(const TStable &stable, const QStringList &treeNames)
{
    // Every verdict but Accepted counts as taken, so an empty or illegal name is asked for again
    // just like a duplicate.
    const auto taken = [&treeNames](const QString &name) {
        return CheckStableName(QString(), name, treeNames) != StableNameVerdict::Accepted;
    };
    const std::optional<QString> name = AskFreeImportName(stable.StableName(), taken, "StableNameTxt", "WebHorsesTxt");
    if (!name)
        return std::nullopt;
    return name->trimmed();
}

// Tells the service of every horse of the stable, in name order; the horses it was not told of.
QStringList TellServiceOfTransferredHorses(const TStable &stable, const TWebHorseTransferSteps &steps)
{
    std::vector<THorse *> horses = stable.ActiveHorses();
    // Sorts the local vector of pointers, so the order of the horses in the stable itself stays as
    // it is.
    std::stable_sort(horses.begin(), horses.end(),
                     [](const THorse *a, const THorse *b) { return a->HorseName < b->HorseName; });
    QStringList notTold;
    for (const THorse *horse : horses) {
        // A missing TellHandledBy counts as told. A refusal is merely noted, and the contact is
        // still added below.
        if (steps.TellHandledBy && !steps.TellHandledBy(*horse))
            notTold.append(stable.StableName() + QStringLiteral(": ") + horse->HorseName);
        if (steps.AddContact)
            steps.AddContact(*horse);
    }
    return notTold;
}

} // namespace

void TransferTransportStables(std::vector<std::unique_ptr<TStable>> &stables, const TWebHorseTransferSteps &steps)
{
    std::vector<std::unique_ptr<TStable>> waiting;
    QStringList notTold;
    // The tree's names are fetched anew for each stable, so that one added a moment ago already
    // counts when the next is named.
    for (auto &stable : stables) {
        const std::optional<QString> name =
            TransferStableName(*stable, steps.TreeStableNames ? steps.TreeStableNames() : QStringList());
        if (!name) {
            waiting.push_back(std::move(stable));
            continue;
        }
        if (*name != stable->StableName()) {
            stable->SetStableName(*name);
            stable->SetFeedListName();
        }
        // Has to come before AddStableToTree, which takes the stable away and leaves the pointer
        // null.
        notTold += TellServiceOfTransferredHorses(*stable, steps);
        if (steps.AddStableToTree)
            steps.AddStableToTree(std::move(stable));
    }
    stables = std::move(waiting);
    if (!notTold.isEmpty())
        UserPrompter().showMessage(
            TranslateKey("ServerDidNotReceiveStablesTxt").arg(notTold.join(QStringLiteral("\r\n"))));
}

QString WebHorsePictureToDiscard(const THorse &horse)
{
    if (horse.Data.HorseImageSource != THorseImageSource::hiUserHorse || horse.Data.ImageFileName.isEmpty())
        return QString();
    const QString stored = horse.Data.ImageFileName;
    // The bare name is cleaned and then compared with the stored one. For "sub/a.png" the result
    // is "a.png", which differs, so a name with a folder part is turned down.
    const QFileInfo bare(QFileInfo(stored).fileName());
    const QString suffix = bare.suffix().isEmpty() ? QString() : QLatin1Char('.') + LegalizeFileName(bare.suffix());
    const QString legal = LegalFileName(bare.completeBaseName(), suffix);
    if (legal != stored)
        return QString();
    const QString folder = TPreferences::UserDataImageFolder();
    const QString path = folder + legal;
    if (!IsPathInsideFolder(path, folder) || !QFileInfo(path).isFile())
        return QString();
    return path;
}

void CancelTransportStables(std::vector<std::unique_ptr<TStable>> &stables)
{
    // The file names are held by the horses, so the pictures go before the stables. With an empty
    // vector nothing happens, which lets closeEvent and the destructor both call this.
    for (const auto &stable : stables)
        for (const THorse *horse : stable->ActiveHorses())
            if (const QString picture = WebHorsePictureToDiscard(*horse); !picture.isEmpty())
                QFile::remove(picture);
    stables.clear();
}
