// The fake web service with ten web horses, to look at the web-horse centre by hand. Prints the
// address to give the program as its server root ("http://127.0.0.1:<port>/"), then answers until
// it is ended. The horses were ordered on the days before today; two of them are handled already.
// A horse the program transfers is handled by "User <the program's user ID>" from then on, and
// one set back to unhandled is new again, in the list, the counts and the horse's document.
#include "support/fake_web_service.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDate>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>
#include <map>

namespace {

struct WebHorseServerHorse
{
    const char *name;
    const char *customer;
    const char *category;
    const char *region;
    const char *consultant;
};

const WebHorseServerHorse WebHorseServerHorses[] = {
    {"Dolly", "Berg", "Young", "North: Oslo", ""},         {"Dolly", "Aas", "Training", "West: Bergen", ""},
    {"Max", "Berg", "Maintenance", "North: Oslo", ""},     {"Storm", "Dahl", "Pregnant", "Trondheim", ""},
    {"Bella", "Eik", "Lactating", "West: Bergen", ""},     {"Loke", "Fjell", "Stallion", "North: Oslo", ""},
    {"Frøya", "Gran", "Training", "Tromsø", ""},           {"Prins", "Holm", "Maintenance", "West: Bergen", ""},
    {"Svarten", "Aas", "Training", "North: Oslo", "Kari"}, {"Luna", "Dahl", "Young", "Trondheim", "Kari"},
};

QByteArray WebHorseServerPicture(const QColor &colour)
{
    QImage picture(120, 90, QImage::Format_RGB32);
    picture.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

QByteArray WebHorseServerDocument(int id, const WebHorseServerHorse &horse)
{
    QByteArray xml = "<Horse><Name>" + QByteArray(horse.name) + "</Name><VarnokID>" + QByteArray::number(id)
        + "</VarnokID><Customer Country=\"Norway\" Name=\"" + horse.customer + "\" Email=\""
        + QByteArray(horse.customer).toLower() + "@example.org\" Phone=\"12345678\"/><Region Name=\"" + horse.region
        + "\"/>";
    if (*horse.consultant)
        xml += "<FeedConsultant Name=\"" + QByteArray(horse.consultant) + "\" id=\"12\"/>";
    xml += "<UserFiles><File type=\"horse_image\"><FileName>" + QByteArray("photo.png").toBase64()
        + "</FileName><FileContent>" + WebHorseServerPicture(QColor::fromHsv(id * 36 % 360, 160, 200)).toBase64()
        + "</FileContent></File></UserFiles></Horse>";
    return xml;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    FakeWebService service;
    QJsonArray overview;
    std::map<QString, QByteArray> documents;
    int id = 301;
    int handled = 0;
    for (const WebHorseServerHorse &horse : WebHorseServerHorses) {
        QJsonObject entry{
            {"horse_id", id},
            {"horse_name", QString::fromUtf8(horse.name)},
            {"owner_name", QString::fromUtf8(horse.customer)},
            {"category", QString::fromUtf8(horse.category)},
            {"region", QString::fromUtf8(horse.region)},
            {"date", QDate::currentDate().addDays(-(id - 301) * 3).toString(QStringLiteral("dd/MM/yyyy"))}};
        if (*horse.consultant) {
            entry.insert(QStringLiteral("consultant"), QString::fromUtf8(horse.consultant));
            ++handled;
        }
        overview.append(entry);
        documents[QString::number(id)] = WebHorseServerDocument(id, horse);
        ++id;
    }
    const QByteArray counts = QJsonDocument(QJsonObject{{"num_horses", int(overview.size())},
                                                        {"num_new_horses", int(overview.size()) - handled}})
                                  .toJson(QJsonDocument::Compact);
    service.serveWebHorseEndpoints(QString(), QJsonDocument(QJsonObject{{"horses", overview}}).toJson(), counts,
                                   documents);
    std::printf("%s\n", qPrintable(service.baseURL()));
    std::fflush(stdout);
    return application.exec();
}
