// The icons that ship in resources/icons/: every one that resources/SOURCES.md lists exists, loads
// as a picture and as an icon and shows something; every file is listed; every country with a
// flag number has its flag.
#include "foundation/countries.h"
#include "support/fixture_files.h"

#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace {

// The icon files that a text names, as "icons/<name>.svg" or "icons/<name>.png".
QStringList iconReferences(const QString &text)
{
    // The leading \b keeps "myicons/x.svg" out, as there is no word boundary between "y" and "i";
    // the character class has no "<" or "/", so a placeholder such as "icons/<name>.svg" or a path
    // into a subfolder does not match. Only the file name is captured.
    static const QRegularExpression reference(QStringLiteral(R"(\bicons/([A-Za-z0-9_-]+\.(?:svg|png))\b)"));
    QStringList files;
    for (const QRegularExpressionMatch &match : reference.globalMatch(text))
        files << match.captured(1);
    // The first mention of each name stays in its place, so the result follows the order of the
    // text.
    files.removeDuplicates();
    return files;
}

// A file that cannot be opened gives an empty list, so a test that loops over the result must
// first check that it holds something.
QStringList iconsInSources()
{
    QFile sources(ResourcePath(QStringLiteral("SOURCES.md")));
    if (!sources.open(QIODevice::ReadOnly))
        return {};
    return iconReferences(QString::fromUtf8(sources.readAll()));
}

// The number of pixels of the image that are not fully transparent.
int visiblePixels(const QImage &image)
{
    // In this format each pixel carries an alpha value, whatever the file stored; a picture
    // without transparency counts in full.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    int visible = 0;
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x)
            visible += qAlpha(argb.pixel(x, y)) > 0 ? 1 : 0;
    }
    return visible;
}

TEST(ShippedIcons, EveryIconNamedInSourcesLoadsAndShowsSomething)
{
    const QStringList files = iconsInSources();
    ASSERT_FALSE(files.isEmpty()) << "resources/SOURCES.md names no icon";
    for (const QString &file : files) {
        const QString path = ResourcePath(QStringLiteral("icons/") + file);
        SCOPED_TRACE(file.toStdString());
        ASSERT_TRUE(QFile::exists(path));
        const QImage image(path);
        ASSERT_FALSE(image.isNull()) << "Qt cannot read the picture";
        EXPECT_GE(image.width(), 16);
        EXPECT_GE(image.height(), 16);
        // A 16 by 16 picture has 256 pixels, so at least 65 of them must be visible.
        EXPECT_GT(visiblePixels(image), image.width() * image.height() / 4) << "the picture is mostly empty";
        // An icon is loaded by another path in Qt than an image, so a picture that QImage reads
        // can still fail here.
        const QPixmap small = QIcon(path).pixmap(QSize(20, 20));
        ASSERT_FALSE(small.isNull()) << "Qt cannot make an icon of it";
        EXPECT_GT(visiblePixels(small.toImage()), 0);
    }
}

TEST(ShippedIcons, EveryIconFileIsNamedInSources)
{
    const QStringList named = iconsInSources();
    const QSet<QString> listed(named.cbegin(), named.cend());
    const QStringList files = QDir(ResourcePath(QStringLiteral("icons")))
                                  .entryList({QStringLiteral("*.svg"), QStringLiteral("*.png")}, QDir::Files);
    // A missing or empty folder would otherwise let the loop below pass without checking a file.
    ASSERT_FALSE(files.isEmpty());
    for (const QString &file : files)
        EXPECT_TRUE(listed.contains(file)) << file.toStdString() << " is not described in resources/SOURCES.md";
}

TEST(ShippedIcons, EveryValidCountryHasTheFlagOfItsFlagNumber)
{
    for (int country : ValidCountries()) {
        for (int flag : {GetCountryFlagID(country), GetCountryEPFlagID(country)}) {
            // A negative number ends the test here, before it becomes part of a file name.
            ASSERT_GE(flag, 0) << country;
            const QString path = ResourcePath(QStringLiteral("icons/flag-%1.svg").arg(flag));
            // The image is null both when the file is missing and when it cannot be read.
            EXPECT_FALSE(QImage(path).isNull()) << country << ": " << path.toStdString();
        }
    }
}

TEST(IconReferences, FindsIconFilesInText)
{
    const QString text =
        QStringLiteral("| `icons/stable.svg` | a barn |\nsee icons/flag-3.svg and icons/flag-3.svg, icons/photo.png;\n"
                       "not icons/notes.txt nor myicons/x.svg nor `icons/<name>.svg`");
    EXPECT_EQ(iconReferences(text),
              QStringList({QStringLiteral("stable.svg"), QStringLiteral("flag-3.svg"), QStringLiteral("photo.png")}));
}

} // namespace
