// A stable's part of the user-data document made a piece at a time, as the tick's steps make it.
#include "horses/horse.h"
#include "horses/stable.h"
#include "shell/stable_part_pieces.h"
#include "user_data_store_fixture.h"

#include <gtest/gtest.h>
#include <string>

namespace {

class StablePartPiecesTest : public UserDataStoreTest
{
protected:
    static std::string wholePart(TStable &stable)
    {
        std::string bytes;
        EXPECT_TRUE(TUserDataStore::MakeStablePart(stable, bytes));
        return bytes;
    }

    // Makes the pieces until the part is whole, calling between(piece) after each piece.
    template <typename Between>
    static std::string pieces(TStable &stable, int &count, Between between)
    {
        TStablePartPieces part(stable);
        count = 0;
        while (!part.MakePiece())
            between(++count);
        EXPECT_TRUE(part.Result());
        return part.TakeBytes();
    }
};

// The pieces join into the bytes of the whole part: the stable's own elements, one piece for each
// horse (archived ones and a stable without horses as well), then the rest.
TEST_F(StablePartPiecesTest, ThePiecesJoinIntoTheWholePart)
{
    addStables({2, 9, 3, 2});
    tree.AddStableToTVAll(std::make_unique<TStable>(QStringLiteral("No horses & <none>")));
    for (TStable *stable : tree.Stables()) {
        int count = 0;
        EXPECT_EQ(pieces(*stable, count, [](int) {}), wholePart(*stable)) << stable->StableName().toStdString();
        // The head, then a piece for each horse before the tail.
        EXPECT_EQ(count, 1 + stable->HorseCollection.TotalCount()) << stable->StableName().toStdString();
    }
}

// A horse that leaves the stable between two pieces begins the part again, so that the part holds
// the horses of one moment: here the stable has lost the horse whose piece came next.
TEST_F(StablePartPiecesTest, AHorseGoneBetweenPiecesBeginsThePartAgain)
{
    addStables({1, 5, 2, 2});
    TStable &stable = *tree.Stables().front();
    const QString third = stable.HorseCollection.HorsesInNameOrder().at(2)->HorseName;
    int count = 0;
    const std::string made = pieces(stable, count, [&](int piece) {
        if (piece == 3)
            ASSERT_TRUE(stable.DeleteHorse(third));
    });
    EXPECT_EQ(made, wholePart(stable));
    EXPECT_EQ(stable.HorseCollection.TotalCount(), 4);
    // Three pieces, the one that found the horse gone, then the head again and the four horses.
    EXPECT_EQ(count, 3 + 1 + 1 + 4);
}

} // namespace
