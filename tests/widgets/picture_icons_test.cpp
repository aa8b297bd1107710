// The pictures that PictureIcon draws from the shipped icons: every command of the navigation
// tree's popup menu shows a picture of its own; an index without a picture gives no icon.
#include "support/test_context.h"
#include "widgets/picture_icons.h"

#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

namespace {

class PictureIcons : public ::testing::Test
{
protected:
    PictureIcons() { test.context.folders.InstalledResourcesFolder = QStringLiteral(VANDREL_RESOURCES_DIR); }

    static QImage drawn(int index) { return PictureIcon(index).pixmap(20, 20).toImage(); }

    TestContext test;
};

bool ShowsSomething(const QImage &image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x) {
            if (qAlpha(argb.pixel(x, y)) > 0)
                return true;
        }
    }
    return false;
}

struct CommandPicture
{
    const char *command;
    int index;
};

// The popup's commands with the picture each one shows.
constexpr CommandPicture PopupPictures[] = {
    {"show", 56},         {"save", 8},          {"delete", 5},        {"rename", 23},
    {"e-mail", 16},       {"copy", 10},         {"copy a horse", 26}, {"copy a feed list", 30},
    {"read", 56},         {"export file", 83},  {"horse import", 83}, {"reset", 12},
    {"move", 57},
};

TEST_F(PictureIcons, EveryPopupCommandShowsAPicture)
{
    for (const CommandPicture &entry : PopupPictures) {
        SCOPED_TRACE(entry.command);
        EXPECT_FALSE(PictureIcon(entry.index).isNull());
        const QImage image = drawn(entry.index);
        ASSERT_FALSE(image.isNull()) << "no file for picture " << entry.index;
        EXPECT_TRUE(ShowsSomething(image)) << "picture " << entry.index << " is blank";
    }
}

// The feed page's print button would be an empty, invisible button without its picture.
TEST_F(PictureIcons, ThePrintCommandShowsAPicture)
{
    EXPECT_TRUE(ShowsSomething(drawn(11)));
}

TEST_F(PictureIcons, DifferentPopupPicturesLookDifferent)
{
    for (const CommandPicture &a : PopupPictures) {
        for (const CommandPicture &b : PopupPictures) {
            if (a.index < b.index)
                EXPECT_NE(drawn(a.index), drawn(b.index)) << a.command << " and " << b.command << " look alike";
        }
    }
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
