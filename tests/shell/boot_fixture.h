#pragma once

#include "foundation/app_context.h"
#include "network/network_http_client.h"
#include "shell/boot.h"
#include "shell/shell_context.h"
#include "support/fake_web_service.h"
#include "support/scripted_prompter.h"
#include "support/temp_data_root.h"

#include <QMap>
#include <gtest/gtest.h>
#include <memory>

// One boot on a fresh data root: the known folders below a temporary folder, the shipped
// reference files of the source tree as the installed copy, and the web service and resource host
// answered by a fake service on 127.0.0.1 (or, off line, a port where nothing listens).
class BootFixture : public ::testing::Test
{
protected:
    BootFixture();

    // The resource host's general/ files: each the reference file of that name shipped with the
    // program unless a test replaces the reply.
    void serveGeneral(const QString &file, const FakeReply &reply) { m_generalReplies[file] = reply; }
    // Serves the brand list and every general/ file.
    void goOnline();
    // Points every address at a port where nothing listens.
    void goOffline();

    // Runs the whole boot.
    BootStatus runBoot();
    TBoot &boot();

    // A file below the shared data folder's resources/ and below the data root.
    QString resourcesFile(const QString &name) const;
    QString dataRootFile(const QString &relative) const;
    static QByteArray shippedFile(const QString &name);

    ScriptedPrompter prompter;
    AppContext context;
    TempDataRoot root;
    FakeWebService web;
    NetworkHttpClient http{5000};
    TShellContext shell;
    BootEnvironment environment;

private:
    QMap<QString, FakeReply> m_generalReplies;
    std::unique_ptr<TBoot> m_boot;
};
