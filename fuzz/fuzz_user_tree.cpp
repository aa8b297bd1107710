/*
 * Builds the offscreen Qt application and the folder-backed tree and store that harnesses work on;
 * the application must exist before a FuzzUserTree, because its tree widget needs one.
 */
#include "fuzz_user_tree.h"

#include "fuzz_environment.h"
#include "fuzz_horses.h"

#include <QApplication>
#include <QDir>

#include <string>

void UseTreeFuzzApplication()
{
    // Static, since QApplication refers to argc and argv for its whole life; later calls reuse the
    // one application.
    static int argc = 1;
    static char name[] = "vandrel_fuzz";
    static char *argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication application(argc, argv);
    UseHorseSetUp();
}

FuzzUserTree::FuzzUserTree(const QString &name)
    : folder(FuzzEnvironment::Get().FilePath(QStringLiteral("Store/") + name)), tree(widget),
      store(tree, folder + QStringLiteral("/UserData"), folder + QStringLiteral("/Automatic"))
{
    QDir().mkpath(folder + QStringLiteral("/UserData"));
    QDir().mkpath(folder + QStringLiteral("/Automatic"));
}

QByteArray FuzzUserTree::StablesDocument() const
{
    std::string bytes;
    RequireFuzz(bool(store.MakeStablesDocument(bytes)), "the stables of the tree could not be written");
    return QByteArray::fromStdString(bytes);
}
