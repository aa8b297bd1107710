#pragma once

#include <QByteArray>
#include <QString>

// The files the tests read: the fixtures below tests/fixtures and the shipped reference files in
// resources/.

// The absolute paths of a fixture (a path relative to tests/fixtures) and of a shipped file.
QString FixturePath(const QString &relative);
QString ResourcePath(const QString &fileName);

// Their bytes; a file that cannot be read fails the test and gives none.
QByteArray FixtureBytes(const QString &relative);
QByteArray ResourceBytes(const QString &fileName);
