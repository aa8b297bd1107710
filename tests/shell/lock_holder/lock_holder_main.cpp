// Takes the program's single-instance lock in the folder given as its argument, says "locked" and
// waits until it is killed; says "refused" and ends with 2 when another process holds the lock.
#include "shell/single_instance.h"

#include <QCoreApplication>
#include <QThread>
#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    if (argc < 2)
        return 1;
    SingleInstanceGuard guard(QString::fromLocal8Bit(argv[1]));
    if (!guard.TryAcquire()) {
        std::puts("refused");
        return 2;
    }
    std::puts("locked");
    std::fflush(stdout);
    for (;;)
        QThread::sleep(60);
}
