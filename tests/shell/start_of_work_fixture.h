#pragma once

#include "boot_fixture.h"

#include "shell/start_of_work.h"

#include <QByteArray>
#include <QMainWindow>
#include <QMdiArea>
#include <QString>
#include <QTreeWidget>
#include <memory>

// The whole file; empty when it cannot be read.
QByteArray ReadAll(const QString &path);

// Writes a user of two stables (six horses) as "UserData.xml" of the data root, as a shut-down
// writes it, and returns its bytes.
QByteArray WriteUser();

// The start of work on a booted data root, with the feed update switched off.
class StartOfWorkTest : public BootFixture
{
protected:
    void boot(bool online);
    // The shut-down's backup question, answered with result.
    void expectBackupQuestion(int result);
    // Runs the event loop until the start's first autosave tick, which comes once the tree is drawn,
    // has written its files.
    bool waitForFirstTick();

    QMainWindow mainWindow;
    QTreeWidget tvAll;
    QMdiArea mdiArea;
    std::unique_ptr<TStartOfWork> work;
};
