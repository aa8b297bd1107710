#include "foundation/picture_files.h"
#include "support/temp_data_root.h"

#include <QImage>
#include <gtest/gtest.h>

TEST(SaveJPEGAsBMP, WritesABitmapBesideThePicture)
{
    TempDataRoot root;
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(QColor(200, 40, 40));
    const QString jpeg = root.filePath(QStringLiteral("Bella.horse.jpg"));
    ASSERT_TRUE(picture.save(jpeg, "JPEG", 100));

    EXPECT_TRUE(SaveJPEGAsBMP(jpeg));
    const QImage bitmap(root.filePath(QStringLiteral("Bella.horse.bmp")), "BMP");
    ASSERT_FALSE(bitmap.isNull());
    EXPECT_EQ(bitmap.size(), QSize(40, 30));
    const QColor centre = bitmap.pixelColor(20, 15);
    EXPECT_NEAR(centre.red(), 200, 8);
    EXPECT_NEAR(centre.green(), 40, 8);
}

TEST(SaveJPEGAsBMP, UnreadablePictureWritesNothing)
{
    TempDataRoot root;
    const QString jpeg = root.write(QStringLiteral("broken.jpg"), "not a picture");
    EXPECT_FALSE(SaveJPEGAsBMP(jpeg));
    EXPECT_FALSE(SaveJPEGAsBMP(root.filePath(QStringLiteral("missing.jpg"))));
    EXPECT_FALSE(root.exists(QStringLiteral("broken.bmp")));
    EXPECT_FALSE(root.exists(QStringLiteral("missing.bmp")));
}
