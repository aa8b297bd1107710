#pragma once

#include <QByteArray>
#include <QString>
#include <string>

// Golden files: whole outputs (reports, files) kept under tests/fixtures/ and compared byte for
// byte. When a change of the output is intended, run the tests with VANDREL_UPDATE_GOLDEN=1: the
// comparison then rewrites the golden file with what the code wrote (and passes), so the change
// shows up in the diff of the fixture.

// True while the golden files are being rewritten.
bool UpdatingGoldenFiles();
// Compares the bytes with the golden file (a path below tests/fixtures/); on a difference the
// test fails with the first line that differs. A missing golden file fails too, unless the files
// are being rewritten.
void ExpectMatchesGoldenFile(const QByteArray &actual, const QString &relativePath);
// "line N" and both lines, for the first line (ended by LF) in which the two texts differ;
// "no line differs" when none does.
std::string FirstDifferentLine(const QByteArray &expected, const QByteArray &actual);
