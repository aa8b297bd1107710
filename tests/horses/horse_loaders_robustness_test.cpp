// Damaged copies of the real breed and treatment files, of the horse's stored elements and of
// component text files: every load returns, leaves a usable object and fails on a file that does
// not parse.
#include "foundation/clock.h"
#include "foundation/xml_reader.h"
#include "horses/animal_data.h"
#include "horses/breeds.h"
#include "horses/component_text_form.h"
#include "horses/horse_user_info.h"
#include "horses/treatment.h"
#include "horses/treatment_descriptors_organizer.h"
#include "horses/treatment_list.h"
#include "horses/weights.h"
#include "support/byte_mutations.h"
#include "support/fixture_files.h"
#include "support/scoped_locale.h"
#include "support/temp_data_root.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

namespace {

// Gives the serialized lines as one UTF-8 text, the form the damaging step works on. The newline
// stands between lines only, so the last one has no line end.
QByteArray Joined(const QStringList &lines)
{
    return lines.join(QLatin1Char('\n')).toUtf8();
}

// Each test hands LoadEveryVariant an undamaged text and a callback that takes one copy as bytes.
// The callback builds a new object per copy, loads it, checks the object whether or not the load
// succeeded, and returns the outcome, which is held against the UnparsedFile rule given last.
// Whole-file loaders read the copy from a file under root; element loaders go through readElement.
class HorseLoadersRobustnessTest : public ::testing::Test
{
protected:
    // Reads an element of the horse's file from the damaged text through read; false when the
    // text does not parse (the element loader is then not reached).
    template <typename Read>
    static bool readElement(const QByteArray &bytes, Read read)
    {
        // The node passed to read is a pugi handle into this local document and does not own its
        // data, so read must copy what it needs before it returns.
        XmlDocument document;
        if (!document.loadText(bytes))
            return false;
        read(document.documentElement());
        // True says only that the text parsed; what the element loader made of the node is left to
        // the caller's checks.
        return true;
    }

    // Members are built in this order and destroyed in reverse, so the fixed time and the locale
    // exist before test and root and outlast them. Norwegian writes decimals with a comma, while
    // the numbers in these files, such as 512.5, may use a point.
    FixedClock clock{QDateTime(QDate(2023, 3, 1), QTime(10, 30))};
    ScopedLocale locale{QLocale(QLocale::NorwegianBokmal, QLocale::Norway)};
    TestContext test;
    TempDataRoot root;
};

TEST_F(HorseLoadersRobustnessTest, BreedsXml)
{
    const auto load = [&](const QByteArray &bytes) {
        // A new object for each copy, so that breeds from an earlier copy cannot hide a failed
        // load.
        TBreeds breeds;
        const bool ok = bool(breeds.LoadFromXMLFile(root.write(QStringLiteral("Breeds.xml"), bytes)));
        // Not conditional on ok: after a refused file too, the list of names and weights must have
        // one entry per counted breed.
        EXPECT_EQ(breeds.GetBreedNamesAndWeights(47).size(), breeds.Count());
        (void)breeds.GetBreed(QStringLiteral("Fjord"), 47);
        return ok;
    };
    LoadEveryVariant(501, FixtureBytes(QStringLiteral("horses/Breeds.xml")), FixtureMutations, load,
                     UnparsedFile::XmlMustFail);
    LoadEveryVariant(601, ResourceBytes(QStringLiteral("Breeds.xml")), ShippedFileMutations, load,
                     UnparsedFile::XmlMustFail);
}

TEST_F(HorseLoadersRobustnessTest, BreedsJson)
{
    LoadEveryVariant(
        502, FixtureBytes(QStringLiteral("horses/breeds.json")), FixtureMutations,
        [&](const QByteArray &bytes) {
            TBreeds breeds;
            const bool ok = bool(breeds.LoadFromJSONFile(root.write(QStringLiteral("breeds.json"), bytes)));
            EXPECT_EQ(breeds.GetBreedNamesAndWeights(47).size(), breeds.Count());
            // The JSON form must have content even when the load failed and the object holds no
            // breeds from the file.
            EXPECT_FALSE(breeds.BreedsAsJson().isEmpty());
            return ok;
        },
        UnparsedFile::JsonMustFail);
}

TEST_F(HorseLoadersRobustnessTest, TreatmentNameCatalogue)
{
    LoadEveryVariant(
        503, ResourceBytes(QStringLiteral("DefaultTreatments.xml")), FixtureMutations,
        [&](const QByteArray &bytes) {
            TTreatmentDescriptorsOrganizer catalogue;
            const bool ok = bool(catalogue.LoadfromXMLFile(root.write(QStringLiteral("Treatments.xml"), bytes)));
            EXPECT_FALSE(catalogue.Report().isEmpty());
            EXPECT_GE(catalogue.Count(), 0);
            return ok;
        },
        UnparsedFile::XmlMustFail);
}

TEST_F(HorseLoadersRobustnessTest, AnimalDataElement)
{
    // The starting text comes from the class's own writer rather than a stored fixture, so the
    // damaged copies follow whatever AsXML writes at present.
    QStringList lines;
    TAnimalData::CreateTest().AsXML(lines, 0);
    LoadEveryVariant(
        504, Joined(lines), FixtureMutations,
        [&](const QByteArray &bytes) {
            TAnimalData data;
            // When the text does not parse, the lambda is never called and data stays as
            // constructed; the write below must work for that state as well as for a half-filled
            // one.
            const bool ok = readElement(bytes, [&](const pugi::xml_node &node) { data.LoadFromXMLNode(node); });
            QStringList written;
            data.AsXML(written, 0);
            EXPECT_FALSE(written.isEmpty());
            return ok;
        },
        UnparsedFile::MayLoad);
}

TEST_F(HorseLoadersRobustnessTest, UserInfoElement)
{
    QStringList lines;
    THorseUserInfo::CreateTest().AsXML(lines, 0);
    LoadEveryVariant(
        505, Joined(lines), FixtureMutations,
        [&](const QByteArray &bytes) {
            THorseUserInfo info;
            const bool ok = readElement(bytes, [&](const pugi::xml_node &node) { info.LoadFromXMLNode(node); });
            QStringList written;
            info.AsXML(written, 0);
            EXPECT_FALSE(written.isEmpty());
            return ok;
        },
        UnparsedFile::MayLoad);
}

TEST_F(HorseLoadersRobustnessTest, WeightsElement)
{
    // Two entries, so that damage can spoil one weight or date while the other is still readable.
    TWeights original;
    original.Add(1, 512.5, QDateToDateTime(QDate(2022, 5, 1)));
    original.Add(0, 498.0, QDateToDateTime(QDate(2023, 1, 15)));
    QStringList lines;
    original.Asxml(lines, 0);
    LoadEveryVariant(
        506, Joined(lines), FixtureMutations,
        [&](const QByteArray &bytes) {
            TWeights weights;
            const bool ok = readElement(bytes, [&](const pugi::xml_node &node) { weights.LoadFromXMLNode(node); });
            // Count is taken from the loaded object, so each index it claims must have an entry
            // behind it. With a count of 0 the loop checks nothing, and the two calls after it
            // then run on an empty list.
            for (int i = 0; i < weights.Count(); ++i)
                EXPECT_NE(weights.GetWeight(i), nullptr);
            (void)weights.GetLastAsKgString();
            (void)weights.ReportAsXML();
            return ok;
        },
        UnparsedFile::MayLoad);
}

TEST_F(HorseLoadersRobustnessTest, TreatmentListElement)
{
    TTreatmentList original;
    original.AddTreatment(std::make_unique<TTreatment>());
    original.AddTreatment(std::make_unique<TTreatment>());
    QStringList lines;
    original.Asxml(lines, 0);
    LoadEveryVariant(
        507, Joined(lines), FixtureMutations,
        [&](const QByteArray &bytes) {
            TTreatmentList list;
            const bool ok = readElement(bytes, [&](const pugi::xml_node &node) { list.LoadFromXMLNode(node); });
            for (int i = 0; i < list.Count(); ++i)
                EXPECT_NE(list.GetTreatment(i), nullptr);
            // Must hold text for an empty list too, since a copy that does not parse leaves the
            // list as constructed.
            EXPECT_FALSE(list.TreatmentsShortReport().isEmpty());
            (void)list.TreatmentReport(QString());
            return ok;
        },
        UnparsedFile::MayLoad);
}

TEST_F(HorseLoadersRobustnessTest, ComponentTextFiles)
{
    TComponentText component;
    component.ObjectName = QStringLiteral("Vekt1");
    component.ClassName = QStringLiteral("TVekt");
    // One property of each of five kinds, so damage meets each notation. The string has non-ASCII
    // letters, an ampersand and quotes. The binary value needs its explicit length of 4: it begins
    // with a zero byte, where QByteArray would otherwise stop and hold nothing.
    component.Properties = {TComponentProperty::integer(QStringLiteral("Count"), 3),
                            TComponentProperty::floating(QStringLiteral("Weight"), 512.25),
                            TComponentProperty::string(QStringLiteral("Name"), QStringLiteral("Ødegård & 'x'")),
                            TComponentProperty::identifier(QStringLiteral("Kind"), QStringLiteral("vkScale")),
                            TComponentProperty::binary(QStringLiteral("Data"), QByteArray("\x00\x01\xfe\xff", 4))};
    LoadEveryVariant(
        508, ComponentToText(component).toUtf8(), FixtureMutations,
        [&](const QByteArray &bytes) {
            // Declared per copy, so a message found after a failure comes from this load and not
            // from an earlier one.
            QString error;
            const std::optional<TComponentText> read =
                LoadComponentFile(root.write(QStringLiteral("Vekt.txt"), bytes), QStringLiteral("TVekt"), error);
            if (read) {
                // The class name is itself open to damage; a copy that names another class may not
                // come back as a loaded TVekt.
                EXPECT_EQ(read->ClassName, QStringLiteral("TVekt"));
                (void)read->property(QStringLiteral("Weight"));
                EXPECT_FALSE(ComponentToText(*read).isEmpty());
            } else {
                EXPECT_FALSE(error.isEmpty());
            }
            return read.has_value();
        },
        UnparsedFile::MustFail);
}

} // namespace
