#include "foundation/vandrel_xml_object.h"

#include "foundation/number_text.h"
#include "foundation/translate_text.h"
#include "foundation/xml_reader.h"

#include <string>

namespace {
class StringWriter : public pugi::xml_writer
{
public:
    std::string text;
    void write(const void *data, size_t size) override { text.append(static_cast<const char *>(data), size); }
};
} // namespace

void TVandrelXMLObject::Assign(const TVandrelXMLObject &other)
{
    pugi::xml_document scratch;
    const pugi::xml_node root = NewVandrelXMLDocument(scratch);
    other.ToXMLNode(root);
    FromXMLNode(root, 1);
}

pugi::xml_node NewVandrelXMLDocument(pugi::xml_document &document)
{
    document.reset();
    return document.append_child("Vandrel");
}

QString XmlDocumentText(const pugi::xml_document &document, bool formatted)
{
    StringWriter writer;
    const unsigned flags = pugi::format_no_declaration | (formatted ? pugi::format_indent : pugi::format_raw);
    document.save(writer, "  ", flags, pugi::encoding_utf8);
    return QString::fromStdString(writer.text);
}

void AddXmlChildText(pugi::xml_node parent, const char *name, const QString &text)
{
    parent.append_child(name).text().set(text.toUtf8().constData());
}

void AddXmlChildInteger(pugi::xml_node parent, const char *name, int value)
{
    parent.append_child(name).text().set(value);
}

int XmlChildInteger(const pugi::xml_node &node, const char *name)
{
    const QString text = XmlChildText(node, name);
    bool numeric = false;
    const int value = text.trimmed().toInt(&numeric);
    if (!numeric)
        throw EVandrelException(
            TranslateKey("XmlChildIsNotAValidIntegerTxt").arg(QString::fromUtf8(name), text).toStdString());
    return value;
}

void AddXmlChildFloat(pugi::xml_node parent, const char *name, double value, int precision, int digits)
{
    AddXmlChildText(parent, name, FloatToXMLText(value, precision, digits));
}

double XmlChildFloat(const pugi::xml_node &node, const char *name)
{
    const QString text = XmlChildText(node, name);
    if (text.trimmed().isEmpty())
        throw EVandrelException(TranslateKey("XmlChildNumberIsMissingTxt").arg(QString::fromUtf8(name)).toStdString());
    const std::optional<double> value = TextToFloatChecked(text);
    if (!value)
        throw EVandrelException(
            TranslateKey("XmlChildIsNotANumberTxt").arg(QString::fromUtf8(name), text).toStdString());
    return *value;
}
