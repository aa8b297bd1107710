#pragma once

#include <QString>
#include <set>

// Where the program's folders lie on this machine, and the root override state of the run.
//
// The known folders are taken from QStandardPaths unless set: "My Documents" is the documents
// location, "Common Documents" the generic data location (per user and writable on Linux, so
// downloads can replace the reference files). The program ships its reference files read-only;
// the first start copies them into the shared data folder. Tests point every folder at a
// temporary one.
struct FolderSettings
{
    // The user's documents folder; empty: QStandardPaths::DocumentsLocation.
    QString DocumentsFolder;
    // The shared documents folder; empty: QStandardPaths::GenericDataLocation.
    QString CommonDocumentsFolder;
    // The read-only reference files the program ships with; empty: the first of
    // <program folder>/../share/vandrel/resources and vandrel/resources in the generic data
    // folders of the system that exists.
    QString InstalledResourcesFolder;

    // Filled at start from the root override file; when active, the override path is the data root.
    bool RootOverrideActive = false;
    QString RootOverridePath;

    // The country whose feeds folder (Save/Feeds/<country>/) this run reads and writes, fixed at
    // the first change of language so that a later language does not move the feeds; 0 while not
    // fixed: the active country.
    int FeedsCountry = 0;

    // Folders whose creation failed and was told to the user, so it is told once per path.
    std::set<QString> FailedFolders;
};

// The folder settings of the current application context; without a context a process-wide
// instance with the defaults stands in.
FolderSettings &ActiveFolders();
