/*
 * Hands the choice of files to Qt's static file-open dialog.
 */
#include "shell/horse_file_chooser.h"

#include <QFileDialog>

QStringList TDialogFileChooser::ChooseFiles(const QString &title, const QString &folder, const QString &filter)
{
    return QFileDialog::getOpenFileNames(m_parent, title, folder, filter);
}
