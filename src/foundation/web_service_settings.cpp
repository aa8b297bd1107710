#include "foundation/web_service_settings.h"

#include "foundation/app_context.h"
#include "foundation/translate_text.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
constexpr int TokenMaterialLength = 40;

bool fail(QString *error, const QString &why)
{
    if (error)
        *error = why;
    return false;
}

QString withTrailingSlash(const QString &address)
{
    return address.endsWith(QLatin1Char('/')) ? address : address + QLatin1Char('/');
}

bool readAddress(const QJsonObject &object, const char *name, QString &target, QString *error)
{
    const QJsonValue value = object.value(QLatin1String(name));
    if (value.isUndefined())
        return true;
    if (!value.isString() || value.toString().trimmed().isEmpty())
        return fail(error, TranslateKey("ServiceSettingIsNotAnAddressTxt").arg(QLatin1String(name)));
    target = withTrailingSlash(value.toString().trimmed());
    return true;
}

bool isTokenMaterial(const QJsonValue &value)
{
    return value.isString() && value.toString().size() == TokenMaterialLength;
}

bool readTable(const QJsonObject &object, const char *name, QString &target, QString *error)
{
    const QJsonValue value = object.value(QLatin1String(name));
    if (value.isUndefined())
        return true;
    if (!isTokenMaterial(value))
        return fail(error, TranslateKey("ServiceSettingMustBe40CharactersTxt").arg(QLatin1String(name)));
    target = value.toString();
    return true;
}

bool readKeys(const QJsonObject &object, std::array<QString, 4> &keys, QString *error)
{
    const QJsonValue value = object.value(QLatin1String("keys"));
    if (value.isUndefined())
        return true;
    const QJsonArray array = value.toArray();
    if (!value.isArray() || array.size() != int(keys.size()))
        return fail(error, TranslateKey("ServiceKeysMustBeFourTextsTxt"));
    for (qsizetype i = 0; i < array.size(); ++i) {
        if (!isTokenMaterial(array.at(i)))
            return fail(error, TranslateKey("ServiceKeyMustBe40CharactersTxt").arg(QString::number(i + 1)));
        keys[size_t(i)] = array.at(i).toString();
    }
    return true;
}
} // namespace

WebServiceSettings &ActiveWebService()
{
    static WebServiceSettings fallback;
    AppContext *context = AppContext::current();
    return context ? context->webService : fallback;
}

bool LoadWebServiceSettings(const QString &fileName, WebServiceSettings &settings, QString *error)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return fail(error, file.errorString());
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return fail(error, parseError.errorString());
    if (!document.isObject())
        return fail(error, TranslateKey("ServiceSettingsNotAJsonObjectTxt"));

    const QJsonObject object = document.object();
    WebServiceSettings loaded = settings;
    const bool ok = readAddress(object, "production", loaded.ProductionServerURL, error)
        && readAddress(object, "development", loaded.DevelopmentServerURL, error)
        && readAddress(object, "cloud", loaded.CloudServerURL, error)
        && readAddress(object, "cloudService", loaded.CloudServiceURL, error)
        && readAddress(object, "resourceHost", loaded.ResourceHostURL, error)
        && readAddress(object, "webSite", loaded.WebSiteURL, error)
        && readAddress(object, "downloadHost", loaded.DownloadHostURL, error)
        && readKeys(object, loaded.TokenKeys, error) && readTable(object, "scrambleTable", loaded.ScrambleTable, error)
        && readTable(object, "webHorseScrambleTable", loaded.WebHorseScrambleTable, error);
    if (ok)
        settings = loaded;
    return ok;
}
