// The feed-type file ("FeedTypes.xml": per country the display name of each feed type,
// <FeedTypes><FeedTypeNames><Country CountryCode="44"><Name Global="Hay" Value="Hay"/>...), read at
// start into names that already hold those of the shipped file. What must hold:
// - a file the reader refuses leaves the names as they were and is kept as it was;
// - every name read is the Value of an entry of its country whose Global is the type's name (or
//   names no type, which counts as Hay);
// - the names read are written, read and written again with the same bytes.
#include "fuzz_environment.h"
#include "fuzz_horses.h"
#include "fuzz_user_files.h"

#include "foundation/feed_type_name_organizer.h"
#include "foundation/text_file.h"
#include "foundation/xml_reader.h"
#include "foundation/xml_text.h"

#include <QFile>
#include <QSet>

#include <cstdio>

namespace {

QStringList NamesAsXML(const TFeedTypeNameOrganizer &organizer)
{
    QStringList lines;
    organizer.OrganizerAsXML(lines, 2);
    return lines;
}

// The lines of a feed-type file that holds the names.
QStringList FeedTypesFileLines(const TFeedTypeNameOrganizer &organizer)
{
    QStringList lines{XMLDeclaration(), XMLStartTag(QStringLiteral("FeedTypes"))};
    lines << NamesAsXML(organizer) << XMLEndTag(QStringLiteral("FeedTypes"));
    return lines;
}

bool SaveFeedTypes(const TFeedTypeNameOrganizer &organizer, const QString &path)
{
    return bool(SaveTextLines(path, FeedTypesFileLines(organizer)));
}

// "<country code> <type> <Value>" of every Name entry of the file, the elements taken as the
// reader takes them (every element after the first Country, and after the first Name of each); a
// Global that names no feed type counts as Hay.
QSet<QString> EntriesOf(const QByteArray &bytes)
{
    QSet<QString> entries;
    XmlDocument document;
    if (!document.loadText(bytes))
        return entries;
    const pugi::xml_node names = document.documentElement().child("FeedTypeNames");
    for (pugi::xml_node country = names.child("Country"); country; country = country.next_sibling()) {
        const QString code = QString::number(XmlAttributeText(country, "CountryCode").toInt());
        for (pugi::xml_node name = country.child("Name"); name; name = name.next_sibling()) {
            if (XmlIsElement(name))
                entries.insert(code + QLatin1Char(' ') + FeedTypeName(FeedTypeOfName(XmlAttributeText(name, "Global")))
                               + QLatin1Char(' ') + XmlAttributeText(name, "Value"));
        }
    }
    return entries;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzEnvironment &environment = FuzzEnvironment::Get();
    const QByteArray input = FuzzBytes(data, size);
    const QString path = environment.Write(QStringLiteral("Common Documents/FeedTypes.xml"), data, size);

    TFeedTypeNameOrganizer organizer;
    RequireFuzz(
        bool(organizer.LoadOrganizerFromXMLFile(FuzzEnvironment::ResourcePath(QStringLiteral("FeedTypes.xml")))),
        "the shipped feed-type file does not read");
    const QStringList shipped = NamesAsXML(organizer);
    if (!organizer.LoadOrganizerFromXMLFile(path)) {
        RequireFuzz(NamesAsXML(organizer) == shipped, "a refused feed-type file changed the names");
        RequireKeptAsItWas("feed types", path, input);
    } else {
        // A file without FeedTypeNames keeps the names held; otherwise they are the file's.
        const QSet<QString> given = EntriesOf(input);
        const bool replaced = NamesAsXML(organizer) != shipped;
        for (const QString &entry : EntriesOf(FeedTypesFileLines(organizer).join(QLatin1Char('\n')).toUtf8())) {
            if (replaced && !given.contains(entry)) {
                std::fprintf(stderr, "read: %s\n", qPrintable(entry));
                RequireFuzz(false, "a feed-type name read that no entry of the file gives to its type");
            }
        }
        const QString again = environment.FilePath(QStringLiteral("Common Documents/FeedTypesAgain.xml"));
        RequireSameRoundTrip(
            "feed types", again, [&organizer](const QString &file) { return SaveFeedTypes(organizer, file); },
            [](const QString &file) {
                TFeedTypeNameOrganizer read;
                return read.LoadOrganizerFromXMLFile(file) && SaveFeedTypes(read, file);
            });
    }
    RemoveFilesSetAside(path);
    QFile::remove(path);
    return 0;
}
