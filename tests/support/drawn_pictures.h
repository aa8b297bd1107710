#pragma once

#include <QIcon>
#include <QImage>

// True when the picture has a pixel that is not fully transparent: something
// the user sees, not an empty button.
inline bool ShowsSomething(const QImage &image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x) {
            if (qAlpha(argb.pixel(x, y)) > 0)
                return true;
        }
    }
    return false;
}

// The icon as a 20 x 20 button shows it.
inline QImage DrawnIcon(const QIcon &icon)
{
    return icon.pixmap(20, 20).toImage();
}
