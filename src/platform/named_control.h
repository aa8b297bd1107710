#pragma once

#include <QLatin1String>
#include <QString>
#include <QWidget>

// Gives a control the object name by which captions, layouts and tests find it, and hands it back
// so that it can be made, named and placed in one expression.
template <typename Control>
Control *Named(Control *control, const QString &name)
{
    control->setObjectName(name);
    return control;
}

template <typename Control>
Control *Named(Control *control, const char *name)
{
    return Named(control, QString::fromLatin1(name));
}

// Makes a control of the given kind inside the parent, under the object name.
template <typename Control>
Control *NewNamed(const char *name, QWidget *parent)
{
    return Named(new Control(parent), name);
}
