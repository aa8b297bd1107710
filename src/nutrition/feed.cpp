#include "nutrition/feed.h"

#include "nutrition/brands.h"

#include <algorithm>
#include <cmath>

namespace {
const QString CalciumName = QStringLiteral("Calcium");
const QString SeleniumName = QStringLiteral("Selenium");

// Kept as a double: a value from a file may be far beyond the range of an integer.
double truncatedHundredths(double value)
{
    return std::trunc(value * 100);
}
} // namespace

bool IsRoughage(TFeedType type)
{
    return RoughageFeeds.contains(type);
}

std::unique_ptr<TFeed> TFeed::GetFeedCopy() const
{
    auto copy = std::make_unique<TFeed>(*this);
    copy->Documentation.clear();
    return copy;
}

bool TFeed::AddNutrient(const TNutrient &nutrient)
{
    if (HasNutrient(nutrient.Name))
        return false;
    FPositions.Forget();
    NutrientDict.push_back(nutrient);
    return true;
}

void TFeed::SetNutrient(const TNutrient &nutrient)
{
    FPositions.Forget();
    if (TNutrient *existing = entryToChange(nutrient.Name))
        *existing = nutrient;
    else
        NutrientDict.push_back(nutrient);
}

const TNutrient *TFeed::GetNutrient(const QString &key) const
{
    const auto found =
        std::find_if(NutrientDict.begin(), NutrientDict.end(), [&key](const TNutrient &n) { return n.Name == key; });
    return found == NutrientDict.end() ? nullptr : &*found;
}

TNutrient *TFeed::GetNutrient(const QString &key)
{
    FPositions.EntriesWritable();
    return entryToChange(key);
}

TNutrient *TFeed::entryToChange(const QString &name)
{
    return const_cast<TNutrient *>(std::as_const(*this).GetNutrient(name));
}

TNutrient *TFeed::nutrientWithSameText(const QString &name)
{
    for (TNutrient &nutrient : NutrientDict) {
        if (nutrient.Name.constData() == name.constData() && nutrient.Name.size() == name.size())
            return &nutrient;
    }
    return nullptr;
}

double TFeed::GetStoredValue(const QString &key) const
{
    const TNutrient *nutrient = GetNutrient(key);
    return nutrient ? nutrient->Value : 0.0;
}

void TFeed::ExpressPerKGFeed()
{
    FPositions.Forget();
    for (TNutrient &nutrient : NutrientDict)
        nutrient.Value = nutrient.Value * DryMatter / 100;
}

void TFeed::ExpressPerKGDM()
{
    if (DryMatter == 0.0)
        return;
    FPositions.Forget();
    for (TNutrient &nutrient : NutrientDict)
        nutrient.Value = nutrient.Value * 100 / DryMatter;
}

bool TFeed::IsCompatible(const TFeed *testFeed) const
{
    if (!testFeed)
        return false;
    // Calcium and selenium need no conversion: their values per kg dry matter are the stored ones.
    return FeedType == testFeed->FeedType && truncatedHundredths(DryMatter) == truncatedHundredths(testFeed->DryMatter)
        && truncatedHundredths(GetNutrientDMValue(CalciumName))
        == truncatedHundredths(testFeed->GetNutrientDMValue(CalciumName))
        && truncatedHundredths(GetNutrientDMValue(SeleniumName))
        == truncatedHundredths(testFeed->GetNutrientDMValue(SeleniumName));
}

int TFeed::CheckSumNow() const
{
    qint64 sum = qint64(std::trunc(DryMatter)) + Origin + FeedName.size();
    for (const TNutrient &nutrient : NutrientDict)
        sum += qint64(std::trunc(nutrient.Value * 10));
    return int(sum);
}

void TFeed::SetBrandName(const TBrands &brands)
{
    BrandName = brands.HasBrand(BrandID) ? brands.GetBrandName(BrandID) : QString::number(BrandID);
}

int TFeed::FeedTypeIcon() const
{
    if (SupplementFeeds.contains(FeedType))
        return 65;
    if (ConcentrateFeeds.contains(FeedType))
        return 64;
    return 63;
}

int TFeed::FeedIcon() const
{
    // Columns: guaranty (not generic); generic guaranty or public source; own source.
    struct Row
    {
        const TFeedClass *feedClass;
        int icons[3];
    };
    static const Row rows[] = {
        {&RoughageFeeds, {41, 37, 45}},
        {&ConcentrateFeeds, {43, 39, 47}},
        {&SupplementFeeds, {42, 38, 46}},
        {&DigestiveMedicalFeeds, {40, 36, 44}},
    };
    int column = -1;
    if (FeedSource == TFeedSource::guaranty)
        column = TBrand::IsGenericBrandName(BrandName) ? 1 : 0;
    else if (FeedSource == TFeedSource::publicsource)
        column = 1;
    else if (FeedSource == TFeedSource::ownersource)
        column = 2;
    for (const Row &row : rows) {
        if (column >= 0 && row.feedClass->contains(FeedType))
            return row.icons[column];
    }
    return 0;
}
