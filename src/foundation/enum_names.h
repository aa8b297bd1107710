#pragma once

#include <QLatin1String>
#include <QString>
#include <array>
#include <cstddef>

// The stored names of an enumeration, one per value, indexed by the value's position.
template <std::size_t N>
using TEnumNames = std::array<const char *, N>;

// The stored name of a value; empty for a position outside the table.
template <typename T, std::size_t N>
QString EnumName(const TEnumNames<N> &names, T value)
{
    const auto index = static_cast<std::size_t>(value);
    return index < N ? QString(QLatin1String(names[index])) : QString();
}

// The value whose stored name equals the text exactly (case-sensitive); when several do, the last
// one; fallback when none does.
template <typename T, std::size_t N>
T EnumOfName(const TEnumNames<N> &names, const QString &text, T fallback)
{
    T result = fallback;
    for (std::size_t index = 0; index < N; ++index) {
        if (text == QLatin1String(names[index]))
            result = static_cast<T>(index);
    }
    return result;
}

// True when both texts are equal once the letters A to Z are lower-cased (other letters must match).
bool EqualIgnoringAsciiCase(const QString &left, const QString &right);

// As EnumOfName, comparing with EqualIgnoringAsciiCase.
template <typename T, std::size_t N>
T EnumOfNameIgnoringAsciiCase(const TEnumNames<N> &names, const QString &text, T fallback)
{
    T result = fallback;
    for (std::size_t index = 0; index < N; ++index) {
        if (EqualIgnoringAsciiCase(text, QLatin1String(names[index])))
            result = static_cast<T>(index);
    }
    return result;
}
