/*
 * Checks the catalogue of treatment names, kept by country and treatment type: merging a user's
 * names into the defaults, the XML file, and the steps at program start and close. catalogueFile
 * turns names into file content and loaded turns content back into a catalogue, so a test needs to
 * state only the names. Calls that read or change single names take no country and go by the
 * active one, which must be set first. InitTreatments gathers the default, saved and temporary
 * files into one catalogue, and CloseTreatments writes it back.
 */
#include "foundation/preferences.h"
#include "foundation/text_file.h"
#include "horses/treatment_descriptors_organizer.h"
#include "horses/treatment_list.h"
#include "support/temp_known_folders.h"
#include "support/test_context.h"

#include "support/qt_test_printers.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {
using Names = std::vector<std::pair<TTreatmentType, QStringList>>;

// A catalogue file with one country and the given names.
QByteArray catalogueFile(int country, const Names &names)
{
    // The content comes from the catalogue's own writer, so the tests follow the file format if it
    // changes; FileRoundTripInCountryTextOrder pins the actual bytes.
    TTreatmentDescriptorsOrganizer catalogue;
    catalogue.AddCountry(country);
    catalogue.SetActiveCountry(country);
    for (const auto &[type, list] : names)
        for (const QString &name : list)
            catalogue.AddUserTreatment(type, name);
    // AsXML gives separate lines, which are joined with the line ending that the saved file also
    // has.
    return catalogue.AsXML(0).join(QStringLiteral("\r\n")).toUtf8();
}

// Dates the saved file a minute back, so that a temporary file written after it in the same test is
// newer than it: two writes within one tick of the file system's clock get the same time, and a
// temporary file no newer than the saved one is set aside unread.
bool DateSavedFileBack(const QString &fileName)
{
    QFile saved(fileName);
    // A file time can be set only on an open file, hence the order of the two calls. Opening for
    // reading and writing keeps the content, whereas opening for writing alone would empty the
    // file.
    return saved.open(QIODevice::ReadWrite)
        && saved.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime);
}

class TreatmentCatalogueTest : public ::testing::Test
{
protected:
    // Both members exist before this body runs. The known folders lie under root from here on, so
    // starting and closing the catalogue do not touch the real user's files.
    TreatmentCatalogueTest() { UseTempKnownFolders(test.context.folders, root); }

    // Every call writes the same file name, so a second call replaces the first file; the earlier
    // catalogue has been read by then. EXPECT is used because ASSERT cannot stand in a function
    // that returns a value.
    TTreatmentDescriptorsOrganizer loaded(const QByteArray &content, int active = 47)
    {
        TTreatmentDescriptorsOrganizer catalogue;
        catalogue.SetActiveCountry(active);
        EXPECT_TRUE(catalogue.LoadfromXMLFile(root.write(QStringLiteral("catalogue.xml"), content)));
        return catalogue;
    }

    TempDataRoot root;
    TestContext test;
};

// The default names stay first and in their order, and the user's unknown names follow. For a user
// with Tetanus, Herpes and Rabies, only Rabies is new and goes last, and Influenza, which the user
// had removed, is back. Names that differ only in letter case are the same name, and the default
// spelling is kept.
TEST_F(TreatmentCatalogueTest, MergeByNameLosesNoUserName)
{
    const QStringList defaults{QStringLiteral("Tetanus"), QStringLiteral("Influenza"), QStringLiteral("Herpes")};
    const struct
    {
        const char *name;
        QStringList user;
        QStringList merged;
    } cases[] = {
        {"the user deleted one and added one",
         {"Tetanus", "Herpes", "Rabies"},
         {"Tetanus", "Influenza", "Herpes", "Rabies"}},
        {"shorter user list with a name of its own", {"Rabies"}, {"Tetanus", "Influenza", "Herpes", "Rabies"}},
        {"same names in other letter case", {"TETANUS", "influenza"}, {"Tetanus", "Influenza", "Herpes"}},
        {"defaults followed by the user's names",
         {"Tetanus", "Influenza", "Herpes", "Rabies", "Strangles"},
         {"Tetanus", "Influenza", "Herpes", "Rabies", "Strangles"}},
        {"empty user list", {}, {"Tetanus", "Influenza", "Herpes"}},
    };
    for (const auto &c : cases) {
        TTreatmentDescriptorsOrganizer catalogue = loaded(catalogueFile(47, {{TTreatmentType::ttVacc, defaults}}));
        const TTreatmentDescriptorsOrganizer user = loaded(catalogueFile(47, {{TTreatmentType::ttVacc, c.user}}));
        catalogue.SupplementWithUserTreatmentNames(user);
        EXPECT_EQ(catalogue.GetTreatmentNames(TTreatmentType::ttVacc), c.merged) << c.name;
        // Names merged for one treatment type must not turn up under another.
        EXPECT_TRUE(catalogue.GetTreatmentNames(TTreatmentType::ttVet).isEmpty()) << c.name;
    }
}

TEST_F(TreatmentCatalogueTest, MergeAddsAMissingCountryWhole)
{
    TTreatmentDescriptorsOrganizer catalogue = loaded(catalogueFile(47, {{TTreatmentType::ttVet, {"Kolikk"}}}));
    // The file has only country 46 while 47 is the active one, so the merge cannot depend on which
    // country is active.
    const TTreatmentDescriptorsOrganizer user =
        loaded(catalogueFile(46, {{TTreatmentType::ttVet, {"Kolik", "Hälta"}}, {TTreatmentType::ttOwn, {"Massage"}}}));
    catalogue.SupplementWithUserTreatmentNames(user);
    // Country 46 is added beside 47 and does not mix with it, and it brings the names of both
    // treatment types.
    EXPECT_EQ(catalogue.GetCountryList(), (QStringList{"46", "47"}));
    catalogue.SetActiveCountry(46);
    EXPECT_EQ(catalogue.GetTreatmentNames(TTreatmentType::ttVet), (QStringList{"Kolik", "Hälta"}));
    EXPECT_EQ(catalogue.GetTreatmentNames(TTreatmentType::ttOwn), QStringList{"Massage"});
}

TEST_F(TreatmentCatalogueTest, NameOperationsOnTheActiveCountry)
{
    TTreatmentDescriptorsOrganizer catalogue;
    catalogue.AddCountry(47);
    catalogue.SetActiveCountry(47);
    catalogue.AddUserTreatment(TTreatmentType::ttVacc, QStringLiteral("tetanus"));
    // Already there in another letter case, so it is dropped and the first spelling stays.
    catalogue.AddUserTreatment(TTreatmentType::ttVacc, QStringLiteral("Tetanus"));
    EXPECT_EQ(catalogue.GetTreatmentNames(TTreatmentType::ttVacc), QStringList{"tetanus"});
    // Index 1 is one past the only name, so here SetName adds a name and does not replace one.
    catalogue.SetName(TTreatmentType::ttVacc, 1, QStringLiteral("Influensa"));
    EXPECT_EQ(catalogue.GetIndex(TTreatmentType::ttVacc, QStringLiteral("INFLUENSA")), 1);
    EXPECT_EQ(catalogue.GetIndex(TTreatmentType::ttVacc, QStringLiteral("Rabies")), -1);
    EXPECT_EQ(catalogue.GetName(TTreatmentType::ttVacc, 1), QStringLiteral("Influensa"));
    // An index outside the list, too high or negative, gives an empty name.
    EXPECT_EQ(catalogue.GetName(TTreatmentType::ttVacc, 2), QString());
    EXPECT_EQ(catalogue.GetName(TTreatmentType::ttVacc, -1), QString());
    catalogue.ChangeExistingName(TTreatmentType::ttVacc, 0, QStringLiteral("Stivkrampe"));
    // Unlike SetName, this call never lengthens the list: index 5 does not exist and nothing
    // happens.
    catalogue.ChangeExistingName(TTreatmentType::ttVacc, 5, QStringLiteral("ignored"));
    EXPECT_EQ(catalogue.GetTreatmentNames(TTreatmentType::ttVacc), (QStringList{"Stivkrampe", "Influensa"}));
    // Deleting by name ignores letter case, and deleting by an index that does not exist changes
    // nothing.
    catalogue.DeleteNameAndURL(TTreatmentType::ttVacc, QStringLiteral("stivkrampe"));
    catalogue.DeleteNameAndURL(TTreatmentType::ttVacc, 4);
    EXPECT_EQ(catalogue.GetTreatmentNames(TTreatmentType::ttVacc), QStringList{"Influensa"});
    catalogue.Clear();
    EXPECT_TRUE(catalogue.GetTreatmentNames(TTreatmentType::ttVacc).isEmpty());
    // Clear removes the names but leaves the country itself in the catalogue.
    EXPECT_TRUE(catalogue.HasCountry(47));
}

TEST_F(TreatmentCatalogueTest, ACountryWithoutNamesReadsTheEnglishNamesAndKeepsWhatTheUserAdds)
{
    TTreatmentDescriptorsOrganizer catalogue;
    catalogue.AddCountry(44);
    catalogue.SetActiveCountry(44);
    catalogue.AddUserTreatment(TTreatmentType::ttVet, QStringLiteral("Colic"));

    catalogue.SetActiveCountry(353);
    // Country 353 has no entry, so the names of 44 are read in its place. Reading alone must not
    // create the country.
    EXPECT_EQ(catalogue.GetTreatmentNames(TTreatmentType::ttVet), QStringList{"Colic"});
    EXPECT_FALSE(catalogue.HasCountry(353));
    // The first added name creates the country and takes the English names along. Without them,
    // adding Lameness would make Colic vanish from the user's list.
    catalogue.AddUserTreatment(TTreatmentType::ttVet, QStringLiteral("Lameness"));
    EXPECT_TRUE(catalogue.HasCountry(353));
    EXPECT_EQ(catalogue.GetTreatmentNames(TTreatmentType::ttVet), (QStringList{"Colic", "Lameness"}));

    catalogue.SetActiveCountry(44);
    // The names were copied, so what is added for 353 does not show up under 44.
    EXPECT_EQ(catalogue.GetTreatmentNames(TTreatmentType::ttVet), QStringList{"Colic"});
}

TEST_F(TreatmentCatalogueTest, HorseTreatmentNamesGoToTheLanguageCountry)
{
    // The names taken from a horse's treatments go to this country and not to the active one,
    // which is 47 when they are added.
    test.shell.defaultCountryCode = 46;
    TTreatmentDescriptorsOrganizer catalogue;
    catalogue.AddCountry(46);
    catalogue.AddCountry(47);
    catalogue.SetActiveCountry(47);
    catalogue.SetActiveCountry(46);
    catalogue.AddUserTreatment(TTreatmentType::ttWorm, QStringLiteral("Equest"));
    catalogue.SetActiveCountry(47);
    TTreatmentList list;
    // The three entries are a known name in other letter case, a new name and an empty name; only
    // the new one, Panacur, may be added.
    for (const auto &[type, name] : std::vector<std::pair<TTreatmentType, QString>>{
             {TTreatmentType::ttWorm, "EQUEST"}, {TTreatmentType::ttWorm, "Panacur"}, {TTreatmentType::ttShoe, ""}}) {
        auto t = std::make_unique<TTreatment>();
        t->TreatmentType = type;
        t->TreatmentName = name;
        list.AddTreatment(std::move(t));
    }
    catalogue.AddUserTreatmentNames(list);
    // The active country has received nothing.
    EXPECT_TRUE(catalogue.GetTreatmentNames(TTreatmentType::ttWorm).isEmpty());
    catalogue.SetActiveCountry(46);
    EXPECT_EQ(catalogue.GetTreatmentNames(TTreatmentType::ttWorm), (QStringList{"Equest", "Panacur"}));
    EXPECT_TRUE(catalogue.GetTreatmentNames(TTreatmentType::ttShoe).isEmpty());
}

TEST_F(TreatmentCatalogueTest, FileRoundTripInCountryTextOrder)
{
    TTreatmentDescriptorsOrganizer catalogue;
    // Added out of order, so the sorted list below cannot come from the order of adding.
    for (int country : {49, 1, 358, 44, 31, 353, 47, 45, 46})
        catalogue.AddCountry(country);
    catalogue.SetActiveCountry(47);
    catalogue.AddUserTreatment(TTreatmentType::ttRepro, QStringLiteral("Inseminering & <ultralyd> «tidlig»"));
    catalogue.AddUserTreatment(TTreatmentType::ttOwn, QStringLiteral("Tannpuss"));
    // The codes are ordered as text, not as numbers: "353" comes before "44" because 3 is less
    // than 4.
    EXPECT_EQ(catalogue.GetCountryList(), (QStringList{"1", "31", "353", "358", "44", "45", "46", "47", "49"}));
    const QString file = root.filePath(QStringLiteral("UserTreatments.xml"));
    ASSERT_TRUE(catalogue.SaveToXMLFile(file));
    // Saving covers every country but must leave the active one as it was.
    EXPECT_EQ(catalogue.ActiveCountry(), 47);

    const QByteArray bytes = root.read(QStringLiteral("UserTreatments.xml"));
    // The file starts with the UTF-8 byte order mark and uses CRLF line endings. Country 1 has no
    // names, yet it is written with empty elements so that it is still there after loading.
    EXPECT_TRUE(
        bytes.startsWith("\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<Treatments>\r\n  <Country>\r\n"
                         "    <id>1</id>\r\n    <VetTreatments>\r\n      <Treatment>\r\n      </Treatment>\r\n"));
    // The characters &, < and > must be escaped for XML, while the guillemets are written as plain
    // UTF-8, two bytes each.
    EXPECT_TRUE(bytes.contains("        <Item>Inseminering &amp; &lt;ultralyd&gt; \xC2\xABtidlig\xC2\xBB</Item>\r\n"));

    TTreatmentDescriptorsOrganizer read;
    read.SetActiveCountry(44);
    ASSERT_TRUE(read.LoadfromXMLFile(file));
    // Loading fills in the countries but does not change which one is active, even though 44 was
    // set before the catalogue had any.
    EXPECT_EQ(read.ActiveCountry(), 44);
    EXPECT_EQ(read.Count(), 9);
    read.SetActiveCountry(47);
    EXPECT_EQ(read.GetTreatmentNames(TTreatmentType::ttRepro), QStringList{"Inseminering & <ultralyd> «tidlig»"});
    EXPECT_EQ(read.GetTreatmentNames(TTreatmentType::ttOwn), QStringList{"Tannpuss"});
    EXPECT_TRUE(read.Report().startsWith(QStringLiteral("Countries \r\n1\r\n31\r\n")));
}

TEST_F(TreatmentCatalogueTest, ForeignOrDamagedFilesLoadNothing)
{
    TTreatmentDescriptorsOrganizer catalogue;
    EXPECT_FALSE(catalogue.LoadfromXMLFile(
        root.write(QStringLiteral("foreign.xml"), "<Breeds><Country><id>47</id></Country></Breeds>")));
    EXPECT_EQ(catalogue.Count(), 0);
    // A well-formed file with another root element is refused without a message to the user.
    EXPECT_TRUE(test.prompter.messages().empty());

    const QString damaged = root.write(QStringLiteral("damaged.xml"), "<Treatments><Country><id>47</id>");
    EXPECT_FALSE(catalogue.LoadfromXMLFile(damaged));
    EXPECT_EQ(catalogue.Count(), 0);
    EXPECT_TRUE(test.prompter.toldUser(QStringLiteral("damaged.xml")));
    // A file that breaks off is moved aside under a name ending in _Error, so it no longer stands
    // in the way at its old path, and the user is told.
    EXPECT_FALSE(QFileInfo::exists(damaged));
    EXPECT_TRUE(QFileInfo::exists(damaged + QStringLiteral("_Error")));

    EXPECT_FALSE(catalogue.LoadfromXMLFile(
        root.write(QStringLiteral("noid.xml"),
                   "<Treatments><Country><id>x</id></Country><Country><id>46</id></Country></Treatments>")));
    // An id that is not a number makes the load return false, yet the country after it is still
    // read. A false result therefore does not mean that the catalogue is unchanged.
    EXPECT_EQ(catalogue.GetCountryList(), QStringList{"46"});
}

TEST_F(TreatmentCatalogueTest, StartLoadsDefaultsTheSavedNamesAndANewerTemporaryFileThenSavesEverything)
{
    test.shell.defaultCountryCode = 47;
    const QString userData = TPreferences::UserDataFolder() + QStringLiteral("UserTreatments.xml");
    const QString temporary = TPreferences::TempFolder() + QStringLiteral("UserTreatments.xml");
    ASSERT_TRUE(SaveBytesToFile(TPreferences::ResourcesFolder() + QStringLiteral("DefaultTreatments.xml"),
                                catalogueFile(47, {{TTreatmentType::ttVacc, {"Tetanus", "Influensa"}}})));
    ASSERT_TRUE(SaveBytesToFile(userData, catalogueFile(47, {{TTreatmentType::ttVacc, {"Rabies"}}})));
    // Has to come before the temporary file is written, which must be the newer of the two to be
    // read.
    ASSERT_TRUE(DateSavedFileBack(userData));
    ASSERT_TRUE(SaveBytesToFile(temporary, catalogueFile(47, {{TTreatmentType::ttVacc, {"Influensa", "Kverke"}}})));
    // Tetanus and Influensa come from the defaults, Rabies from the saved file and Kverke from the
    // temporary one, whose Influensa is already known. The order of the names thus shows the order
    // in which the files are merged.
    const QStringList all{"Tetanus", "Influensa", "Rabies", "Kverke"};

    TTreatmentDescriptorsOrganizer catalogue;
    ASSERT_TRUE(InitTreatments(catalogue));
    EXPECT_EQ(catalogue.ActiveCountry(), 47);
    EXPECT_EQ(catalogue.GetTreatmentNames(TTreatmentType::ttVacc), all);
    // The temporary file is gone once its names have been taken over.
    EXPECT_FALSE(QFileInfo::exists(temporary));

    // A second start on the same catalogue must neither double the names nor lose Kverke, although
    // the temporary file no longer exists.
    ASSERT_TRUE(InitTreatments(catalogue));
    EXPECT_EQ(catalogue.GetTreatmentNames(TTreatmentType::ttVacc), all);

    ASSERT_TRUE(CloseTreatments(catalogue));
    // Read into a new catalogue, so the names can only come from the file that CloseTreatments
    // wrote.
    TTreatmentDescriptorsOrganizer saved;
    ASSERT_TRUE(saved.LoadfromXMLFile(userData));
    saved.SetActiveCountry(47);
    EXPECT_EQ(saved.GetTreatmentNames(TTreatmentType::ttVacc), all);
}

TEST_F(TreatmentCatalogueTest, ADamagedTemporaryFileDoesNotHideTheUsersNames)
{
    test.shell.defaultCountryCode = 47;
    const QString userData = TPreferences::UserDataFolder() + QStringLiteral("UserTreatments.xml");
    const QString temporary = TPreferences::TempFolder() + QStringLiteral("UserTreatments.xml");
    ASSERT_TRUE(SaveBytesToFile(userData, catalogueFile(47, {{TTreatmentType::ttVacc, {"Rabies"}}})));
    ASSERT_TRUE(DateSavedFileBack(userData));
    // The content breaks off before the closing tags, so it cannot be read as XML, but it is newer
    // than the saved file and is therefore tried.
    ASSERT_TRUE(SaveBytesToFile(temporary, "<Treatments><Country><id>47</id>"));

    TTreatmentDescriptorsOrganizer catalogue;
    // The start reports failure and tells the user, but the names from the saved file are in the
    // catalogue all the same.
    EXPECT_FALSE(InitTreatments(catalogue));
    EXPECT_TRUE(test.prompter.toldUser(QStringLiteral("UserTreatments.xml")));
    EXPECT_TRUE(catalogue.GetTreatmentNames(TTreatmentType::ttVacc).contains(QStringLiteral("Rabies")));

    // Closing after a failed start overwrites the saved file. Had the damaged file kept Rabies
    // from being loaded, this step would erase it for good.
    ASSERT_TRUE(CloseTreatments(catalogue));
    TTreatmentDescriptorsOrganizer saved;
    ASSERT_TRUE(saved.LoadfromXMLFile(userData));
    saved.SetActiveCountry(47);
    EXPECT_TRUE(saved.GetTreatmentNames(TTreatmentType::ttVacc).contains(QStringLiteral("Rabies")));
}
} // namespace
