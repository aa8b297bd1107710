#pragma once

// Shows the hourglass cursor over the program's windows for the lifetime of the guard (nothing
// when the program runs without windows).
class BusyCursor
{
public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;

private:
    bool m_set = false;
};
