// A backup downloaded from the web service, as the server-backup window handles it: the reply's
// bytes are kept in the temporary folder for the install, which restores them into the user's
// tree and then removes the file. What must hold:
// - only a whole reply with status 200 is kept, byte for byte; a reply with another status or
//   cut short is kept nowhere and told;
// - a kept download that the restore refuses leaves the user's stables and own feeds as they
//   were and sets nothing aside; one it restores sets the stables it replaced aside as they were;
// - the downloaded file is gone after the install either way.
#include "fuzz_environment.h"
#include "fuzz_horses.h"
#include "fuzz_user_tree.h"

#include "foundation/http_client.h"
#include "horses/horse.h"
#include "horses/stable.h"
#include "nutrition/feed_collection.h"
#include "nutrition/nutrition_context.h"
#include "shell/server_backup_list.h"
#include "shell/user_data_restore.h"

#include <QFile>

#include <memory>

namespace {

constexpr int BackupFuzzUserID = 17;
constexpr int BackupFuzzID = 7;

// The web service, answering every request with the reply it was given.
class FuzzBackupService : public HttpClient
{
public:
    explicit FuzzBackupService(HttpResponse reply) : m_reply(std::move(reply)) {}

    HttpResponse get(const QUrl &) override { return m_reply; }
    HttpResponse post(const QUrl &, const QByteArray &, const QByteArray &) override { return m_reply; }
    HttpResponse postMultipart(const QUrl &, const std::vector<MultipartField> &) override { return m_reply; }

private:
    HttpResponse m_reply;
};

TBackupDownload DownloadFrom(HttpResponse reply)
{
    FuzzBackupService service(std::move(reply));
    return DownloadServerBackup(service, BackupFuzzUserID, BackupFuzzID);
}

// A reply that is not whole with status 200 prepares no file, whatever its body.
void RequireRefusedDownload(const QByteArray &body, int status, const QString &error)
{
    HttpResponse reply;
    reply.status = status;
    reply.body = body;
    reply.error = error;
    const TBackupDownload download = DownloadFrom(reply);
    RequireFuzz(!download.Ready && !download.Failure.isEmpty(), "a failed download is not told");
    RequireFuzz(!QFile::exists(DownloadedBackupFileName(BackupFuzzID)), "a failed download left a file");
}

// The user the backup would replace: a stable with one horse.
void FillUser(FuzzUserTree &user)
{
    auto stable = std::make_unique<TStable>(QStringLiteral("Home & <yard>"));
    stable->InitializeFeedListWithGuarantyFeeds();
    stable->AddHorse(THorse::Create(QStringLiteral("Bella")));
    user.tree.AddStableToTVAll(std::move(stable));
}

TRestoreHooks RestoreHooksOf(const FuzzUserTree &user)
{
    TRestoreHooks hooks;
    hooks.MyFeedsListName = QStringLiteral("My feeds");
    hooks.StablesDocument = [&user](const TFileBytesSink &write) { return user.store.ProduceStablesDocument(write); };
    return hooks;
}

void RequireInstallOf(const QString &file)
{
    FuzzUserTree user(QStringLiteral("User"));
    FillUser(user);
    const QByteArray before = user.StablesDocument();
    const TFeedCollection *ownFeeds = Nutrition().FeedSystem.GUserFeedCollection.get();
    const TRestoreResult result =
        LoadVarnokBackupFile(user.tree, file, QDate(2022, 3, 5), RestoreHooksOf(user), /*deleteFile=*/true);
    RequireFuzz(!QFile::exists(file), "the downloaded backup was kept after the install");
    if (!result.Restored) {
        RequireFuzz(result.ReplacedFolder.isEmpty(), "a backup not restored set the user's data aside");
        RequireFuzz(user.StablesDocument() == before, "a backup not restored changed the user's stables");
        RequireFuzz(Nutrition().FeedSystem.GUserFeedCollection.get() == ownFeeds && ownFeeds->Feeds().empty(),
                    "a backup not restored changed the user's own feeds");
        return;
    }
    RequireFuzz(FuzzFileBytes(result.ReplacedFolder + QStringLiteral("UserData.xml")) == before,
                "the stables a restore replaced were not set aside as they were");
    RequireFuzz(int(user.tree.Stables().size()) == result.Stables, "the tree does not hold the stables restored");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    UseTreeFuzzApplication();
    StartHorseInput();
    const QByteArray body = FuzzBytes(data, size);
    RequireRefusedDownload(body, 500, QString());
    RequireRefusedDownload(body, 200, QStringLiteral("Connection closed"));

    HttpResponse reply;
    reply.status = 200;
    reply.body = body;
    const TBackupDownload download = DownloadFrom(reply);
    const QString file = DownloadedBackupFileName(BackupFuzzID);
    if (!download.Ready) {
        RequireFuzz(!download.Failure.isEmpty() && !QFile::exists(file),
                    "a refused download is not told or left a file");
        return 0;
    }
    RequireFuzz(download.FileName == file && FuzzFileBytes(file) == body,
                "the download kept is not the reply byte for byte");
    RequireInstallOf(file);
    return 0;
}
