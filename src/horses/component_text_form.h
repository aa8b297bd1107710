#pragma once

#include "foundation/operation_result.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// The textual form in which the program's oldest files stored single components:
//
//   object Name: TClassName
//     Dato = 44197.000000000000000000
//     Title = 'Bella''s'#10'weight'
//     Active = True
//     Analyser = {
//       20202020312C35300D0A}
//     Lines.Strings = (
//       'first'
//       'second')
//     object TChild
//       Tag = 2
//     end
//   end
//
// "Name: " is left out for an unnamed component. Property values are whole numbers, decimal
// numbers (always with "." as separator), quoted texts (a quote doubled, characters outside
// printable ASCII written as #code, pieces joined with "+"), identifiers, binary data in hex
// between braces and lists of texts between parentheses. The components a component owns follow
// its properties as nested objects. Sets and collections are not part of this form.

struct TComponentProperty
{
    enum Kind { Integer, Float, String, Identifier, Binary, StringList };

    QString Name;
    Kind ValueKind = Integer;
    qint64 IntegerValue = 0;
    double FloatValue = 0.0;
    QString Text;      // String and Identifier
    QByteArray Bytes;  // Binary
    QStringList Lines; // StringList

    static TComponentProperty integer(const QString &name, qint64 value);
    static TComponentProperty floating(const QString &name, double value);
    static TComponentProperty string(const QString &name, const QString &text);
    static TComponentProperty identifier(const QString &name, const QString &identifier);
    static TComponentProperty binary(const QString &name, const QByteArray &bytes);
    static TComponentProperty stringList(const QString &name, const QStringList &lines);

    // The value as a number: a whole number reads as a decimal one; other kinds give none.
    std::optional<double> number() const;
};

struct TComponentText
{
    QString ObjectName;
    QString ClassName;
    std::vector<TComponentProperty> Properties;
    std::vector<TComponentText> Children; // the owned components, in order

    // The first property of that name (compared without regard to letter case), or none.
    const TComponentProperty *property(const QString &name) const;
};

constexpr int MaxComponentNesting = 16;

// The component in the textual form, lines ended by CR LF.
QString ComponentToText(const TComponentText &component);

// Reads a component from its textual form. None when the text is not such a form or nests
// components deeper than MaxComponentNesting; error (when given) then says where and why.
std::optional<TComponentText> ComponentFromText(const QString &text, QString *error = nullptr);

// Reads the component file of one class. None when the file cannot be read, is not in the textual
// form or holds another class; error then says which and why.
std::optional<TComponentText> LoadComponentFile(const QString &fileName, const QString &className, QString &error);
// Replaces the file by the component in its textual form, as UTF-8.
OperationResult SaveComponentFile(const QString &fileName, const TComponentText &component);
