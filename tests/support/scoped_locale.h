#pragma once

#include <QLocale>
#include <QString>
#include <gtest/gtest.h>

// Makes a locale the default for the lifetime of the guard (numbers and dates are formatted with it).
class ScopedLocale
{
public:
    explicit ScopedLocale(const QLocale &locale) : m_previous(QLocale()) { QLocale::setDefault(locale); }
    ~ScopedLocale() { QLocale::setDefault(m_previous); }
    ScopedLocale(const ScopedLocale &) = delete;
    ScopedLocale &operator=(const ScopedLocale &) = delete;

private:
    QLocale m_previous;
};

// The default locale of a test parameterised by locale names ("de_DE"), as the program has it from
// its start: put it first among the fixture's bases, so that it holds before any widget is built
// (a widget keeps the locale it was built under).
class ParamScopedLocale
{
protected:
    ParamScopedLocale()
        : m_locale(QLocale(QString::fromLatin1(::testing::WithParamInterface<const char *>::GetParam())))
    {
    }

private:
    ScopedLocale m_locale;
};
