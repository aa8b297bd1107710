#include "support/temp_data_root.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

TempDataRoot::TempDataRoot()
{
    EXPECT_TRUE(m_dir.isValid()) << "cannot create a temporary data root";
}

QString TempDataRoot::path() const
{
    return m_dir.path();
}

QString TempDataRoot::filePath(const QString &relative) const
{
    return m_dir.filePath(relative);
}

QString TempDataRoot::write(const QString &relative, const QByteArray &content) const
{
    const QString target = filePath(relative);
    QDir().mkpath(QFileInfo(target).absolutePath());
    QFile file(target);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        ADD_FAILURE() << "cannot write " << target.toStdString();
    return target;
}

QByteArray TempDataRoot::read(const QString &relative) const
{
    QFile file(filePath(relative));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool TempDataRoot::exists(const QString &relative) const
{
    return QFileInfo::exists(filePath(relative));
}
