/*
 * Runs stables and horses with names such as "..", "a/b" or 300 letters through reporting, saving,
 * exporting, renaming and deleting, and checks on the real file system what became of it. The
 * fixture plants files that have to survive, among them a report of a second stable, before each
 * test body starts. The first test lists the whole tree before and after and compares the two
 * lists; the others look at the folder and file names a stable derives from its name. Two helpers
 * at the top turn a folder tree into text that can be compared.
 */
#include "foundation/file_names.h"
#include "foundation/preferences.h"
#include "foundation/text_file.h"
#include "horses/horse.h"
#include "horses/horse_xml.h"
#include "horses/stable.h"
#include "nutrition/feed_list.h"

#include "filled_stable.h"
#include "stable_fakes.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace {

// Names a user or a file may give a stable or a horse.
const QStringList HostileNames{QStringLiteral(".."),   QStringLiteral("../x"), QString(),
                               QStringLiteral("a/b"),  QStringLiteral("CON"),  QString(300, QLatin1Char('x')),
                               QStringLiteral("<&\"'")};

// Every file and folder below the folder, with the size of each file.
QStringList Listing(const QString &folder)
{
    QStringList entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        // A file reads like "outside.txt 4" and a folder ends in "/", so a changed size shows up
        // in the comparison as well as a new, missing or renamed entry.
        entries << QDir(folder).relativeFilePath(info.filePath())
                + (info.isDir() ? QStringLiteral("/") : QStringLiteral(" ") + QString::number(info.size()));
    }
    // The iterator promises no order; without sorting, two listings of the same tree could differ.
    entries.sort();
    return entries;
}

// The entries of the listing that lie outside the data root.
QStringList Outside(const QStringList &listing, const QString &dataRootRelative)
{
    QStringList outside;
    // The prefix has to end in "/", as both callers give it: without it a sibling folder whose
    // name merely begins like the data root would count as inside.
    for (const QString &entry : listing)
        if (!entry.startsWith(dataRootRelative))
            outside << entry;
    return outside;
}

class StableNamesTest : public StableTestBase
{
protected:
    StableNamesTest()
    {
        // Things that must survive: files beside the data root, and another stable's reports.
        root.write(QStringLiteral("outside.txt"), "keep");
        root.write(QStringLiteral("My Documents/x"), "keep");
        root.write(QStringLiteral("My Documents/Vandrel3/Save/x"), "keep");
        TStable other(QStringLiteral("Other"));
        EXPECT_TRUE(other.Store_StallInfoFileAsHTML(0));
        otherReport = other.PathStableInfoFileName(0);
    }

    QString otherReport;
};

TEST_F(StableNamesTest, NothingIsWrittenRenamedOrDeletedOutsideTheDataRoot)
{
    const QString dataRoot = QDir(root.path()).relativeFilePath(TPreferences::Vandrel3RootFolder());
    const QStringList before = Listing(root.path());
    const QStringList outsideBefore = Outside(before, dataRoot + QLatin1Char('/'));
    // Guards against an empty list, with which the comparison at the end would prove nothing; 4 is
    // the size of "keep".
    ASSERT_TRUE(outsideBefore.contains(QStringLiteral("outside.txt 4")));

    for (int i = 0; i < HostileNames.size(); ++i) {
        const QString name = HostileNames[i];
        SCOPED_TRACE(name.left(20).toStdString());
        FakeStableServices services;
        TStable stable(name);
        services.attach(stable);
        stable.InitializeMealhours();
        THorse *horse = stable.AddHorse(FedHorse(name, TAnimalCategory::acMaintenance, {{101, 2, 4}}));
        const QString folder = stable.ReportFolder();
        EXPECT_TRUE(folder.startsWith(TPreferences::UserReportsFolder()));
        // The prefix check alone would also accept the reports folder itself, and deleting that
        // would take the other stable's reports along.
        EXPECT_NE(folder, TPreferences::UserReportsFolder());

        for (int kind = 0; kind < 6; ++kind)
            EXPECT_TRUE(stable.Store_StallInfoFileAsHTML(kind)) << kind;
        EXPECT_TRUE(QFile::exists(stable.PathStableInfoFileName(0)));
        EXPECT_EQ(stable.StableReportFileCount(), 6);
        EXPECT_TRUE(stable.Savetofile(stable.StableFileName()));
        EXPECT_TRUE(stable.SaveAsExportFile(true));
        EXPECT_TRUE(stable.HorsesNutrientExcretion());
        EXPECT_TRUE(QFile::exists(stable.NutrientOverviewFileName()));
        // The horse's exchange file names the horse and its stable, cut to a name the file system
        // takes, however long the horse's name.
        EXPECT_TRUE(SaveAsExportFile(*horse, true));
        EXPECT_LE(QFileInfo(ExportImportFileName(*horse)).fileName().toUtf8().size(), MaxFileNameBytes);
        THorse *copy = stable.OpprettKopiHest(*horse);
        ASSERT_TRUE(copy);

        // The modulo wraps round: the last of the seven names is changed to the first, "..", so
        // each name serves once as the old and once as the new one.
        const QString next = HostileNames[(i + 1) % HostileNames.size()];
        stable.RegisterNewStableName(next);
        EXPECT_EQ(stable.StableReportFileCount(), 6);
        stable.DeleteHorseReportFiles(name);
        EXPECT_TRUE(stable.DeleteHorse(name));
        stable.DeleteReportFiles(false);
        EXPECT_EQ(stable.StableReportFileCount(), 0);
        stable.DeleteReportFiles(true);
        EXPECT_TRUE(QDir(TPreferences::UserReportsFolder()).exists());
        EXPECT_TRUE(QFile::exists(otherReport));
    }

    const QStringList after = Listing(root.path());
    EXPECT_EQ(Outside(after, dataRoot + QLatin1Char('/')), outsideBefore);
    // Inside the data root only new files appeared where the program keeps them, and the one that
    // was there before is untouched.
    EXPECT_TRUE(after.contains(dataRoot + QStringLiteral("/Save/x 4")));
    for (const QString &entry : after) {
        if (!entry.startsWith(dataRoot + QLatin1Char('/')))
            continue;
        // For the data root folder itself, listed with its closing "/", nothing is left after the
        // cut, hence the isEmpty() check.
        const QString inside = entry.mid(dataRoot.size() + 1);
        EXPECT_TRUE(inside.isEmpty() || inside.startsWith(QStringLiteral("Save/"))
                    || inside.startsWith(QStringLiteral("Temp/")))
            << entry.toStdString();
    }
}

TEST_F(StableNamesTest, ABlankOrDottedStableNameNeverReachesTheWholeReportsFolder)
{
    for (const QString &name :
         {QString(), QStringLiteral("."), QStringLiteral(".."), QStringLiteral("  "), QStringLiteral("/")}) {
        TStable stable(name);
        // canonicalPath() resolves "." and "..", so a folder that leads back to the reports folder
        // by another spelling is caught, which comparing the text would miss.
        EXPECT_NE(QDir(stable.ReportFolder()).canonicalPath(), QDir(TPreferences::UserReportsFolder()).canonicalPath());
        stable.DeleteReportFiles(true);
        EXPECT_TRUE(QFile::exists(otherReport)) << name.toStdString();
    }
}

TEST_F(StableNamesTest, LongNamesAreCutToAFileNameThatFits)
{
    TStable stable(QString(300, QChar(0x00F8))); // 300 x "ø": 600 bytes in UTF-8
    ASSERT_TRUE(stable.Store_StallInfoFileAsHTML(3));
    const QString name = QFileInfo(stable.PathStableInfoFileName(3)).fileName();
    EXPECT_LE(name.toUtf8().size(), 255);
    // The cut name is marked as cut, so that no other long name shares it.
    EXPECT_LE(stable.StableNameComponent().toUtf8().size(), 100);
    // 45 letters of two bytes make 90; "~" and eight more characters, as in "St_Olav~a8176ca1",
    // bring it to 99. A 46th letter would give 101 and pass the limit of 100.
    EXPECT_TRUE(stable.StableNameComponent().startsWith(QString(45, QChar(0x00F8)) + QLatin1Char('~')));
}

TEST_F(StableNamesTest, StablesWhoseNamesBeginAlikeShareNoFileOrFolder)
{
    const QString oslash(50, QChar(0x00F8)); // 100 bytes of UTF-8, the length a name part is cut to
    // The two names differ only after the first 100 bytes, so a plain cut would make them equal
    // and one stable's deletion would remove the other's reports.
    TStable north(oslash + QStringLiteral(" nord"));
    TStable south(oslash + QStringLiteral(" s\u00F8r"));
    EXPECT_NE(north.ReportFolder(), south.ReportFolder());
    EXPECT_NE(north.StableFileName(), south.StableFileName());
    EXPECT_NE(north.ExportImportFileName(), south.ExportImportFileName());
    EXPECT_NE(north.NutrientOverviewFileName(), south.NutrientOverviewFileName());
    EXPECT_NE(north.StableInfoFileName(0), south.StableInfoFileName(0));

    ASSERT_TRUE(north.Store_StallInfoFileAsHTML(0));
    ASSERT_TRUE(south.Store_StallInfoFileAsHTML(0));
    EXPECT_EQ(north.StableReportFileCount(), 1);
    north.DeleteReportFiles(true);
    EXPECT_TRUE(QFile::exists(south.PathStableInfoFileName(0)));
    EXPECT_EQ(south.StableReportFileCount(), 1);
}

} // namespace
