#include "foundation/enum_translations.h"

#include "foundation/app_context.h"
#include "foundation/feed_type_name_organizer.h"
#include "foundation/message_dialogs.h"
#include "foundation/translate_text.h"
#include "foundation/xml_file_loading.h"
#include "foundation/xml_reader.h"

TEnumTranslations::TEnumTranslations()
    : AnimalCategoryNames(QStringLiteral("AnimalCategory"), AnimalCategoryGlobalNames),
      WeightGainRateNames(QStringLiteral("YoungHorseWeightGain"), WeightGainRateGlobalNames),
      SexNames(QStringLiteral("Sex"), SexGlobalNames),
      BloodTypeNames(QStringLiteral("BloodType"), BloodTypeGlobalNames),
      WorkIntensityNames(QStringLiteral("WorkIntensity"), WorkIntensityGlobalNames),
      YoungWorkIntensityNames(QStringLiteral("YoungHorseWorkIntensity"), YoungWorkIntensityGlobalNames),
      BodyConditionNames(QStringLiteral("BodyCondition"), BodyConditionGlobalNames),
      RoughageTypeNames(QStringLiteral("RoughageType"), RoughageTypeGlobalNames),
      PastureQualityNames(QStringLiteral("PastureQuality"), PastureQualityGlobalNames),
      // The file's element is "Diseases"; the type itself is called "Disease".
      DiseaseNames(QStringLiteral("Disease"), DiseaseGlobalNames, QStringLiteral("Diseases"))
{
}

std::array<TEnumNameOrganizerBase *, 10> TEnumTranslations::All()
{
    return {
        &AnimalCategoryNames,     &WeightGainRateNames, &SexNames,          &BloodTypeNames,      &WorkIntensityNames,
        &YoungWorkIntensityNames, &BodyConditionNames,  &RoughageTypeNames, &PastureQualityNames, &DiseaseNames};
}

void TEnumTranslations::SetActiveCountry(int country)
{
    for (TEnumNameOrganizerBase *translator : All())
        translator->SetActiveCountry(country);
}

TEnumTranslations &EnumTranslations()
{
    static TEnumTranslations withoutContext;
    AppContext *context = AppContext::current();
    if (!context)
        return withoutContext;
    if (!context->EnumTranslations)
        context->EnumTranslations = std::make_unique<TEnumTranslations>();
    return *context->EnumTranslations;
}

void SetEnumTranslationCountry(int country)
{
    EnumTranslations().SetActiveCountry(country);
    FeedTypeNames().SetActiveCountry(country);
}

OperationResult LoadEnumTranslations(const QString &fileName, int country)
{
    TEnumTranslations loaded;
    loaded.SetActiveCountry(country);
    XmlDocument document;
    OperationResult result = LoadXmlFileReportingDamage(document, fileName);
    QStringList problems;
    if (result && !document.hasDocumentElement("EnumTranslations")) {
        problems << QStringLiteral("Wrong DocumentElement ") + QString::fromUtf8(document.documentElement().name());
    } else if (result) {
        for (TEnumNameOrganizerBase *translator : loaded.All()) {
            const pugi::xml_node element =
                document.documentElement().child(translator->ElementName().toUtf8().constData());
            if (!element)
                continue;
            if (const OperationResult read = translator->LoadFromXMLNode(element); !read)
                problems << read.message;
        }
    }
    EnumTranslations() = std::move(loaded);
    if (problems.isEmpty())
        return result;
    result = OperationResult::failure(TranslateKey("NotValidTypeNamesFileTxt").arg(fileName) + QStringLiteral("\r\n")
                                      + problems.join(QStringLiteral("\r\n")));
    ShowClassicMessage(result.message);
    return result;
}
