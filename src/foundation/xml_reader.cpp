#include "foundation/xml_reader.h"

#include "foundation/translate_text.h"

#include <QFile>
#include <cstring>

namespace {
constexpr unsigned ParseOptions = pugi::parse_default;
}

bool XmlDocument::loadFile(const QString &path)
{
    m_document.reset();
    QFile file(path);
    // Unbuffered: the whole file is read straight into the text, not first into a buffer of the file's.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        m_text.clear();
        m_error = file.errorString();
        return false;
    }
    m_text = file.readAll();
    return parseText();
}

bool XmlDocument::loadText(const QByteArray &text)
{
    m_document.reset();
    m_text = text;
    return parseText();
}

bool XmlDocument::parseText()
{
    // The document is parsed in the text itself rather than in a copy of it (a text shared with
    // a caller is copied once here, by detaching).
    const pugi::xml_parse_result result =
        m_document.load_buffer_inplace(m_text.data(), size_t(m_text.size()), ParseOptions, pugi::encoding_auto);
    if (result) {
        m_error.clear();
        return true;
    }
    m_error = TranslateKey("ParseErrorAtOffsetTxt").arg(QString::fromUtf8(result.description()), QString::number(result.offset));
    m_document.reset();
    m_text.clear();
    return false;
}

bool XmlDocument::hasDocumentElement(const char *name) const
{
    const pugi::xml_node root = documentElement();
    return root && std::strcmp(root.name(), name) == 0;
}

XmlChildren::XmlChildren(const pugi::xml_node &node)
{
    // Nodes without a name (texts) are never found by name.
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling())
        if (const char *name = child.name(); name[0] != '\0')
            m_children.append({name, child});
}

pugi::xml_node XmlChildren::child(const char *name) const
{
    for (const auto &[childName, child] : m_children)
        if (XmlNameEquals(childName, name))
            return child;
    return {};
}

QString XmlText(const pugi::xml_node &node)
{
    return QString::fromUtf8(node.child_value());
}

QString XmlChildText(const pugi::xml_node &node, const char *name)
{
    return QString::fromUtf8(node.child_value(name));
}

QString XmlAttributeText(const pugi::xml_node &node, const char *name)
{
    return QString::fromUtf8(node.attribute(name).value());
}

bool XmlHasChild(const pugi::xml_node &node, const char *name)
{
    return bool(node.child(name));
}
