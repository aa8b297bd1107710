// The pictures that PictureIcon draws from the shipped icons: every named picture is shipped and
// shows something, pictures of different names look different; an index without a picture gives
// no icon.
#include "support/drawn_pictures.h"
#include "support/test_context.h"
#include "widgets/picture_icons.h"

#include <QImage>
#include <QPixmap>
#include <map>

#include <gtest/gtest.h>

namespace {

class PictureIcons : public ::testing::Test
{
protected:
    PictureIcons() { test.context.folders.InstalledResourcesFolder = QStringLiteral(VANDREL_RESOURCES_DIR); }

    static QImage drawn(int index) { return DrawnIcon(PictureIcon(index)); }

    TestContext test;
};

// Every index the model gives a picture to, and a few beyond.
constexpr int LastPictureIndexTried = 120;

TEST_F(PictureIcons, EveryNamedPictureIsShippedAndShowsSomething)
{
    int named = 0;
    for (int index = 0; index <= LastPictureIndexTried; ++index) {
        if (PictureIconName(index).isEmpty())
            continue;
        ++named;
        SCOPED_TRACE(PictureIconName(index).toStdString());
        const QImage image = drawn(index);
        ASSERT_FALSE(image.isNull()) << "no file for picture " << index;
        EXPECT_TRUE(ShowsSomething(image)) << "picture " << index << " is blank";
    }
    EXPECT_GT(named, 0);
}

// Two pictures of different names are told apart on screen.
TEST_F(PictureIcons, PicturesOfDifferentNamesLookDifferent)
{
    std::map<QString, int> firstIndexOfName;
    for (int index = 0; index <= LastPictureIndexTried; ++index) {
        if (!PictureIconName(index).isEmpty())
            firstIndexOfName.emplace(PictureIconName(index), index);
    }
    for (auto a = firstIndexOfName.begin(); a != firstIndexOfName.end(); ++a) {
        for (auto b = std::next(a); b != firstIndexOfName.end(); ++b)
            EXPECT_NE(drawn(a->second), drawn(b->second))
                << a->first.toStdString() << " and " << b->first.toStdString() << " look alike";
    }
}

// The feed page's print button would be an empty, invisible button without its picture.
TEST_F(PictureIcons, ThePrintCommandShowsAPicture)
{
    EXPECT_TRUE(ShowsSomething(drawn(11)));
}

TEST_F(PictureIcons, AnIndexWithoutAPictureGivesNoIcon)
{
    for (const int index : {-1, 0, 999}) {
        SCOPED_TRACE(index);
        EXPECT_TRUE(PictureIconName(index).isEmpty());
        EXPECT_TRUE(PictureIcon(index).isNull());
    }
}

} // namespace
