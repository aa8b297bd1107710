#pragma once

#include <QLatin1String>
#include <QObject>

// Gives a control made in code the object name other code and the tests find it by.
template <typename W>
W *named(W *widget, const char *name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}
