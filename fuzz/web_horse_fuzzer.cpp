// A horse described on the web service's form (a web horse), taken over as the web-horse import
// does it, with the delivered breeds and the template roughages. What it makes of the owner's
// contact must read back as it was given, and the horse it makes must survive the round trip of
// the horse's own file (written, imported, written again: the same bytes).
#include "fuzz_environment.h"
#include "fuzz_horses.h"

#include "foundation/xml_reader.h"
#include "horses/breeds.h"
#include "horses/horse.h"
#include "horses/stable.h"
#include "horses/web_horse_import.h"

#include <cstdlib>
#include <cstring>

namespace {

const QString WebHorseFuzzStableName = QStringLiteral("Web horses");

const TBreeds &WebHorseFuzzBreeds()
{
    static TBreeds breeds;
    static const bool loaded =
        bool(breeds.LoadFromXMLFile(FuzzEnvironment::ResourcePath(QStringLiteral("Breeds.xml"))));
    if (!loaded)
        std::abort();
    return breeds;
}

// Whether the file holds a Horse element where the import looks for it (the document element or
// its first child): the import refuses a file without one and makes no horse of it.
bool WebHorseFuzzFileHasHorse(const QString &file)
{
    XmlDocument document;
    if (!document.loadFile(file))
        return false;
    const pugi::xml_node root = document.documentElement();
    return std::strcmp(root.name(), "Horse") == 0 || std::strcmp(root.first_child().name(), "Horse") == 0;
}

// The contact text keeps every value apart, whatever characters the owner typed.
void RequireContactReadsBack(const THorse &horse)
{
    RequireFuzz(WebHorseCustomerName(horse) == horse.HorseOwner, "the customer's name in the contact text differs");
    const QString country = horse.WebHorseCountryName;
    const QString customer = WebHorseCustomerName(horse);
    const QString email = WebHorseEmail(horse);
    const QString phone = WebHorsePhone(horse);
    const QByteArray text = WebHorseContactText(country, customer, email, phone).toUtf8();
    RequireFuzz(WebHorseContactValue(text, QStringLiteral("Country")) == country
                    && WebHorseContactValue(text, QStringLiteral("Customer")) == customer
                    && WebHorseContactValue(text, QStringLiteral("Email")) == email
                    && WebHorseContactValue(text, QStringLiteral("Phone")) == phone,
                "a value of the contact text does not read back");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    StartHorseInput();
    const QString file = FuzzEnvironment::Get().Write(QStringLiteral("Store/WebHorse.xml"), data, size);
    TWebHorseImportOptions options;
    options.AddTemplateRoughageFeed = true;
    options.Breeds = &WebHorseFuzzBreeds();
    auto horse = THorse::Create();
    const bool loaded = bool(LoadFromWebHorseFile(*horse, file, options));
    if (!WebHorseFuzzFileHasHorse(file)) {
        RequireFuzz(!loaded, "a file without a web horse was taken as one");
        return 0;
    }
    RequireContactReadsBack(*horse);
    TStable stable(WebHorseFuzzStableName);
    THorse *added = stable.AddHorse(std::move(horse));
    RequireFuzz(added != nullptr, "the web horse could not join a stable");
    RequireHorseFileRoundTrip(*added, WebHorseFuzzStableName);
    return 0;
}
