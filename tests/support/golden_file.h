#pragma once

#include <QString>
#include <gtest/gtest.h>

// Report pages compared with golden files under tests/fixtures/reports/. Run a test program with
// VANDREL_REWRITE_GOLDEN=1 in the environment to write the files anew when a change of a page is
// intended (then look at the difference before committing it).
::testing::AssertionResult MatchesGoldenFile(const QString &fileName, const QString &text);
