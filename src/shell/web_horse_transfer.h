#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class THorse;
class TStable;

// The last steps of the web-horse centre's transport stables: into the tree, or discarded.

// What the transfer needs from the rest of the program.
struct TWebHorseTransferSteps
{
    // The names of the stables in the tree as they are now.
    std::function<QStringList()> TreeStableNames;
    // Tells the service that this user handles the horse; false when it did not take it (told).
    std::function<bool(const THorse &)> TellHandledBy;
    // Keeps the horse's customer among the user's contacts.
    std::function<void(const THorse &)> AddContact;
    // Takes the stable into the tree.
    std::function<void(std::unique_ptr<TStable>)> AddStableToTree;
};

// Moves the waiting stables into the tree, in order. A stable goes in only under a legal name that
// no stable of the tree bears, letters compared without regard to case (the tree may have gained
// such a stable since the name was given): otherwise the user is asked for another. A stable whose
// renaming the user ends stays waiting, and the service hears nothing of its horses. For every
// horse of a stable that goes in, in name order, the service is told who handles it and its
// customer joins the contacts; when the service was not told of some, the user is told which. The
// transfer goes on in every case.
void TransferTransportStables(std::vector<std::unique_ptr<TStable>> &stables, const TWebHorseTransferSteps &steps);

// Discards the waiting stables together with the pictures their web horses brought along.
void CancelTransportStables(std::vector<std::unique_ptr<TStable>> &stables);

// The picture file that a web horse brought along, to delete with the horse: the file of the
// horse's own picture in the user-data image folder, when the stored name is a bare legal file name
// (no folder part, nothing the legal-file-name function changes) and the file lies strictly inside
// that folder. Empty otherwise, so that no other file is ever deleted in its place.
QString WebHorsePictureToDiscard(const THorse &horse);
