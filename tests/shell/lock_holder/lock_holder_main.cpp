// Takes the program's single-instance lock in the folder given as its argument, says "locked" and
// waits until it is killed; says "refused" and ends with 2 when another process holds the lock.
// With "data-root" after the folder it takes the folder's data-root lock instead.
#include "shell/data_root_lock.h"
#include "shell/single_instance.h"

#include <QCoreApplication>
#include <QThread>
#include <cstdio>
#include <cstring>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    if (argc < 2)
        return 1;
    const QString folder = QString::fromLocal8Bit(argv[1]);
    SingleInstanceGuard guard(folder);
    DataRootLock root(folder);
    const bool dataRoot = argc > 2 && std::strcmp(argv[2], "data-root") == 0;
    if (dataRoot ? root.Acquire() != DataRootLock::TOutcome::Acquired : !guard.TryAcquire()) {
        std::puts("refused");
        return 2;
    }
    std::puts("locked");
    std::fflush(stdout);
    for (;;)
        QThread::sleep(60);
}
