#include "foundation/feed_companies.h"

#include <gtest/gtest.h>

namespace {
TEST(FeedCompanies, TheListHoldsNoCompanies)
{
    EXPECT_TRUE(FeedCompanies().isEmpty());
    // One list for the whole program.
    EXPECT_EQ(&FeedCompanies(), &FeedCompanies());
}
} // namespace
