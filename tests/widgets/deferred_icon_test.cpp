// Icons read when first drawn: nothing is read until a picture or a size is asked for, what is
// drawn then is what the icon read at once draws, at any ratio, and copies read once together.
#include "support/drawn_pictures.h"
#include "widgets/deferred_icon.h"

#include <QAction>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QPixmap>

#include <functional>

#include <gtest/gtest.h>

namespace {

const QString deferredIconTestFile = QStringLiteral(VANDREL_RESOURCES_DIR "/icons/new-horse.svg");

class DeferredIconTest : public ::testing::Test
{
protected:
    // The icon read at once, and a deferred icon that reads it and counts its reads.
    QIcon direct = QIcon(deferredIconTestFile);
    int reads = 0;
    QIcon deferred = DeferredIcon([this] {
        ++reads;
        return QIcon(deferredIconTestFile);
    });

    static QImage painted(const QIcon &icon)
    {
        QImage image(24, 24, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        icon.paint(&painter, QRect(2, 2, 20, 20));
        return image;
    }
};

TEST_F(DeferredIconTest, NothingIsReadUntilThePictureIsAskedForAndThenOnceForEveryCopy)
{
    ASSERT_FALSE(direct.isNull());
    const QIcon copy = deferred;
    EXPECT_FALSE(deferred.isNull());
    EXPECT_FALSE(copy.isNull());
    EXPECT_EQ(reads, 0);

    EXPECT_EQ(DrawnIcon(deferred), DrawnIcon(direct));
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(DrawnIcon(copy), DrawnIcon(direct)) << "a copy made before the read shares it";
    EXPECT_EQ(DrawnIcon(QIcon(deferred)), DrawnIcon(direct));
    EXPECT_EQ(reads, 1);
}

// Each way a widget asks an icon for its picture gives the picture of the icon read at once.
TEST_F(DeferredIconTest, EveryWayOfDrawingGivesTheReadIconsPicture)
{
    const std::pair<const char *, std::function<QImage(const QIcon &)>> ways[] = {
        {"pixmap", [](const QIcon &icon) { return icon.pixmap(32, 32).toImage(); }},
        {"pixmap at ratio 2", [](const QIcon &icon) { return icon.pixmap(QSize(16, 16), 2.0).toImage(); }},
        {"pixmap at ratio 1.5", [](const QIcon &icon) { return icon.pixmap(QSize(20, 20), 1.5).toImage(); }},
        {"disabled pixmap", [](const QIcon &icon) { return icon.pixmap(QSize(20, 20), QIcon::Disabled).toImage(); }},
        {"painted", [](const QIcon &icon) { return painted(icon); }},
    };
    for (const auto &[way, draw] : ways) {
        SCOPED_TRACE(way);
        const QImage expected = draw(direct);
        EXPECT_TRUE(ShowsSomething(expected));
        EXPECT_EQ(draw(deferred), expected);
    }
    EXPECT_EQ(deferred.actualSize(QSize(48, 48)), direct.actualSize(QSize(48, 48)));
    EXPECT_EQ(deferred.availableSizes(), direct.availableSizes());
}

TEST(DeferredFileIcon, DrawsTheFileAndIsEmptyWithoutOne)
{
    const QIcon icon = DeferredFileIcon(deferredIconTestFile);
    EXPECT_FALSE(icon.isNull());
    EXPECT_EQ(DrawnIcon(icon), DrawnIcon(QIcon(deferredIconTestFile)));
    EXPECT_TRUE(DeferredFileIcon(QStringLiteral(VANDREL_RESOURCES_DIR "/icons/no-such-icon.svg")).isNull());
    EXPECT_TRUE(DeferredFileIcon(QString()).isNull());
}

// A menu's icons are read when the menu is first drawn, not when its commands are made, and the
// open menu shows them.
TEST_F(DeferredIconTest, AMenusIconIsReadWhenTheMenuIsFirstDrawn)
{
    QMenu menu;
    QAction *command = menu.addAction(deferred, QStringLiteral("New horse"));
    QMenu readAtOnce;
    readAtOnce.addAction(direct, QStringLiteral("New horse"));
    EXPECT_EQ(reads, 0);

    const QImage shown = menu.grab().toImage();
    EXPECT_EQ(reads, 1) << "drawing the menu reads its icon once";
    EXPECT_EQ(shown, readAtOnce.grab().toImage()) << "the open menu shows the icon";
    EXPECT_EQ(DrawnIcon(command->icon()), DrawnIcon(direct));
    EXPECT_EQ(reads, 1);
}

} // namespace
