/*
 * Feeds a flat, read-only table view with web horses. The model holds a list of keys and a
 * borrowed pointer to the overview, and looks the entry up afresh when a cell is asked for, so a
 * changed entry shows on the next repaint. Flag pictures are drawn on first use and kept in a hash
 * by flag index. Setting the rows or the picture function resets the model, while a new region
 * heading only announces that one header.
 */
#include "presentation/web_horse_list_model.h"

#include "foundation/countries.h"
#include "foundation/enum_translations.h"
#include "foundation/short_date_text.h"
#include "foundation/translate_text.h"

void TWebHorseListModel::SetRows(const TWebHorseInfoCollection *overview, QList<int> keys)
{
    beginResetModel();
    FOverview = overview;
    // Without an overview the keys are dropped too, so rowCount gives 0 and no row stands without
    // data.
    FKeys = overview ? std::move(keys) : QList<int>();
    endResetModel();
}

void TWebHorseListModel::SetRegionHeading(const QString &heading)
{
    FRegionHeading = heading;
    Q_EMIT headerDataChanged(Qt::Horizontal, whcRegion, whcRegion);
}

void TWebHorseListModel::SetFlagPictures(std::function<QPixmap(int flagIndex)> flagPicture)
{
    beginResetModel();
    FFlagPicture = std::move(flagPicture);
    // The hash is emptied since its pictures came from the former function.
    FFlagPictures.clear();
    endResetModel();
}

int TWebHorseListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(FKeys.size());
}

int TWebHorseListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : WebHorseColumnCount;
}

QVariant TWebHorseListModel::data(const QModelIndex &index, int role) const
{
    if (!FOverview || !index.isValid() || index.row() >= FKeys.size())
        return {};
    const int key = FKeys[index.row()];
    // The key is answered before the entry is looked up, so a row whose entry has since been
    // removed still tells its key while its cells are blank.
    if (role == Qt::UserRole)
        return key;
    const TWebHorseInfo *entry = FOverview->GetWebHorseInfo(key);
    if (!entry)
        return {};
    if (role == WebHorseFlagRole)
        return GetCountryFlagID(CountryCodeOfName(entry->Country));
    if (role == Qt::DecorationRole && index.column() == whcKey && FFlagPicture) {
        const int flag = GetCountryFlagID(CountryCodeOfName(entry->Country));
        auto cached = FFlagPictures.find(flag);
        if (cached == FFlagPictures.end())
            cached = FFlagPictures.insert(flag, FFlagPicture(flag));
        // A null picture is kept in the hash as well, so it is not asked for again, and the cell
        // then has no decoration.
        return cached->isNull() ? QVariant() : QVariant(*cached);
    }
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case whcKey:
        return QString::number(key);
    case whcRegion:
        return entry->Region;
    case whcCategory:
        // A text that names no category (or none at all) is shown as received.
        return EnumTranslations().AnimalCategoryNames.DisplayName(entry->Category);
    case whcHorse:
        return entry->Horsename;
    case whcCustomer:
        return entry->OwnerName;
    case whcOrdered:
        return entry->CreateDate == NoDate ? QString() : ShortDateText(entry->CreateDate);
    case whcHandledBy:
        return entry->Consultant;
    default:
        return {};
    }
}

QVariant TWebHorseListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    switch (section) {
    case whcKey:
        return QStringLiteral("ID");
    case whcRegion:
        return FRegionHeading;
    case whcCategory:
        return TranslateKey("CategoryTxt");
    case whcHorse:
        return TranslateKey("HorseTxt");
    case whcCustomer:
        return TranslateKey("CustomerTxt");
    case whcOrdered:
        return TranslateKey("OrderedTxt");
    case whcHandledBy:
        return TranslateKey("HandledByTxt");
    default:
        return {};
    }
}

TWebHorseRegionColumn WebHorseRegionColumn(const TWebHorseInfoCollection *overview)
{
    // An overview whose entries have only empty regions counts as having none, because
    // WebHorseRegions skips empty texts.
    if (overview && !WebHorseRegions(*overview).isEmpty())
        return {TranslateKey("RegionTxt"), 120};
    return {QStringLiteral("Region"), 0};
}
