#pragma once

#include <QString>
#include <QStringList>

// The pages of the preferences window, by their object names, and the rules of opening it on one.

// Every page in the window's order: diagnostics, consultant, user breeds, nutrients, quick feed
// lists, treatments, requirements, energy/protein, advanced settings.
const QStringList &PreferencesPageNames();
// False only for the energy/protein page, which no command opens and which shows no tab.
bool PreferencesPageHasTab(const QString &page);

// The senders of the settings command: the main window's settings tool button and menu items, the
// quick feed lists and new treatment tool buttons, and the horse window's edit-treatments button
// (which opens as "miTreatments").
const QStringList &PreferencesCommandSenders();
// The page the sender opens; empty for any other sender (the page stays as it is).
QString PreferencesPageOfSender(const QString &sender);

// What the settings command shows: the return page when the window has one (and it is cleared
// then), else the sender's page; empty: the page stays as it is.
QString PreferencesPageToShow(const QString &sender, QString &activePageWhenReturning);

// How a page is filled each time it becomes the active page.
enum class PreferencesPageFilling {
    None, // diagnostics and requirements: nothing to fill
    ConsultantInfo,
    UserBreeds,
    QuickFeedLists,
    Nutrients,
    Treatments,
    ProxySettings,
    UserRequirementSetup, // only when a user requirement setup exists
};
PreferencesPageFilling PreferencesFillingOf(const QString &page);
