/*
 * Creates, loads, saves and frees the user's catalogues. The constructor loads the breeds, the
 * quick feed lists and the preferences, while the treatment names wait for a separate
 * InitTreatments call. Loading prefers a file in the user-data folder to the shipped one. The Save
 * functions hand back their result, and the Close functions show it and then free the member. The
 * preferences and the treatment-names pointer sit in the shared context, so freeing has to clear
 * them there too.
 */
#include "shell/vandrel_classes.h"

#include "foundation/app_context.h"
#include "foundation/message_dialogs.h"
#include "foundation/preferences.h"
#include "foundation/shared_data_seed.h"
#include "foundation/user_preferences.h"

#include <QFileInfo>

namespace {
// The file of that name in the user-data folder, or else the reference file (SharedDataFile);
// empty when neither exists.
QString userFileOrShipped(const QString &name)
{
    // Joined without a separator, so the folder's text must end with one.
    const QString own = TPreferences::UserDataFolder() + name;
    if (QFileInfo::exists(own))
        return own;
    // Only existence decides: an own file that is there but cannot be read does not lead to the
    // shipped one.
    const QString shipped = SharedDataFile(name);
    return QFileInfo::exists(shipped) ? shipped : QString();
}
} // namespace

TVandrelClasses::TVandrelClasses(AppContext &context, bool Debug) : m_context(context), FDebug(Debug)
{
    InitBreeds();
    InitUserFeedListCollection();
    InitUserPreferences();
}

// The context keeps ownership; null before InitUserPreferences and after the preferences are
// closed or released.
TUserPreferences *TVandrelClasses::UserPreferences() const
{
    return m_context.UserPreferences.get();
}

void TVandrelClasses::InitBreeds()
{
    FDebug = false;
    // A repeated call replaces both catalogues, and edits not yet saved go with the old ones.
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
    // With neither an own nor a shipped file, these defaults are what the program runs on.
    m_context.UserPreferences->InitializeDefault();
    if (const QString fileName = userFileOrShipped(UserPreferencesFileName); !fileName.isEmpty())
        (void)m_context.UserPreferences->LoadFromXMLFile(fileName);
}

void TVandrelClasses::InitTreatments()
{
    // Unlike the other Init functions, this one keeps an existing organizer and fills it again, so
    // the pointer lent to the context stays valid.
    if (!UserTreatments)
        UserTreatments = std::make_unique<TTreatmentDescriptorsOrganizer>();
    // What could not be read is told and kept from being written over by the catalogue itself.
    (void)::InitTreatments(*UserTreatments);
    m_context.treatmentNames = UserTreatments.get();
}

OperationResult TVandrelClasses::SaveUserFeedListCollection() const
{
    // A catalogue that is not loaded counts as saved, so calling this after the Close is no
    // failure.
    return UserFeedListCollection ? SaveQuickFeedLists(*UserFeedListCollection) : OperationResult::success();
}

OperationResult TVandrelClasses::SaveUserBreeds() const
{
    // The target is the user-data folder even when the breeds came from the shipped file; the next
    // InitBreeds then finds the own file first.
    return UserBreeds ? UserBreeds->SaveToFile(TPreferences::UserDataFolder() + UserBreedsFileName)
                      : OperationResult::success();
}

OperationResult TVandrelClasses::SaveTreatments() const
{
    // The leading :: picks the free function; the member of the same name would hide it.
    return UserTreatments ? ::CloseTreatments(*UserTreatments) : OperationResult::success();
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
    // All four saves have run before the first result is tested, so one failure does not hold back
    // the others. If the breeds and the preferences fail, the list holds those two messages in
    // that order.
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
    // Cleared before the organizer is freed, so that the context never points to a dead object.
    m_context.treatmentNames = nullptr;
    UserTreatments.reset();
    m_context.UserPreferences.reset();
}

void TVandrelClasses::CloseUserFeedListCollection()
{
    // The collection is freed whether or not the save worked, so this message is the user's only
    // notice of a failure.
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
