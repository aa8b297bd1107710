#include "support/temp_data_root.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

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

void TempDataRoot::setModified(const QString &relative, const QDateTime &when) const
{
    const qint64 msecs = when.toMSecsSinceEpoch();
    const timespec times[2] = {{time_t(msecs / 1000), long(msecs % 1000) * 1000000},
                               {time_t(msecs / 1000), long(msecs % 1000) * 1000000}};
    if (::utimensat(AT_FDCWD, QFile::encodeName(filePath(relative)).constData(), times, 0) != 0)
        ADD_FAILURE() << "cannot set the time of " << relative.toStdString();
}
