/*
 * Sets up a boot on temporary folders with a fake web service, and makes the boot object at first
 * use. The constructor fills the environment and answers general/ requests from replaced replies
 * or shipped files. goOnline() or goOffline() then chooses the service addresses, and one of them
 * has to come before the boot tests its server.
 */
#include "boot_fixture.h"

#include "support/temp_known_folders.h"

#include <QDir>
#include <QFile>

BootFixture::BootFixture()
{
    UseTempKnownFolders(environment.folders, root);
    environment.folders.InstalledResourcesFolder = QStringLiteral(VANDREL_RESOURCES_DIR);
    environment.http = &http;
    environment.prompter = &prompter;
    // The replies are looked up at each request, so a test can replace one after the boot has run.
    web.serveWith(QStringLiteral("general/"), [this](const FakeRequest &request) {
        const QString file = request.path.mid(QStringLiteral("general/").size());
        if (m_generalReplies.contains(file))
            return m_generalReplies.value(file);
        const QByteArray shipped = shippedFile(file);
        // shippedFile() gives empty bytes for a missing file and for an empty one, so both are
        // answered with 404.
        return shipped.isEmpty() ? FakeReply::withStatus(404) : FakeReply::withBody(shipped, "text/xml");
    });
}

void BootFixture::goOnline()
{
    environment.webService.ProductionServerURL = web.baseURL();
    environment.webService.ResourceHostURL = web.baseURL();
    web.serveFixture(QStringLiteral("feedcompany/brandlist/"), QStringLiteral("web/brandlist.xml"), "text/xml");
}

void BootFixture::goOffline()
{
    const QString nowhere = QStringLiteral("http://127.0.0.1:%1/").arg(FakeWebService::unusedPort());
    environment.webService.ProductionServerURL = nowhere;
    environment.webService.ResourceHostURL = nowhere;
}

TBoot &BootFixture::boot()
{
    // Made late, so that a test can change the environment first; later calls share one TBoot and
    // its list of steps.
    if (!m_boot)
        m_boot = std::make_unique<TBoot>(context, shell, environment);
    return *m_boot;
}

BootStatus BootFixture::runBoot()
{
    return boot().Run();
}

QString BootFixture::resourcesFile(const QString &name) const
{
    return root.filePath(QStringLiteral("Common Documents/Vandrel3/vandrel_data3/resources/") + name);
}

QString BootFixture::dataRootFile(const QString &relative) const
{
    return root.filePath(QStringLiteral("My Documents/Vandrel3/") + relative);
}

QByteArray BootFixture::shippedFile(const QString &name)
{
    QFile file(QDir(QStringLiteral(VANDREL_RESOURCES_DIR)).filePath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
