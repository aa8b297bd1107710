#pragma once

#include "foundation/operation_result.h"

#include <QString>
#include <QStringList>
#include <map>
#include <memory>

class THorse;

// The horse window's two working files in the temporary folder, in the horse file format: the
// start file holds the horse as it was when its window opened, the save file the horse as the
// user last saved it. They are named after the stable and the horse's key in the stable:
// "<stable>_<key>_start.xml" and "<stable>_<key>_temp.xml", the stable's name made legal and cut
// so that both names fit the longest file name. A horse without a key (no stable, or
// not in its stable's collection) takes "0-<n>" with n a number no other window of the run has, so
// that two such horses never share a file.
class THorseTempFiles
{
public:
    THorseTempFiles(const QString &stableName, int horseID);

    // The name part shared by both files: "<stable>_<key>".
    QString Stem() const { return m_stem; }
    QString StartFileName() const; // full path
    QString SaveFileName() const;  // full path
    // The file a return to the last saved state reads: the save file when it exists, else the
    // start file when it exists, else none (empty).
    QString LastSavedStateFile() const;
    // Deletes both files; a file that is not there is no failure.
    void DeleteBoth() const;

    // Deletes the working files in the temporary folder whose name part is none of stemsInUse (the
    // Stem() of every open horse window): those a window left when the program ended without
    // closing it.
    static void RemoveLeftovers(const QStringList &stemsInUse);

    // Starts writing the horse as it is now to the start file, on a thread of its own; a failure
    // is told to the user when the write has ended. Reading the last saved state and deleting the
    // files wait for it.
    void WriteStartFile(const THorse &horse) const;
    // Waits for the start file's write; how it ended (success when none was started).
    OperationResult StartFileWritten() const;
    // The save command after the window's edits reached the horse: the horse is written to the
    // save file, and the user is told where it went (or why it did not). Once it is written the
    // horse's start checksum becomes its current one (closing right after asks nothing); a failed
    // save leaves it, so closing still asks.
    OperationResult Save(THorse &horse) const;

    // A price the horse took from a share while its window was open. The saved states predate it,
    // so reading one back (ApplySharedPrices after the read) keeps the shared price: a return to
    // the last saved state never brings an old price back.
    void KeepSharedPrice(int feedID, double price);
    // The kept prices on the horse's lines of those feeds.
    void ApplySharedPrices(THorse &horse) const;

private:
    class TStartWrite;

    QString m_stem;
    std::shared_ptr<TStartWrite> m_startWrite; // shared by the copies
    std::map<int, double> m_sharedPrices;      // feed ID to the price last shared
};
