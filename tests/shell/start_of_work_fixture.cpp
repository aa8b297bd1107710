/*
 * Brings a booted data root to the point where work can start, with a small generated user on
 * disk. boot comes first, since it makes the TStartOfWork object that waitForFirstTick looks into.
 */
#include "start_of_work_fixture.h"

#include "bench/generated_user_data.h"
#include "foundation/preferences.h"
#include "foundation/translate_text.h"
#include "foundation/user_preferences.h"
#include "shell/user_data_store.h"
#include "support/widget_driver.h"

#include <QFile>

QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray WriteUser()
{
    // The first store saves generated stables; a second tree loads that file and writes it again
    // as a shut-down does. The bytes returned are therefore those that a later load and shut-down
    // should reproduce.
    QTreeWidget widget;
    TNavigationTree tree(widget);
    TUserDataStore store(tree, TPreferences::UserDataFolder(), TPreferences::AutomaticBackupFolder());
    for (auto &stable : bench::MakeUserStables({2, 3, 1, 1}))
        tree.AddStableToTVAll(std::move(stable));
    EXPECT_TRUE(store.SaveStablesXML());
    QTreeWidget againWidget;
    TNavigationTree again(againWidget);
    TUserDataStore reread(again, TPreferences::UserDataFolder(), TPreferences::AutomaticBackupFolder());
    reread.BootStables();
    EXPECT_TRUE(reread.WriteAtShutDown());
    return ReadAll(store.UserDataFile());
}

void StartOfWorkTest::boot(bool online)
{
    online ? goOnline() : goOffline();
    ASSERT_EQ(runBoot(), BootStatus::Completed);
    // Messages told during the boot are dropped, so that a test sees those of the start.
    prompter.clearMessages();
    // The feed update has its own tests; here it would only wait for the fake service.
    shell.VandrelClasses->UserPreferences()->DisableFeedUpdateFromVarnok = true;
    work = std::make_unique<TStartOfWork>(shell, mainWindow, tvAll, &mdiArea, &http);
}

void StartOfWorkTest::expectBackupQuestion(int result)
{
    prompter.expectQuestion(TranslateText(QStringLiteral("BackupBeforeClosingTxt")), result);
}

bool StartOfWorkTest::waitForFirstTick()
{
    // The wait ends at one save or more; the comparison after it turns a second tick into a
    // failure.
    const bool ticked =
        WidgetDriver::WaitUntil([this] { return work->Store().NoSaves >= 1; }) && work->Store().NoSaves == 1;
    work->Store().WaitForTickWrite();
    return ticked;
}
