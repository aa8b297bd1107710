// Picture file names, conversions to bitmaps, JPEG shrinking and the bilinear resampler.
#include "foundation/pictures.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(Pictures, FileNames)
{
    struct Case
    {
        const char *name;
        bool png;
        bool jpeg;
    };
    const Case cases[] = {
        {"horse.png", true, false},
        {"HORSE.PNG", true, false},
        {"horse.jpg", false, true},
        {"horse.JPEG", false, true},
        {"horse.jpeg.bak", false, false},
        {"pictures.jpg/horse.png", true, false},
        {"horse.bmp", false, false},
        {"", false, false},
        {"png", false, false},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(IsPNGFileName(QLatin1String(c.name)), c.png) << c.name;
        EXPECT_EQ(IsJPEGFileName(QLatin1String(c.name)), c.jpeg) << c.name;
    }
}

class PictureFiles : public ::testing::Test
{
protected:
    QString path(const char *name) const { return folder.filePath(QLatin1String(name)); }
    QString write(const char *name, const QImage &image, const char *format) const
    {
        const QString file = path(name);
        EXPECT_TRUE(image.save(file, format));
        return file;
    }
    static QImage uniform(int w, int h, QRgb colour)
    {
        QImage image(w, h, QImage::Format_RGB32);
        image.fill(colour);
        return image;
    }
    QTemporaryDir folder;
};

TEST_F(PictureFiles, ConversionsToBitmaps)
{
    const QString png = write("logo.png", uniform(7, 5, qRgb(10, 200, 30)), "PNG");
    ASSERT_TRUE(PNGFileToBMP(png));
    const QImage bmp(path("logo.bmp"));
    ASSERT_EQ(bmp.size(), QSize(7, 5));
    EXPECT_EQ(bmp.pixel(3, 2), qRgb(10, 200, 30));

    const QString jpeg = write("horse.jpg", uniform(16, 8, qRgb(128, 128, 128)), "JPEG");
    ASSERT_TRUE(JPEGFileToBMP(jpeg));
    EXPECT_EQ(QImage(path("horse.bmp")).size(), QSize(16, 8));

    EXPECT_FALSE(PNGFileToBMP(path("missing.png")));
    EXPECT_FALSE(QFile::exists(path("missing.bmp")));
}

TEST_F(PictureFiles, LoadJPEGIntoBitmapTellsAFailure)
{
    QImage bitmap = uniform(2, 2, qRgb(1, 2, 3));
    EXPECT_TRUE(LoadJPEGIntoBitmap(bitmap, QString()));
    EXPECT_EQ(bitmap.size(), QSize(2, 2)) << "an empty name changes nothing";
    QFile broken(path("broken.jpg"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    broken.close();
    EXPECT_FALSE(LoadJPEGIntoBitmap(bitmap, broken.fileName()));
    EXPECT_EQ(bitmap.size(), QSize(2, 2));
    const QString jpeg = write("ok.jpg", uniform(9, 4, qRgb(0, 0, 255)), "JPEG");
    EXPECT_TRUE(LoadJPEGIntoBitmap(bitmap, jpeg));
    EXPECT_EQ(bitmap.size(), QSize(9, 4));
}

TEST_F(PictureFiles, ShrinkJPEGToWidth)
{
    const QString source = write("big.jpg", uniform(1000, 600, qRgb(200, 100, 50)), "JPEG");
    ASSERT_TRUE(ShrinkJPEGToWidth(source, path("small.jpg"), 400));
    const QImage small(path("small.jpg"));
    EXPECT_EQ(small.size(), QSize(400, 240));
    const QColor centre = small.pixelColor(200, 120);
    EXPECT_NEAR(centre.red(), 200, 4);
    EXPECT_NEAR(centre.green(), 100, 4);
    for (int width : {1000, 1200, 0, -5}) {
        const QString target = path("none.jpg");
        EXPECT_FALSE(ShrinkJPEGToWidth(source, target, width)) << width;
        EXPECT_FALSE(QFile::exists(target)) << width;
    }
    EXPECT_FALSE(ShrinkJPEGToWidth(path("gone.jpg"), path("none.jpg"), 10));
    // A very flat picture still gets a row.
    const QString flat = write("flat.jpg", uniform(1000, 2, qRgb(9, 9, 9)), "JPEG");
    ASSERT_TRUE(ShrinkJPEGToWidth(flat, path("flat_small.jpg"), 100));
    EXPECT_EQ(QImage(path("flat_small.jpg")).size(), QSize(100, 1));
}

TEST(ResampleBitmapBilinear, SameSizeAndUniformColour)
{
    QImage gradient(5, 3, QImage::Format_RGB888);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            gradient.setPixel(x, y, qRgb(x * 50, y * 100, 7));
    EXPECT_EQ(ResampleBitmapBilinear(gradient, QSize(5, 3)), gradient);

    QImage uniform(9, 7, QImage::Format_RGB32);
    uniform.fill(qRgb(30, 140, 250));
    for (const QSize &size : {QSize(4, 3), QSize(20, 15), QSize(1, 1), QSize(9, 2)}) {
        const QImage target = ResampleBitmapBilinear(uniform, size);
        ASSERT_EQ(target.size(), size);
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                ASSERT_EQ(target.pixel(x, y), qRgb(30, 140, 250)) << x << "," << y << " of " << size.width();
    }
}

TEST(ResampleBitmapBilinear, GradientAndEdges)
{
    // A horizontal gradient 0, 100, 200 to two pixels: steps of (3 - 1) / 2 = one source pixel, so
    // the target takes the first two source pixels.
    QImage row(3, 1, QImage::Format_RGB888);
    for (int x = 0; x < 3; ++x)
        row.setPixel(x, 0, qRgb(x * 100, 0, 0));
    const QImage halved = ResampleBitmapBilinear(row, QSize(2, 1));
    EXPECT_EQ(qRed(halved.pixel(0, 0)), 0);
    EXPECT_EQ(qRed(halved.pixel(1, 0)), 100);
    // Doubling 0..200 over 6 pixels: steps of 2/6 of a pixel, so the reds rise evenly.
    const QImage doubled = ResampleBitmapBilinear(row, QSize(6, 1));
    const int expected[] = {0, 33, 67, 100, 133, 167};
    for (int x = 0; x < 6; ++x)
        EXPECT_NEAR(qRed(doubled.pixel(x, 0)), expected[x], 1) << x;
    // A one-pixel-wide source, and empty sizes.
    QImage column(1, 4, QImage::Format_RGB888);
    column.fill(qRgb(5, 6, 7));
    EXPECT_EQ(ResampleBitmapBilinear(column, QSize(3, 2)).pixel(2, 1), qRgb(5, 6, 7));
    EXPECT_TRUE(ResampleBitmapBilinear(column, QSize(0, 5)).isNull());
    EXPECT_TRUE(ResampleBitmapBilinear(QImage(), QSize(3, 3)).isNull());
}

} // namespace
