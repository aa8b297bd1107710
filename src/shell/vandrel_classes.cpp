#include "shell/vandrel_classes.h"

#include "foundation/app_context.h"
#include "foundation/message_dialogs.h"
#include "foundation/preferences.h"
#include "foundation/shared_data_seed.h"
#include "foundation/user_preferences.h"

#include <QFile>
#include <QFileInfo>

namespace {
// The file of that name in the user-data folder, or else the reference file (SharedDataFile);
// empty when neither exists.
QString userFileOrShipped(const QString &name)
{
    const QString own = TPreferences::UserDataFolder() + name;
    if (QFileInfo::exists(own))
        return own;
    const QString shipped = SharedDataFile(name);
    return QFileInfo::exists(shipped) ? shipped : QString();
}

// Adds the user names of the catalogue file to treatments.
void supplementTreatments(TTreatmentDescriptorsOrganizer &treatments, const QString &fileName)
{
    TTreatmentDescriptorsOrganizer supplement;
    if (supplement.LoadfromXMLFile(fileName))
        treatments.SupplementWithUserTreatmentNames(supplement);
}
} // namespace

TVandrelClasses::TVandrelClasses(AppContext &context, bool Debug) : m_context(context), FDebug(Debug)
{
    InitBreeds();
    InitUserFeedListCollection();
    InitUserPreferences();
}

TUserPreferences *TVandrelClasses::UserPreferences() const
{
    return m_context.UserPreferences.get();
}

void TVandrelClasses::InitBreeds()
{
    FDebug = false;
    Breeds = std::make_unique<TBreeds>();
    UserBreeds = std::make_unique<TBreeds>();
    if (const QString fileName = userFileOrShipped(UserBreedsFileName); !fileName.isEmpty())
        (void)UserBreeds->LoadFromXMLFile(fileName);
}

void TVandrelClasses::InitUserFeedListCollection()
{
    UserFeedListCollection = std::make_unique<TFeedListCollection>();
    (void)LoadQuickFeedLists(*UserFeedListCollection);
}

void TVandrelClasses::InitUserPreferences()
{
    FDebug = false;
    m_context.UserPreferences = std::make_unique<TUserPreferences>();
    m_context.UserPreferences->InitializeDefault();
    if (const QString fileName = userFileOrShipped(UserPreferencesFileName); !fileName.isEmpty())
        (void)m_context.UserPreferences->LoadFromXMLFile(fileName);
}

void TVandrelClasses::InitTreatments()
{
    if (UserTreatments)
        UserTreatments->Clear();
    else
        UserTreatments = std::make_unique<TTreatmentDescriptorsOrganizer>();
    const int country = TPreferences::ActiveCountry();
    UserTreatments->SetActiveCountry(country);
    const QString defaults = TPreferences::ResourcesFolder() + DefaultTreatmentsFileName;
    if (QFileInfo::exists(defaults))
        (void)UserTreatments->LoadfromXMLFile(defaults);
    const QString leftInTemp = TPreferences::TempFolder() + UserTreatmentsFileName;
    if (QFileInfo::exists(leftInTemp)) {
        supplementTreatments(*UserTreatments, leftInTemp);
        QFile::remove(leftInTemp);
    } else if (const QString fileName = userFileOrShipped(UserTreatmentsFileName); !fileName.isEmpty()) {
        supplementTreatments(*UserTreatments, fileName);
    }
    UserTreatments->SetActiveCountry(country);
    m_context.treatmentNames = UserTreatments.get();
}

OperationResult TVandrelClasses::SaveUserFeedListCollection() const
{
    return UserFeedListCollection ? SaveQuickFeedLists(*UserFeedListCollection) : OperationResult::success();
}

OperationResult TVandrelClasses::SaveUserBreeds() const
{
    return UserBreeds ? UserBreeds->SaveToFile(TPreferences::UserDataFolder() + UserBreedsFileName)
                      : OperationResult::success();
}

OperationResult TVandrelClasses::SaveTreatments() const
{
    return UserTreatments ? UserTreatments->SaveToXMLFile(TPreferences::UserDataFolder() + UserTreatmentsFileName)
                          : OperationResult::success();
}

OperationResult TVandrelClasses::SaveUserPreferences() const
{
    return m_context.UserPreferences
        ? m_context.UserPreferences->SaveToXMLFile(TPreferences::UserDataFolder() + UserPreferencesFileName)
        : OperationResult::success();
}

QStringList TVandrelClasses::SaveCatalogues() const
{
    QStringList failures;
    for (const OperationResult &saved :
         {SaveUserFeedListCollection(), SaveUserBreeds(), SaveTreatments(), SaveUserPreferences()})
        if (!saved)
            failures << saved.message;
    return failures;
}

void TVandrelClasses::ReleaseCatalogues()
{
    UserFeedListCollection.reset();
    Breeds.reset();
    UserBreeds.reset();
    m_context.treatmentNames = nullptr;
    UserTreatments.reset();
    m_context.UserPreferences.reset();
}

void TVandrelClasses::CloseUserFeedListCollection()
{
    ShowFailure(SaveUserFeedListCollection());
    UserFeedListCollection.reset();
}

void TVandrelClasses::CloseBreeds()
{
    Breeds.reset();
    ShowFailure(SaveUserBreeds());
    UserBreeds.reset();
}

void TVandrelClasses::CloseTreatments()
{
    ShowFailure(SaveTreatments());
    m_context.treatmentNames = nullptr;
    UserTreatments.reset();
}

void TVandrelClasses::CloseUserPreferences()
{
    ShowFailure(SaveUserPreferences());
    m_context.UserPreferences.reset();
}
