#include "horses/analyse_array.h"

#include "foundation/number_text.h"
#include "foundation/stream_text.h"
#include "horses/component_text_form.h"

#include <QBuffer>

const QString TAnalyseArray::ClassName = QStringLiteral("TAnalyseArray");

namespace {
const QString AnalyserProperty = QStringLiteral("Analyser");
}

double TAnalyseArray::GetAnalyse(int indeks) const
{
    if (indeks < 0 || indeks >= IntListe.size())
        return 0.0;
    return IntListe.at(indeks);
}

void TAnalyseArray::SetAnalyse(int indeks, double value)
{
    if (indeks < 0)
        return;
    while (IntListe.size() <= indeks)
        IntListe.append(0.0);
    IntListe[indeks] = value;
}

std::unique_ptr<TAnalyseArray> TAnalyseArray::Autokopier() const
{
    auto copy = std::make_unique<TAnalyseArray>();
    copy->IntListe = IntListe;
    return copy;
}

bool TAnalyseArray::WriteAnalyser(QIODevice &stream) const
{
    for (double value : IntListe) {
        const QByteArray line = FormatFloatPadded(value, 10, 3).toUtf8() + "\r\n";
        if (stream.write(line) != line.size())
            return false;
    }
    return true;
}

void TAnalyseArray::ReadAnalyser(QIODevice &stream)
{
    const QStringList lines = StreamToStrings(stream);
    for (int index = 0; index < lines.size(); ++index)
        SetAnalyse(index, TextToFloat(lines.at(index).trimmed()));
}

OperationResult TAnalyseArray::WriteToFile(const QString &fileName) const
{
    QBuffer values;
    values.open(QIODevice::WriteOnly);
    WriteAnalyser(values);
    TComponentText component;
    component.ClassName = ClassName;
    component.Properties.push_back(TComponentProperty::binary(AnalyserProperty, values.data()));
    return SaveComponentFile(fileName, component);
}

OperationResult TAnalyseArray::LoadFromFile(const QString &fileName)
{
    QString error;
    const std::optional<TComponentText> component = LoadComponentFile(fileName, ClassName, error);
    if (!component)
        return OperationResult::failure(error);
    IntListe.clear();
    const TComponentProperty *values = component->property(AnalyserProperty);
    if (values && values->ValueKind == TComponentProperty::Binary) {
        QByteArray bytes = values->Bytes;
        QBuffer stream(&bytes);
        stream.open(QIODevice::ReadOnly);
        ReadAnalyser(stream);
    }
    return OperationResult::success();
}
