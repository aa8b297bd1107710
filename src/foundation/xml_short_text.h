#pragma once

#include "foundation/xml_reader.h"

#include <QString>
#include <cstddef>
#include <functional>
#include <optional>
#include <pugixml.hpp>
#include <type_traits>

namespace xml_short_text_detail {
template <typename T>
struct IsValue : std::bool_constant<std::is_arithmetic_v<T> || std::is_enum_v<T>>
{
};
template <typename T>
struct IsValue<std::optional<T>> : IsValue<T>
{
};
} // namespace xml_short_text_detail

// The longest text WithXmlText hands over without a copy on the heap.
constexpr std::size_t MaxShortXmlText = 32;

// Returns what use gives for the text of the node (its first text child) as XmlText reads it. A
// short ASCII text (an enumeration's name, a number, a truth: most texts of a file) is handed as a
// QString over a buffer on the stack instead of one made on the heap; it lives only for the call,
// so use gives a value (a number, a truth, an enumeration's value) and keeps no copy of the text,
// nor does an error it throws.
template <typename Use>
auto WithXmlText(const pugi::xml_node &node, Use &&use)
{
    using Result = std::invoke_result_t<Use, const QString &>;
    static_assert(xml_short_text_detail::IsValue<Result>::value, "the text must not outlive the call");
    const char *bytes = node.child_value();
    char16_t units[MaxShortXmlText];
    std::size_t length = 0;
    for (; bytes[length] != '\0'; ++length) {
        if (length == MaxShortXmlText || static_cast<unsigned char>(bytes[length]) >= 0x80)
            return std::invoke(use, XmlText(node));
        units[length] = static_cast<char16_t>(bytes[length]);
    }
    // An empty text is empty as XmlText gives it, not a view of nothing.
    if (length == 0)
        return std::invoke(use, XmlText(node));
    const QString text = QString::fromRawData(reinterpret_cast<const QChar *>(units), qsizetype(length));
    return std::invoke(use, text);
}
