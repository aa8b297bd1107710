/*
 * Checks which picture file goes when waiting stables are cancelled. The fixture points the known
 * folders at a temporary root and names five files: the one picture that may go and four that must
 * stay. The first test gives a horse a stored name, runs CancelTransportStables and compares the
 * files left with those expected. The second asks WebHorsePictureToDiscard directly about a link.
 */
#include "shell/web_horse_transfer.h"

#include "foundation/preferences.h"
#include "horses/horse.h"
#include "horses/stable.h"
#include "support/temp_known_folders.h"
#include "support/test_context.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// Cancelling waiting stables on a temporary data root, where the image folder holds the picture
// of a web horse and files that a careless delete by a stored name could reach.
class WebHorseTransferTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The folders have to be redirected before the image folder is asked for, or the paths
        // below would not lie under the temporary root.
        UseTempKnownFolders(test.context.folders, root);
        images = TPreferences::UserDataImageFolder();
        files = {images + QStringLiteral("Kari_photo.png"), images + QStringLiteral("UserData.xml"),
                 images + QStringLiteral("a_b.png"), QDir::cleanPath(images + QStringLiteral("../../UserData.xml")),
                 QDir::cleanPath(images + QStringLiteral("../Kari_photo.png"))};
    }

    void writeFiles()
    {
        for (const QString &file : files) {
            QFile out(file);
            ASSERT_TRUE(QDir().mkpath(QFileInfo(file).absolutePath()));
            ASSERT_TRUE(out.open(QIODevice::WriteOnly)) << file.toStdString();
            out.write("bytes");
        }
    }

    // Keeps the order of files, so that a test can compare the result with that list directly.
    QStringList remaining() const
    {
        QStringList kept;
        for (const QString &file : files)
            if (QFile::exists(file))
                kept << file;
        return kept;
    }

    TestContext test;
    TempDataRoot root;
    QString images;
    QStringList files;
};

TEST_F(WebHorseTransferTest, CancelDeletesOnlyThePictureTheHorseNamesInsideTheImageFolder)
{
    const struct
    {
        // "sub/../Kari_photo.png" leads to the very picture that the first case deletes and is
        // still refused: a name with a path in it does not count, wherever it ends. a_b.png lies
        // ready for "a:b.png", in case the colon were turned into an underscore.
        const char *stored;
        THorseImageSource source;
        bool deletesOwnPicture;
    } cases[] = {
        {"Kari_photo.png", THorseImageSource::hiUserHorse, true},
        {"Kari_photo.png", THorseImageSource::hiCaveHorse, false},
        {"../../UserData.xml", THorseImageSource::hiUserHorse, false},
        {"../Kari_photo.png", THorseImageSource::hiUserHorse, false},
        {"sub/../Kari_photo.png", THorseImageSource::hiUserHorse, false},
        {"a:b.png", THorseImageSource::hiUserHorse, false},
        {"UserData.xml/..", THorseImageSource::hiUserHorse, false},
        {"", THorseImageSource::hiUserHorse, false},
    };
    for (const auto &c : cases) {
        // The first case deletes Kari_photo.png, so the files are written anew for the next.
        writeFiles();
        std::vector<std::unique_ptr<TStable>> stables;
        stables.push_back(std::make_unique<TStable>());
        std::unique_ptr<THorse> horse = THorse::Create();
        horse->HorseName = QStringLiteral("Dolly");
        horse->Data.HorseImageSource = c.source;
        horse->Data.ImageFileName = QString::fromUtf8(c.stored);
        stables[0]->AddHorse(std::move(horse));

        CancelTransportStables(stables);
        EXPECT_TRUE(stables.empty()) << c.stored;
        QStringList expected = files;
        if (c.deletesOwnPicture)
            expected.removeOne(images + QStringLiteral("Kari_photo.png"));
        EXPECT_EQ(remaining(), expected) << c.stored;
    }
}

TEST_F(WebHorseTransferTest, APictureNameThatLeadsOutOfTheFolderThroughALinkDeletesNothing)
{
    writeFiles();
    const QString outside = QDir::cleanPath(images + QStringLiteral("../../UserData.xml"));
    ASSERT_TRUE(QFile::link(outside, images + QStringLiteral("linked.xml")));
    std::unique_ptr<THorse> horse = THorse::Create();
    horse->Data.HorseImageSource = THorseImageSource::hiUserHorse;
    horse->Data.ImageFileName = QStringLiteral("linked.xml");
    EXPECT_EQ(WebHorsePictureToDiscard(*horse), QString());
    // The same horse with an ordinary name gives the full path, which shows that the link caused
    // the empty result above.
    horse->Data.ImageFileName = QStringLiteral("Kari_photo.png");
    EXPECT_EQ(WebHorsePictureToDiscard(*horse), images + QStringLiteral("Kari_photo.png"));
}

} // namespace
