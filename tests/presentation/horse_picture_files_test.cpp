/*
 * Checks how a user's picture of a horse is stored and how picture files get their names. The
 * storing tests write a source file into a temporary root, call StoreUserHorsePicture and read the
 * target back, so they judge what is on disk and not what the call reports. The naming tests
 * compare the strings themselves, and the one for long names also stores a picture under such a
 * name to show that the file system takes it.
 */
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
        // The target is the same in each pass, so the second and third formats also replace a
        // picture stored before.
        const QString target = root.filePath(UserHorsePictureName("Stable", "Bella"));
        QString error;
        ASSERT_TRUE(StoreUserHorsePicture(path, target, &error)) << format << error.toStdString();
        QImageReader reader(target);
        // The reader recognises a format by content. A bmp or png merely copied to the .jpg name
        // would show up here under its real format.
        EXPECT_EQ(reader.format(), "jpeg") << format;
        const QImage stored = reader.read();
        EXPECT_EQ(stored.width(), 277);
        // 600 x 300 scaled to a width of 277 gives a height of 138.5, so a tolerance of 1 allows
        // rounding either way.
        EXPECT_NEAR(stored.height(), 300 * 277 / 600.0, 1);
    }
}

TEST(HorsePictureFiles, AFileThatIsNoPictureStoresNothing)
{
    TestContext test;
    TempDataRoot root;
    // The extension promises a picture and the content is plain text, so the refusal has to come
    // from reading the file.
    const QString path = root.write("notapicture.jpg", "plain text");
    const QString target = root.filePath("Bella.jpg");
    QString error;
    EXPECT_FALSE(StoreUserHorsePicture(path, target, &error));
    EXPECT_FALSE(error.isEmpty());
    // A failed call must not leave even an empty file, which could later pass for a stored
    // picture.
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
    // The earlier file is not a readable picture either, so replacing it cannot depend on decoding
    // it.
    const QString target = root.write("Bella.jpg", "the earlier picture");
    // Something of the user's under a name next to the target is neither in the way nor touched.
    ASSERT_TRUE(QDir().mkpath(target + ".part"));
    QString error;
    ASSERT_TRUE(StoreUserHorsePicture(path, target, &error)) << error.toStdString();
    QImageReader reader(target);
    EXPECT_EQ(reader.format(), "jpeg");
    // A source narrower than 277 keeps its width; pictures are scaled down but not up.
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
        // The limit is in bytes and covers the whole name with date and extension, so the 300
        // letters have to be shortened and not the ending.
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

// A picture's file name is one legal name whatever the stable's and horse's names hold, and two
// horses never share one: not across stables, not when their names differ only in a character a
// file name cannot hold, not when the stable's and the horse's names split one text differently.
TEST(HorsePictureFiles, NamesAreLegalAndEveryHorseHasItsOwn)
{
    TestContext test;
    // These pairs would meet under simple rules. With underscores for illegal characters, "Star/1"
    // would become "Star_1", and with a plain underscore between the parts, "A_B" + "C" and "A" +
    // "B_C" would both give "A_B_C". An empty stable name must not fall together with "Home"
    // either.
    const struct
    {
        const char *stable, *horse, *otherStable, *otherHorse;
    } pairs[] = {
        {"Home", "Bella", "Away", "Bella"},
        {"Home", "Star/1", "Home", "Star_1"},
        {"Home", "Star:1", "Home", "Star?1"},
        {"A_B", "C", "A", "B_C"},
        {"", "Bella", "Home", "Bella"},
        {"", "Home/Bella", "Home", "Bella"},
        {"Stall\\Nord", "Ole", "Stall/Nord", "Ole"},
        {"Home", "bella", "Home", "Bella"},
    };
    for (const auto &p : pairs) {
        const QString name = UserHorsePictureName(QString::fromUtf8(p.stable), QString::fromUtf8(p.horse));
        const QString other = UserHorsePictureName(QString::fromUtf8(p.otherStable), QString::fromUtf8(p.otherHorse));
        SCOPED_TRACE(name.toStdString() + " " + other.toStdString());
        // Compared without letter case, because on file systems that ignore it "bella" and "Bella"
        // would be one file.
        EXPECT_NE(name.toCaseFolded(), other.toCaseFolded());
        for (const QString &fileName : {name, other}) {
            EXPECT_TRUE(fileName.endsWith(QStringLiteral(".jpg")));
            // Takes off the four characters of ".jpg", so the part made from the names has to be
            // legal by itself.
            EXPECT_TRUE(IsLegalFileName(fileName.chopped(4)));
        }
    }
    // What keeps names apart must come from the names alone. A counter or random part would give
    // another name next time, and the stored picture would not be found again.
    EXPECT_EQ(UserHorsePictureName("Home", "Bella"), UserHorsePictureName("Home", "Bella"));
}

TEST(HorsePictureFiles, AChartPictureNameHoldsTheHorseLegallyAndTheDateAsReportFilesDo)
{
    TestContext test;
    // This locale writes the month first, so a date formatted by locale would not give the
    // day-first 10062021 expected below.
    ScopedLocale locale(QLocale(QLocale::English, QLocale::UnitedStates));
    const TDateTime day = QDateToDateTime(QDate(2021, 6, 10));
    // The date in the form every report file holds, whatever the locale.
    EXPECT_EQ(NutrientPictureFileName("NutrientSupply_", "Bella", day),
              QStringLiteral("NutrientSupply_Bella_10062021.jpg"));
    // Slash, colon and dots each become an underscore and the blank stays. The last dot's
    // underscore and the separator before the date give the double one.
    EXPECT_EQ(NutrientPictureFileName("NutrientSupply_", "Star/1: B.C.", day),
              QStringLiteral("NutrientSupply_Star_1_ B_C__10062021.jpg"));
}
