#pragma once

#include <QHash>
#include <QIcon>
#include <QProxyStyle>

#include <utility>

// The application style with the standard icons that every menu bar and tool bar asks for when it
// is made (the extension arrows shown only when the bar overflows) read when first drawn instead.
// Reading them at once makes Qt probe each image-format plugin, which costs the start a great
// deal for a picture that is seldom seen. Every standard icon is made once for each layout
// direction and shared from then on: the base style decodes the pictures of an icon each time it
// gives one, and every window asks for the same few (its title bar's, its pages' ready ticks).
// Everything else is the base style's.
class TDeferredStandardIconStyle : public QProxyStyle
{
    Q_OBJECT

public:
    TDeferredStandardIconStyle();

    // The icon depends only on its kind and the layout direction (the option's, else the
    // application's), as the base styles' icons do.
    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;

    // Whether a standard icon is read when first drawn by this style.
    static bool IsDeferred(StandardPixmap standardIcon);

private:
    QIcon makeStandardIcon(StandardPixmap standardIcon, Qt::LayoutDirection direction) const;

    mutable QHash<std::pair<int, int>, QIcon> m_icons; // by kind and layout direction
};

// Sets the application style to the base style with the deferred standard icons.
void InstallDeferredStandardIconStyle();
