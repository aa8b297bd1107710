#pragma once

#include <QtGlobal>

// A number that tells one state of an object from every other state of any object in the run: it
// is taken anew at every change the owner reports (Bump), and a copy or a move takes numbers of its
// own on both sides. Whoever keeps something found in the object along with the number knows it
// is still good while the number is the same. 0 is never a stamp.
class TChangeStamp
{
public:
    TChangeStamp() : m_value(next()) {}
    TChangeStamp(const TChangeStamp &) : m_value(next()) {}
    TChangeStamp(TChangeStamp &&other) noexcept : m_value(next()) { other.Bump(); }
    TChangeStamp &operator=(const TChangeStamp &)
    {
        Bump();
        return *this;
    }
    TChangeStamp &operator=(TChangeStamp &&other) noexcept
    {
        Bump();
        other.Bump();
        return *this;
    }
    ~TChangeStamp() = default;

    quint64 Value() const { return m_value; }
    void Bump() { m_value = next(); }

private:
    static quint64 next();

    quint64 m_value;
};
