// The logos of the reports come from this computer inside the program: the user's logos folder
// first, then the program's own drawing; other addresses are left to the document.
#include "foundation/preferences.h"
#include "platform/report_images.h"
#include "support/temp_data_root.h"
#include "support/temp_known_folders.h"
#include "support/test_context.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

class ReportImages : public testing::Test
{
protected:
    void SetUp() override { UseTempKnownFolders(test.context.folders, root); }

    // A picture of one colour in the user's logos folder.
    void putUserLogo(const QString &name, const QColor &colour) const
    {
        QImage picture(8, 4, QImage::Format_RGB32);
        picture.fill(colour);
        ASSERT_TRUE(picture.save(QDir(TPreferences::LogosFolder()).filePath(name)));
    }

    static QUrl logoAddress(const QString &name) { return QUrl(TPreferences::VarnokLogosResourceURL(name)); }

    TestContext test;
    TempDataRoot root;
};

TEST_F(ReportImages, ALogoComesFromTheUsersFolderThenFromTheProgramsDrawing)
{
    // No copy anywhere: nothing.
    EXPECT_TRUE(LocalReportImage(logoAddress(QStringLiteral("vandrel_logo.png"))).isNull());

    // The program's own drawing of its logo.
    test.context.folders.InstalledResourcesFolder = QStringLiteral(VANDREL_RESOURCES_DIR);
    const QImage drawn = LocalReportImage(logoAddress(QStringLiteral("vandrel_logo.png")));
    ASSERT_FALSE(drawn.isNull());
    EXPECT_EQ(drawn.size(), QSize(150, 37));

    // A copy in the user's logos folder comes first; a consultant's logo is found there too.
    putUserLogo(QStringLiteral("vandrel_logo.png"), Qt::red);
    EXPECT_EQ(LocalReportImage(logoAddress(QStringLiteral("vandrel_logo.png"))).pixelColor(0, 0), QColor(Qt::red));
    putUserLogo(QStringLiteral("Kari's logo.png"), Qt::blue);
    EXPECT_EQ(LocalReportImage(logoAddress(QStringLiteral("Kari's logo.png"))).pixelColor(0, 0), QColor(Qt::blue));
}

TEST_F(ReportImages, OtherAddressesAreNotTheirs)
{
    test.context.folders.InstalledResourcesFolder = QStringLiteral(VANDREL_RESOURCES_DIR);
    putUserLogo(QStringLiteral("vandrel_logo.png"), Qt::red);
    const QUrl logos = logoAddress(QString());
    const QString elsewhere[] = {
        QStringLiteral("https://elsewhere.example/logos/vandrel_logo.png"),
        logos.resolved(QUrl(QStringLiteral("../images/vandrel_logo.png"))).toString(),
        logos.toString() + QStringLiteral("sub/vandrel_logo.png"),
        logos.toString(),
        QStringLiteral("vandrel_logo.png"),
    };
    for (const QString &address : elsewhere)
        EXPECT_TRUE(LocalReportImage(QUrl(address)).isNull()) << address.toStdString();
}

// Installed, the logo reaches every document that shows a report.
TEST_F(ReportImages, ADocumentShowsTheLogoOnceInstalled)
{
    test.context.folders.InstalledResourcesFolder = QStringLiteral(VANDREL_RESOURCES_DIR);
    const QUrl logo = logoAddress(QStringLiteral("vandrel_logo.png"));
    const QTextDocument::ResourceProvider before = QTextDocument::defaultResourceProvider();
    InstallLocalReportImages();
    QTextDocument page;
    page.setHtml(QStringLiteral("<img src=\"%1\" width=\"150\" height=\"37\">").arg(logo.toString()));
    const QVariant shown = page.resource(QTextDocument::ImageResource, logo);
    QTextDocument::setDefaultResourceProvider(before);
    ASSERT_TRUE(shown.canConvert<QImage>());
    EXPECT_FALSE(shown.value<QImage>().isNull());
}

} // namespace
