#pragma once

#include "shell/navigation_tree.h"
#include "shell/user_data_store.h"

#include <QByteArray>
#include <QString>
#include <QTreeWidget>

// The set-up of the harnesses whose readers fill the navigation tree, which is a widget: a
// QApplication on the offscreen platform, made before the fuzz environment, and the horse set-up
// of fuzz_horses.h.
void UseTreeFuzzApplication();

// A user's navigation tree and user-data store on a folder of its own below "Store/" of the data
// root, as the program has them after start.
struct FuzzUserTree
{
    explicit FuzzUserTree(const QString &name);

    QString UserDataFolder() const { return folder + QStringLiteral("/UserData"); }
    // The stables as "UserData.xml" holds them; aborts when they cannot be written.
    QByteArray StablesDocument() const;

    QString folder;
    QTreeWidget widget;
    TNavigationTree tree;
    TUserDataStore store;
};
