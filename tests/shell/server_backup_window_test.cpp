/*
 * Drives the server backup window the way a user would: show it, fetch the list, double-click a
 * row to download it, then install. The handlers are called directly and the effects are read from
 * the widgets, the fake web service and the recorded install. The window gets its surroundings as
 * a set of services, so a test can change the user or the connection through plain members of the
 * fixture.
 */
#include "shell/server_backup_window.h"

#include "network/network_http_client.h"
#include "shell/navigation_tree.h"
#include "support/fake_web_service.h"
#include "support/scoped_locale.h"
#include "support/temp_data_root.h"
#include "support/temp_known_folders.h"
#include "support/test_context.h"
#include "support/test_tokens.h"

#include <QFile>
#include <QPushButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

const QByteArray WindowExportReply = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<VandrelUserDataExport>\r\n"
                                     "  <StableExportCollection>\r\n  </StableExportCollection>\r\n"
                                     "</VandrelUserDataExport>\r\n";

// The window against the fake web service; the install is recorded, not run.
class ServerBackupWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UseTempKnownFolders(test.context.folders, root);
        UseTestWebService(test.context.webService);
        test.context.webService.ProductionServerURL = web.baseURL();
        web.serve(QStringLiteral("vandrel/backup_list/"),
                  FakeReply::withBody(R"([{"id": 7, "timestamp": "2022-03-05", "size": 1536}])"));
        // The callbacks capture the fixture and read its members when they are called, so a test
        // may change userID or online after the window was made.
        TfrmVarnokBackupData::TServices services;
        services.Http = &http;
        services.Tree = &tree;
        services.UserID = [this] { return userID; };
        services.Online = [this] { return online; };
        // Whether the file exists has to be noted during the call: the window removes the download
        // after the install, so a later look would not tell.
        services.Install = [this](const QString &file, const QDate &date) {
            installedFile = file;
            installedDate = date;
            installedExisted = QFile::exists(file);
        };
        window = std::make_unique<TfrmVarnokBackupData>(std::move(services));
    }

    // Uses EXPECT because the fatal assertions of GoogleTest work only in functions that return
    // void. With an empty list topLevelItem gives null, which the callers check before they use
    // the row.
    QTreeWidgetItem *listAndPickFirst()
    {
        window->btnGetUserBackupListClick();
        EXPECT_EQ(window->lvSelectBackup->topLevelItemCount(), 1);
        return window->lvSelectBackup->topLevelItem(0);
    }

    TestContext test;
    TempDataRoot root;
    FakeWebService web;
    NetworkHttpClient http{2000};
    ScopedLocale locale{QLocale(QLocale::English, QLocale::UnitedKingdom)};
    QTreeWidget treeWidget;
    TNavigationTree tree{treeWidget};
    int userID = 17;
    bool online = true;
    QString installedFile;
    QDate installedDate;
    bool installedExisted = false;
    // Declared last and so destroyed first, while the client and the tree it was given pointers to
    // still exist.
    std::unique_ptr<TfrmVarnokBackupData> window;
};

// Both conditions are needed: being off line or having the user ID 0 is enough to withhold the two
// buttons.
TEST_F(ServerBackupWindow, OffersUploadAndListOnlyOnLineWithAUserID)
{
    const struct
    {
        bool online;
        int userID;
        bool offered;
    } cases[] = {{true, 17, true}, {false, 17, false}, {true, 0, false}};
    for (const auto &c : cases) {
        online = c.online;
        userID = c.userID;
        // Shown again in each round and hidden at its end, so that every case is checked on a
        // window that has just opened.
        window->show();
        EXPECT_EQ(window->btnPostBackupXML->isEnabled(), c.offered) << c.online << c.userID;
        EXPECT_EQ(window->btnGetUserBackupList->isEnabled(), c.offered) << c.online << c.userID;
        EXPECT_TRUE(window->paActivateBackup->isHidden());
        // Requests add up over the rounds, so the count before the click is what the next one is
        // compared with. The handler is called directly, past the disabled button, and so has to
        // refuse by itself.
        const int before = web.requestCount(QStringLiteral("vandrel/"));
        window->btnGetUserBackupListClick();
        EXPECT_EQ(web.requestCount(QStringLiteral("vandrel/")) > before, c.offered);
        window->hide();
    }
}

TEST_F(ServerBackupWindow, AListedBackupIsDownloadedThenInstalledWithItsDate)
{
    web.serve(QStringLiteral("vandrel/get_backup/"), FakeReply::withBody(WindowExportReply, "text/xml"));
    window->show();
    QTreeWidgetItem *row = listAndPickFirst();
    ASSERT_NE(row, nullptr);
    // The date follows the British locale of the fixture, day before month: 2022-03-05 becomes
    // 05/03/2022.
    EXPECT_EQ(row->text(1), QStringLiteral("05/03/2022"));
    EXPECT_EQ(row->text(2), QStringLiteral("1.50 KB"));
    EXPECT_TRUE(window->paActivateBackup->isHidden()) << "nothing downloaded yet";

    window->lvSelectBackupDblClick(row);
    EXPECT_FALSE(window->paActivateBackup->isHidden());
    EXPECT_TRUE(window->paControls->isHidden());
    EXPECT_TRUE(window->lblSelectedBackup->text().contains(QStringLiteral("ID = 7")));

    window->btnInstallBackupClick();
    EXPECT_TRUE(installedExisted);
    EXPECT_EQ(installedDate, QDate(2022, 3, 5));
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(QFile::exists(installedFile)) << "the download goes once it was installed";
}

TEST_F(ServerBackupWindow, AFailedDownloadLeavesTheInstallPanelHidden)
{
    // The error reply has a valid export as its body, which must not be taken for a download.
    web.serve(QStringLiteral("vandrel/get_backup/"), FakeReply::withStatus(404, WindowExportReply));
    window->show();
    QTreeWidgetItem *row = listAndPickFirst();
    ASSERT_NE(row, nullptr);
    window->lvSelectBackupDblClick(row);
    EXPECT_TRUE(window->paActivateBackup->isHidden());
    EXPECT_TRUE(window->DownloadedFile.isEmpty());
    EXPECT_TRUE(test.prompter.toldUser(QStringLiteral("404")));
    // With nothing downloaded the handler must not reach the install callback, so the recorded
    // file name stays empty.
    window->btnInstallBackupClick();
    EXPECT_TRUE(installedFile.isEmpty());
}

} // namespace
