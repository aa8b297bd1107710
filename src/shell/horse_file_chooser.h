#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// Lets the user choose files to read in; tests answer it.
class FileChooser
{
public:
    virtual ~FileChooser() = default;
    // The chosen files; empty when cancelled. filter is a Qt name filter ("Horse (*.xml);;All (*)").
    virtual QStringList ChooseFiles(const QString &title, const QString &folder, const QString &filter) = 0;
};

// The file-open dialog of the main window, resizable, several files at a time.
class TDialogFileChooser : public FileChooser
{
public:
    explicit TDialogFileChooser(QWidget *parent) : m_parent(parent) {}
    QStringList ChooseFiles(const QString &title, const QString &folder, const QString &filter) override;

private:
    QWidget *m_parent;
};
