/*
 * Shows the logged body weights of one horse as an editable table of date, kilos and a registered
 * tick. The model keeps a borrowed horse pointer and no copy of the weights: data reads them and
 * setData writes straight into them. After an accepted edit dataChanged refreshes the view and
 * WeightEdited tells listeners the row; a refused edit changes nothing and sends neither.
 */
#include "presentation/weights_model.h"

#include "foundation/short_date_text.h"
#include "foundation/translate_text.h"
#include "horses/horse.h"
#include "presentation/body_weight_rules.h"

#include <QDate>

// A null horse is allowed and gives an empty table. The horse is not owned and must stay alive
// until another one or null is set.
void TWeightsModel::SetHorse(THorse *horse)
{
    beginResetModel();
    m_horse = horse;
    endResetModel();
}

// For weights changed outside the model: the empty reset makes views ask for rows and cells again.
void TWeightsModel::Reload()
{
    beginResetModel();
    endResetModel();
}

int TWeightsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() || !m_horse ? 0 : m_horse->BodyWeights.Count();
}

int TWeightsModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 3;
}

QVariant TWeightsModel::data(const QModelIndex &index, int role) const
{
    if (!m_horse || !index.isValid())
        return {};
    const TWeight *weight = m_horse->BodyWeights.GetWeight(index.row());
    if (!weight)
        return {};
    switch (index.column()) {
    case DateColumn:
        if (role == Qt::DisplayRole)
            return ShortDateText(weight->Date);
        if (role == Qt::EditRole)
            return DateTimeToQDate(weight->Date);
        break;
    case WeightColumn:
        if (role == Qt::DisplayRole)
            return weight->KgText();
        if (role == Qt::EditRole)
            return weight->Weight;
        if (role == Qt::TextAlignmentRole)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        break;
    case RegisteredColumn:
        if (role == Qt::CheckStateRole)
            return weight->IsRegistered() ? Qt::Checked : Qt::Unchecked;
        break;
    default:
        break;
    }
    return {};
}

bool TWeightsModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    TWeight *weight = m_horse && index.isValid() ? m_horse->BodyWeights.GetWeight(index.row()) : nullptr;
    if (!weight)
        return false;
    if (index.column() == DateColumn && role == Qt::EditRole) {
        // Takes a QDate, as data gives it out under EditRole, or typed text that TypedWeightDate
        // reads. An invalid QDate leaves date empty, so it is refused like unreadable text.
        std::optional<TDateTime> date;
        if (value.typeId() == QMetaType::QDate) {
            if (value.toDate().isValid())
                date = QDateToDateTime(value.toDate());
        } else {
            date = TypedWeightDate(value.toString());
        }
        if (!date)
            return false;
        weight->Date = *date;
    } else if (index.column() == WeightColumn && role == Qt::EditRole) {
        bool ok = false;
        const double kilos = value.toDouble(&ok);
        // Both limits themselves are accepted, so 0 kg can be stored.
        if (!ok || kilos < 0 || kilos > MaxLoggedWeight)
            return false;
        weight->Weight = kilos;
    } else if (index.column() == RegisteredColumn && role == Qt::CheckStateRole) {
        // A state other than checked, partly checked included, stores Estimated.
        weight->WeightRegistration =
            value.value<Qt::CheckState>() == Qt::Checked ? TWeight::Registered : TWeight::Estimated;
    } else {
        return false;
    }
    Q_EMIT dataChanged(index, index);
    Q_EMIT WeightEdited(index.row());
    return true;
}

Qt::ItemFlags TWeightsModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    const Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // The registered column gets a tick box and no text editor, matching the roles that setData
    // accepts.
    return index.column() == RegisteredColumn ? flags | Qt::ItemIsUserCheckable : flags | Qt::ItemIsEditable;
}

QVariant TWeightsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case DateColumn:
        return TranslateKey("DateTxt");
    case WeightColumn:
        return QStringLiteral("kg");
    default:
        return QStringLiteral("OK");
    }
}
