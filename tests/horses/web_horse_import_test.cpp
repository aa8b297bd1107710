/*
 * Runs the import of a horse sent in from the web and checks what it leaves behind: the fields of
 * the THorse, its owner and diary texts, the files written and the messages in the
 * OperationResult. Input comes from stored XML fixtures for the broad cases and from short XML
 * written into a temporary folder for the narrow ones. The shared fixture fixes the day at 10 June
 * 2021, puts the data folders under that temporary root and supplies one breed and two template
 * feeds, and the expected dates, weights and feed numbers all follow from these. Two tests need no
 * fixture, as they call the contact text and attachment name functions directly.
 */
#include "foundation/clock.h"
#include "foundation/contacts.h"
#include "foundation/date_text.h"
#include "foundation/preferences.h"
#include "foundation/text_file.h"
#include "foundation/xml_reader.h"
#include "horses/breeds.h"
#include "horses/horse.h"
#include "horses/horse_xml.h"
#include "horses/web_horse_import.h"
#include "nutrition/brand.h"
#include "nutrition/feed.h"
#include "nutrition/feed_list.h"
#include "support/scoped_locale.h"
#include "support/shipped_translation.h"
#include "foundation/translate_text.h"
#include "support/temp_data_root.h"
#include "support/temp_known_folders.h"
#include "support/test_context.h"

#include "horse_feeds.h"

#include <QDir>
#include <QDirIterator>
#include <QImage>
#include <gtest/gtest.h>

#include <cmath>

namespace {

// The diary is compared as a whole, so every expected line has to end in these two characters; a
// bare line feed would fail the comparison.
const QString CRLF = QStringLiteral("\r\n");

// Every file below the folder, relative to it, sorted.
QStringList filesBelow(const QString &folder)
{
    QStringList files;
    const QDir root(folder);
    // Hidden entries are asked for too, so a file written under a name or folder that begins with
    // a dot is also counted.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << root.relativeFilePath(it.next());
    // The iterator promises no order; sorting makes two listings comparable and failure messages
    // steady.
    files.sort();
    return files;
}

QString Day(int y, int m, int d)
{
    // Expected and actual dates are both compared as this text, so a mismatch shows a readable day
    // instead of a raw date number.
    return DateToDDMMYYYY(QDateToDateTime(QDate(y, m, d)));
}

// The members are built in the order they are declared, before the constructor body runs, and
// destroyed in reverse. The body relies on this: it uses the context and the temporary root, which
// must both exist by then.
class WebHorseImportTest : public ::testing::Test
{
protected:
    WebHorseImportTest()
    {
        // The folders are redirected before anything is installed or imported, so the picture and
        // analysis folders lie below the root. The tests that list files there depend on it.
        UseTempKnownFolders(test.context.folders, root);
        InstallFixtureFeeds(root);
        // Hay and summer pasture templates of the generic brand of the requirements country.
        NutritionContext &nutrition = Nutrition();
        // Brand 9 is the link: both template feeds below carry it as their BrandID, and a feed
        // with another brand would not belong to the generic brand.
        nutrition.GBrands.AddBrand(9, std::make_unique<TBrand>(9, QStringLiteral("GENERIC44")));
        nutrition.UserRequirementSetup.SetSelectedRequirementsCountry(44);
        TFeedCollection &merged = *nutrition.FeedSystem.GFeedCollection;
        // Feed 103 has to be there already, because the pointer is used unchecked on the next
        // line; InstallFixtureFeeds must therefore run first.
        TFeed *hay = merged.GetFeed(103);
        hay->FeedTemplate = TFeedTemplate::TemplateFeed_HayMediumCut;
        hay->BrandID = 9;
        auto pasture = std::make_shared<TFeed>();
        pasture->VarnokID = 990111;
        pasture->FeedName = QStringLiteral("Summer pasture");
        pasture->FeedTemplate = TFeedTemplate::TemplateFeed_PastureSummer;
        pasture->BrandID = 9;
        // The number the feed is added under is the same as its VarnokID, and it is the number the
        // full import later expects in the feed list.
        merged.AddFeed(990111, pasture);

        auto fjord = std::make_unique<TBreed>();
        fjord->GlobalName = QStringLiteral("Fjord Horse");
        // The two weights differ on purpose for the tests: a mare must come out at 430, so 470
        // would show that the wrong sex was looked up.
        fjord->MaleWeight = 470;
        fjord->FemaleWeight = 430;
        fjord->BloodType = TBloodType::btColdBlood;
        breeds.AddBreed(std::move(fjord));
    }

    OperationResult import(THorse &horse, const char *fixture, bool addTemplates)
    {
        // The fixture path is joined to the folder by the compiler, so VANDREL_FIXTURES_DIR has to
        // be a string literal. The options hold only a pointer to the breeds, which the fixture
        // keeps alive for the whole test.
        return LoadFromWebHorseFile(horse, QStringLiteral(VANDREL_FIXTURES_DIR "/web/horses/") + QLatin1String(fixture),
                                    TWebHorseImportOptions{addTemplates, &breeds});
    }

    // This is the day the import takes as today. It appears as the created date, as the fallback
    // for an unreadable LastUpdated and as the last birth date accepted: 10/06/2021 is taken,
    // 11/06/2021 is refused.
    FixedClock clock{QDateTime(QDate(2021, 6, 10), QTime(10, 0))};
    // Norwegian writes dates with dots, so expected texts such as 05/06/2021 also show that the
    // import's dates do not follow the locale.
    ScopedLocale locale{QLocale(QLocale::NorwegianBokmal, QLocale::Norway)};
    TestContext test;
    TempDataRoot root;
    TBreeds breeds;
};

// One complete fixture goes through every part of the import, so the checks follow in groups:
// names and contact, animal data, weights, feed list, diary, attachments and finally the contact
// list.
TEST_F(WebHorseImportTest, FullWebHorseIsMappedOntoTheHorse)
{
    auto horse = THorse::Create();
    const OperationResult result = import(*horse, "full.xml", true);
    EXPECT_TRUE(result) << result.message.toStdString();

    EXPECT_EQ(horse->HorseName, QStringLiteral("Bella"));
    // The created date is the day of the import, while the last updated date is the one from the
    // fixture, five days earlier.
    EXPECT_EQ(DateToDDMMYYYY(horse->FCreatedDate), Day(2021, 6, 10));
    EXPECT_EQ(DateToDDMMYYYY(horse->FLastUpdated), Day(2021, 6, 5));
    EXPECT_EQ(horse->HorseOwner, QStringLiteral("Kari Nordmann"));
    EXPECT_EQ(horse->WebHorseCountryName, QStringLiteral("NO"));
    EXPECT_EQ(horse->WebHorseVarnokID, QStringLiteral("777"));
    EXPECT_EQ(horse->WebConsultantName, QStringLiteral("Ann"));
    EXPECT_EQ(horse->WebConsultantUserID, QStringLiteral("17"));
    EXPECT_EQ(horse->WebHorseRegionName, QStringLiteral("Oslo"));
    // The owner's contact values are kept together in one bracketed text. The three calls after it
    // must give back the same values that stand between its braces.
    EXPECT_EQ(QString::fromUtf8(horse->FHorseOwnerInfoStream),
              QStringLiteral("[{Country=NO} {Customer=Kari Nordmann} {Email=kari@example.no} {Phone=123 45}]"));
    EXPECT_EQ(WebHorseCustomerName(*horse), QStringLiteral("Kari Nordmann"));
    EXPECT_EQ(WebHorseEmail(*horse), QStringLiteral("kari@example.no"));
    EXPECT_EQ(WebHorsePhone(*horse), QStringLiteral("123 45"));

    const TAnimalData &data = horse->Data;
    EXPECT_EQ(data.AnimalCategory, TAnimalCategory::acPregnant);
    EXPECT_EQ(data.GestationLength, 340) << "always 340 days for a pregnant web horse";
    EXPECT_DOUBLE_EQ(data.UserDefWorkFactor, 0.5);
    EXPECT_TRUE(data.FreeToRoam);
    EXPECT_DOUBLE_EQ(data.ChestGirth, 190);
    EXPECT_DOUBLE_EQ(data.BodyConditionFactor, 1.05);
    EXPECT_DOUBLE_EQ(data.UserDefPastureQualityFactor, 1.0);
    EXPECT_EQ(data.HoursOnPasture, 6);
    // The catalogue's breed replaces the reported weights.
    EXPECT_DOUBLE_EQ(horse->Breed.FemaleWeight, 430);
    EXPECT_DOUBLE_EQ(data.ExpectedAdultWeight, 430);

    // Both reported weights are kept beside the breed's weight; the breed changes the expected
    // adult weight but removes nothing from the log.
    ASSERT_EQ(horse->BodyWeights.Count(), 2);
    EXPECT_TRUE(horse->BodyWeights.GetWeight(0)->IsRegistered());
    EXPECT_TRUE(horse->BodyWeights.GetWeight(1)->IsRegistered()) << "520 kg differs from the breed's 430 kg";

    // Only the keys of the lines are compared, and they are feed numbers. 103 is the hay template
    // and 990111 the pasture template from the constructor; they are added because this import
    // passes true for addTemplates. The odd values test passes false and expects no lines.
    std::vector<int> lines;
    for (const auto &line : horse->FeedList()->Lines())
        lines.push_back(line.first);
    EXPECT_EQ(lines, (std::vector<int>{103, 990111}));

    const QString analyses = TPreferences::MyFeedAnalysesFolder();
    // The labels stand here as bare keys such as HeightTxt because this test loads no translation.
    // The whole text is compared, so the order of the parts and the number of blank lines count as
    // well. The pdf and the xml are listed under the analyses folder; the picture is not
    // mentioned.
    const QString expectedDiary = QStringLiteral("WebHorse ReceivedTxt 05/06/2021") + CRLF + CRLF
        + QStringLiteral("OwnerInfoTxt:") + CRLF + QStringLiteral("CountryTxt: NO") + CRLF
        + QStringLiteral("NameTxt: Kari Nordmann") + CRLF + QStringLiteral("EmailTxt: kari@example.no") + CRLF
        + QStringLiteral("PhoneTxt: 123 45") + CRLF + CRLF + QStringLiteral("OwnerMessageTxt:") + CRLF
        + QStringLiteral("Hun er snill & <rolig>, født på Ås") + CRLF + QStringLiteral("Andre linje") + CRLF + CRLF
        + QStringLiteral("HeightTxt: 15.2") + CRLF + QStringLiteral("ConditionTxt: Thin") + CRLF
        + QStringLiteral("Hay: Meadow hay") + CRLF
        + QStringLiteral("Pasture: Summer pasture  PastureQualityTxt: Plenty  HoursOnPastureTxt: 6") + CRLF + CRLF
        + CRLF + QStringLiteral("PreviousDiseaseHistoryTxt: ") + CRLF + QStringLiteral("- Colic") + CRLF
        + QStringLiteral("- Laminitis") + CRLF + CRLF + QStringLiteral("SavedTxt attachmentsTxt:") + CRLF
        + QStringLiteral("FolderTxt: ") + analyses + CRLF + QStringLiteral("FilesTxt:") + CRLF
        + QStringLiteral("Kari Nordmann_Høy 2021.pdf") + CRLF + QStringLiteral("Kari Nordmann_analysis.xml") + CRLF;
    EXPECT_EQ(QString::fromUtf8(horse->FDiaryStream), expectedDiary);

    // The attachments.
    EXPECT_EQ(data.HorseImageSource, THorseImageSource::hiUserHorse);
    // A stored attachment is named after the customer, an underscore and the name it was sent
    // with, which keeps files of different customers apart.
    EXPECT_EQ(data.ImageFileName, QStringLiteral("Kari Nordmann_bella photo.png"));
    // Folder and file name are simply joined, so the folder text must end with a separator.
    // Reading the picture back proves more than that a file exists: an image that can't be decoded
    // would have the size 0 by 0.
    const QImage picture(TPreferences::UserDataImageFolder() + data.ImageFileName);
    EXPECT_EQ(picture.size(), QSize(2, 2));
    // A file that is missing turns into empty bytes here, so the check fails with a readable
    // difference rather than by reading a value that isn't there.
    EXPECT_EQ(LoadFileBytes(analyses + QStringLiteral("Kari Nordmann_Høy 2021.pdf")).value_or(QByteArray()),
              QByteArray("%PDF-1.4 hay"))
        << "the service's closing NUL is not part of the file";
    EXPECT_EQ(LoadFileBytes(analyses + QStringLiteral("Kari Nordmann_analysis.xml")).value_or(QByteArray()),
              QByteArray("<FeedAnalysis/>"));
    // Files are counted by extension: one pdf and one xml came with the fixture, and an extension
    // that none of them has gives 0.
    EXPECT_EQ(WebHorseFileCount(*horse, QStringLiteral(".pdf")), 1);
    EXPECT_EQ(WebHorseFileCount(*horse, QStringLiteral(".xml")), 1);
    EXPECT_EQ(WebHorseFileCount(*horse, QStringLiteral(".doc")), 0);
    EXPECT_TRUE(test.prompter.messages().empty());

    TContacts contacts;
    EXPECT_TRUE(AddWebHorseContactInfo(*horse, contacts));
    EXPECT_FALSE(AddWebHorseContactInfo(*horse, contacts)) << "the same name and e-mail address are kept once";
    ASSERT_EQ(contacts.Count(), 1);
    EXPECT_EQ(contacts.GetContact(0)->Phone, QStringLiteral("123 45"));
}

// The names are occupied first and the same fixture is then imported twice. The hand-made files
// hold the plain names, so the first horse gets (2) and the second (3), with the number placed
// before the extension.
TEST_F(WebHorseImportTest, AttachmentsNeverWriteOverFilesAlreadyThere)
{
    // A picture of another horse and an earlier analysis bear the names this customer's files get.
    const QString pictures = TPreferences::UserDataImageFolder();
    const QString analyses = TPreferences::MyFeedAnalysesFolder();
    // The folders are made here because the two files are saved before any import has run; mkpath
    // also succeeds for a folder that already exists.
    ASSERT_TRUE(QDir().mkpath(pictures) && QDir().mkpath(analyses));
    const QString picture = QStringLiteral("Kari Nordmann_bella photo.png");
    const QString analysis = QStringLiteral("Kari Nordmann_analysis.xml");
    ASSERT_TRUE(SaveBytesToFile(pictures + picture, QByteArray("another horse")));
    ASSERT_TRUE(SaveBytesToFile(analyses + analysis, QByteArray("<Earlier/>")));

    auto first = THorse::Create();
    auto second = THorse::Create();
    ASSERT_TRUE(import(*first, "full.xml", true));
    ASSERT_TRUE(import(*second, "full.xml", true));

    // The bytes are compared, not just the names, since a replaced file would still be found under
    // its old name.
    EXPECT_EQ(LoadFileBytes(pictures + picture).value_or(QByteArray()), QByteArray("another horse"));
    EXPECT_EQ(LoadFileBytes(analyses + analysis).value_or(QByteArray()), QByteArray("<Earlier/>"));
    EXPECT_EQ(first->Data.ImageFileName, QStringLiteral("Kari Nordmann_bella photo (2).png"));
    EXPECT_EQ(second->Data.ImageFileName, QStringLiteral("Kari Nordmann_bella photo (3).png"));
    EXPECT_EQ(QImage(pictures + second->Data.ImageFileName).size(), QSize(2, 2));
    EXPECT_EQ(LoadFileBytes(analyses + QStringLiteral("Kari Nordmann_analysis (3).xml")).value_or(QByteArray()),
              QByteArray("<FeedAnalysis/>"));
    EXPECT_TRUE(QString::fromUtf8(second->FDiaryStream).contains(QStringLiteral("Kari Nordmann_analysis (3).xml")))
        << "the diary names the file the analysis went into";
}

TEST_F(WebHorseImportTest, MissingNullAndWronglyTypedValuesAreReportedAndTheRestIsRead)
{
    auto horse = THorse::Create();
    // The horse starts with a picture source that the import must change, so finding hiCaveHorse
    // at the end shows the import set it and did not merely leave it alone.
    horse->Data.HorseImageSource = THorseImageSource::hiUserHorse;
    const OperationResult result = import(*horse, "odd_values.xml", false);

    // A false result does not mean that nothing was read. Each bad element is named in the
    // message, and the values around it still reach the horse, as the following checks show.
    EXPECT_FALSE(result);
    for (const char *element : {"LastUpdated", "HoursOnPasture", "horse_image fake.png"})
        EXPECT_TRUE(result.message.contains(QLatin1String(element))) << element << "\n" << result.message.toStdString();
    EXPECT_EQ(horse->HorseName, QStringLiteral("Dobbin"));
    EXPECT_EQ(DateToDDMMYYYY(horse->FLastUpdated), Day(2021, 6, 10)) << "an unreadable date gives today";
    EXPECT_EQ(horse->HorseOwner, QStringLiteral("Ola"));
    // Missing contact values keep their place in the text with nothing after the equals sign, so
    // the layout is the same for every customer.
    EXPECT_EQ(QString::fromUtf8(horse->FHorseOwnerInfoStream),
              QStringLiteral("[{Country=} {Customer=Ola} {Email=} {Phone=}]"));
    EXPECT_TRUE(horse->WebHorseVarnokID.isEmpty());
    EXPECT_EQ(horse->WebConsultantName, QStringLiteral("Per"));
    EXPECT_TRUE(horse->WebConsultantUserID.isEmpty());
    EXPECT_EQ(horse->WebHorseRegionName, QStringLiteral("Oslo"));
    EXPECT_EQ(horse->Data.AnimalCategory, TAnimalCategory::acYoung);
    EXPECT_EQ(horse->Data.YoungHorseWorkIntensity, TYoungHorseWorkIntensity::wiYoungZeroTraining)
        << "\"light\" is not one of the exact names";
    EXPECT_DOUBLE_EQ(horse->Data.BodyConditionFactor, 1.0);

    // A young horse: its birth weight goes first.
    ASSERT_EQ(horse->BodyWeights.Count(), 2);
    // The fixture's own weight of 250 comes second. The entry before it is added by the import,
    // dated on the birth date and holding what BirthWeight gives.
    EXPECT_EQ(DateToDDMMYYYY(horse->BodyWeights.GetWeight(0)->Date), Day(2020, 5, 1));
    EXPECT_TRUE(horse->BodyWeights.GetWeight(0)->IsRegistered());
    EXPECT_DOUBLE_EQ(horse->BodyWeights.GetWeight(0)->Weight, horse->BirthWeight());
    EXPECT_DOUBLE_EQ(horse->BodyWeights.GetWeight(1)->Weight, 250);
    EXPECT_EQ(horse->Data.YoungHorseWeightGainRate, TYoungHorseWeightGainRate::wgNormal);
    // The gain is the theoretical one up to today, so the fixed clock decides its value on both
    // sides of the comparison.
    EXPECT_DOUBLE_EQ(horse->LastPeriodsWeightGain, horse->TheoreticalGain(Today()));

    EXPECT_TRUE(horse->FeedList()->Lines().empty());
    EXPECT_EQ(horse->Data.HorseImageSource, THorseImageSource::hiCaveHorse) << "an unknown attachment type";
    const QString diary = QString::fromUtf8(horse->FDiaryStream);
    // The received line uses the last updated date. As that was unreadable, the line shows today,
    // 10/06/2021.
    EXPECT_TRUE(diary.startsWith(QStringLiteral("WebHorse ReceivedTxt 10/06/2021\r\n\r\n")));
    EXPECT_TRUE(diary.contains(QStringLiteral("OwnerMessageTxt:\r\n\r\n\r\n")));
    EXPECT_TRUE(diary.endsWith(
        QStringLiteral("ConditionTxt: Average\r\nRoughageTxt: Straw\r\nRoughageTxt: Pasture\r\n\r\n\r\n")))
        << diary.toStdString();
    // The attachment that only claims to be a picture leaves no file behind; a folder that was
    // never made counts as empty too.
    EXPECT_TRUE(filesBelow(TPreferences::UserDataImageFolder()).isEmpty());
    EXPECT_TRUE(filesBelow(TPreferences::MyFeedAnalysesFolder()).isEmpty());
}

// Names containing folder steps are imported, and the test then looks at every file that has
// appeared anywhere below the root, not only in the two folders where files are expected.
TEST_F(WebHorseImportTest, HostileNamesWriteNothingOutsideTheirFolders)
{
    const QString dataRoot = TPreferences::Vandrel3RootFolder();
    const QString images = QDir(root.path()).relativeFilePath(TPreferences::UserDataImageFolder());
    const QString analyses = QDir(root.path()).relativeFilePath(TPreferences::MyFeedAnalysesFolder());
    // The listing is taken before the import because the constructor has already put feed files
    // below the root. Removing these names afterwards leaves only what the import wrote.
    const QStringList before = filesBelow(root.path());

    auto horse = THorse::Create();
    const OperationResult result = import(*horse, "hostile.xml", false);
    EXPECT_TRUE(result) << result.message.toStdString();

    QStringList added = filesBelow(root.path());
    for (const QString &file : before)
        added.removeOne(file);
    // The count is checked first, since the loop below would pass without testing anything if no
    // file had been written.
    ASSERT_EQ(added.size(), 5) << added.join(QStringLiteral(", ")).toStdString();
    for (const QString &file : added) {
        // The slash is added before comparing so that a neighbouring folder whose name merely
        // starts the same way does not match.
        const bool inImages = file.startsWith(images + QLatin1Char('/'));
        const bool inAnalyses = file.startsWith(analyses + QLatin1Char('/'));
        EXPECT_TRUE(inImages || inAnalyses) << file.toStdString();
        // What remains after the folder and its slash must be a bare file name. For a folder a/b
        // and a file a/b/c.png it is c.png; a further slash would mean that a subfolder had been
        // made from the sent name.
        EXPECT_FALSE(file.mid((inImages ? images : analyses).size() + 1).contains(QLatin1Char('/')))
            << file.toStdString();
        EXPECT_TRUE(root.filePath(file).startsWith(dataRoot)) << file.toStdString();
        EXPECT_FALSE(file.endsWith(QLatin1String(".desktop"))) << file.toStdString();
    }
    EXPECT_FALSE(horse->HorseName.contains(QLatin1Char('/')));
    EXPECT_FALSE(horse->HorseName.contains(QLatin1String("..")));
    EXPECT_FALSE(horse->Data.ImageFileName.contains(QLatin1Char('/')));
    // The last part of the sent name survives with its extension, so the file can still be
    // recognised and opened as a picture.
    EXPECT_TRUE(horse->Data.ImageFileName.endsWith(QLatin1String("_evil.png")));

    // Braces and brackets in the customer's values end no field.
    EXPECT_EQ(WebHorseCustomerName(*horse), QStringLiteral("../../..\\..\\evil}]"));
    EXPECT_EQ(WebHorseEmail(*horse), QStringLiteral("a{b}c"));
    EXPECT_EQ(WebHorsePhone(*horse), QStringLiteral("1]2"));
}

TEST_F(WebHorseImportTest, OnlyANameGivesTodayAndTheReceivedLine)
{
    XmlDocument document;
    ASSERT_TRUE(document.loadText("<Horse><Name> Solo </Name></Horse>"));
    auto horse = THorse::Create();
    // The node is passed directly and with default options, so no file is involved. Elements that
    // are absent count as nothing to report, and the result is still a success.
    EXPECT_TRUE(LoadFromWebHorseNode(*horse, document.documentElement(), {}));
    // The spaces around the name in the XML are trimmed.
    EXPECT_EQ(horse->HorseName, QStringLiteral("Solo"));
    EXPECT_EQ(DateToDDMMYYYY(horse->FCreatedDate), Day(2021, 6, 10));
    EXPECT_EQ(DateToDDMMYYYY(horse->FLastUpdated), Day(2021, 6, 10));
    EXPECT_EQ(QString::fromUtf8(horse->FDiaryStream), QStringLiteral("WebHorse ReceivedTxt 10/06/2021\r\n\r\n"));
    EXPECT_TRUE(WebHorseCustomerName(*horse).isEmpty());
    EXPECT_TRUE(WebHorseEmail(*horse).isEmpty());
    EXPECT_TRUE(WebHorsePhone(*horse).isEmpty());
}

TEST_F(WebHorseImportTest, FilesWithoutAWebHorseChangeNothing)
{
    // The expected messages are shipped English texts, so the translation has to be loaded before
    // the first import.
    ASSERT_TRUE(UseShippedTranslation(test.context));
    // Each case fails for a different reason and expects its own message: XML that breaks off, a
    // root element of another name, and a Horses root with no Horse in it.
    const std::pair<const char *, QByteArray> cases[] = {
        {"Error in", "<Horse><Name>Cut"},
        {"Wrong DocumentElement Name", "<Stable><Name>x</Name></Stable>"},
        {"Could not load Horse xml-file", "<Horses/>"},
    };
    for (const auto &[message, content] : cases) {
        // The horse starts with a name of its own, so a failed import that had already begun to
        // write would be noticed.
        auto horse = THorse::Create(QStringLiteral("Kept"));
        const QString file = root.write(QStringLiteral("webhorse.xml"), content);
        const OperationResult result = LoadFromWebHorseFile(*horse, file, {});
        EXPECT_FALSE(result) << message;
        EXPECT_TRUE(result.message.contains(QLatin1String(message))) << result.message.toStdString();
        EXPECT_EQ(horse->HorseName, QStringLiteral("Kept"));
        EXPECT_TRUE(horse->FDiaryStream.isEmpty());
    }
    // A wrapper element around the Horse is read through.
    auto horse = THorse::Create();
    const QString file =
        root.write(QStringLiteral("wrapped.xml"), "<WebHorse><Horse><Name>Inner</Name></Horse></WebHorse>");
    EXPECT_TRUE(LoadFromWebHorseFile(*horse, file, {}));
    EXPECT_EQ(horse->HorseName, QStringLiteral("Inner"));
}

// The horse the import makes is the one its own file gives back: the weight log gets the fix-ups
// of every horse read at once, not at the next start.
TEST_F(WebHorseImportTest, TheImportedHorseIsTheOneItsOwnFileGivesBack)
{
    // These are kept as QByteArray so that the plain literals around them can be joined with +.
    const QByteArray adult = "<Sex>Female</Sex><AnimalCategory>Pregnant</AnimalCategory>"
                             "<BirthDate>20/04/2012</BirthDate><MatingDate>01/01/2021</MatingDate>";
    const QByteArray breed = "<Breed><Name>Fjord Horse</Name></Breed>";
    // The cases cover the weight log when it is empty, when an adult has several entries and when
    // a young horse has one.
    const std::pair<const char *, QByteArray> cases[] = {
        {"an adult without weights", "<AnimalData>" + adult + "</AnimalData>" + breed},
        {"an adult with three weights",
         "<AnimalData>" + adult + "</AnimalData>" + breed
             + "<BodyWeights><Weight Date=\"01/03/2021\" Kg=\"500\" RegBW=\"0\"/>"
               "<Weight Date=\"01/04/2021\" Kg=\"510\" RegBW=\"0\"/>"
               "<Weight Date=\"01/05/2021\" Kg=\"520\" RegBW=\"0\"/></BodyWeights>"},
        {"a young horse",
         "<AnimalData><Sex>Female</Sex><AnimalCategory>Young</AnimalCategory>"
         "<BirthDate>20/04/2020</BirthDate></AnimalData>"
             + breed + "<BodyWeights><Weight Date=\"01/03/2021\" Kg=\"300\" RegBW=\"0\"/></BodyWeights>"},
    };
    // Each case is imported, saved, loaded and saved again. If loading still had something to fix
    // in the weight log, the second file would differ from the first, so equal bytes prove the
    // import had already done it.
    for (const auto &[what, content] : cases) {
        auto horse = THorse::Create();
        const QString file =
            root.write(QStringLiteral("webhorse.xml"), "<Horse><Name>Bella</Name>" + content + "</Horse>");
        ASSERT_TRUE(LoadFromWebHorseFile(*horse, file, TWebHorseImportOptions{false, &breeds})) << what;
        const QString first = root.filePath(QStringLiteral("first.xml"));
        ASSERT_TRUE(Savetofile(*horse, first)) << what;
        auto readBack = THorse::Create();
        ASSERT_TRUE(LoadFromFile(*readBack, first)) << what;
        const QString second = root.filePath(QStringLiteral("second.xml"));
        ASSERT_TRUE(Savetofile(*readBack, second)) << what;
        EXPECT_EQ(root.read(QStringLiteral("second.xml")), root.read(QStringLiteral("first.xml"))) << what;
    }
    // The adult without weights has the breed's adult weight, as a registered entry of today.
    auto horse = THorse::Create();
    const QString file =
        root.write(QStringLiteral("webhorse.xml"),
                   "<Horse><Name>Bella</Name><AnimalData>" + adult + "</AnimalData>" + breed + "</Horse>");
    ASSERT_TRUE(LoadFromWebHorseFile(*horse, file, TWebHorseImportOptions{false, &breeds}));
    // The breed offers 470 and 430; the horse is female, so its single entry is 430, dated on the
    // fixed day.
    ASSERT_EQ(horse->BodyWeights.Count(), 1);
    EXPECT_DOUBLE_EQ(horse->BodyWeights.GetWeight(0)->Weight, 430);
    EXPECT_TRUE(horse->BodyWeights.GetWeight(0)->IsRegistered());
    EXPECT_EQ(DateToDDMMYYYY(horse->BodyWeights.GetWeight(0)->Date), Day(2021, 6, 10));
}

// A birth date typed far ahead on the web form gives no weight or gain that is not a number: the
// date is refused under the horse's name and the horse keeps a birth date it can grow from.
TEST_F(WebHorseImportTest, ABirthDateAheadOfTodayIsRefusedAndEveryNumberStaysFinite)
{
    ASSERT_TRUE(UseShippedTranslation(*AppContext::current()));
    // A date that names no day is refused as one ahead of today is.
    for (const char *birth : {"01/01/3000", "31/12/9999", "01/07/2400", "11/06/2021", "00/06/2020"}) {
        auto horse = THorse::Create();
        // The starting date is read from the new horse rather than written out, because the test
        // only requires that a refused date leaves it unchanged.
        const TDateTime birthBefore = horse->Data.BirthDate;
        const QString file = root.write(
            QStringLiteral("webhorse.xml"),
            QByteArray("<Horse><Name>Slip</Name><AnimalData><Sex>Female</Sex><AnimalCategory>Young</AnimalCategory>"
                       "<BirthDate>")
                + birth
                + "</BirthDate></AnimalData><Breed><Name>Fjord Horse</Name></Breed>"
                  "<BodyWeights><Weight Date=\"01/03/2021\" Kg=\"300\" RegBW=\"0\"/></BodyWeights></Horse>");
        const OperationResult result = LoadFromWebHorseFile(*horse, file, TWebHorseImportOptions{false, &breeds});
        EXPECT_FALSE(result) << birth;
        EXPECT_TRUE(result.message.contains(QStringLiteral("WebHorse Slip:"))) << result.message.toStdString();
        // The message has to name the field and quote the refused text, so that the user can find
        // the slip on the form.
        EXPECT_TRUE(result.message.contains(QStringLiteral("BirthDate"))
                    && result.message.contains(QLatin1String(birth)))
            << result.message.toStdString();
        EXPECT_EQ(horse->Data.BirthDate, birthBefore) << birth;
        EXPECT_TRUE(std::isfinite(horse->Data.UserDefWeightGain)) << birth;
        EXPECT_TRUE(std::isfinite(horse->LastPeriodsWeightGain)) << birth;
        for (int index = 0; index < horse->BodyWeights.Count(); ++index)
            EXPECT_TRUE(std::isfinite(horse->BodyWeights.GetWeight(index)->Weight)) << birth << " " << index;
        const QString saved = root.filePath(QStringLiteral("slip.xml"));
        ASSERT_TRUE(Savetofile(*horse, saved));
        // The saved file is searched as well, since a number that isn't finite could also sit in a
        // field that the checks above do not look at.
        const QByteArray bytes = root.read(QStringLiteral("slip.xml"));
        EXPECT_FALSE(bytes.contains("INF") || bytes.contains("NAN")) << birth;
    }

    // A birth date not set tells nothing: the horse keeps the one it had, without a word.
    auto horse = THorse::Create();
    const TDateTime birthBefore = horse->Data.BirthDate;
    const QString file = root.write(QStringLiteral("webhorse.xml"),
                                    "<Horse><Name>Unset</Name><AnimalData><BirthDate>00/00/0000</BirthDate>"
                                    "</AnimalData></Horse>");
    const OperationResult result = LoadFromWebHorseFile(*horse, file, TWebHorseImportOptions{false, &breeds});
    // Only the absence of a BirthDate message is checked here; the overall result is left open.
    EXPECT_FALSE(result.message.contains(QStringLiteral("BirthDate"))) << result.message.toStdString();
    EXPECT_EQ(horse->Data.BirthDate, birthBefore);
}

// A body weight or an expected adult weight no horse has is refused and told with the field; the
// horse keeps no such number.
TEST_F(WebHorseImportTest, WeightsNoHorseHasAreRefusedAndTold)
{
    ASSERT_TRUE(UseShippedTranslation(*AppContext::current()));
    // The same text is used for the expected adult weight and for the first body weight. The
    // values lie beyond either end of the range: huge, negative, infinite, 2000, and the tiny
    // 1e-320 and 0.4.
    for (const char *kilograms : {"1e308", "-1e308", "2000", "INF", "1e-320", "0.4"}) {
        auto horse = THorse::Create();
        // No breed is given in this XML, so nothing but the refused field could change the
        // expected adult weight.
        const double adultBefore = horse->Data.ExpectedAdultWeight;
        const QString file = root.write(
            QStringLiteral("webhorse.xml"),
            QByteArray("<Horse><Name>Heavy</Name><AnimalData><Sex>Female</Sex><AnimalCategory>Maintenance"
                       "</AnimalCategory><BirthDate>01/05/2012</BirthDate><ExpectedAdultWeight>")
                + kilograms + "</ExpectedAdultWeight></AnimalData><BodyWeights><Weight Date=\"01/03/2021\" Kg=\""
                + kilograms
                + "\" RegBW=\"0\"/><Weight Date=\"01/04/2021\" Kg=\"512\" RegBW=\"0\"/></BodyWeights></Horse>");
        const OperationResult result = LoadFromWebHorseFile(*horse, file, TWebHorseImportOptions{false, &breeds});
        EXPECT_FALSE(result) << kilograms;
        // The message counts weights from 1, while GetWeight counts from 0: "Weight 1" is the
        // first element in the XML.
        for (const char *field : {"AnimalData/ExpectedAdultWeight: \"", "BodyWeights/Weight 1/Kg: \""})
            EXPECT_TRUE(result.message.contains(QLatin1String(field) + QLatin1String(kilograms)))
                << field << "\n"
                << result.message.toStdString();
        EXPECT_EQ(horse->Data.ExpectedAdultWeight, adultBefore) << kilograms;
        // The refused weight leaves no empty entry behind, so the 512 that came second in the XML
        // is now at index 0.
        ASSERT_EQ(horse->BodyWeights.Count(), 1) << kilograms;
        EXPECT_EQ(horse->BodyWeights.GetWeight(0)->Weight, 512) << kilograms;
    }
}

// A height in hands that no horse has is told with the field and never reaches the diary; the rest
// of the horse is read.
TEST_F(WebHorseImportTest, AHeightNoHorseHasIsRefusedAndTold)
{
    ASSERT_TRUE(UseShippedTranslation(*AppContext::current()));
    ASSERT_TRUE(UseShippedTranslation(test.context));
    // HeigthHands is the spelling of the element that the import reads, so it must stay as it is.
    // Sex follows the height in the XML, which lets the test see that reading goes on after a
    // refused height.
    const auto importHeight = [&](THorse &horse, const char *height) {
        const QString file = root.write(QStringLiteral("webhorse.xml"),
                                        QByteArray("<Horse><Name>Tall</Name><AnimalData><HeigthHands>") + height
                                            + "</HeigthHands><Sex>Female</Sex></AnimalData></Horse>");
        return LoadFromWebHorseFile(horse, file, TWebHorseImportOptions{false, &breeds});
    };
    // The accepted range is 1 to 25. The list has values below and above it, texts for infinity
    // and for no number, and a number followed by a word.
    for (const char *height : {"INF", "NaN", "1e308", "-1", "0", "15 hands"}) {
        SCOPED_TRACE(height);
        auto horse = THorse::Create();
        const OperationResult result = importHeight(*horse, height);
        EXPECT_FALSE(result);
        EXPECT_TRUE(result.message.contains(QStringLiteral("WebHorse Tall:\r\nAnimalData/HeigthHands: \"")
                                            + QLatin1String(height)
                                            + QStringLiteral("\" is not a number from 1 to 25")))
            << result.message.toStdString();
        EXPECT_FALSE(QString::fromUtf8(horse->FDiaryStream).contains(TranslateKey("HeightTxt")));
        EXPECT_EQ(horse->Data.Sex, TSex::seFemale);
    }
    auto horse = THorse::Create();
    // Spaces are trimmed and a decimal comma is accepted. The diary then shows the height as it
    // was typed, 15,2 and not 15.2.
    const OperationResult result = importHeight(*horse, " 15,2 ");
    EXPECT_TRUE(result) << result.message.toStdString();
    EXPECT_TRUE(QString::fromUtf8(horse->FDiaryStream).contains(TranslateKey("HeightTxt") + QStringLiteral(": 15,2\r\n")));
    // An empty height is none given.
    auto unmeasured = THorse::Create();
    const OperationResult empty = importHeight(*unmeasured, " ");
    EXPECT_TRUE(empty) << empty.message.toStdString();
    EXPECT_FALSE(QString::fromUtf8(unmeasured->FDiaryStream).contains(TranslateKey("HeightTxt")));
}

// A weight of -0 is a weight of none: it is kept as 0, never as a weight with a sign.
TEST_F(WebHorseImportTest, AWeightOfMinusZeroIsNone)
{
    auto horse = THorse::Create();
    const QString file = root.write(
        QStringLiteral("webhorse.xml"),
        QByteArray(
            "<Horse><Name>Light</Name><AnimalData><Sex>Female</Sex><AnimalCategory>Maintenance</AnimalCategory>"
            "<BirthDate>01/05/2012</BirthDate></AnimalData><BodyWeights><Weight Date=\"01/03/2021\" "
            "Kg=\"-0\" RegBW=\"0\"/><Weight Date=\"01/04/2021\" Kg=\"512\" RegBW=\"0\"/></BodyWeights></Horse>"));
    const OperationResult result = LoadFromWebHorseFile(*horse, file, TWebHorseImportOptions{false, &breeds});
    EXPECT_TRUE(result) << result.message.toStdString();
    // Unlike a refused weight, this one keeps its entry, so both weights are counted.
    ASSERT_EQ(horse->BodyWeights.Count(), 2);
    EXPECT_EQ(horse->BodyWeights.GetWeight(0)->Weight, 0);
    // The comparison with 0 above also holds for -0, so the sign has to be checked separately.
    EXPECT_FALSE(std::signbit(horse->BodyWeights.GetWeight(0)->Weight));
    EXPECT_EQ(horse->BodyWeights.GetWeight(0)->KgText(), QStringLiteral("0"));
}

// Today's foal is no slip.
TEST_F(WebHorseImportTest, AFoalBornTodayKeepsItsBirthDate)
{
    XmlDocument document;
    ASSERT_TRUE(document.loadText("<Horse><Name>Foal</Name><AnimalData><AnimalCategory>Young</AnimalCategory>"
                                  "<BirthDate>10/06/2021</BirthDate></AnimalData></Horse>"));
    auto horse = THorse::Create();
    // The birth date equals the day of the fixed clock, which is the last one accepted; a limit
    // that left out today would fail here.
    const OperationResult result = LoadFromWebHorseNode(*horse, document.documentElement(), {});
    EXPECT_TRUE(result) << result.message.toStdString();
    EXPECT_EQ(DateToDDMMYYYY(horse->Data.BirthDate), Day(2021, 6, 10));
}

TEST(WebHorseContactText, ValuesAreReadBackWhateverTheyHold)
{
    struct Case
    {
        const char *country, *customer, *email, *phone;
    };
    // The second and third cases hold the marks that separate the fields. Without escaping, the
    // country "NO}] {Phone=666" would end its field early and supply a false phone number.
    const Case table[] = {
        {"NO", "Ann", "", "123"},
        {"NO}] {Phone=666", "Ann} {Email=x", "a]b", "{1}"},
        {"", "\\", "[", "}"},
    };
    for (const Case &c : table) {
        // Text is put before and after the contact, because the values must be found inside an
        // owner text that also holds other notes.
        const QByteArray owner =
            ("Notes before\r\n" + WebHorseContactText(c.country, c.customer, c.email, c.phone) + " after").toUtf8();
        EXPECT_EQ(WebHorseContactValue(owner, QStringLiteral("Country")), QString::fromUtf8(c.country));
        EXPECT_EQ(WebHorseContactValue(owner, QStringLiteral("Customer")), QString::fromUtf8(c.customer));
        EXPECT_EQ(WebHorseContactValue(owner, QStringLiteral("Email")), QString::fromUtf8(c.email));
        EXPECT_EQ(WebHorseContactValue(owner, QStringLiteral("Phone")), QString::fromUtf8(c.phone));
    }
    // Texts written before values were escaped still read.
    EXPECT_EQ(WebHorseContactValue("[{Country=NO} {Customer=Ann} {Email=} {Phone=123}]", QStringLiteral("Phone")),
              QStringLiteral("123"));
    EXPECT_TRUE(WebHorseContactValue("no contact here", QStringLiteral("Customer")).isEmpty());
}

TEST(WebAttachmentFileName, NamesLoseTheirFoldersAndUnknownExtensions)
{
    const QStringList allowed{QStringLiteral("pdf"), QStringLiteral("xml")};
    struct Case
    {
        const char *customer, *attachment, *expected;
    };
    // Folders are cut from the attachment name with either kind of slash, while a slash in the
    // customer's name becomes an underscore: a/b gives a_b. An extension is matched without regard
    // to case and written in small letters. One that isn't allowed is no extension, so its dot
    // turns into an underscore. For "../.." and "..", five characters, the joining underscore and
    // two more make eight underscores.
    const Case table[] = {
        {"Kari", "hay.pdf", "Kari_hay.pdf"},
        {"Kari", "HAY.PDF", "Kari_HAY.pdf"},
        {"Kari", "C:\\Users\\kari\\hay.xml", "Kari_hay.xml"},
        {"Kari", "../../.config/autostart/x.desktop", "Kari_x_desktop"},
        {"../..", "..", "________"},
        {"Kari", "", "Kari_"},
        {"a/b", "report.tar.pdf", "a_b_report_tar.pdf"},
    };
    for (const Case &c : table)
        EXPECT_EQ(WebAttachmentFileName(QString::fromUtf8(c.customer), QString::fromUtf8(c.attachment), allowed),
                  QString::fromUtf8(c.expected))
            << c.customer << " / " << c.attachment;
}

} // namespace

// The date a web horse was last updated reads as every date from outside: not set, it is today;
// a date of no day is refused and told, and the horse is of today.
TEST_F(WebHorseImportTest, TheLastUpdatedDateReadsAsEveryDateFromOutside)
{
    ASSERT_TRUE(UseShippedTranslation(test.context));
    // Each row gives the text sent, the day expected on the horse and the message expected.
    // 30/12/1899 lies before the first accepted date, yet it counts as not set and gives today
    // without a message, while 31/12/9999 also gives today but is told.
    const struct
    {
        const char *text;
        QString updated;
        const char *told;
    } cases[] = {
        {"05/06/2021", Day(2021, 6, 5), ""},
        {"00/00/0000", Day(2021, 6, 10), ""},
        {"30/12/1899", Day(2021, 6, 10), ""},
        {"31/12/9999", Day(2021, 6, 10), "LastUpdated: \"31/12/9999\" is not a date from 01/01/1900 to 31/12/2199"},
    };
    for (const auto &c : cases) {
        auto horse = THorse::Create();
        const QString file =
            root.write(QStringLiteral("webhorse.xml"),
                       QByteArray("<Horse><Name>Dated</Name><LastUpdated>") + c.text + "</LastUpdated></Horse>");
        const OperationResult result = LoadFromWebHorseFile(*horse, file, TWebHorseImportOptions{false, &breeds});
        EXPECT_EQ(DateToDDMMYYYY(horse->FLastUpdated), c.updated) << c.text;
        // The import may succeed only where no message is expected, so a silent refusal and a
        // needless complaint both fail.
        EXPECT_EQ(bool(result), !*c.told) << c.text << "\n" << result.message.toStdString();
        EXPECT_TRUE(result.message.contains(QString::fromUtf8(c.told))) << c.text << "\n"
                                                                        << result.message.toStdString();
    }
}
