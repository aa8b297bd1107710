#include "nutrition/equation_words.h"

#include <QLatin1String>

namespace {

struct Constant
{
    const char *text;
    double value;
};

constexpr Constant Constants[] = {
    {"light", 0}, {"moderate", 1}, {"hard", 2},     {"intense", 3},
    {"min", 0},   {"average", 1},  {"elevated", 2}, {"e", 2.718281828459045},
};

struct NameWord
{
    const char *text;
    TEquationName name;
};

constexpr NameWord Names[] = {
    {"bw", TEquationName::Bw},
    {"mop", TEquationName::Mop},
    {"mol", TEquationName::Mol},
    {"moage", TEquationName::Moage},
    {"yhtrained", TEquationName::Yhtrained},
    {"ti", TEquationName::Ti},
    {"adg", TEquationName::Adg},
    {"milk", TEquationName::Milk},
    {"sweat", TEquationName::Sweat},
    {"fetus", TEquationName::Fetus},
    {"maintlevel", TEquationName::Maintlevel},
    {"er", TEquationName::Er},
    {"cp", TEquationName::Cp},
    {"dmintake", TEquationName::Dmintake},
};

} // namespace

std::optional<double> EquationConstantOf(QStringView word)
{
    for (const Constant &constant : Constants) {
        if (word == QLatin1String(constant.text))
            return constant.value;
    }
    return std::nullopt;
}

std::optional<TEquationName> EquationNameOf(QStringView word)
{
    for (const NameWord &name : Names) {
        if (word == QLatin1String(name.text))
            return name.name;
    }
    return std::nullopt;
}
