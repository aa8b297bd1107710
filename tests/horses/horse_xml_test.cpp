/*
 * Checks how a horse is written to XML and read back: round trips, fix-ups of older files, refused
 * values, exchange files and copies. The fixture holds the clock at one day, sets a Norwegian
 * locale and moves the data folders to a temporary root. Horses enter the reader as a file through
 * LoadFromFile or as an element built from text through LoadFromXMLNode, which lets a test damage
 * single fields. What the reader refuses reaches the prompter of the test context, so tests look
 * at the horse first and at the messages after it. The shipped translation has to be in place
 * before a reading whose message is compared as an English sentence.
 */
#include "foundation/clock.h"
#include "foundation/date_text.h"
#include "foundation/preferences.h"
#include "foundation/text_file.h"
#include "foundation/xml_reader.h"
#include "horses/horse_info_texts.h"
#include "horses/horse_xml.h"
#include "support/scoped_locale.h"
#include "support/shipped_translation.h"
#include "foundation/translate_text.h"
#include "support/temp_known_folders.h"
#include "support/test_context.h"

#include "filled_horse.h"
#include "filled_stable.h"
#include "horse_fakes.h"
#include "horse_feeds.h"
#include "support/qt_test_printers.h"
#include "test_calendar.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <functional>
#include <gtest/gtest.h>
#include <map>

namespace {

// A file that cannot be read gives an empty array. The startsWith and contains checks of the
// callers then fail, instead of the helper stopping the test.
QByteArray fileBytes(const QString &fileName)
{
    return LoadFileBytes(fileName).value_or(QByteArray());
}

// Writes the Horse element at indent level 0, so its children begin with two blanks and their
// children with four. Tests compare, search and edit these lines without going through a file.
QStringList elementOf(const THorse &horse)
{
    QStringList lines;
    HorseAsXML(horse, lines, 0);
    return lines;
}

// GoogleTest builds a new fixture for each test, so messages, files and the data root of one test
// do not reach the next.
class HorseXmlTest : public ::testing::Test
{
protected:
    // Runs after the members below are built, so the context and the root both exist here. The
    // known folders are led to the temporary root before the feeds are installed in that same
    // root.
    HorseXmlTest()
    {
        UseTempKnownFolders(test.context.folders, root);
        InstallFixtureFeeds(root);
    }

    // The file below the data root.
    QString file(const QString &name) const { return root.filePath(name); }

    // A horse read from a Horse element given as text (the children only).
    std::unique_ptr<THorse> readElement(const QString &children)
    {
        // The children go in as they are, without escaping, so they must be well-formed XML. The
        // parse is checked with EXPECT because ASSERT returns without a value and cannot stand in
        // a function that returns a horse.
        XmlDocument document;
        EXPECT_TRUE(document.loadText((QStringLiteral("<Horse>") + children + QStringLiteral("</Horse>")).toUtf8()));
        auto horse = THorse::Create();
        // The helper hands back the horse, so the verdict of the reader is kept aside here. It
        // tells about the latest call and is overwritten by the next one.
        lastReadClean = LoadFromXMLNode(*horse, document.documentElement());
        return horse;
    }

    // Ten o'clock on TodayDate. A stopped clock lets expected values name a fixed day, such as
    // 10.06.2021 for the weights that a reading adds today.
    FixedClock clock{QDateTime(TodayDate, QTime(10, 0))};
    // Norwegian writes decimals with a comma. Under this locale a number that followed the user's
    // settings would show up as 3,33 where the file must have 3.33.
    ScopedLocale locale{QLocale(QLocale::NorwegianBokmal, QLocale::Norway)};
    TestContext test;
    TempDataRoot root;
    bool lastReadClean = false;
};

// The AnimalData element of the changes to new animal data.
QString animalData(const std::function<void(TAnimalData &)> &change)
{
    // Starts from default animal data and lets the real writer make the element, so a test names
    // just the fields it cares about and the other children are still present. The lines are
    // joined without breaks. The function passed in must not be empty, as calling an empty
    // std::function throws.
    TAnimalData data;
    change(data);
    QStringList lines;
    data.AsXML(lines, 0);
    return lines.join(QString());
}

// The element texts of a file of an older version: an adult mare whose weights were all written
// as estimated, without FileVersion.
QString oldAdultChildren()
{
    // The flag is the word False and the last update is all zeros, two forms that the reader has
    // to take without a message. Both weights carry RegBW 0, so a registered weight after reading
    // can come only from the fix-up.
    return QStringLiteral("<Name>QmVsbGE=</Name><CreatedDate>01/02/2015</CreatedDate><IsArchived>False</IsArchived>"
                          "<LastUpdated>00/00/0000</LastUpdated>")
        + animalData([](TAnimalData &d) {
               d.AnimalCategory = TAnimalCategory::acMaintenance;
               d.Sex = TSex::seFemale;
           })
        + QStringLiteral("<BodyWeights><Weight Date=\"01/01/2021\" Kg=\"480\" RegBW=\"0\" />"
                         "<Weight Date=\"01/03/2021\" Kg=\"490\" RegBW=\"0\" /></BodyWeights>");
}

// Writes a horse, reads it and writes it again. Equal bytes show that reading lost nothing the
// writer puts out, but a field the writer itself left out would be equal in both files, so fields
// are compared one by one as well.
TEST_F(HorseXmlTest, FilledHorseSurvivesWriteReadWriteByteIdentical)
{
    const auto written = FilledHorse();
    ASSERT_TRUE(Savetofile(*written, file("first.xml")));
    auto read = THorse::Create();
    ASSERT_TRUE(LoadFromFile(*read, file("first.xml")));
    ASSERT_TRUE(Savetofile(*read, file("second.xml")));

    const QByteArray first = fileBytes(file("first.xml"));
    // The file opens with the UTF-8 byte order mark, then the XML declaration, and has CR LF line
    // ends. The version number stands in the text, so a new file version means changing this
    // expectation too.
    EXPECT_TRUE(first.startsWith(
        "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<Horse>\r\n  <FileVersion>3.33</FileVersion>"));
    EXPECT_EQ(fileBytes(file("second.xml")), first);
    EXPECT_EQ(read->CheckSumNow(), written->CheckSumNow());
    // GoogleTest evaluates what is streamed after the macro only when the check fails. That is why
    // front() may stand here although the list is expected to be empty.
    EXPECT_TRUE(test.prompter.messages().empty()) << test.prompter.messages().front().toStdString();

    // What the checksum does not see came through as well.
    EXPECT_EQ(read->HorseName, written->HorseName);
    EXPECT_EQ(read->HorseOwner, written->HorseOwner);
    EXPECT_TRUE(read->IsArchived());
    EXPECT_EQ(read->FArchivedDate, day(2021, 2, 1));
    EXPECT_EQ(read->FCreatedDate, day(2019, 4, 3));
    EXPECT_EQ(read->FDiaryStream, written->FDiaryStream);
    EXPECT_EQ(read->FVetStream, written->FVetStream);
    EXPECT_EQ(read->FTrainingSessionsStream, written->FTrainingSessionsStream);
    // The name holds an ampersand, angle brackets and quotes, so it comes back whole only if
    // escaping and unescaping match.
    EXPECT_EQ(read->Breed.DisplayName(47), QStringLiteral("Fjordhest & <N> \"vest\""));
    EXPECT_EQ(read->Data.RegNo, written->Data.RegNo);
    EXPECT_EQ(read->TreatmentList().Count(), 2);
    EXPECT_EQ(read->UserInfo.slVetTreatments, written->UserInfo.slVetTreatments);
    EXPECT_EQ(read->MealHours, written->MealHours);
    EXPECT_EQ(read->NumberOfMeals, 3);
    EXPECT_EQ(read->FeedList()->FeedListName, written->FeedList()->FeedListName);
    EXPECT_EQ(read->FeedList()->GetInfo(103)->Meals, written->FeedList()->GetInfo(103)->Meals);
}

// The feeding advice is kept with the horse, as typed; a horse read again in place from a file
// takes the file's advice, none when the file has none.
TEST_F(HorseXmlTest, TheFeedingAdviceIsKeptAsTyped)
{
    // Angle brackets, an ampersand, quotes, br tags and characters outside ASCII: the text has to
    // come back as text, with the tags neither parsed nor dropped.
    const QString advice = QStringLiteral("Hay <first> & \"oats\" – ½ kg at noon<br><br>");
    auto written = FilledHorse();
    written->AgentMessage = advice;
    ASSERT_TRUE(Savetofile(*written, file("advice.xml")));
    auto read = THorse::Create();
    ASSERT_TRUE(LoadFromFile(*read, file("advice.xml")));
    EXPECT_EQ(read->AgentMessage, advice);

    // Copying in memory does not pass through the XML, so a field added to the writer and reader
    // needs its own transfer. This checks that second path.
    auto copy = THorse::Create(QStringLiteral("Copy"));
    TransferValuesToClonedHorse(*written, *copy);
    EXPECT_EQ(copy->AgentMessage, advice);

    written->AgentMessage.clear();
    ASSERT_TRUE(Savetofile(*written, file("none.xml")));
    // The same object is read into again while it still holds the advice of the first file. A
    // reader that skipped a missing element would leave the old text standing.
    ASSERT_TRUE(LoadFromFile(*read, file("none.xml")));
    EXPECT_TRUE(read->AgentMessage.isEmpty()) << read->AgentMessage.toStdString();
    EXPECT_FALSE(elementOf(*written).join(QString()).contains(QStringLiteral("FeedingAdvice")))
        << "a horse without advice is written as before";
    EXPECT_TRUE(test.prompter.messages().empty());
}

TEST_F(HorseXmlTest, FileFormsAndTheirFirstLines)
{
    const auto horse = FilledHorse();
    // The temporary form has no XML declaration after the byte order mark, and its Horse element
    // sits one level deeper than the one Savetofile writes.
    ASSERT_TRUE(MakeTemporaryXMLFile(*horse, file("temp.xml")));
    EXPECT_TRUE(
        fileBytes(file("temp.xml")).startsWith("\xEF\xBB\xBF  <Horse>\r\n    <FileVersion>3.33</FileVersion>\r\n"));

    // Children in their order; an archived horse carries its archive date; values escaped, names
    // and texts in Base64.
    const QStringList lines = elementOf(*horse);
    QStringList tags;
    for (const QString &line : lines) {
        // Two blanks followed by a bracket pick the direct children, since deeper elements have a
        // third blank there. The tag name begins at position 3 and ends at a blank, a slash or a
        // bracket: in "  <Name>" the bracket is at 7, so mid(3, 4) gives Name.
        if (line.startsWith(QLatin1String("  <")) && !line.startsWith(QLatin1String("  </")))
            tags << line.mid(3, line.indexOf(QRegularExpression(QStringLiteral("[ >/]")), 3) - 3);
    }
    // The comparison is by position, so an element that is moved, added or dropped fails here.
    // ArchivedDate is in the list because the filled horse is archived.
    EXPECT_EQ(tags,
              (QStringList{"FileVersion",      "Name",        "HorseOwner",    "CreatedDate",      "IsArchived",
                           "ArchivedDate",     "LastUpdated", "HorseDiary",    "HorseDescription", "OwnersHorseInfo",
                           "HorseCondition",   "Shoeing",     "VetTreatments", "Vaccinations",     "Worming",
                           "TrainingSessions", "Breed",       "AnimalData",    "BodyWeights",      "HorseUserInfo",
                           "TreatmentList",    "MealHours",   "FeedList"}));
    // True is written as -1 and false as 0, while the reader also takes other forms.
    EXPECT_TRUE(lines.contains(QStringLiteral("  <IsArchived>-1</IsArchived>")));
    EXPECT_TRUE(lines.contains(QStringLiteral("    <Item>43200</Item>")));
    EXPECT_TRUE(lines.contains(QStringLiteral("  <Name>QmrDuHJrICJTb2wiIDwyPg==</Name>")));
    EXPECT_FALSE(lines.join(QString()).contains(QLatin1String("Kari & Ola")));

    // The flag alone is cleared and FArchivedDate keeps its day. The date must still be missing
    // from the element, which shows that the writer decides by the flag and not by the date.
    horse->FArchived = false;
    horse->HorseName.clear();
    const QStringList active = elementOf(*horse);
    EXPECT_TRUE(active.contains(QStringLiteral("  <IsArchived>0</IsArchived>")));
    // An empty name gives an empty element rather than none, so the child is still there for the
    // reader to find.
    EXPECT_TRUE(active.contains(QStringLiteral("  <Name></Name>")));
    EXPECT_FALSE(active.join(QString()).contains(QLatin1String("ArchivedDate")));
}

// Each case holds an element as a file could give it and the weights expected after reading. What
// happens depends on the file version, on adult or young, and on whether a registered weight is
// there.
TEST_F(HorseXmlTest, OlderFilesAreFixedUpWhenRead)
{
    // A filly born on 1 January 2021, about five months old on the test's day. The birth date and
    // the expected adult weight of 550 are given so that a growth-curve weight can be worked out
    // for today.
    const QString young = QStringLiteral("<FileVersion>3.33</FileVersion><Name>Rm9s</Name><CreatedDate>01/02/2021</"
                                         "CreatedDate><IsArchived>0</IsArchived>"
                                         "<LastUpdated>01/06/2021</LastUpdated>")
        + animalData([](TAnimalData &d) {
                              d.AnimalCategory = TAnimalCategory::acYoung;
                              d.Sex = TSex::seFemale;
                              d.BirthDate = day(2021, 1, 1);
                              d.ExpectedAdultWeight = 550;
                          });
    // The sex matters here: with a breed of 510 kg for males and 465 kg for females, the mare gets
    // 465.
    const QString maintenanceMare = animalData([](TAnimalData &d) {
        d.AnimalCategory = TAnimalCategory::acMaintenance;
        d.Sex = TSex::seFemale;
    });
    const QString training = animalData([](TAnimalData &d) { d.AnimalCategory = TAnimalCategory::acTraining; });
    struct Case
    {
        const char *name;
        QString children;
        QStringList weights; // "kg registration dd.mm.yyyy"
    };
    // Traced for the adults: with 480 registered and 490 estimated, 490 goes and 480 stays. With
    // 490 estimated alone it stays, so the horse is not left without a weight. For the young
    // horse, 150 estimated goes and the curve weight of 10 June comes in, unless a weighing such
    // as 210 already stands on that day.
    const Case cases[] = {
        {"no FileVersion: every positive weight registered",
         oldAdultChildren(),
         {"480 1 01.01.2021", "490 1 01.03.2021"}},
        {"adult without weights: the breed weight, registered, today",
         QStringLiteral("<FileVersion>3.33</FileVersion><CreatedDate>01/02/2015</CreatedDate><IsArchived>0</IsArchived>"
                        "<LastUpdated>01/06/2021</LastUpdated><Breed><Name>Fjord</Name><MaleWeight>510</MaleWeight>"
                        "<FemaleWeight>465</FemaleWeight></Breed>")
             + maintenanceMare,
         {"465 1 10.06.2021"}},
        {"adult of 3.33 with a registered weight loses its estimated ones",
         QStringLiteral("<FileVersion>3.33</FileVersion><CreatedDate>01/02/2015</CreatedDate><IsArchived>0</IsArchived>"
                        "<LastUpdated>01/06/2021</LastUpdated>")
             + training
             + QStringLiteral("<BodyWeights><Weight Date=\"01/01/2021\" Kg=\"480\" RegBW=\"1\" />"
                              "<Weight Date=\"01/03/2021\" Kg=\"490\" RegBW=\"0\" /></BodyWeights>"),
         {"480 1 01.01.2021"}},
        {"adult with estimated weights only keeps them",
         QStringLiteral("<FileVersion>3.33</FileVersion><CreatedDate>01/02/2015</CreatedDate><IsArchived>0</IsArchived>"
                        "<LastUpdated>01/06/2021</LastUpdated>")
             + training
             + QStringLiteral("<BodyWeights><Weight Date=\"01/03/2021\" Kg=\"490\" RegBW=\"0\" /></BodyWeights>"),
         {"490 0 01.03.2021"}},
        {"young: estimated weights go, today's growth-curve weight is appended",
         young
             + QStringLiteral("<BodyWeights><Weight Date=\"01/01/2021\" Kg=\"55\" RegBW=\"1\" />"
                              "<Weight Date=\"01/03/2021\" Kg=\"150\" RegBW=\"0\" /></BodyWeights>"),
         {"55 1 01.01.2021", "curve 0 10.06.2021"}},
        {"young weighed today gets no extra entry",
         young
             + QStringLiteral("<BodyWeights><Weight Date=\"01/01/2021\" Kg=\"55\" RegBW=\"1\" />"
                              "<Weight Date=\"10/06/2021\" Kg=\"210\" RegBW=\"1\" /></BodyWeights>"),
         {"55 1 01.01.2021", "210 1 10.06.2021"}},
    };
    for (const Case &c : cases) {
        const auto horse = readElement(c.children);
        QStringList weights;
        for (int i = 0; i < horse->BodyWeights.Count(); ++i) {
            const TWeight *w = horse->BodyWeights.GetWeight(i);
            // In a horse that is not adult, an entry that is not registered is the one the reader
            // added from the growth curve. Its kilograms are checked against the model itself, and
            // the table has just the word curve for it, so a changed curve does not mean new
            // numbers here.
            const bool curve = !horse->IsAdult() && !w->IsRegistered();
            if (curve) {
                EXPECT_DOUBLE_EQ(w->Weight, horse->TheoreticalBodyWeight(Today())) << c.name;
            }
            // Builds one text for each entry from kilograms, registration and day, as in "480 1
            // 01.01.2021". Comparing the lists then checks number and order of the entries
            // together with their values.
            weights << (curve ? QStringLiteral("curve") : w->KgText()) + u' ' + QString::number(w->WeightRegistration)
                    + u' ' + DateTimeToQDate(w->Date).toString(QStringLiteral("dd.MM.yyyy"));
        }
        EXPECT_EQ(weights, c.weights) << c.name;
    }
    // These fix-ups are made silently: the user gets a message for values that are refused, not
    // for older ones that are adapted.
    EXPECT_TRUE(test.prompter.messages().empty());
}

TEST_F(HorseXmlTest, OtherFixUpsOfTheReader)
{
    const auto old = readElement(oldAdultChildren());
    EXPECT_EQ(old->HorseName, QStringLiteral("Bella"));
    EXPECT_EQ(old->FLastUpdated, Today()) << "a last update of 0 reads as today";
    EXPECT_FALSE(old->IsArchived());

    // The breeding period starts and ends on 1 May 2021, and the animal comes back in maintenance.
    // The user's weight gain of 0.4 is also taken over as the gain of the last period. The archive
    // date 03/04/2020 is day first, so it means 3 April.
    const auto male = readElement(
        QStringLiteral(
            "<CreatedDate>01/02/2015</CreatedDate><IsArchived>-1</IsArchived><ArchivedDate>03/04/2020</ArchivedDate>"
            "<LastUpdated>01/06/2021</LastUpdated>")
        + animalData([](TAnimalData &d) {
              d.AnimalCategory = TAnimalCategory::acBreedingMale;
              d.UserDefWeightGain = 0.4;
              d.BreedingPeriodStartDate = day(2021, 5, 1);
              d.BreedingPeriodEndDate = day(2021, 5, 1);
          }));
    EXPECT_EQ(male->Data.AnimalCategory, TAnimalCategory::acMaintenance);
    EXPECT_TRUE(male->IsArchived());
    EXPECT_EQ(male->FArchivedDate, day(2020, 4, 3));
    EXPECT_DOUBLE_EQ(male->LastPeriodsWeightGain, male->Data.UserDefWeightGain);

    // A name that a file name cannot hold reads back as it was stored: files named after it make
    // their own legal form of it.
    const auto slash = readElement(QStringLiteral("<FileVersion>3.33</FileVersion><Name>QmVsbGEvUm9zZQ==</Name>"
                                                  "<CreatedDate>01/02/2015</CreatedDate><IsArchived>0</IsArchived>"
                                                  "<LastUpdated>01/06/2021</LastUpdated>"));
    EXPECT_EQ(slash->HorseName, QStringLiteral("Bella/Rose"));
    EXPECT_TRUE(test.prompter.messages().empty());
}

// One bad date must not drop the horse: the damaged children get their defaults and are told,
// everything else is read.
TEST_F(HorseXmlTest, DamagedChildrenAreDefaultedAndToldAndTheRestIsRead)
{
    // Without the shipped texts a message is put together from bare keys such as ErrorTxt. It has
    // to be set before the reading, because the message is made during it.
    ASSERT_TRUE(UseShippedTranslation(test.context));
    const auto written = FilledHorse();
    QStringList lines = elementOf(*written);
    // Two kinds of damage in one file: a date that is present but unreadable, and a flag whose
    // element is gone. Both must end in one message.
    lines.replaceInStrings(QStringLiteral("<CreatedDate>03/04/2019</CreatedDate>"),
                           QStringLiteral("<CreatedDate>3x/04/2019</CreatedDate>"));
    lines.removeIf([](const QString &line) { return line.contains(QLatin1String("<IsArchived>")); });
    ASSERT_TRUE(SaveTextLines(file("damaged.xml"), lines));

    auto read = THorse::Create();
    ASSERT_TRUE(LoadFromFile(*read, file("damaged.xml")));
    EXPECT_EQ(read->FCreatedDate, Today());
    EXPECT_FALSE(read->IsArchived());
    // The ArchivedDate line is still in the file. As the missing flag counts as not archived, the
    // date is not taken over.
    EXPECT_EQ(read->FArchivedDate, NoDate);
    EXPECT_EQ(read->FLastUpdated, written->FLastUpdated);
    EXPECT_EQ(read->FDiaryStream, written->FDiaryStream);
    EXPECT_EQ(read->Breed.GlobalName, written->Breed.GlobalName);
    EXPECT_EQ(read->BodyWeights.CheckSum(), written->BodyWeights.CheckSum());
    EXPECT_EQ(read->Data.CheckSumNow(), written->Data.CheckSumNow());
    EXPECT_EQ(read->FeedList()->Count(), 3);
    // The sums agree although the creation date and the archive state differ between the two
    // horses, since the checksum leaves these out.
    EXPECT_EQ(read->CheckSumNow(), written->CheckSumNow());

    // ASSERT ends the test here when the count is wrong, so front() below is not called on an
    // empty list. One message carries the whole reading: the horse in the first line, a line for
    // each refused field, then a blank line and the closing request.
    ASSERT_EQ(test.prompter.messages().size(), 1u);
    const QString message = test.prompter.messages().front();
    EXPECT_TRUE(message.startsWith(QStringLiteral("Error reading horse ") + written->HorseName
                                   + QStringLiteral("\r\nCreatedDate: ")))
        << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("\r\nIsArchived: missing element IsArchived\r\n")))
        << message.toStdString();
    EXPECT_TRUE(message.endsWith(QStringLiteral("\r\n\r\nCheck Information!"))) << message.toStdString();
}

// Dates typed or kept by other programs read with blanks around them and one-digit days and
// months; a date that cannot be read is told with the horse and the field, takes its default,
// and its entry (a treatment) is kept with the rest of what it holds. A weight without a day has
// no place in the log: it is told and left out.
TEST_F(HorseXmlTest, DatesInOtherFormsReadAndUnreadableOnesAreToldWithTheirField)
{
    ASSERT_TRUE(UseShippedTranslation(test.context));
    const auto written = FilledHorse();
    QStringList lines = elementOf(*written);
    // Five of these edits write the same day or time in another form and must read as before. The
    // other three name no usable day: 31 February, 31 April and a year of five digits.
    const std::pair<const char *, const char *> edits[] = {
        {"Date=\"05/01/2021\"", "Date=\"5/1/2021\""},
        {"Date=\"05/04/2021\"", "Date=\"31/02/2021\""},
        {"<BirthDate>02/05/2014<", "<BirthDate> 02/05/2014 <"},
        {"<MatingDate>01/03/2021<", "<MatingDate>1.3.2021<"},
        {"<NextShoeing>15/07/2021<", "<NextShoeing>01/01/10000<"},
        {"<OKToStartDate>10/05/2021<", "<OKToStartDate> 10/5/2021<"},
        {"<PlannedDate>01/05/2021<", "<PlannedDate>31/04/2021<"},
        {"<LastUpdated>08/06/2021/12/00<", "<LastUpdated>8/6/2021 12:00<"},
    };
    for (const auto &[from, to] : edits) {
        // An edit whose text is not found would leave the line as it was, and the checks below
        // would then pass or fail for the wrong reason. Each text must therefore be on exactly one
        // line before it is replaced.
        ASSERT_EQ(lines.filter(QString::fromUtf8(from)).size(), 1) << from;
        lines.replaceInStrings(QString::fromUtf8(from), QString::fromUtf8(to));
    }
    ASSERT_TRUE(SaveTextLines(file("dates.xml"), lines));

    auto read = THorse::Create();
    ASSERT_TRUE(LoadFromFile(*read, file("dates.xml")));
    EXPECT_EQ(read->Data.BirthDate, written->Data.BirthDate);
    EXPECT_EQ(read->Data.MatingDate, written->Data.MatingDate);
    EXPECT_EQ(read->TreatmentList().HorseOKToStartDate, written->TreatmentList().HorseOKToStartDate);
    EXPECT_EQ(read->FeedList()->LastUpdated(), written->FeedList()->LastUpdated());
    // The weight of 31 February is left out, while the entry written as 5/1/2021 stays and reads
    // as 5 January, day before month.
    ASSERT_EQ(read->BodyWeights.Count(), 1);
    EXPECT_EQ(read->BodyWeights.GetWeight(0)->Date, day(2021, 1, 5));
    EXPECT_EQ(read->UserInfo.NextShoeing, NoDate);
    EXPECT_EQ(read->UserInfo.slShoeing, written->UserInfo.slShoeing);
    ASSERT_EQ(read->TreatmentList().Count(), 2);
    // The treatment stays although its planned date is refused. Its done date, name and cost are
    // compared to show that the rest of the entry was read on after the bad field.
    const TTreatment &vaccination = *read->TreatmentList().GetTreatment(0);
    EXPECT_EQ(vaccination.PlannedDate, NoDate);
    EXPECT_EQ(vaccination.DoneDate, day(2021, 5, 2));
    EXPECT_EQ(vaccination.TreatmentName, written->TreatmentList().GetTreatment(0)->TreatmentName);
    EXPECT_EQ(vaccination.Cost, 1450.5);

    ASSERT_EQ(test.prompter.messages().size(), 1u);
    const QString message = test.prompter.messages().front();
    EXPECT_TRUE(message.startsWith((TranslateKey("ErrorTxt") + u' ' + TranslateKeyLowerFirst("ReadingTxt") + u' ' + TranslateKeyLowerFirst("HorseTxt") + u' ') + written->HorseName))
        << message.toStdString();
    // The path in front of the colon leads to the entry: Weight 2 is the second weight as counted
    // in the file, from 1, even though that entry is not in the horse afterwards.
    for (const char *line :
         {"\r\nBodyWeights/Weight 2/Date: \"31/02/2021\" is not a date from 01/01/1900 to 31/12/2199\r\n",
          "\r\nHorseUserInfo/NextShoeing: \"01/01/10000\" is not a date from 01/01/1900 to 31/12/2199\r\n",
          "\r\nTreatmentList/Treatment 1/PlannedDate: \"31/04/2021\" is not a date from 01/01/1900 to "
          "31/12/2199\r\n"})
        EXPECT_TRUE(message.contains(QString::fromUtf8(line))) << line << "\n" << message.toStdString();
    // Exactly three refusals: the five dates in other forms must not be told as well.
    EXPECT_EQ(message.count(QStringLiteral(" is not a ")), 3) << message.toStdString();
}

// The creation date and the archive flag read in every form the program or another one writes;
// a form that cannot be read is told and takes its default.
TEST_F(HorseXmlTest, CreationDateAndArchiveFlagReadInEveryForm)
{
    ASSERT_TRUE(UseShippedTranslation(test.context));
    // Both fields vary in one table. clean is the result expected from the reader, and it is false
    // as soon as one of the two is refused.
    struct Case
    {
        const char *created;
        const char *archived;
        TDateTime createdAs;
        bool archivedAs;
        bool clean;
    };
    const TDateTime created = day(2015, 2, 1);
    // The table below keeps a bare pointer into this array, so it has to be a named variable that
    // lives as long as the table. On the test's day it holds 11/06/2021.
    const QByteArray tomorrow = DateToDDMMYYYY(Today() + 1).toUtf8();
    // A creation date has three outcomes: a day that has come is kept, a zero date gives NoDate
    // without a message, and a future or impossible day gives today and is told. 30/12/1899 is the
    // zero day of TDateTime. For the flag, true and false go in either case and a whole number
    // other than 0 counts as true, so 2 archives the horse, while "yes" and an empty text are
    // refused.
    const Case cases[] = {
        // A horse is created on a day that has come; a zero date is a creation not set.
        {"31/12/9999", "0", Today(), false, false},     {tomorrow.constData(), "0", Today(), false, false},
        {"00/00/0000", "0", NoDate, false, true},       {"30/12/1899", "0", NoDate, false, true},
        {"01/02/2015", "0", created, false, true},      {" 01/02/2015 ", "-1", created, true, true},
        {"1/2/2015", "True", created, true, true},      {"01/02/2015 ", "false", created, false, true},
        {"\t01/02/2015", " 1 ", created, true, true},   {"01-02-2015", "2", created, true, true},
        {"31/02/2015", "FALSE", Today(), false, false}, {"01/02/2015", "yes", created, false, false},
        {"01/02/2015", "", created, false, false},
    };
    for (const Case &c : cases) {
        // The archive date is in each element, also where the flag is off. Whether it is taken
        // over therefore depends on the flag alone.
        const auto horse =
            readElement(QStringLiteral("<Name>QmVsbGE=</Name><CreatedDate>%1</CreatedDate>"
                                       "<IsArchived>%2</IsArchived><ArchivedDate>01/03/2015</ArchivedDate>"
                                       "<LastUpdated>01/04/2015</LastUpdated>")
                            .arg(QString::fromUtf8(c.created), QString::fromUtf8(c.archived)));
        EXPECT_EQ(horse->FCreatedDate, c.createdAs) << c.created;
        EXPECT_EQ(horse->IsArchived(), c.archivedAs) << c.archived;
        EXPECT_EQ(horse->FArchivedDate, c.archivedAs ? day(2015, 3, 1) : NoDate) << c.archived;
        EXPECT_EQ(lastReadClean, c.clean) << c.created << " " << c.archived;
    }
    // The last update and the archive date name a day of the range, or are told and take today.
    const auto horse = readElement(QStringLiteral("<Name>QmVsbGE=</Name><CreatedDate>01/02/2015</CreatedDate>"
                                                  "<IsArchived>-1</IsArchived><ArchivedDate>31/12/9999</ArchivedDate>"
                                                  "<LastUpdated>01/01/2200</LastUpdated>"));
    EXPECT_EQ(horse->FArchivedDate, Today());
    EXPECT_EQ(horse->FLastUpdated, Today());
    EXPECT_FALSE(lastReadClean);
    // Messages of the table's cases are still in the list, so the newest one is taken from the
    // back. The test for empty comes first because back() on an empty vector is undefined.
    const QString told = test.prompter.messages().empty() ? QString() : test.prompter.messages().back();
    EXPECT_TRUE(
        told.contains(QStringLiteral("ArchivedDate: \"31/12/9999\" is not a date from 01/01/1900 to 31/12/2199")))
        << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("LastUpdated: \"01/01/2200\" is not a date"))) << told.toStdString();
}

// Dates before the year 1000 are written with a four-digit year; read back, a date before 1900 is no
// day a horse's file can mean: it is told with its field, and the rest of the horse is read.
TEST_F(HorseXmlTest, EarlyYearsAreWrittenInFullAndRefusedWhenRead)
{
    ASSERT_TRUE(UseShippedTranslation(test.context));
    auto written = FilledHorse();
    // Years of three digits and of one digit, to show the padding: 999 becomes 0999 and 5 becomes
    // 0005. The writer puts out such dates although the reader refuses them.
    written->Data.PartusDate = day(999, 5, 20);
    written->UserInfo.FirstRacingDate = day(5, 6, 7);
    ASSERT_TRUE(Savetofile(*written, file("first.xml")));
    const QByteArray first = fileBytes(file("first.xml"));
    EXPECT_TRUE(first.contains("<PartusDate>20/05/0999</PartusDate>"));
    EXPECT_TRUE(first.contains("<FirstRacingDate>07/06/0005</FirstRacingDate>"));

    auto read = THorse::Create();
    // A horse read in part is still a horse: the load goes on past the refused dates.
    (void)LoadFromFile(*read, file("first.xml"));
    EXPECT_EQ(read->Data.PartusDate, NoDate);
    EXPECT_EQ(read->UserInfo.FirstRacingDate, NoDate);
    EXPECT_EQ(read->HorseName, written->HorseName);
    EXPECT_EQ(read->Data.BirthDate, written->Data.BirthDate);
    // The messages are joined, so the checks hold however the refused dates are spread over
    // messages.
    QString told;
    for (const QString &message : test.prompter.messages())
        told += message + QLatin1Char('\n');
    EXPECT_TRUE(told.contains(QStringLiteral("PartusDate: \"20/05/0999\" is not a date from 01/01/1900 to 31/12/2199")))
        << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("FirstRacingDate: \"07/06/0005\" is not a date"))) << told.toStdString();
}

// A weight whose registration flag cannot be read is kept whole, as registered: an estimate would
// go in the adult fix-up. A feed line without a readable feed ID cannot be kept; it is told, as the
// flag is, and the rest of the plan is read.
TEST_F(HorseXmlTest, AnUnreadableFlagKeepsItsWeightAndAnUnreadableFeedLineIsTold)
{
    // The horse comes with a registered weight of 540 kg, so the two weights added below are
    // Weight 2 and Weight 3 in the messages. Feed 101 has 2 kg and feed 103 has 5 kg.
    auto written = FedHorse(QStringLiteral("Ann"), TAnimalCategory::acTraining, {{101, 2, 4}, {103, 5, 1}});
    written->BodyWeights.Add(TWeight::Registered, 545, day(2021, 5, 20));
    written->BodyWeights.Add(TWeight::Registered, 548, day(2021, 6, 1));
    QString element = elementOf(*written).join(QStringLiteral("\r\n"));
    element.replace(QStringLiteral("Kg=\"545\" RegBW=\"1\""), QStringLiteral("Kg=\"545\" RegBW=\"ja\""));
    // For a weight the flag 2 counts as unreadable, unlike the archive flag of the horse, where 2
    // reads as true.
    element.replace(QStringLiteral("Kg=\"548\" RegBW=\"1\""), QStringLiteral("Kg=\"548\" RegBW=\"2\""));
    element.replace(QStringLiteral("<FeedID>103</FeedID>"), QStringLiteral("<FeedID>x103</FeedID>"));
    XmlDocument document;
    ASSERT_TRUE(document.loadText(element.toUtf8()));

    auto read = THorse::Create();
    // False means that something was refused, not that the horse is unusable: the object is filled
    // and is compared below.
    EXPECT_FALSE(LoadFromXMLNode(*read, document.documentElement()));
    QStringList weights;
    for (int i = 0; i < read->BodyWeights.Count(); ++i)
        weights << read->BodyWeights.GetWeight(i)->KgText() + u'/'
                + QString::number(read->BodyWeights.GetWeight(i)->WeightRegistration);
    // The flags "ja" and "2" both end as registration 1. Read as estimates, 545 and 548 would be
    // dropped, because this adult also has the registered 540.
    EXPECT_EQ(weights, (QStringList{QStringLiteral("540/1"), QStringLiteral("545/1"), QStringLiteral("548/1")}));
    EXPECT_EQ(read->FeedList()->Count(), 1);
    EXPECT_EQ(read->FeedList()->GetKilo(101), 2);

    ASSERT_EQ(test.prompter.messages().size(), 1u);
    const QString message = test.prompter.messages().front();
    EXPECT_TRUE(message.contains(QStringLiteral("\r\nBodyWeights/Weight 2/RegBW \"ja\"\r\n"
                                                "BodyWeights/Weight 3/RegBW \"2\"\r\n")))
        << message.toStdString();
    // There is no usable feed ID to name the line by, so the message gives the name of the feed
    // list and the text that was found.
    EXPECT_TRUE(message.contains(QStringLiteral("\r\nFeedList/FeedList Ann ration: FeedID \"x103\"")))
        << message.toStdString();
    test.prompter.clearMessages();
}

// Numbers and a birth date the program cannot use are refused and told with the horse and the
// field: a weight without usable kilograms is left out, an amount reads as 0, a field keeps what
// it had; the rest of the horse is read.
TEST_F(HorseXmlTest, NumbersAndABirthDateTheProgramCannotUseAreToldWithTheHorse)
{
    ASSERT_TRUE(UseShippedTranslation(test.context));
    auto written = FedHorse(QStringLiteral("Ann"), TAnimalCategory::acTraining, {{101, 2, 4}, {103, 5, 1}});
    written->BodyWeights.Add(TWeight::Registered, 545, day(2021, 5, 20));
    QString element = elementOf(*written).join(QStringLiteral("\r\n"));
    // Patterns are used because the values written for these fields are not known here. [^<]*
    // stops at the closing tag, so an edit stays within its element. 1e308 still fits a double and
    // parses as a number, so it is the range that has to refuse it. 31/12/9999 is likewise a real
    // day outside the range.
    const std::pair<QRegularExpression, QString> edits[] = {
        {QRegularExpression(QStringLiteral("Kg=\"545\"")), QStringLiteral("Kg=\"1e308\"")},
        {QRegularExpression(QStringLiteral("<FeedID>101</FeedID>\\s*<Kilo>[^<]*</Kilo>")),
         QStringLiteral("<FeedID>101</FeedID><Kilo>-1e308</Kilo>")},
        {QRegularExpression(QStringLiteral("<ExpectedAdultWeight>[^<]*<")),
         QStringLiteral("<ExpectedAdultWeight>INF<")},
        {QRegularExpression(QStringLiteral("<MaleWeight>[^<]*<")), QStringLiteral("<MaleWeight>1e308<")},
        {QRegularExpression(QStringLiteral("<BirthDate>[^<]*<")), QStringLiteral("<BirthDate>31/12/9999<")},
    };
    for (const auto &[from, to] : edits) {
        ASSERT_TRUE(element.contains(from)) << from.pattern().toStdString();
        element.replace(from, to);
    }
    XmlDocument document;
    ASSERT_TRUE(document.loadText(element.toUtf8()));

    auto read = THorse::Create();
    EXPECT_FALSE(LoadFromXMLNode(*read, document.documentElement()));
    // Compared with a new horse instead of a fixed value, so the test follows the defaults when
    // they change.
    EXPECT_EQ(read->Data.BirthDate, THorse::Create()->Data.BirthDate);
    EXPECT_EQ(read->Data.ExpectedAdultWeight, THorse::Create()->Data.ExpectedAdultWeight);
    // The male weight is refused and reads as 0, while the female weight next to it is kept. One
    // bad number does not cost the breed its other values.
    EXPECT_EQ(read->Breed.MaleWeight, 0);
    EXPECT_EQ(read->Breed.FemaleWeight, 550);
    EXPECT_EQ(read->FeedList()->GetKilo(101), 0);
    EXPECT_EQ(read->FeedList()->GetKilo(103), 5);
    // The refused entry is looked for by its day, as its kilograms are what could not be used.
    // Leaving it out avoids an entry of 0 kg on 20 May.
    for (int i = 0; i < read->BodyWeights.Count(); ++i)
        EXPECT_NE(read->BodyWeights.GetWeight(i)->Date, day(2021, 5, 20));

    ASSERT_EQ(test.prompter.messages().size(), 1u);
    const QString message = test.prompter.messages().front();
    EXPECT_TRUE(message.startsWith((TranslateKey("ErrorTxt") + u' ' + TranslateKeyLowerFirst("ReadingTxt") + u' ' + TranslateKeyLowerFirst("HorseTxt") + u' ' + QStringLiteral("Ann\r\n")))) << message.toStdString();
    for (const char *line : {"Breed/MaleWeight: \"1e308\" is not 0 or a number from 1 to 1500",
                             "BodyWeights/Weight 2/Kg: \"1e308\" is not 0 or a number from 1 to 1500",
                             "FeedList/FeedID 101/Kilo: \"-1e308\" is not a number from 0 to 10000",
                             "AnimalData/ExpectedAdultWeight: \"INF\" is not 0 or a number from 1 to 1500",
                             "AnimalData/BirthDate: \"31/12/9999\" is not a date from 01/01/1900 to 31/12/2199"})
        EXPECT_TRUE(message.contains(QString::fromUtf8(line))) << line << "\n" << message.toStdString();
}

// A whole number, a meal time, a weight entry or a file version the program cannot use is told with
// the horse's name and the field, takes its default, and the rest of the horse is read.
TEST_F(HorseXmlTest, WholeNumbersTimesAndVersionsOutOfTheirRangesAreToldWithTheHorse)
{
    ASSERT_TRUE(UseShippedTranslation(test.context));
    auto written = FedHorse(QStringLiteral("Ann"), TAnimalCategory::acPregnant, {{101, 2, 4}});
    // 335 lies within the accepted 320 to 365 days, so the undamaged element reads without a
    // message.
    written->Data.GestationLength = 335;
    // Meal times are whole seconds since midnight: 28800 is 8 hours of 3600 seconds and 61200 is
    // 17 hours. This explains the upper limit of 86399, the last second of the day.
    written->MealHours = QStringList{QStringLiteral("28800"), QStringLiteral("61200")};
    written->NumberOfMeals = 2;
    written->BodyWeights.Add(TWeight::Registered, 545, day(2021, 5, 20));
    const QString element = elementOf(*written).join(QStringLiteral("\r\n"));
    // The document ends with the call, so the horse must hold what it needs by the time the lambda
    // returns.
    const auto readText = [](const QString &text, THorse &horse) {
        XmlDocument document;
        EXPECT_TRUE(document.loadText(text.toUtf8()));
        return LoadFromXMLNode(horse, document.documentElement());
    };
    // The undamaged element has to read without a refusal first. Otherwise a false result in the
    // loop would not show that the edit caused it. Its number of weights also serves as the count
    // to compare with.
    auto clean = THorse::Create();
    ASSERT_TRUE(readText(element, *clean));
    const struct
    {
        const char *from;
        const char *to;
        const char *told;
    } cases[] = {
        {"<GestationLength>335<", "<GestationLength>2147483647<",
         "AnimalData/GestationLength: \"2147483647\" is not 0 or a whole number from 320 to 365"},
        {"<GestationLength>335<", "<GestationLength>-1<", "AnimalData/GestationLength: \"-1\""},
        {"<GestationLength>335<", "<GestationLength>1e308<", "AnimalData/GestationLength: \"1e308\""},
        {"<GestationLength>335<", "<GestationLength>NaN<", "AnimalData/GestationLength: \"NaN\""},
        {"<GestationLength>335<", "<GestationLength>1,5<", "AnimalData/GestationLength: \"1,5\""},
        {"<Item>61200<", "<Item>INF<", "MealHours/Item 2: \"INF\" is not a whole number from 0 to 86399"},
        {"<Item>61200<", "<Item>-1<", "MealHours/Item 2: \"-1\""},
        {"Kg=\"545\"", "Kg=\"1e-320\"", "BodyWeights/Weight 2/Kg: \"1e-320\" is not 0 or a number from 1 to 1500"},
        {"<FileVersion>3.33<", "<FileVersion>1e308<", "FileVersion: \"1e308\" is not a number from 0 to 1000"},
        {"<FileVersion>3.33<", "<FileVersion>1234567890123456789012345678901234567890<",
         "FileVersion: \"1234567890123456789012345678901234567890\" is not a number from 0 to 1000"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.to);
        // Each pass edits a fresh copy, so the damage of one row does not carry over to the next.
        QString damaged = element;
        ASSERT_TRUE(damaged.contains(QLatin1String(c.from)));
        damaged.replace(QLatin1String(c.from), QLatin1String(c.to));
        auto read = THorse::Create();
        EXPECT_FALSE(readText(damaged, *read));
        ASSERT_EQ(test.prompter.messages().size(), 1u);
        const QString message = test.prompter.messages().front();
        EXPECT_TRUE(message.startsWith((TranslateKey("ErrorTxt") + u' ' + TranslateKeyLowerFirst("ReadingTxt") + u' ' + TranslateKeyLowerFirst("HorseTxt") + u' ' + QStringLiteral("Ann\r\n"))))
            << message.toStdString();
        EXPECT_TRUE(message.contains(QStringLiteral("\r\n") + QString::fromUtf8(c.told))) << message.toStdString();
        // Emptied here because the next pass again expects exactly one message.
        test.prompter.clearMessages();
        // The field refused keeps what a new horse has (a meal its time at midnight); the rest is read.
        const QLatin1String edited(c.from);
        EXPECT_EQ(read->Data.GestationLength,
                  edited.contains(QLatin1String("Gestation")) ? THorse::Create()->Data.GestationLength : 335);
        // The refused time becomes 0 in its place instead of being removed, so the list still has
        // two meals and the first keeps its position.
        EXPECT_EQ(
            read->MealHours,
            (QStringList{QStringLiteral("28800"),
                         edited.contains(QLatin1String("Item")) ? QStringLiteral("0") : QStringLiteral("61200")}));
        EXPECT_EQ(read->BodyWeights.Count(),
                  clean->BodyWeights.Count() - (edited.contains(QLatin1String("Kg")) ? 1 : 0));
        EXPECT_EQ(read->FeedList()->GetKilo(101), 2);
        EXPECT_EQ(read->Data.AnimalCategory, TAnimalCategory::acPregnant);
    }
}

// A horse the program has read writes the file it reads back: its weights are those its file
// gives, so that a young horse's growth-curve weight of today is the same at every reading.
TEST_F(HorseXmlTest, AYoungHorseReadBackWritesTheSameElement)
{
    // Values on both sides of the limits: 0.4, 0.49, 0.5 and 1e-320 lie between 0 and 1, outside
    // the range the reader takes, while 1.4, 450.6 and 550 lie within it. The fractions matter
    // because a writer that rounded them would change the curve at the next reading.
    for (const char *adultWeight : {"0.4", "0.49", "0.5", "1e-320", "450.6", "1.4", "550"}) {
        SCOPED_TRACE(adultWeight);
        // The member call binds before the plus signs, so replace searches just the AnimalData
        // text. The weight is put in as text because values like 1e-320 are meant to reach the
        // reader as written. The edit relies on an unset adult weight being written as 0.
        const QString children =
            QStringLiteral("<FileVersion>3.33</FileVersion><Name>Rm9s</Name><CreatedDate>01/02/2021</CreatedDate>"
                           "<IsArchived>0</IsArchived><LastUpdated>01/06/2021</LastUpdated>")
            + animalData([](TAnimalData &d) {
                  d.AnimalCategory = TAnimalCategory::acYoung;
                  d.Sex = TSex::seFemale;
                  d.BirthDate = day(2021, 1, 1);
              })
                  .replace(QStringLiteral("<ExpectedAdultWeight>0<"),
                           QStringLiteral("<ExpectedAdultWeight>") + QLatin1String(adultWeight) + u'<')
            + QStringLiteral("<BodyWeights><Weight Date=\"01/01/2021\" Kg=\"55\" RegBW=\"1\" /></BodyWeights>");
        const auto first = readElement(children);
        const QStringList firstWrite = elementOf(*first);
        XmlDocument document;
        ASSERT_TRUE(document.loadText(firstWrite.join(QStringLiteral("\r\n")).toUtf8()));
        auto second = THorse::Create();
        // The second reading drops today's estimate and works it out again from the adult weight
        // in the text just written. The result is the same only if the first horse used the adult
        // weight that it also wrote, so equal elements show that the two agree.
        LoadFromXMLNode(*second, document.documentElement());
        EXPECT_EQ(elementOf(*second), firstWrite);
        test.prompter.clearMessages();
    }
}

TEST_F(HorseXmlTest, FilesThatAreNoHorse)
{
    ASSERT_TRUE(UseShippedTranslation(test.context));
    auto horse = FilledHorse();
    // The sum is taken before both failed loads and compared at the end, to show that a refused
    // file does not leave the horse partly overwritten.
    const qint64 before = horse->CheckSumNow();

    root.write(QStringLiteral("stable.xml"), "<?xml version=\"1.0\"?><Stable><Name>x</Name></Stable>");
    EXPECT_FALSE(IsXMLExportFile(file("stable.xml")));
    // Well-formed XML with another root element is told by the loader itself, and the message
    // names the file and the element found.
    EXPECT_FALSE(LoadFromFile(*horse, file("stable.xml")));
    EXPECT_EQ(test.prompter.messages(),
              std::vector<QString>{QStringLiteral("Error in ") + file("stable.xml")
                                   + QStringLiteral("\rWrong DocumentElement Stable")});

    test.prompter.clearMessages();
    root.write(QStringLiteral("broken.xml"), "<Horse><Name>");
    // A file that does not parse is handled differently: the reason comes back in the result and
    // the prompter stays silent. Showing both would tell the user twice.
    const OperationResult broken = LoadFromFile(*horse, file("broken.xml"));
    EXPECT_FALSE(broken);
    EXPECT_FALSE(broken.message.isEmpty());
    EXPECT_FALSE(IsXMLExportFile(file("missing.xml")));
    EXPECT_TRUE(test.prompter.messages().empty()) << "the caller reports a file that does not parse";
    EXPECT_EQ(horse->CheckSumNow(), before);
}

TEST_F(HorseXmlTest, ExchangeFileNamesStayInTheExportFolder)
{
    auto horse = THorse::Create(QStringLiteral("Bella"));
    FakeOwnerStable north;
    north.name = QStringLiteral("North");
    const QString folder = TPreferences::ExportImportFolder();
    // A horse without a stable gets empty brackets, so the name keeps its form.
    EXPECT_EQ(ExportImportFileName(*horse), folder + QStringLiteral("Bella[]_HorseExportImport.xml"));
    horse->OwnerStablePtr = &north;
    EXPECT_EQ(ExportImportFileName(*horse), folder + QStringLiteral("Bella[North]_HorseExportImport.xml"));
    // The two dots and the slash, twice over, are six characters and become six underscores before
    // the x. The tilde marks a name that had to be changed. Without this the path would lead two
    // folders up from the export folder.
    horse->HorseName = QStringLiteral("../../x");
    north.name = QStringLiteral("a/b");
    const QFileInfo escaping(ExportImportFileName(*horse));
    // absolutePath() has no slash at its end while the folder has one, so it is added before
    // comparing.
    EXPECT_EQ(escaping.absolutePath() + u'/', folder);
    EXPECT_TRUE(escaping.fileName().startsWith(QStringLiteral("______x~"))) << escaping.fileName().toStdString();
    EXPECT_TRUE(escaping.fileName().contains(QStringLiteral("[a_b~"))) << escaping.fileName().toStdString();
    EXPECT_TRUE(escaping.fileName().endsWith(QStringLiteral("]_HorseExportImport.xml")));
}

TEST_F(HorseXmlTest, HorsesWhoseNamesCleanUpAlikeExportToFilesOfTheirOwn)
{
    FakeOwnerStable north;
    north.name = QStringLiteral("North");
    FakeOwnerStable slashed;
    slashed.name = QStringLiteral("x/y");
    FakeOwnerStable underscored;
    underscored.name = QStringLiteral("x_y");
    struct Case
    {
        QString horse;
        FakeOwnerStable *stable;
    } const cases[] = {
        {QStringLiteral("a/b"), &north},         {QStringLiteral("a\\b"), &north},
        {QStringLiteral("a_b"), &north},         {QStringLiteral("Bella"), &slashed},
        {QStringLiteral("Bella"), &underscored}, {QString(150, u'h') + u'1', &north},
        {QString(150, u'h') + u'2', &north},
    };
    // Maps each file name to the horse saved under it. A second horse with the same file name is
    // found before the entry is set.
    std::map<QString, QString> horseOfFile;
    for (const Case &c : cases) {
        auto horse = FilledHorse();
        horse->HorseName = c.horse;
        horse->OwnerStablePtr = c.stable;
        ASSERT_TRUE(SaveAsExportFile(*horse, true));
        const QString fileName = ExportImportFileName(*horse);
        EXPECT_EQ(horseOfFile.count(fileName), 0u) << c.horse.toStdString() << " shares " << fileName.toStdString();
        horseOfFile[fileName] = c.horse;
        // The next export of the horse writes the same file.
        auto again = FilledHorse();
        again->HorseName = c.horse;
        again->OwnerStablePtr = horse->OwnerStablePtr;
        EXPECT_EQ(ExportImportFileName(*again), fileName);
    }
    // Read back only after all horses are saved, so a file that a later horse had overwritten
    // would show the wrong name here.
    for (const auto &[fileName, name] : horseOfFile) {
        auto read = THorse::Create();
        ASSERT_TRUE(LoadFromFile(*read, fileName)) << fileName.toStdString();
        EXPECT_EQ(read->HorseName, name) << "each file holds its own horse";
    }
    // A name that is a file name already is kept as it is.
    EXPECT_TRUE(
        horseOfFile.count(TPreferences::ExportImportFolder() + QStringLiteral("a_b[North]_HorseExportImport.xml")));
}

TEST_F(HorseXmlTest, ExchangeFileCarriesTheFeedsAndReadsBack)
{
    auto horse = FilledHorse();
    FakeOwnerStable north;
    north.name = QStringLiteral("North");
    horse->OwnerStablePtr = &north;
    // With false the user is told where the file went, and with true, as further down, the save is
    // silent. No translation is loaded in this test, so the message consists of the text keys.
    ASSERT_TRUE(SaveAsExportFile(*horse, false));
    const QString fileName = ExportImportFileName(*horse);
    EXPECT_EQ(test.prompter.messages(), std::vector<QString>{QStringLiteral("FileTxt savedTxt\r\n") + fileName});
    // The mode is off again after the save, so an ordinary save that follows does not carry the
    // feeds along.
    EXPECT_FALSE(horse->FUseExportXMLFileMode);
    const QByteArray bytes = fileBytes(fileName);
    // The Horse element is indented by four blanks here, against two in the temporary file and
    // none in the normal one.
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF    <Horse>\r\n"));
    EXPECT_TRUE(bytes.contains("<FeedListExport>"));
    EXPECT_TRUE(bytes.contains("<FeedCollection"));
    EXPECT_TRUE(IsXMLExportFile(fileName));

    test.prompter.clearMessages();
    ASSERT_TRUE(SaveAsExportFile(*horse, true));
    EXPECT_TRUE(test.prompter.messages().empty());

    auto imported = THorse::Create();
    ASSERT_TRUE(LoadFromFile(*imported, fileName));
    EXPECT_EQ(imported->HorseName, horse->HorseName);
    EXPECT_EQ(imported->FeedList()->Count(), 3);
    // 1.5 is written and read with a point although the locale has a comma. Had the comma been
    // used on one side only, the amount would not come back.
    EXPECT_EQ(imported->FeedList()->GetInfo(101)->Kilo(), 1.5);
    EXPECT_EQ(imported->BodyWeights.CheckSum(), horse->BodyWeights.CheckSum());
}

TEST_F(HorseXmlTest, AnExchangeFileRebuildsTheHorseWithItsMealsAndPictureInAnotherDataRoot)
{
    auto horse = FilledHorse();
    horse->FeedList()->GetInfo(-2)->Meals = QStringList{QStringLiteral("0,1"), QStringLiteral("0,15")};
    const QByteArray picture = SmallPictureBytes(Qt::darkRed);
    // The picture must be in the sender's folder under the name in the horse's data before the
    // export, since its bytes travel within the file.
    ASSERT_TRUE(SaveBytesToFile(TPreferences::UserDataImageFolder() + horse->Data.ImageFileName, picture));
    // Lines go by feed name and not by feed ID, so the comparison does not depend on how the feeds
    // are numbered in the other data root.
    const QStringList ration = RationLinesByFeedName(*horse->FeedList());
    ASSERT_TRUE(SaveAsExportFile(*horse, true));
    // Read while the folders still belong to the sender. Once the other root exists, the export
    // and image folders are those of the receiver.
    const QByteArray bytes = fileBytes(ExportImportFileName(*horse));
    EXPECT_TRUE(bytes.contains("<HorsePicture>"));

    OtherUserDataRoot other;
    // The receiver has a context and a prompter of its own, so translation and messages are taken
    // from other.user from here on.
    ASSERT_TRUE(UseShippedTranslation(other.user.context));
    const QString received = other.root.write(QStringLiteral("received.xml"), bytes);
    auto imported = THorse::Create();
    ASSERT_TRUE(LoadFromFile(*imported, received));
    EXPECT_TRUE(other.user.prompter.messages().empty());
    EXPECT_EQ(imported->HorseName, horse->HorseName);
    EXPECT_EQ(RationLinesByFeedName(*imported->FeedList()), ration) << "amounts, prices and meals";
    EXPECT_EQ(imported->Data.HorseImageSource, THorseImageSource::hiUserHorse);
    EXPECT_EQ(LoadFileBytes(ActiveImageFileName(*imported)), picture);

    // Another horse of the receiver already has a picture of that name: neither is overwritten.
    const QString taken = TPreferences::UserDataImageFolder() + horse->Data.ImageFileName;
    const QByteArray receiversOwn = SmallPictureBytes(Qt::yellow);
    // This replaces whatever lies under that name, so the receiver's folder now holds a different
    // picture there. The next import has to pick another name and point the horse to it.
    ASSERT_TRUE(SaveBytesToFile(taken, receiversOwn));
    auto again = THorse::Create();
    ASSERT_TRUE(LoadFromFile(*again, received));
    EXPECT_EQ(LoadFileBytes(taken), receiversOwn);
    EXPECT_NE(ActiveImageFileName(*again), taken);
    EXPECT_EQ(LoadFileBytes(ActiveImageFileName(*again)), picture);

    // Bytes that are no picture are told and written nowhere.
    QByteArray damaged = bytes;
    // The opening tag is 14 characters long, so start is the first byte of the content. The length
    // runs up to the closing tag, and both tags stay in place.
    const qsizetype start = damaged.indexOf("<HorsePicture>") + 14;
    damaged.replace(start, damaged.indexOf("</HorsePicture>") - start, "bm90IGEgcGljdHVyZQ==");
    const QString damagedFile = other.root.write(QStringLiteral("damaged.xml"), damaged);
    // The listing is taken after the two imports, so a new file in it could come only from the
    // damaged one.
    const QStringList before = QDir(TPreferences::UserDataImageFolder()).entryList(QDir::Files);
    auto third = THorse::Create();
    // The load still succeeds: a refused picture is told but does not make the file unreadable.
    ASSERT_TRUE(LoadFromFile(*third, damagedFile));
    EXPECT_TRUE(other.user.prompter.toldUser(QStringLiteral("HorsePicture: no picture")));
    EXPECT_EQ(QDir(TPreferences::UserDataImageFolder()).entryList(QDir::Files), before);
    EXPECT_EQ(third->Data.HorseImageSource, THorseImageSource::hiCaveHorse) << "no other horse's picture";
    EXPECT_EQ(RationLinesByFeedName(*third->FeedList()), ration) << "the rest of the horse is read";
}

TEST_F(HorseXmlTest, CopiedHorseIsIndependentOfItsSource)
{
    const auto source = FilledHorse();
    auto copy = THorse::Create(QStringLiteral("Old name"));
    // The copy gets a feed that the source need not have, to show that the transfer replaces the
    // ration instead of adding to it.
    copy->FeedList()->Add(102, TFeedInfo(1.0, 2.0));
    TransferValuesToClonedHorse(*source, *copy);
    EXPECT_EQ(elementOf(*copy), elementOf(*source)) << "the copy's own earlier feed line is gone";
    const qint64 sourceSum = source->CheckSumNow();
    ASSERT_EQ(copy->CheckSumNow(), sourceSum);

    // Each line changes a different nested part of the copy: a feed line, a weight, a text stream,
    // the animal data, a treatment and a meal time. A part shared by pointer with the source would
    // change there as well.
    copy->FeedList()->GetInfo(103)->AddKilo(2);
    copy->BodyWeights.GetWeight(0)->Weight += 5;
    copy->FDiaryStream += "more";
    copy->Data.HoursOnPasture = 3;
    copy->TreatmentList().GetTreatment(0)->Notes = QStringLiteral("changed");
    copy->MealHours[0] = QStringLiteral("05:00");
    EXPECT_EQ(source->CheckSumNow(), sourceSum);
    // Notes and the meal time are also compared directly, so they are covered even if the checksum
    // does not take them in.
    EXPECT_EQ(source->TreatmentList().GetTreatment(0)->Notes, QStringLiteral("Notat: «ta det rolig» & \"hvile\""));
    EXPECT_EQ(source->MealHours[0], QStringLiteral("23400"));
    EXPECT_NE(copy->CheckSumNow(), sourceSum);

    // The other direction: the source is changed and the copy must keep its sum, which was taken
    // after the copy's own edits.
    const qint64 copySum = copy->CheckSumNow();
    source->FeedList()->GetInfo(101)->AddKilo(1);
    source->HorseOwner += QStringLiteral(" jr");
    EXPECT_EQ(copy->CheckSumNow(), copySum);
    EXPECT_TRUE(test.prompter.messages().empty());
}
} // namespace
