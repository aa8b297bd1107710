#include "horses/vekt.h"

#include "horses/component_text_form.h"

const QString TVekt::ClassName = QStringLiteral("TVekt");

namespace {
const QString DatoProperty = QStringLiteral("Dato");
const QString VektProperty = QStringLiteral("Vekt");
} // namespace

OperationResult TVekt::writeToFile(const QString &fileName) const
{
    TComponentText component;
    component.ClassName = ClassName;
    component.Properties.push_back(TComponentProperty::floating(DatoProperty, IntDato));
    component.Properties.push_back(TComponentProperty::floating(VektProperty, IntVekt));
    return SaveComponentFile(fileName, component);
}

OperationResult TVekt::LoadfromFile(const QString &fileName)
{
    QString error;
    const std::optional<TComponentText> component = LoadComponentFile(fileName, ClassName, error);
    if (!component)
        return OperationResult::failure(error);
    if (const TComponentProperty *dato = component->property(DatoProperty); dato && dato->number())
        IntDato = *dato->number();
    if (const TComponentProperty *vekt = component->property(VektProperty); vekt && vekt->number())
        IntVekt = *vekt->number();
    return OperationResult::success();
}
