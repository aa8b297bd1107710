#include "horses/component_text_form.h"

#include "foundation/line_end.h"
#include "foundation/text_file.h"
#include "foundation/translate_text.h"

#include "foundation/decimal_digits.h"

#include <QStringList>
#include <cmath>

TComponentProperty TComponentProperty::integer(const QString &name, qint64 value)
{
    TComponentProperty p;
    p.Name = name;
    p.ValueKind = Integer;
    p.IntegerValue = value;
    return p;
}

TComponentProperty TComponentProperty::floating(const QString &name, double value)
{
    TComponentProperty p;
    p.Name = name;
    p.ValueKind = Float;
    p.FloatValue = value;
    return p;
}

TComponentProperty TComponentProperty::string(const QString &name, const QString &text)
{
    TComponentProperty p;
    p.Name = name;
    p.ValueKind = String;
    p.Text = text;
    return p;
}

TComponentProperty TComponentProperty::identifier(const QString &name, const QString &identifier)
{
    TComponentProperty p;
    p.Name = name;
    p.ValueKind = Identifier;
    p.Text = identifier;
    return p;
}

TComponentProperty TComponentProperty::binary(const QString &name, const QByteArray &bytes)
{
    TComponentProperty p;
    p.Name = name;
    p.ValueKind = Binary;
    p.Bytes = bytes;
    return p;
}

TComponentProperty TComponentProperty::stringList(const QString &name, const QStringList &lines)
{
    TComponentProperty p;
    p.Name = name;
    p.ValueKind = StringList;
    p.Lines = lines;
    return p;
}

std::optional<double> TComponentProperty::number() const
{
    if (ValueKind == Integer)
        return static_cast<double>(IntegerValue);
    if (ValueKind == Float)
        return FloatValue;
    return std::nullopt;
}

const TComponentProperty *TComponentText::property(const QString &name) const
{
    for (const TComponentProperty &p : Properties)
        if (p.Name.compare(name, Qt::CaseInsensitive) == 0)
            return &p;
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Writing

namespace {
constexpr int MinimumFloatDecimals = 18;
constexpr int BinaryBytesPerLine = 32;

// Fixed-point text with "." and at least 18 decimals; every digit the double needs to read back
// exactly is written.
QString floatText(double value)
{
    if (!std::isfinite(value))
        return QStringLiteral("0.0");
    const DecimalDigits number = ShortestDecimalDigits(value);
    const int count = static_cast<int>(number.digits.size());
    const int decimals = std::max(MinimumFloatDecimals, count - number.exponent);
    auto digitAt = [&](int index) {
        return index >= 0 && index < count ? QLatin1Char(number.digits[index]) : QLatin1Char('0');
    };
    QString text = number.negative && !number.isZero() ? QStringLiteral("-") : QString();
    if (number.exponent <= 0)
        text += QLatin1Char('0');
    for (int index = 0; index < number.exponent; ++index)
        text += digitAt(index);
    text += QLatin1Char('.');
    for (int index = number.exponent; index < number.exponent + decimals; ++index)
        text += digitAt(index);
    return text;
}

bool isPlainCharacter(QChar c)
{
    return c.unicode() >= 32 && c.unicode() < 127;
}

// Printable ASCII in quotes (a quote doubled), every other character as #code.
QString quotedText(const QString &text)
{
    if (text.isEmpty())
        return QStringLiteral("''");
    QString result;
    bool inQuotes = false;
    for (QChar c : text) {
        if (isPlainCharacter(c)) {
            if (!inQuotes)
                result += QLatin1Char('\'');
            inQuotes = true;
            result += c == QLatin1Char('\'') ? QStringLiteral("''") : QString(c);
        } else {
            if (inQuotes)
                result += QLatin1Char('\'');
            inQuotes = false;
            result += QLatin1Char('#') + QString::number(c.unicode());
        }
    }
    if (inQuotes)
        result += QLatin1Char('\'');
    return result;
}

QString binaryText(const QByteArray &bytes, const QString &indent)
{
    QString text = QStringLiteral("{");
    for (qsizetype start = 0; start < bytes.size(); start += BinaryBytesPerLine)
        text += CRLF + indent + QStringLiteral("  ")
            + QString::fromLatin1(bytes.mid(start, BinaryBytesPerLine).toHex().toUpper());
    return text + QStringLiteral("}");
}

QString stringListText(const QStringList &lines, const QString &indent)
{
    QString text = QStringLiteral("(");
    for (const QString &line : lines)
        text += CRLF + indent + QStringLiteral("  ") + quotedText(line);
    return text + QStringLiteral(")");
}

QString valueText(const TComponentProperty &p, const QString &indent)
{
    switch (p.ValueKind) {
    case TComponentProperty::Integer:
        return QString::number(p.IntegerValue);
    case TComponentProperty::Float:
        return floatText(p.FloatValue);
    case TComponentProperty::String:
        return quotedText(p.Text);
    case TComponentProperty::Identifier:
        return p.Text;
    case TComponentProperty::Binary:
        return binaryText(p.Bytes, indent);
    case TComponentProperty::StringList:
        return stringListText(p.Lines, indent);
    }
    return QString();
}
} // namespace

namespace {
// The component's lines, each starting with outerIndent; its properties and children are
// indented two blanks further.
QString componentText(const TComponentText &component, const QString &outerIndent)
{
    const QString indent = outerIndent + QStringLiteral("  ");
    QString text = outerIndent + QStringLiteral("object ");
    if (!component.ObjectName.isEmpty())
        text += component.ObjectName + QStringLiteral(": ");
    text += component.ClassName + CRLF;
    for (const TComponentProperty &p : component.Properties)
        text += indent + p.Name + QStringLiteral(" = ") + valueText(p, indent) + CRLF;
    for (const TComponentText &child : component.Children)
        text += componentText(child, indent);
    return text + outerIndent + QStringLiteral("end") + CRLF;
}
} // namespace

QString ComponentToText(const TComponentText &component)
{
    return componentText(component, QString());
}

// ---------------------------------------------------------------------------------------------
// Reading

namespace {
class TextFormParser
{
public:
    explicit TextFormParser(const QString &text) : m_text(text) {}

    std::optional<TComponentText> parse()
    {
        std::optional<TComponentText> component = object(0);
        if (!component)
            return std::nullopt;
        skipBlanks();
        if (m_pos < m_text.size())
            return fail(TranslateKey("StoredFormTextAfterEndTxt"));
        return component;
    }

    QString error() const { return m_error; }

private:
    // "object", its name and class, its properties and nested objects, "end".
    std::optional<TComponentText> object(int depth)
    {
        TComponentText component;
        if (!keyword(QStringLiteral("object")))
            return fail(TranslateKey("StoredFormObjectExpectedTxt"));
        if (depth > MaxComponentNesting)
            return fail(TranslateKey("StoredFormObjectsNestedTooDeeplyTxt"));
        const QString first = identifier();
        if (first.isEmpty())
            return fail(TranslateKey("StoredFormClassNameExpectedTxt"));
        if (symbol(QLatin1Char(':'))) {
            component.ObjectName = first;
            component.ClassName = identifier();
            if (component.ClassName.isEmpty())
                return fail(TranslateKey("StoredFormClassNameExpectedTxt"));
        } else {
            component.ClassName = first;
        }
        while (!keyword(QStringLiteral("end"))) {
            if (startsObject()) {
                std::optional<TComponentText> child = object(depth + 1);
                if (!child)
                    return std::nullopt;
                component.Children.push_back(std::move(*child));
                continue;
            }
            std::optional<TComponentProperty> p = property();
            if (!p)
                return std::nullopt;
            component.Properties.push_back(*p);
        }
        return component;
    }

    // The word "object" stands next (not a property of that name).
    bool startsObject()
    {
        const qsizetype saved = m_pos;
        const bool found = keyword(QStringLiteral("object")) && peek() != QLatin1Char('=');
        m_pos = saved;
        return found;
    }

    std::nullopt_t fail(const QString &why)
    {
        if (m_error.isEmpty())
            m_error = TranslateKey("StoredFormFaultAtLineTxt").arg(why, QString::number(lineAt(m_pos)));
        return std::nullopt;
    }

    bool failed(const QString &why)
    {
        fail(why);
        return false;
    }

    int lineAt(qsizetype pos) const { return static_cast<int>(m_text.left(pos).count(QLatin1Char('\n'))) + 1; }

    void skipBlanks()
    {
        while (m_pos < m_text.size() && m_text.at(m_pos).isSpace())
            ++m_pos;
    }

    QChar peek()
    {
        skipBlanks();
        return m_pos < m_text.size() ? m_text.at(m_pos) : QChar();
    }

    bool symbol(QChar c)
    {
        if (peek() != c)
            return false;
        ++m_pos;
        return true;
    }

    static bool isIdentifierStart(QChar c) { return (c.isLetter() && c.unicode() < 128) || c == QLatin1Char('_'); }
    static bool isIdentifierPart(QChar c)
    {
        return isIdentifierStart(c) || (c.isDigit() && c.unicode() < 128) || c == QLatin1Char('.');
    }

    QString identifier()
    {
        if (!isIdentifierStart(peek()))
            return QString();
        const qsizetype start = m_pos;
        while (m_pos < m_text.size() && isIdentifierPart(m_text.at(m_pos)))
            ++m_pos;
        return m_text.mid(start, m_pos - start);
    }

    // Consumes the word when it stands next (any letter case).
    bool keyword(const QString &word)
    {
        const qsizetype saved = m_pos;
        if (identifier().compare(word, Qt::CaseInsensitive) == 0)
            return true;
        m_pos = saved;
        return false;
    }

    std::optional<TComponentProperty> property()
    {
        TComponentProperty p;
        p.Name = identifier();
        if (p.Name.isEmpty())
            return fail(TranslateKey("StoredFormPropertyNameOrEndExpectedTxt"));
        if (!symbol(QLatin1Char('=')))
            return fail(TranslateKey("StoredFormEqualsSignExpectedTxt"));
        const QChar c = peek();
        if (c == QLatin1Char('\'') || c == QLatin1Char('#')) {
            p.ValueKind = TComponentProperty::String;
            return stringValue(p);
        }
        if (c == QLatin1Char('{')) {
            p.ValueKind = TComponentProperty::Binary;
            return binaryValue(p);
        }
        if (c == QLatin1Char('(')) {
            p.ValueKind = TComponentProperty::StringList;
            return stringListValue(p);
        }
        if (c.isDigit() || c == QLatin1Char('-') || c == QLatin1Char('+'))
            return numberValue(p);
        p.ValueKind = TComponentProperty::Identifier;
        p.Text = identifier();
        if (p.Text.isEmpty())
            return fail(TranslateKey("StoredFormValueExpectedTxt"));
        return p;
    }

    std::optional<TComponentProperty> numberValue(TComponentProperty p)
    {
        const qsizetype start = m_pos;
        ++m_pos; // sign or first digit
        bool isFloat = false;
        while (m_pos < m_text.size()) {
            const QChar c = m_text.at(m_pos);
            const bool exponentSign = (c == QLatin1Char('-') || c == QLatin1Char('+'))
                && (m_text.at(m_pos - 1) == QLatin1Char('e') || m_text.at(m_pos - 1) == QLatin1Char('E'));
            if (c == QLatin1Char('.') || c == QLatin1Char('e') || c == QLatin1Char('E'))
                isFloat = true;
            else if (!(c.isDigit() && c.unicode() < 128) && !exponentSign)
                break;
            ++m_pos;
        }
        const QString token = m_text.mid(start, m_pos - start);
        bool ok = false;
        if (isFloat) {
            p.ValueKind = TComponentProperty::Float;
            p.FloatValue = token.toDouble(&ok);
        } else {
            p.ValueKind = TComponentProperty::Integer;
            p.IntegerValue = token.toLongLong(&ok);
        }
        if (!ok)
            return fail(TranslateKey("StoredFormTokenIsNoNumberTxt").arg(token));
        return p;
    }

    // Pieces 'text' and #code follow one another; "+" joins pieces across lines.
    std::optional<TComponentProperty> stringValue(TComponentProperty p)
    {
        if (!text(p.Text))
            return std::nullopt;
        return p;
    }

    bool text(QString &result)
    {
        for (;;) {
            if (!stringPieces(result))
                return false;
            if (!symbol(QLatin1Char('+')))
                return true;
            const QChar next = peek();
            if (next != QLatin1Char('\'') && next != QLatin1Char('#'))
                return failed(TranslateKey("StoredFormTextExpectedAfterPlusTxt"));
        }
    }

    // "(", texts separated by blanks or line breaks, ")".
    std::optional<TComponentProperty> stringListValue(TComponentProperty p)
    {
        ++m_pos; // "("
        while (!symbol(QLatin1Char(')'))) {
            const QChar next = peek();
            if (next != QLatin1Char('\'') && next != QLatin1Char('#'))
                return fail(TranslateKey("StoredFormTextOrParenthesisExpectedInListTxt"));
            QString line;
            if (!text(line))
                return std::nullopt;
            p.Lines.append(line);
        }
        return p;
    }

    bool stringPieces(QString &text)
    {
        while (m_pos < m_text.size()) {
            const QChar c = m_text.at(m_pos);
            if (c == QLatin1Char('\'')) {
                if (!quotedPiece(text))
                    return false;
            } else if (c == QLatin1Char('#')) {
                if (!codePiece(text))
                    return false;
            } else {
                return true;
            }
        }
        return true;
    }

    bool quotedPiece(QString &text)
    {
        ++m_pos;
        for (;;) {
            if (m_pos >= m_text.size() || m_text.at(m_pos) == QLatin1Char('\n'))
                return failed(TranslateKey("StoredFormUnterminatedTextTxt"));
            const QChar c = m_text.at(m_pos++);
            if (c != QLatin1Char('\'')) {
                text += c;
            } else if (m_pos < m_text.size() && m_text.at(m_pos) == QLatin1Char('\'')) {
                text += c;
                ++m_pos;
            } else {
                return true;
            }
        }
    }

    bool codePiece(QString &text)
    {
        ++m_pos;
        const qsizetype start = m_pos;
        while (m_pos < m_text.size() && m_text.at(m_pos).isDigit() && m_text.at(m_pos).unicode() < 128)
            ++m_pos;
        bool ok = false;
        const uint code = m_text.mid(start, m_pos - start).toUInt(&ok);
        if (!ok || code > 0xFFFF)
            return failed(TranslateKey("StoredFormCharacterCodeExpectedAfterHashTxt"));
        text += QChar(static_cast<char16_t>(code));
        return true;
    }

    std::optional<TComponentProperty> binaryValue(TComponentProperty p)
    {
        ++m_pos; // "{"
        QByteArray hex;
        for (;;) {
            if (m_pos >= m_text.size())
                return fail(TranslateKey("StoredFormClosingBraceExpectedTxt"));
            const QChar c = m_text.at(m_pos++);
            if (c == QLatin1Char('}'))
                break;
            if (c.isSpace())
                continue;
            if (!isHexDigit(c))
                return fail(TranslateKey("StoredFormHexadecimalDigitExpectedTxt"));
            hex += static_cast<char>(c.unicode());
        }
        if (hex.size() % 2 != 0)
            return fail(TranslateKey("StoredFormOddNumberOfHexadecimalDigitsTxt"));
        p.Bytes = QByteArray::fromHex(hex);
        return p;
    }

    static bool isHexDigit(QChar c)
    {
        const char16_t u = c.unicode();
        return (u >= '0' && u <= '9') || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F');
    }

    const QString &m_text;
    qsizetype m_pos = 0;
    QString m_error;
};
} // namespace

std::optional<TComponentText> ComponentFromText(const QString &text, QString *error)
{
    TextFormParser parser(text);
    std::optional<TComponentText> component = parser.parse();
    if (!component && error)
        *error = parser.error();
    return component;
}

std::optional<TComponentText> LoadComponentFile(const QString &fileName, const QString &className, QString &error)
{
    const std::optional<QString> text = LoadUTF8TextFile(fileName, &error);
    if (!text)
        return std::nullopt;
    std::optional<TComponentText> component = ComponentFromText(*text, &error);
    if (!component) {
        error = QStringLiteral("%1: %2").arg(fileName, error);
        return std::nullopt;
    }
    if (component->ClassName != className) {
        error = TranslateKey("StoredFormFileHoldsOtherClassTxt").arg(fileName, component->ClassName, className);
        return std::nullopt;
    }
    return component;
}

OperationResult SaveComponentFile(const QString &fileName, const TComponentText &component)
{
    return SaveBytesToFile(fileName, ComponentToText(component).toUtf8());
}
