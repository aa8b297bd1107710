#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QTemporaryDir>

// A fresh, empty folder that stands in for the user's data root; removed with the object.
class TempDataRoot
{
public:
    TempDataRoot();

    // The root folder, without a trailing slash.
    QString path() const;
    // The absolute path of a file or folder below the root.
    QString filePath(const QString &relative) const;

    // Writes a file below the root, creating its folders; fails the test when it cannot.
    QString write(const QString &relative, const QByteArray &content) const;
    // Reads a file below the root; empty when it does not exist.
    QByteArray read(const QString &relative) const;
    bool exists(const QString &relative) const;
    // Gives a file or folder below the root that time of its last change; fails the test when it
    // cannot.
    void setModified(const QString &relative, const QDateTime &when) const;

private:
    QTemporaryDir m_dir;
};
