#pragma once

#include "horses/breeds.h"
#include "horses/treatment_descriptors_organizer.h"
#include "nutrition/feed_list_collection.h"

#include <QStringList>
#include <memory>

class AppContext;
class TUserPreferences;

// The one container of the user's own catalogues for the whole run: the breed catalogue, the
// user's breeds, the treatment names with the user's names, the quick feed-list collection and the
// user preferences. A member is none before its Init and after its Close; each Close saves its
// member first, except Breeds (the catalogue of the resource host, never saved).
//
// The user preferences live in the application context (AppContext::UserPreferences), where the
// model reads them; this container creates, loads, saves and frees them there.
class TVandrelClasses
{
public:
    static inline const QString UserBreedsFileName = QStringLiteral("UserBreeds.xml");
    static inline const QString UserTreatmentsFileName = QStringLiteral("UserTreatments.xml");
    static inline const QString DefaultTreatmentsFileName = QStringLiteral("DefaultTreatments.xml");
    static inline const QString UserPreferencesFileName = QStringLiteral("UserPreferences.xml");

    // Runs InitBreeds, InitUserFeedListCollection and InitUserPreferences in this order.
    TVandrelClasses(AppContext &context, bool Debug);
    TVandrelClasses(const TVandrelClasses &) = delete;
    TVandrelClasses &operator=(const TVandrelClasses &) = delete;

    std::unique_ptr<TBreeds> Breeds;
    std::unique_ptr<TBreeds> UserBreeds;
    std::unique_ptr<TTreatmentDescriptorsOrganizer> UserTreatments;
    std::unique_ptr<TFeedListCollection> UserFeedListCollection;
    TUserPreferences *UserPreferences() const;

    // An empty breed catalogue, and the user's breeds from the user-data folder, or else from the
    // resources folder.
    void InitBreeds();
    // The quick lists of the feed folder of the current country, each marked a quick list.
    void InitUserFeedListCollection();
    // The default preferences, then "UserPreferences.xml" of the user-data folder, or else of the
    // resources folder.
    void InitUserPreferences();
    // The default treatment names with the user's names (the free InitTreatments: the saved names,
    // and those of a whole and newer file left in the temporary folder).
    void InitTreatments();

    // Saves the quick lists where they were read from (the feed folder of the country they were
    // read for, also after a language change) and frees them.
    void CloseUserFeedListCollection();
    void CloseBreeds();
    void CloseTreatments();
    void CloseUserPreferences();

    // The saves of the Close functions, which tell nothing and free nothing.
    OperationResult SaveUserFeedListCollection() const;
    OperationResult SaveUserBreeds() const;
    OperationResult SaveTreatments() const;
    OperationResult SaveUserPreferences() const;
    // Saves every catalogue of the user's (the quick lists, the own breeds and treatment names, the
    // preferences); returns what could not be saved, each with its reason.
    QStringList SaveCatalogues() const;
    // Frees every catalogue without saving it.
    void ReleaseCatalogues();

    bool Debug() const { return FDebug; }

private:
    AppContext &m_context;
    bool FDebug;
};
