#include "nutrition/feed_system.h"

#include "foundation/app_context.h"
#include "foundation/countries.h"
#include "foundation/file_size.h"
#include "foundation/message_dialogs.h"
#include "foundation/preferences.h"
#include "foundation/progress_reporter.h"
#include "foundation/shared_data_seed.h"
#include "foundation/shell_services.h"
#include "foundation/text_file.h"
#include "foundation/translate_text.h"
#include "foundation/truth_and_letters.h"
#include "foundation/xml_file_load_error.h"
#include "foundation/xml_text.h"
#include "nutrition/brands.h"
#include "nutrition/shipped_collections.h"

#include <QFile>

namespace {
constexpr int MaxPreviewNames = 30;
// The feeds shipped with the program, in the shared resources folder.
const QString ShippedGlobalFeedFile = QStringLiteral("GlobalFeedCollection.xml");

HttpClient *contextClient()
{
    AppContext *context = AppContext::current();
    return context ? context->http : nullptr;
}

const ShellServices *shell()
{
    AppContext *context = AppContext::current();
    return context ? context->shell : nullptr;
}
} // namespace

QString TFeedSystem::GlobalFeedFileName()
{
    return TPreferences::FeedsFolder() + QStringLiteral("GlobalFeedCollection.xml");
}

QString TFeedSystem::UserFeedFileName()
{
    return TPreferences::FeedsFolder() + QStringLiteral("UserFeedCollection.xml");
}

void TFeedSystem::prepare(std::unique_ptr<TFeedCollection> &collection, const QString &fileName) const
{
    if (!collection)
        collection = std::make_unique<TFeedCollection>(contextClient());
    collection->SetNetHttpClient(contextClient());
    collection->SetFeedsExpressedPerKgDM(true);
    collection->SetCollFileName(fileName);
}

OperationResult TFeedSystem::keepErrorCopy(const QString &fileName)
{
    QString error;
    const std::optional<QByteArray> bytes = LoadFileBytes(fileName, &error);
    if (!bytes)
        return OperationResult::failure(TranslateKey("FeedFileCouldNotReadForErrorCopyTxt").arg(error));
    return SaveBytesToFile(fileName + QStringLiteral("_Error"), *bytes);
}

bool TFeedSystem::loadKeepingDamagedFile(TFeedCollection &collection, bool tellLoadedFromFile)
{
    const QString fileName = collection.CollFileName();
    const OperationResult loaded = collection.LoadFromFileClearText(fileName, FBrands, false);
    if (!loaded) {
        ShowClassicMessage(XMLFileLoadError(fileName, loaded.message));
        return !QFile::exists(fileName);
    }
    if (collection.SkippedOnLoad() > 0) {
        // The copy is the only place the left-out feeds are kept: without it no save may replace
        // the file.
        if (const OperationResult kept = keepErrorCopy(fileName); !kept) {
            ShowClassicMessage(TranslateKey("LeftOutFeedsNotKeptInErrorCopyTxt").arg(fileName, kept.message));
            return false;
        }
    }
    if (tellLoadedFromFile)
        collection.ReportList
            << TranslateKey("FeedCollectionLoadedFromLocalFileTxt").arg(QString::number(collection.Count()));
    return true;
}

bool TFeedSystem::LoadGlobalFeedCollection(bool disableFeedUpdateFromVarnok)
{
    prepare(GGlobalFeedCollection, GlobalFeedFileName());
    TFeedCollection &global = *GGlobalFeedCollection;
    global.Clear();
    (void)SeedFileFromResources(ShippedGlobalFeedFile, global.CollFileName());
    bool fileReplaceable = true;
    if (global.HasSavedCollectionFile()) {
        fileReplaceable = loadKeepingDamagedFile(global, global.HasSavedEncryptedCollectionFile());
        if (fileReplaceable && global.SkippedOnLoad() == 0)
            refreshShippedFeeds(global);
    }

    const ShellServices *services = shell();
    if (!services || !services->isOnline() || disableFeedUpdateFromVarnok)
        return false;
    const bool updateDone = UpdateFeedsFromServer();
    if (!global.UpdateFailed() && fileReplaceable) {
        global.ReportList << TranslateKey("FeedCollectionCountAfterUpdateTxt").arg(QString::number(global.Count()))
                + QLatin1Char('\r') + FeedNamesPreview();
        if (const OperationResult saved = global.SaveToFileClearText(); !saved)
            ShowClassicMessage(saved.message);
    }
    if (Progress().IsVisible())
        Progress().Hide();
    return updateDone;
}

void TFeedSystem::refreshShippedFeeds(TFeedCollection &global) const
{
    TellShippedRefresh(RefreshShippedFeeds(global, SharedDataFile(ShippedGlobalFeedFile), FBrands),
                       {"ShippedFeedsNotBroughtUpToDateTxt", "ShippedFeedsBroughtUpToDateTxt"});
}

bool TFeedSystem::UpdateFeedsFromServer()
{
    if (!GGlobalFeedCollection)
        prepare(GGlobalFeedCollection, GlobalFeedFileName());
    ProgressReporter &progress = Progress();
    progress.Init(TranslateText(QStringLiteral("UpdatingFeedsFromServerTxt")));
    const ShellServices *services = shell();
    const bool result = GGlobalFeedCollection->DownloadAuthorizedVarnokFeeds(
        services ? services->webServiceUserID() : 0, services ? services->webServiceUserName() : QString(), FBrands);
    progress.ReportTask(GuarantyFeedListName(TPreferences::ActiveCountry()) + QLatin1Char(' ')
                        + LowerCaseFirstLetter(TranslateText(QStringLiteral("CompleteTxt"))) + QStringLiteral(": ")
                        + QString::number(GGlobalFeedCollection->Count()) + QLatin1Char(' ')
                        + TranslateText(QStringLiteral("GuarantyFeedsTxt")));
    progress.JobDone();
    return result;
}

bool TFeedSystem::UpdateAllFeedsFromServer()
{
    if (!GGlobalFeedCollection)
        prepare(GGlobalFeedCollection, GlobalFeedFileName());
    TFeedCollection &global = *GGlobalFeedCollection;
    TFeedCollection::FeedMap before = global.TakeFeeds();
    const bool result = UpdateFeedsFromServer();
    if (global.UpdateFailed()) {
        global.RestoreFeeds(std::move(before));
    } else {
        // A feed that could not be downloaded keeps its last version, as in every update.
        for (const int id : global.FailedFeedIDs()) {
            if (const auto kept = before.find(id); kept != before.end())
                global.AddFeed(id, kept->second);
        }
        if (const OperationResult saved = global.SaveToFileClearText(); !saved)
            ShowClassicMessage(saved.message);
    }
    if (Progress().IsVisible())
        Progress().Hide();
    BuildMergedFeedCollection();
    return result;
}

void TFeedSystem::LoadUserFeedCollection(bool &corrupt)
{
    prepare(GUserFeedCollection, UserFeedFileName());
    corrupt = false;
    FUserFileBlocked = false;
    TFeedCollection &user = *GUserFeedCollection;
    if (!user.HasSavedCollectionFile())
        return;
    if (!IsValidUserFeedFile(user.CollFileName())) {
        corrupt = true;
        FUserFileBlocked = true;
        ShowCorruptUserFeedFileMessage();
        return;
    }
    FUserFileBlocked = !loadKeepingDamagedFile(user, false);
}

bool TFeedSystem::ReloadUserFeedCollection()
{
    if (!GUserFeedCollection)
        prepare(GUserFeedCollection, UserFeedFileName());
    const QString fileName = GUserFeedCollection->CollFileName();
    if (!QFile::exists(fileName))
        return true;
    std::unique_ptr<TFeedCollection> reread;
    prepare(reread, fileName);
    QString why;
    if (!IsValidUserFeedFile(fileName)) {
        why = TranslateKey("UserFeedFileEmptyOrNoCollectionTxt");
    } else if (const OperationResult loaded = reread->LoadFromFileClearText(fileName, FBrands, false); !loaded) {
        why = loaded.message;
    } else if (reread->SkippedOnLoad() > 0) {
        why = TranslateKey("UserFeedsCouldNotBeReadTxt").arg(QString::number(reread->SkippedOnLoad()));
    }
    if (!why.isEmpty()) {
        // The program goes on with the feeds it holds; the file stays as it is for the user to
        // replace, and no save of the feeds goes over it.
        FUserFileBlocked = true;
        ShowClassicMessage(TranslateKey("UserFeedFileNotReadAgainTxt").arg(fileName, why));
        return false;
    }
    // The collection itself stays: what refers to it keeps referring to the feeds read anew.
    GUserFeedCollection->RestoreFeeds(reread->TakeFeeds());
    FUserFileBlocked = false;
    return true;
}

void TFeedSystem::BuildMergedFeedCollection()
{
    if (GFeedCollection)
        GFeedCollection->Clear();
    else
        GFeedCollection = std::make_unique<TFeedCollection>(contextClient());
    GFeedCollection->SetFeedsExpressedPerKgDM(true);
    if (GGlobalFeedCollection)
        GFeedCollection->CopyUniqueFeedsFromDonorFeedCollection(*GGlobalFeedCollection);
    if (GUserFeedCollection)
        GFeedCollection->CopyUniqueFeedsFromDonorFeedCollection(*GUserFeedCollection);
    GFeedCollection->ExpressAllFeedValuesPerKGFeed();
}

OperationResult TFeedSystem::SaveUserFeedsAndRefresh()
{
    OperationResult saved = OperationResult::success();
    if (GUserFeedCollection) {
        saved = FUserFileBlocked ? OperationResult::failure(
                                     TranslateKey("DamagedUserFeedFileKeptTxt").arg(GUserFeedCollection->CollFileName()))
                                 : GUserFeedCollection->SaveToFile();
        if (!saved)
            ShowClassicMessage(saved.message);
    }
    if (OnUserFeedsChanged)
        OnUserFeedsChanged();
    BuildMergedFeedCollection();
    return saved;
}

OperationResult TFeedSystem::RemoveUserFeeds(const std::vector<int> &IDs)
{
    bool removed = false;
    for (const int ID : IDs) {
        if (ID < 0 && GUserFeedCollection && GUserFeedCollection->HasFeed(ID)) {
            GUserFeedCollection->Removefeed(ID);
            removed = true;
        }
    }
    return removed ? SaveUserFeedsAndRefresh() : OperationResult::success();
}

OperationResult TFeedSystem::SaveUserFeedsAtShutDown() const
{
    if (!GUserFeedCollection)
        return OperationResult::success();
    if (FUserFileBlocked)
        return OperationResult::failure(TranslateKey("DamagedUserFeedFileKeptTxt").arg(GUserFeedCollection->CollFileName()));
    return GUserFeedCollection->SaveUserFeedsToFile();
}

QString TFeedSystem::FeedNamesPreview() const
{
    QStringList names;
    if (GGlobalFeedCollection)
        GGlobalFeedCollection->GetFeedNameList(names);
    if (names.size() > MaxPreviewNames) {
        names = names.mid(0, MaxPreviewNames);
        names << TranslateKey("FeedsBeyondPreviewNotShownTxt");
    }
    return names.join(QStringLiteral("\r\n"));
}

bool TFeedSystem::IsValidUserFeedFile(const QString &fileName)
{
    if (FileSizeOf(fileName) == 0)
        return false;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = file.readAll();
    return text.contains(XMLDeclaration().toUtf8()) && text.contains("FeedCollection");
}

qint64 TFeedSystem::FileSizeOf(const QString &fileName)
{
    return FileSize64(fileName);
}

void TFeedSystem::ShowCorruptUserFeedFileMessage()
{
    const QString country = QString::number(TPreferences::ActiveCountry());
    const QString file = QStringLiteral("/Save/Feeds/") + country + QStringLiteral("/UserFeedCollection.xml");
    const QString text = TranslateKey("ReplaceCorruptedUserFeedFileTxt").arg(file, TranslateKey("ContinueTxt"));
    ContinueDialog(TranslateKey("SeriousDataErrorInterventionRequiredTxt"), TranslateKey("UserFeedFileAppearsCorruptedTxt"),
                   text);
}
