// Writes a generated user (see generated_user_data.h) as "UserData.xml" into a folder, for a look
// at the program with many stables: write_generated_user <folder> <stables> <horses per stable>.
#include "generated_user_data.h"

#include "foundation/app_context.h"
#include "shell/navigation_tree.h"
#include "shell/user_data_store.h"

#include <QApplication>
#include <QTreeWidget>
#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: write_generated_user <folder> <stables> <horses per stable>\n");
        return 2;
    }
    AppContext context;
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QTreeWidget widget;
    TNavigationTree tree(widget);
    TUserDataStore store(tree, folder, folder + QStringLiteral("/GeneratedUserBackup"));
    for (auto &stable : bench::MakeUserStables({std::atoi(argv[2]), std::atoi(argv[3]), 10, 20}))
        tree.AddStableToTVAll(std::move(stable));
    if (!store.SaveStablesXML())
        return 1;
    std::printf("%s\n", qPrintable(store.UserDataFile()));
    return 0;
}
