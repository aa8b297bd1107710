#pragma once

#include <QProxyStyle>

// The application style with the standard icons that every menu bar and tool bar asks for when it
// is made (the extension arrows shown only when the bar overflows) read when first drawn instead.
// Reading them at once makes Qt probe each image-format plugin, which costs the start a great
// deal for a picture that is seldom seen. Everything else is the base style's.
class TDeferredStandardIconStyle : public QProxyStyle
{
    Q_OBJECT

public:
    TDeferredStandardIconStyle();

    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption *option = nullptr,
                       const QWidget *widget = nullptr) const override;

    // Whether a standard icon is read when first drawn by this style.
    static bool IsDeferred(StandardPixmap standardIcon);
};

// Sets the application style to the base style with the deferred standard icons.
void InstallDeferredStandardIconStyle();
