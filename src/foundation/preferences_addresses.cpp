#include "foundation/preferences.h"

#include "foundation/countries.h"
#include "foundation/web_service_settings.h"

namespace {
QString resourceHost()
{
    return ActiveWebService().ResourceHostURL;
}

// W + "index.php/" + the language code of the country + "/".
QString languagePage(int country)
{
    return ActiveWebService().WebSiteURL + QStringLiteral("index.php/") + CountryLanguageCode(country)
        + QLatin1Char('/');
}

QString sitePage(const QString &page)
{
    return languagePage(TPreferences::ActiveCountry()) + page;
}
} // namespace

QString TPreferences::VarnokGeneralResourceURL(const QString &file)
{
    return resourceHost() + QStringLiteral("general/") + file;
}

QString TPreferences::VarnokGuidesResourceURL(const QString &nutrient, const QString &file)
{
    return resourceHost() + QStringLiteral("guides/") + nutrient.toLower() + QLatin1Char('/') + file;
}

QString TPreferences::VarnokNationalResourceURL(const QString &file)
{
    return resourceHost() + QString::number(ActiveCountry()) + QLatin1Char('/') + file;
}

QString TPreferences::Varnok_vandrel_data_resourceURL(const QString &file)
{
    return resourceHost() + QStringLiteral("vandrel_data/resources/") + file;
}

QString TPreferences::VarnokImagesResourceURL(const QString &file)
{
    return resourceHost() + QStringLiteral("images/") + file;
}

QString TPreferences::VarnokLogosResourceURL(const QString &file)
{
    return resourceHost() + QStringLiteral("logos/") + file;
}

QString TPreferences::VarnokBrandURLs(const QString &file)
{
    return resourceHost() + QStringLiteral("brands/") + file;
}

QString TPreferences::NationalWebPage()
{
    return sitePage(QString());
}

QString TPreferences::JoomlaGuidesURL()
{
    return NationalWebPage();
}

QString TPreferences::TiskelManualPath()
{
    return sitePage(QStringLiteral("3manual"));
}

QString TPreferences::TiskelEmailHelp()
{
    return TiskelManualPath() + QStringLiteral("/3other/3mapi");
}

QString TPreferences::JoomlaTreatmentInfo()
{
    return NationalWebPage() + QStringLiteral("3manual/3treatments/");
}

QString TPreferences::VarnokArticlesURL(const QString &articlePath)
{
    return NationalWebPage() + QStringLiteral("links/") + articlePath;
}

QString TPreferences::URLUpdate()
{
    return VarnokArticlesURL(QStringLiteral("324-new-version"));
}

QString TPreferences::LocalInfofilePath()
{
    return sitePage(QStringLiteral("manual"));
}

QString TPreferences::AboutFilePath()
{
    return sitePage(QStringLiteral("about"));
}

QString TPreferences::StartInfoFileName()
{
    return sitePage(QStringLiteral("manual/start/demoversion"));
}

QString TPreferences::NormsFilePath()
{
    return sitePage(QStringLiteral("articles/norms-requirements/"));
}

QString TPreferences::DigestionFilePath()
{
    return sitePage(QStringLiteral("articles/digestion/"));
}

QString TPreferences::ProgramVersionFeatures()
{
    return sitePage(QStringLiteral("program/3compare-features"));
}

QString TPreferences::TopicOfTheMonthURL()
{
    return sitePage(QStringLiteral("articles/topic-of-the-month"));
}

QString TPreferences::NewsURL()
{
    return sitePage(QStringLiteral("start/3news"));
}

QString TPreferences::FirstStartHelpURL()
{
    return sitePage(QStringLiteral("start/3help"));
}

QString TPreferences::LatestVersionInfoURL()
{
    return sitePage(QStringLiteral("program/3latest-version"));
}

QString TPreferences::InstallerURL()
{
    return ActiveWebService().DownloadHostURL + QStringLiteral("install/installvandrel3.exe");
}

QString TPreferences::QuickFeedsHelpStableURL()
{
    return sitePage(QStringLiteral("3manual/3profeatures/3stablequickfeed"));
}

QString TPreferences::QuickFeedListHelpURL()
{
    return sitePage(QStringLiteral("3manual/3profeatures/3quickfeedlist"));
}

QString TPreferences::DecimalsHelpURL()
{
    return sitePage(QStringLiteral("3manual/3profeatures/3decimalsettings"));
}

QString TPreferences::UserBreedsHelpURL()
{
    return sitePage(QStringLiteral("3manual/3profeatures/3my-breeds"));
}

QString TPreferences::EnglishTiskelFallBackURL(const QString &nationalURL)
{
    const QString national = NationalWebPage();
    if (!nationalURL.startsWith(national))
        return nationalURL;
    return languagePage(FallbackCountry) + nationalURL.mid(national.size());
}
