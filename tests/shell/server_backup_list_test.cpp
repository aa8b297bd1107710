/*
 * Checks how a user's server backups are listed, downloaded and uploaded, together with the size
 * texts and dates shown for them. The service is a fake one: a test first says with web.serve what
 * a path answers, then makes the call, then reads the returned struct and, where it matters, the
 * request that arrived. The fixture points the program's server address at the fake service before
 * the test body runs. The parameterised suites put many replies through one body, so a new kind of
 * reply needs just a new case.
 */
#include "shell/server_backup_list.h"

#include "foundation/preferences.h"
#include "network/network_http_client.h"
#include "shell/navigation_tree.h"
#include "shell/server_backup_upload.h"
#include "support/fake_web_service.h"
#include "support/scoped_locale.h"
#include "support/shipped_translation.h"
#include "support/temp_data_root.h"
#include "support/temp_known_folders.h"
#include "support/test_context.h"
#include "support/test_tokens.h"

#include <QDir>
#include <QFile>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <limits>

namespace {

// The upload test looks for this number as the literal text 17 in the request body, so the two
// must be changed together.
constexpr int BackupUserID = 17;

// The server backups of a user against the fake web service.
class ServerBackups : public ::testing::Test
{
protected:
    // The members exist before SetUp runs, so web can already give its address. That address is
    // assigned last and so stands, whatever UseTestWebService put there before.
    void SetUp() override
    {
        UseTempKnownFolders(test.context.folders, root);
        UseTestWebService(test.context.webService);
        test.context.webService.ProductionServerURL = web.baseURL();
    }

    // A reply that never comes is given up after a short wait.
    void shortenWaitFor(const FakeReply &reply)
    {
        // A hanging reply would otherwise hold the test for the whole of the client's normal wait.
        // Other replies keep the normal wait, so that a slow machine does not turn a real answer
        // into a timeout. GoogleTest makes a new fixture for each test, so the short wait does not
        // reach the next one.
        if (reply.mode == FakeReply::Mode::Hang)
            http.setTimeoutMs(200);
    }

    // The files of the temporary folder that a download may have left.
    QStringList downloads() const
    {
        // The wildcard stands for the ID and whatever follows it, so a file left under another ID
        // or with another ending is found as well.
        return QDir(TPreferences::TempFolder()).entryList({QStringLiteral("VarnokBackupFileID*")}, QDir::Files);
    }

    // Stays ahead of shippedTexts, whose initialiser reads test.context: members are made in the
    // order of their declaration and destroyed in the reverse order.
    TestContext test;
    // The messages read as the user reads them.
    const bool shippedTexts = bool(UseShippedTranslation(test.context));
    TempDataRoot root;
    FakeWebService web;
    NetworkHttpClient http{2000};
    // The size texts follow the locale, so expected texts such as 1.50 KB need one that is fixed
    // and does not depend on the machine.
    ScopedLocale locale{QLocale(QLocale::English, QLocale::UnitedKingdom)};
};

// The units go up in steps of 1024: 1023 is still told in bytes, 1024 gives 1.00 KB, and 1536 /
// 1024 gives 1.50 KB. Above a terabyte the unit stays TB and the number grows, with the group
// separator of the locale, as in 2,048.00 TB.
TEST(BackupSizeText, BytesBelowAKilobyteThenTwoDecimalsOfTheUnit)
{
    const ScopedLocale locale(QLocale(QLocale::English, QLocale::UnitedKingdom));
    // The factor 1073741824.0 is a double on purpose: three times that number in int arithmetic
    // would overflow.
    const std::pair<double, const char *> cases[] = {
        {0, "0 bytes"},
        {512, "512 bytes"},
        {1023, "1023 bytes"},
        {1024, "1.00 KB"},
        {1536, "1.50 KB"},
        {1048576, "1.00 MB"},
        {1073741824.0 * 3, "3.00 GB"},
        {1099511627776.0, "1.00 TB"},
        {1099511627776.0 * 2048, "2,048.00 TB"},
    };
    for (const auto &[bytes, text] : cases)
        EXPECT_EQ(BackupSizeText(bytes), QString::fromLatin1(text)) << bytes;
    // Set while the English locale is still in scope. The two objects go in reverse order, the
    // German one first, so the nesting unwinds cleanly. Only the decimal sign changes with the
    // language here; the unit stays KB.
    const ScopedLocale german(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(BackupSizeText(1536), QStringLiteral("1,50 KB"));
}

// A byte count has to be whole, not negative and within a limit. A value that breaks one of these
// gives an empty text rather than a rounded or clamped size.
TEST(BackupSizeText, AValueThatIsNoByteCountGivesNoText)
{
    // 9007199254740992 is 2 to the power of 53, up to which a double holds every whole number
    // exactly; twice that is whole but beyond it. NaN needs a case of its own because each ordered
    // comparison with it is false, so a check that only asks whether a value is too small or too
    // large lets it pass.
    const double cases[] = {-1,
                            0.5,
                            1536.25,
                            -1e300,
                            1e300,
                            9007199254740992.0 * 2,
                            std::numeric_limits<double>::infinity(),
                            -std::numeric_limits<double>::infinity(),
                            std::numeric_limits<double>::quiet_NaN()};
    for (const double bytes : cases)
        EXPECT_TRUE(BackupSizeText(bytes).isEmpty()) << bytes;
}

TEST(BackupTimestampDate, QuotesAndBlanksGoThenYearMonthDay)
{
    // An expected QDate() stands for a text that gives no date. Besides the form year-month-day
    // the year has to be plausible: 2199 is taken, while 9999, 1899 and 1 are refused although
    // they are real calendar dates.
    const std::pair<const char *, QDate> cases[] = {
        {"2022-03-05", QDate(2022, 3, 5)},
        {"\"2022-03-05\"", QDate(2022, 3, 5)},
        {" \"2022-03-05\" ", QDate(2022, 3, 5)},
        {"05/03/2022", QDate()},
        {"2022-13-01", QDate()},
        {"", QDate()},
        {"2199-12-31", QDate(2199, 12, 31)},
        {"9999-12-31", QDate()},
        {"1899-12-30", QDate()},
        {"0001-01-01", QDate()},
    };
    // value_or turns a missing result into the null date, so that one comparison serves both the
    // good and the refused texts.
    for (const auto &[text, date] : cases)
        EXPECT_EQ(BackupTimestampDate(QString::fromLatin1(text)).value_or(QDate()), date) << text;
}

TEST_F(ServerBackups, AListOfBackupsShowsTheirIDsDatesAndSizes)
{
    // The second timestamp carries quotation marks inside the JSON string, which the date reading
    // has to take off. The third element is no object at all: it is passed over without a word, so
    // Failure stays empty and the log counts 2.
    web.serve(QStringLiteral("vandrel/backup_list/"),
              FakeReply::withBody(R"([{"id": 7, "timestamp": "2022-03-05", "size": 1536},
                                      {"id": 9, "timestamp": "\"2023-01-01\"", "size": 512}, "not an object"])",
                                  "application/json"));
    const TServerBackupList list = btnGetUserBackupListClick(http, BackupUserID);
    ASSERT_TRUE(list.Listed);
    EXPECT_TRUE(list.Failure.isEmpty());
    // An assertion that ends the test, because the lines below index both rows.
    ASSERT_EQ(list.Rows.size(), 2u);
    EXPECT_EQ(list.Rows[0].ID, QStringLiteral("7"));
    EXPECT_EQ(list.Rows[0].Date, QDate(2022, 3, 5));
    EXPECT_EQ(list.Rows[0].SizeText, QStringLiteral("1.50 KB"));
    EXPECT_EQ(list.Rows[1].Date, QDate(2023, 1, 1));
    EXPECT_EQ(list.Rows[1].SizeText, QStringLiteral("512 bytes"));
    EXPECT_TRUE(list.Log.startsWith(QStringLiteral("2 ")));
    EXPECT_EQ(web.lastRequest().method, QByteArray("GET"));
    EXPECT_TRUE(web.lastRequest().path.startsWith(QStringLiteral("vandrel/backup_list/")));
}

// One bad row hides none of the rows after it: each bad row is told with its place in the list.
TEST_F(ServerBackups, TheRowsAfterABadRowAreRead)
{
    // Good and bad rows alternate, so a reader that stopped at the first bad row, or kept only the
    // first failure, would be caught. Places count from 1 over the whole reply, the bad rows
    // included: the ID "x" is told as row 4 although only two good rows come before it.
    web.serve(QStringLiteral("vandrel/backup_list/"),
              FakeReply::withBody(R"([{"id": 1, "timestamp": "2022-03-05", "size": 1},
                                      {"id": 2, "timestamp": "2022-03-06", "size": -1},
                                      {"id": 3, "timestamp": "2022-03-07", "size": 2},
                                      {"id": "x", "timestamp": "2022-03-08", "size": 3},
                                      {"id": 5, "timestamp": "2022-03-09", "size": 4}])",
                                  "application/json"));
    const TServerBackupList list = btnGetUserBackupListClick(http, BackupUserID);
    EXPECT_TRUE(list.Listed);
    std::vector<QString> IDs;
    for (const TServerBackupRow &row : list.Rows)
        IDs.push_back(row.ID);
    // The kept rows stay in the order of the reply, and the number at the start of the log counts
    // them, not the five elements received.
    EXPECT_EQ(IDs, (std::vector<QString>{QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("5")}));
    EXPECT_EQ(list.Rows.back().Date, QDate(2022, 3, 9));
    EXPECT_TRUE(list.Failure.contains(QStringLiteral("Row 2: Not a size: -1"))) << list.Failure.toStdString();
    EXPECT_TRUE(list.Failure.contains(QStringLiteral("Row 4: Not an ID: \"x\""))) << list.Failure.toStdString();
    EXPECT_TRUE(list.Log.startsWith(QStringLiteral("3 "))) << list.Log.toStdString();
}

// One reply to the list request with the outcome it must have. The rows and the listed flag are
// separate expectations, because a list whose rows were all refused still counts as listed.
struct ListCase
{
    // Becomes the end of the test's name, so it has to be unique within the suite and made of
    // letters, digits and underscores.
    const char *name;
    FakeReply reply;
    size_t rows;
    // True once the reply was read as a JSON array, however many of its rows were kept; false when
    // there is no list to speak of.
    bool listed;
    const char *told; // part of the failure; empty for none
};

class ServerBackupListReply : public ServerBackups, public ::testing::WithParamInterface<ListCase>
{
};

TEST_P(ServerBackupListReply, IsReadOrTold)
{
    const ListCase &c = GetParam();
    // Has to come before the request, since the wait belongs to the client that makes it.
    shortenWaitFor(c.reply);
    web.serve(QStringLiteral("vandrel/backup_list/"), c.reply);
    const TServerBackupList list = btnGetUserBackupListClick(http, BackupUserID);
    EXPECT_EQ(list.Listed, c.listed);
    EXPECT_EQ(list.Rows.size(), c.rows);
    // The first character of an empty C string is the terminating zero, so this asks whether a
    // failure is expected. The empty text needs its own branch: every string contains it, and the
    // check with contains would pass on any failure.
    if (*c.told)
        EXPECT_TRUE(list.Failure.contains(QString::fromLatin1(c.told))) << list.Failure.toStdString();
    else
        EXPECT_TRUE(list.Failure.isEmpty()) << list.Failure.toStdString();
}

// The cases fall into two groups. A reply that is no array, is malformed, has an error status,
// breaks off or never comes gives no list. An array with unreadable rows is listed without those
// rows. For the IDs, 2147483648 is one above the largest 32-bit int and is refused, whereas the
// text " 12 " is accepted, blanks and all. The truncated case is given complete JSON, so it is the
// broken transfer that must decide.
INSTANTIATE_TEST_SUITE_P(
    Cases, ServerBackupListReply,
    ::testing::Values(
        ListCase{"empty", FakeReply::withBody("[]"), 0, true, ""},
        ListCase{"not_an_array", FakeReply::withBody(R"({"id": 1})"), 0, false, "(JSon)"},
        ListCase{"malformed", FakeReply::withBody(R"([{"id": 1, "timestamp": )"), 0, false, "(JSon)"},
        // A row that cannot be read is told with its place; the other rows stay.
        ListCase{"bad_timestamp", FakeReply::withBody(R"([{"id": 1, "timestamp": "2022-03-05", "size": 1},
                                         {"id": 2, "timestamp": "yesterday", "size": 1}])"),
                 1, true, "Row 2: Not a date: yesterday"},
        ListCase{"negative_size", FakeReply::withBody(R"([{"id": 1, "timestamp": "2022-03-05", "size": 1},
                                         {"id": 2, "timestamp": "2022-03-06", "size": -1e300}])"),
                 1, true, "Row 2: Not a size: -1e+300"},
        ListCase{"huge_size", FakeReply::withBody(R"([{"id": 1, "timestamp": "2022-03-05", "size": 1e300}])"), 0, true,
                 "Row 1: Not a size: 1e+300"},
        ListCase{"text_size", FakeReply::withBody(R"([{"id": 1, "timestamp": "2022-03-05", "size": "NaN"}])"), 0, true,
                 "Not a size: \"NaN\""},
        ListCase{"no_size", FakeReply::withBody(R"([{"id": 1, "timestamp": "2022-03-05"}])"), 0, true, "Not a size"},
        ListCase{"fractional_size", FakeReply::withBody(R"([{"id": 1, "timestamp": "2022-03-05", "size": 3.5}])"), 0,
                 true, "Not a size: 3.5"},
        // An ID that is no backup ID the window could ask for is told, not rounded to another one.
        ListCase{"fractional_id", FakeReply::withBody(R"([{"id": 1, "timestamp": "2022-03-05", "size": 1},
                                         {"id": 3.7, "timestamp": "2022-03-06", "size": 1}])"),
                 1, true, "Row 2: Not an ID: 3.7"},
        ListCase{"huge_id", FakeReply::withBody(R"([{"id": 1e10, "timestamp": "2022-03-05", "size": 1}])"), 0, true,
                 "Not an ID: "},
        ListCase{"int_max_id", FakeReply::withBody(R"([{"id": 2147483648, "timestamp": "2022-03-05", "size": 1}])"), 0,
                 true, "Not an ID: 2147483648"},
        ListCase{"zero_id", FakeReply::withBody(R"([{"id": 0, "timestamp": "2022-03-05", "size": 1}])"), 0, true,
                 "Not an ID: 0"},
        ListCase{"text_id", FakeReply::withBody(R"([{"id": "seven", "timestamp": "2022-03-05", "size": 1}])"), 0, true,
                 "Not an ID: \"seven\""},
        ListCase{"no_id", FakeReply::withBody(R"([{"timestamp": "2022-03-05", "size": 1}])"), 0, true, "Not an ID"},
        ListCase{"digits_id", FakeReply::withBody(R"([{"id": " 12 ", "timestamp": "2022-03-05", "size": 1}])"), 1, true,
                 ""},
        ListCase{"not_found", FakeReply::withStatus(404), 0, false, "404"},
        ListCase{"truncated", FakeReply::truncated(R"([{"id": 1, "timestamp": "2022-03-05", "size": 1}])"), 0, false,
                 "VarnokBackupFile"},
        ListCase{"timeout", FakeReply::hanging(), 0, false, "VarnokBackupFile"}),
    [](const auto &info) { return std::string(info.param.name); });

// The smallest export used here: the right root element with an empty stable collection. The line
// ends are CR LF, which the download test relies on when it compares the bytes.
const QByteArray ExportReply =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<VandrelUserDataExport>\r\n"
    "  <StableExportCollection>\r\n  </StableExportCollection>\r\n</VandrelUserDataExport>\r\n";

TEST_F(ServerBackups, ADownloadOfAnExportIsKeptForTheInstall)
{
    web.serve(QStringLiteral("vandrel/get_backup/"), FakeReply::withBody(ExportReply, "text/xml"));
    const TBackupDownload download = DownloadServerBackup(http, BackupUserID, 7);
    // The remaining checks make sense only for a finished download, so the test ends here without
    // one.
    ASSERT_TRUE(download.Ready);
    EXPECT_EQ(download.FileName, DownloadedBackupFileName(7));
    EXPECT_TRUE(download.FileName.startsWith(TPreferences::TempFolder()));
    QFile file(download.FileName);
    // Opened without the Text flag, so Qt leaves the CR LF line ends alone and the comparison is
    // one of bytes.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), ExportReply);
    EXPECT_TRUE(download.Log.contains(download.FileName));
}

struct DownloadCase
{
    const char *name;
    FakeReply reply;
};

class FailedBackupDownload : public ServerBackups, public ::testing::WithParamInterface<DownloadCase>
{
};

// Whatever goes wrong, the result has three sides that must agree: it is not ready, it gives a
// reason, and no file is left. The folder itself is searched, since a partly written file would
// not show in the result.
TEST_P(FailedBackupDownload, PreparesNoFile)
{
    shortenWaitFor(GetParam().reply);
    web.serve(QStringLiteral("vandrel/get_backup/"), GetParam().reply);
    const TBackupDownload download = DownloadServerBackup(http, BackupUserID, 7);
    EXPECT_FALSE(download.Ready);
    EXPECT_FALSE(download.Failure.isEmpty());
    EXPECT_TRUE(downloads().isEmpty());
}

// The 404 reply carries a valid export, so the status alone has to refuse it. The malformed body
// stops inside a tag, while the foreign one is well-formed XML with another root element, so
// neither a parse check nor a status check alone is enough.
INSTANTIATE_TEST_SUITE_P(
    Cases, FailedBackupDownload,
    ::testing::Values(DownloadCase{"not_found", FakeReply::withStatus(404, ExportReply)},
                      DownloadCase{"malformed", FakeReply::withBody("<VandrelUserDataExport><Stable")},
                      DownloadCase{"foreign", FakeReply::withBody("<?xml version=\"1.0\"?><StableCollection/>")},
                      DownloadCase{"truncated", FakeReply::truncated(ExportReply)},
                      DownloadCase{"garbage", FakeReply::garbage()}, DownloadCase{"timeout", FakeReply::hanging()}),
    [](const auto &info) { return std::string(info.param.name); });

struct UploadReplyCase
{
    const char *name;
    FakeReply reply;
    // Expected both as the Saved flag and as an empty Failure: an upload that was not saved has to
    // give a reason.
    bool saved;
};

class ServerBackupUpload : public ServerBackups, public ::testing::WithParamInterface<UploadReplyCase>
{
};

TEST_P(ServerBackupUpload, SendsTheUserIDAndTheExportAndClaimsOnlyWhatCame)
{
    // The fake service records the request even when its answer is an error or never comes, so the
    // checks of what was sent hold for every case.
    shortenWaitFor(GetParam().reply);
    web.serve(QStringLiteral("vandrel/create_backup_vandrel/"), GetParam().reply);
    QTreeWidget widget;
    // The tree works on the widget, which is therefore declared first and destroyed last. Nothing
    // is added to it: an empty tree still gives an export with its root element.
    TNavigationTree tree(widget);
    const TBackupUploadResult result = btnPostBackupXMLClick(http, tree, BackupUserID);
    EXPECT_EQ(result.Saved, GetParam().saved);
    EXPECT_EQ(result.Failure.isEmpty(), GetParam().saved);
    // At least one request, because this test does not fix how often the network layer tries.
    // Without one, lastRequest would have nothing of this upload to give.
    ASSERT_GE(web.requestCount(QStringLiteral("vandrel/create_backup_vandrel/")), 1);
    const FakeRequest request = web.lastRequest();
    EXPECT_EQ(request.method, QByteArray("POST"));
    EXPECT_TRUE(request.header("content-type").startsWith("multipart/form-data"));
    // In a multipart body an empty line parts the headers of a field from its value. The line end
    // after 17 belongs to the match, so an ID such as 170 would not pass.
    EXPECT_TRUE(request.body.contains("Content-Disposition: form-data; name=\"user_id\"\r\n\r\n17\r\n"));
    EXPECT_TRUE(request.body.contains("Content-Disposition: form-data; name=\"content\"; filename=\"UserBackup.xml\""));
    EXPECT_TRUE(request.body.contains("<VandrelUserDataExport>"));
}

// The 200 reply has no body and still counts as saved, so the status decides. The text of the 500
// reply changes nothing about the outcome.
INSTANTIATE_TEST_SUITE_P(Cases, ServerBackupUpload,
                         ::testing::Values(UploadReplyCase{"saved", FakeReply::withStatus(200), true},
                                           UploadReplyCase{"refused", FakeReply::withStatus(500, "full"), false},
                                           UploadReplyCase{"timeout", FakeReply::hanging(), false}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
