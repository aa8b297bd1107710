// The pictures that PictureIcon draws from the shipped icons: every named picture is shipped and
// shows something, pictures of different names look different; an index without a picture gives
// no icon.
#include "support/drawn_pictures.h"
#include "support/test_context.h"
#include "widgets/picture_icons.h"

#include <QFileInfo>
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

// The pictures the windows ask for by index, each with what it stands for there.
TEST_F(PictureIcons, EveryPictureTheWindowsUseIsShipped)
{
    const struct
    {
        int index;
        const char *use;
    } used[] = {
        {24, "stable"},
        {25, "model stable"},
        {95, "web stable"},
        {26, "horse"},
        {27, "horse on pasture"},
        {28, "horse of a model stable"},
        {29, "archived horse"},
        {94, "horse of a web stable"},
        {86, "active horses of a web stable"},
        {58, "quarantined horse, the horse window's quarantine"},
        {77, "animal-category node of the stable's horse tree"},
        {50, "vet treatments"},
        {51, "shoeing"},
        {52, "vaccinations"},
        {53, "reproduction"},
        {54, "worming"},
        {1, "own treatments"},
        {3, "treatment done"},
        {59, "treatment overdue, digestive-aid header"},
        {62, "treatment due within a week, concentrate header"},
        {60, "treatment planned later, roughage header"},
        {61, "vitamin and mineral mix header"},
        {21, "report file"},
        {30, "feed list"},
        {32, "guaranty list"},
        {33, "stable's feed list"},
        {34, "feed mix"},
        {48, "open feed list"},
        {85, "quick list: window and summary"},
        {91, "own feeds: window and summary"},
        {63, "roughage feed type"},
        {64, "concentrate feed type"},
        {65, "supplement feed type"},
        {71, "copy roughage"},
        {72, "copy concentrates"},
        {73, "copy supplements"},
        {87, "web horses"},
        {88, "new web horses"},
        {56, "show"},
        {8, "save"},
        {9, "prices edited"},
        {5, "delete"},
        {23, "rename"},
        {16, "e-mail"},
        {10, "copy"},
        {83, "export and import"},
        {12, "reset"},
        {57, "move a horse"},
        {11, "print"},
    };
    for (const auto &picture : used) {
        SCOPED_TRACE(picture.use);
        const QString name = PictureIconName(picture.index);
        ASSERT_FALSE(name.isEmpty()) << "picture " << picture.index << " has no name";
        EXPECT_TRUE(QFileInfo::exists(QStringLiteral(VANDREL_RESOURCES_DIR "/icons/") + name + QStringLiteral(".svg")))
            << name.toStdString();
        EXPECT_TRUE(ShowsSomething(drawn(picture.index)));
    }
}

// A treatment's state is told by colour alone: no state looks like another, nor like a feed.
TEST_F(PictureIcons, TreatmentStatesLookLikeNoFeed)
{
    const int states[] = {3, 59, 60, 62};
    const int feeds[] = {36, 37, 38, 39, 63, 64, 65};
    for (const int state : states) {
        SCOPED_TRACE(state);
        for (const int feed : feeds)
            EXPECT_NE(drawn(state), drawn(feed)) << "like feed picture " << feed;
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
