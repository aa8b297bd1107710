#pragma once

#include <QtGlobal>

// A number that names one object of the program for as long as the program runs: windows and
// change notices refer to an object by it, never by its address. Every object gets a number no
// other object had before it; a copy is a new object and gets a new one, and an assignment keeps
// the number of the object assigned to. Objects made on worker threads may take numbers too.
class TObjectSerial
{
public:
    TObjectSerial() : m_value(Next()) {}
    TObjectSerial(const TObjectSerial &) : m_value(Next()) {}
    TObjectSerial &operator=(const TObjectSerial &) { return *this; }

    quint64 Value() const { return m_value; }

private:
    static quint64 Next();

    quint64 m_value;
};
