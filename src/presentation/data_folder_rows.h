#pragma once

#include <QString>
#include <vector>

// The rows of the diagnostics page's folder list and its storage test.

struct DataFolderRow
{
    QString name;   // empty for a blank row
    QString folder; // empty for a blank row
};

// The program's data folders in the list's order, with blank rows between the groups. Asking for a
// folder of the data root creates it when it is missing.
std::vector<DataFolderRow> DataFolderRows();

struct StorageTestResult
{
    bool available = false;
    QString message; // what the page shows
};

// Writes a temporary file of a name of its own into the folder and removes it again: a file the
// user keeps there is never touched.
StorageTestResult TestStorageFolder(const QString &folder);
