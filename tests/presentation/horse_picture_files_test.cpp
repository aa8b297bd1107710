#include "presentation/horse_picture_files.h"

#include "foundation/clock.h"
#include "foundation/file_names.h"
#include "support/scoped_locale.h"
#include "support/temp_data_root.h"
#include "support/temp_known_folders.h"
#include "support/test_context.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <gtest/gtest.h>

TEST(HorsePictureFiles, AnyReadableFormatIsStoredAsAScaledJpeg)
{
    TestContext test;
    TempDataRoot root;
    for (const char *format : {"bmp", "png", "jpg"}) {
        QImage source(600, 300, QImage::Format_RGB32);
        source.fill(QColor(200, 30, 30));
        const QString path = root.filePath(QString("source.") + format);
        ASSERT_TRUE(source.save(path, format)) << format;
        const QString target = root.filePath(UserHorsePictureName("Stable", "Bella"));
        QString error;
        ASSERT_TRUE(StoreUserHorsePicture(path, target, &error)) << format << error.toStdString();
        QImageReader reader(target);
        EXPECT_EQ(reader.format(), "jpeg") << format;
        const QImage stored = reader.read();
        EXPECT_EQ(stored.width(), 277);
        EXPECT_NEAR(stored.height(), 300 * 277 / 600.0, 1);
    }
}

TEST(HorsePictureFiles, AFileThatIsNoPictureStoresNothing)
{
    TestContext test;
    TempDataRoot root;
    const QString path = root.write("notapicture.jpg", "plain text");
    const QString target = root.filePath("Bella.jpg");
    QString error;
    EXPECT_FALSE(StoreUserHorsePicture(path, target, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(QFile::exists(target));
}

TEST(HorsePictureFiles, AStoredPictureReplacesTheEarlierOneWhateverLiesBesideIt)
{
    TestContext test;
    TempDataRoot root;
    QImage source(100, 50, QImage::Format_RGB32);
    source.fill(QColor(30, 200, 30));
    const QString path = root.filePath("source.png");
    ASSERT_TRUE(source.save(path, "png"));
    const QString target = root.write("Bella.jpg", "the earlier picture");
    // Something of the user's under a name next to the target is neither in the way nor touched.
    ASSERT_TRUE(QDir().mkpath(target + ".part"));
    QString error;
    ASSERT_TRUE(StoreUserHorsePicture(path, target, &error)) << error.toStdString();
    QImageReader reader(target);
    EXPECT_EQ(reader.format(), "jpeg");
    EXPECT_EQ(reader.read().width(), 100);
    EXPECT_TRUE(QFileInfo(target + ".part").isDir());
}

TEST(HorsePictureFiles, LongNamesStillGivePicturesThatCanBeStored)
{
    TestContext test;
    TempDataRoot root;
    const QString longName(300, u'a');
    for (const QString &name :
         {UserHorsePictureName(longName, "Bella"), UserHorsePictureName("Home", longName),
          NutrientPictureFileName("NutrientSupply_", longName, QDateToDateTime(QDate(2021, 6, 10)))}) {
        EXPECT_LE(name.toUtf8().size(), MaxFileNameBytes);
        EXPECT_TRUE(name.endsWith(".jpg"));
    }
    QImage source(40, 20, QImage::Format_RGB32);
    source.fill(QColor(30, 30, 200));
    const QString path = root.filePath("source.png");
    ASSERT_TRUE(source.save(path, "png"));
    QString error;
    EXPECT_TRUE(StoreUserHorsePicture(path, root.filePath(UserHorsePictureName(longName, "Bella")), &error))
        << error.toStdString();
}

TEST(HorsePictureFiles, NamesHoldNoFolderOrDateSeparator)
{
    TestContext test;
    EXPECT_EQ(UserHorsePictureName("Home", "Bella"), "Home_Bella.jpg");
    EXPECT_NE(UserHorsePictureName("Home", "Bella"), UserHorsePictureName("Away", "Bella"));
    ScopedLocale locale(QLocale(QLocale::English, QLocale::UnitedStates));
    const QString name = NutrientPictureFileName("NutrientSupply_", "Bella", QDateToDateTime(QDate(2021, 6, 10)));
    // The date in the form every report file holds, whatever the locale.
    EXPECT_EQ(name, QStringLiteral("NutrientSupply_Bella_10062021.jpg"));
    EXPECT_FALSE(name.contains('/'));
    EXPECT_FALSE(name.contains('\\'));
    EXPECT_FALSE(name.contains('.') && name.indexOf('.') != name.size() - 4);
}
