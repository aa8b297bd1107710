#include "horses/behovs_liste.h"

#include "horses/component_text_form.h"

#include "foundation/translate_text.h"

#include <limits>

const QString TBehovsobj::ClassName = QStringLiteral("TBehovsobj");
const QString TBehovsListe::ClassName = QStringLiteral("TBehovsListe");

namespace {
const QString BehovsstrengerProperty = QStringLiteral("Behovsstrenger.Strings");
const QString NutrientNoProperty = QStringLiteral("NutrientNo");
const QString GlobalNutrientNameProperty = QStringLiteral("GlobalNutrientName");
const QString BehovslisteNavnProperty = QStringLiteral("BehovslisteNavn");
const QString SpraakNrProperty = QStringLiteral("SpraakNr");
const QString VersjonProperty = QStringLiteral("Versjon");
const QString EndretDatoProperty = QStringLiteral("EndretDato");
const QString DyreartNrProperty = QStringLiteral("DyreartNr");

// Reads the component's properties one by one; the first that holds a value of the wrong kind
// ends the reading with a message naming it.
class PropertyReader
{
public:
    explicit PropertyReader(const TComponentText &component) : m_component(component) {}

    void text(const QString &name, QString &field)
    {
        if (const TComponentProperty *p = ofKind(name, TComponentProperty::String, "StoredFormPropertyIsNotATextTxt"))
            field = p->Text;
    }
    void lines(const QString &name, QStringList &field)
    {
        if (const TComponentProperty *p =
                ofKind(name, TComponentProperty::StringList, "StoredFormPropertyIsNotAListOfTextsTxt"))
            field = p->Lines;
    }
    void number(const QString &name, double &field)
    {
        const TComponentProperty *p = m_component.property(name);
        if (!p)
            return;
        if (!p->number())
            return wrong(name, "StoredFormPropertyIsNotANumberTxt");
        field = *p->number();
    }
    void integer(const QString &name, int &field)
    {
        const TComponentProperty *p = m_component.property(name);
        if (!p)
            return;
        if (p->ValueKind != TComponentProperty::Integer || p->IntegerValue < std::numeric_limits<int>::min()
            || p->IntegerValue > std::numeric_limits<int>::max())
            return wrong(name, "StoredFormPropertyIsNotAWholeNumberTxt");
        field = static_cast<int>(p->IntegerValue);
    }

    // Empty while every property read so far was of its kind.
    QString error() const { return m_error; }

private:
    // The property when the component has it with a value of that kind; none otherwise.
    const TComponentProperty *ofKind(const QString &name, TComponentProperty::Kind kind, const char *refusalKey)
    {
        const TComponentProperty *p = m_component.property(name);
        if (p && p->ValueKind != kind) {
            wrong(name, refusalKey);
            return nullptr;
        }
        return p;
    }

    // refusalKey: the key of the refusal, "%1: %2 is not ..." with the class and the property name.
    void wrong(const QString &name, const char *refusalKey)
    {
        if (m_error.isEmpty())
            m_error = TranslateKey(refusalKey).arg(m_component.ClassName, name);
    }

    const TComponentText &m_component;
    QString m_error;
};

TComponentText itemComponent(const TBehovsobj &item)
{
    TComponentText component;
    component.ClassName = TBehovsobj::ClassName;
    component.Properties = {TComponentProperty::stringList(BehovsstrengerProperty, item.intBehovsStrenger),
                            TComponentProperty::integer(NutrientNoProperty, item.intNutrientNo),
                            TComponentProperty::string(GlobalNutrientNameProperty, item.intGlobalNutrientName)};
    return component;
}

// The item of the component; a property it lacks keeps its starting value.
OperationResult itemFromComponent(const TComponentText &component, TBehovsobj &item)
{
    if (component.ClassName != TBehovsobj::ClassName)
        return OperationResult::failure(
            TranslateKey("StoredFormObjectIsNoClassTxt").arg(component.ClassName, TBehovsobj::ClassName));
    if (!component.Children.empty())
        return OperationResult::failure(TranslateKey("StoredFormObjectHoldsNoObjectsTxt").arg(TBehovsobj::ClassName));
    PropertyReader reader(component);
    reader.lines(BehovsstrengerProperty, item.intBehovsStrenger);
    reader.integer(NutrientNoProperty, item.intNutrientNo);
    reader.text(GlobalNutrientNameProperty, item.intGlobalNutrientName);
    if (!reader.error().isEmpty())
        return OperationResult::failure(reader.error());
    return OperationResult::success();
}

OperationResult failureIn(const QString &fileName, const OperationResult &result)
{
    return OperationResult::failure(QStringLiteral("%1: %2").arg(fileName, result.message));
}
} // namespace

OperationResult TBehovsobj::writeToFile(const QString &fileName) const
{
    return SaveComponentFile(fileName, itemComponent(*this));
}

OperationResult TBehovsobj::LoadFromFile(const QString &fileName)
{
    QString error;
    const std::optional<TComponentText> component = LoadComponentFile(fileName, ClassName, error);
    if (!component)
        return OperationResult::failure(error);
    TBehovsobj read;
    if (OperationResult result = itemFromComponent(*component, read); !result)
        return failureIn(fileName, result);
    *this = read;
    return OperationResult::success();
}

TBehovsListe::TBehovsListe() : EndretDato(Today()) {}

OperationResult TBehovsListe::writeToFile(const QString &fileName) const
{
    TComponentText component;
    component.ClassName = ClassName;
    component.Properties = {TComponentProperty::string(BehovslisteNavnProperty, IntBehovsListeNavn),
                            TComponentProperty::integer(SpraakNrProperty, SpraakNr),
                            TComponentProperty::floating(VersjonProperty, Versjon),
                            TComponentProperty::floating(EndretDatoProperty, EndretDato),
                            TComponentProperty::integer(DyreartNrProperty, DyreartNr)};
    for (const TBehovsobj &item : Items)
        component.Children.push_back(itemComponent(item));
    return SaveComponentFile(fileName, component);
}

OperationResult TBehovsListe::LoadFromFile(const QString &fileName)
{
    QString error;
    const std::optional<TComponentText> component = LoadComponentFile(fileName, ClassName, error);
    if (!component)
        return OperationResult::failure(error);
    TBehovsListe read;
    PropertyReader reader(*component);
    reader.text(BehovslisteNavnProperty, read.IntBehovsListeNavn);
    reader.integer(SpraakNrProperty, read.SpraakNr);
    reader.number(VersjonProperty, read.Versjon);
    reader.number(EndretDatoProperty, read.EndretDato);
    reader.integer(DyreartNrProperty, read.DyreartNr);
    if (!reader.error().isEmpty())
        return OperationResult::failure(QStringLiteral("%1: %2").arg(fileName, reader.error()));
    for (const TComponentText &child : component->Children) {
        TBehovsobj item;
        if (OperationResult result = itemFromComponent(child, item); !result)
            return failureIn(fileName, result);
        read.add(item);
    }
    *this = read;
    return OperationResult::success();
}

const TBehovsobj *TBehovsListe::GetBehov(int index) const
{
    if (index < 0 || index >= AntallBehovsobjekter())
        return nullptr;
    return &Items[static_cast<size_t>(index)];
}

TBehovsobj *TBehovsListe::GetBehov(int index)
{
    return const_cast<TBehovsobj *>(std::as_const(*this).GetBehov(index));
}

const TBehovsobj *TBehovsListe::GetBehov(const QString &nutrientName) const
{
    for (auto item = Items.rbegin(); item != Items.rend(); ++item)
        if (item->intGlobalNutrientName == nutrientName)
            return &*item;
    return nullptr;
}

void TBehovsListe::Setbehov(int index, const TBehovsobj &item)
{
    if (index < 0)
        return;
    if (index < AntallBehovsobjekter())
        Items[static_cast<size_t>(index)] = item;
    else
        add(item);
}

void TBehovsListe::Setbehov(const QString &, const TBehovsobj &) {}

void TBehovsListe::add(const TBehovsobj &item)
{
    Items.push_back(item);
}

QStringList TBehovsListe::NutrientNames() const
{
    QStringList names;
    for (const TBehovsobj &item : Items)
        names.append(item.intGlobalNutrientName);
    return names;
}
