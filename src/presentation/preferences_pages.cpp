/*
 * Decides which preferences page opens for a command and what has to be filled in on it. A
 * remembered page takes precedence over the one that belongs to the sender, and the page name then
 * selects the filling. Pages and senders are matched by exact, case-sensitive names, so a name
 * changed in one table must be changed wherever it is used.
 */
#include "presentation/preferences_pages.h"

#include <utility>

namespace {
// Several senders may share a page, but each sender stands here once because the lookup takes the
// first match. No sender leads to tsRequirements or tsEnergyProtein.
const std::pair<const char *, const char *> PreferencesSenderPages[] = {
    {"btnSettings", "tsDiagnostics"},
    {"miChangeSaveDirectory", "tsDiagnostics"},
    {"miDiagnostics", "tsDiagnostics"},
    {"btnEditQuickFeedLists", "tsQuickFeedLists"},
    {"miQuickFeedLists", "tsQuickFeedLists"},
    {"miCompanyDefinition", "tsConsultantOrganisation"},
    {"miNutrients", "tsNutrients"},
    {"miAdvancedSettings", "tsAdvancedSettings"},
    {"miBreeds", "tsUserBreeds"},
    {"miTreatments", "tsTreatments"},
    {"btnNewTreatment", "tsTreatments"},
};
} // namespace

const QStringList &PreferencesPageNames()
{
    static const QStringList names = {
        QStringLiteral("tsDiagnostics"),      QStringLiteral("tsConsultantOrganisation"),
        QStringLiteral("tsUserBreeds"),       QStringLiteral("tsNutrients"),
        QStringLiteral("tsQuickFeedLists"),   QStringLiteral("tsTreatments"),
        QStringLiteral("tsRequirements"),     QStringLiteral("tsEnergyProtein"),
        QStringLiteral("tsAdvancedSettings"),
    };
    return names;
}

bool PreferencesPageHasTab(const QString &page)
{
    // Every other text answers true, even one that is not a page name.
    return page != QLatin1String("tsEnergyProtein");
}

const QStringList &PreferencesCommandSenders()
{
    // The list is built from the table on the first call, so a new table row appears in it without
    // further work.
    static const QStringList senders = [] {
        QStringList list;
        for (const auto &[sender, page] : PreferencesSenderPages)
            list << QString::fromLatin1(sender);
        return list;
    }();
    return senders;
}

QString PreferencesPageOfSender(const QString &sender)
{
    for (const auto &[name, page] : PreferencesSenderPages) {
        if (sender == QLatin1String(name))
            return QString::fromLatin1(page);
    }
    // An unknown sender gives an empty name, which PreferencesFillingOf answers with None.
    return {};
}

QString PreferencesPageToShow(const QString &sender, QString &activePageWhenReturning)
{
    if (!activePageWhenReturning.isEmpty()) {
        // Taking the remembered page also empties it, so it counts for one opening only; the next
        // call goes by its sender again.
        const QString page = std::exchange(activePageWhenReturning, QString());
        return page;
    }
    return PreferencesPageOfSender(sender);
}

PreferencesPageFilling PreferencesFillingOf(const QString &page)
{
    static const std::pair<const char *, PreferencesPageFilling> fillings[] = {
        {"tsConsultantOrganisation", PreferencesPageFilling::ConsultantInfo},
        {"tsUserBreeds", PreferencesPageFilling::UserBreeds},
        {"tsQuickFeedLists", PreferencesPageFilling::QuickFeedLists},
        {"tsNutrients", PreferencesPageFilling::Nutrients},
        {"tsTreatments", PreferencesPageFilling::Treatments},
        {"tsAdvancedSettings", PreferencesPageFilling::ProxySettings},
        {"tsEnergyProtein", PreferencesPageFilling::UserRequirementSetup},
    };
    for (const auto &[name, filling] : fillings) {
        if (page == QLatin1String(name))
            return filling;
    }
    // tsDiagnostics and tsRequirements have no entry above and end here, just as unknown names do.
    return PreferencesPageFilling::None;
}
