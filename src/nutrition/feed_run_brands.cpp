// The feed operations that use the brand catalogue of the run (GBrands).
#include "nutrition/feed.h"

#include "nutrition/nutrition_context.h"

void TFeed::SetBrandName()
{
    SetBrandName(Nutrition().GBrands);
}

QStringList TFeed::LoadFeedFromXMLNode(const pugi::xml_node &feedNode)
{
    return LoadFeedFromXMLNode(feedNode, Nutrition().GBrands);
}
