/*
 * Wraps the application's style so that the two toolbar extension icons are fetched when first
 * drawn, and caches standard icons by kind and layout direction. The widget is not part of the
 * key, so widgets share the icons.
 */
#include "widgets/deferred_standard_icons.h"

#include "widgets/deferred_icon.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QStyleOption>

TDeferredStandardIconStyle::TDeferredStandardIconStyle() = default;

bool TDeferredStandardIconStyle::IsDeferred(StandardPixmap standardIcon)
{
    return standardIcon == SP_ToolBarHorizontalExtensionButton || standardIcon == SP_ToolBarVerticalExtensionButton;
}

QIcon TDeferredStandardIconStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption *option,
                                               const QWidget *) const
{
    const Qt::LayoutDirection direction = option ? option->direction : QGuiApplication::layoutDirection();
    const std::pair<int, int> key(standardIcon, direction);
    auto found = m_icons.constFind(key);
    if (found == m_icons.cend())
        found = m_icons.insert(key, makeStandardIcon(standardIcon, direction));
    return found.value();
}

QIcon TDeferredStandardIconStyle::makeStandardIcon(StandardPixmap standardIcon, Qt::LayoutDirection direction) const
{
    QStyleOption directionOption;
    directionOption.direction = direction;
    if (!IsDeferred(standardIcon))
        return QProxyStyle::standardIcon(standardIcon, &directionOption);
    // The icon may outlive the style it came from; the QPointer then turns null and the
    // application's current style answers.
    QPointer<QStyle> base(baseStyle());
    return DeferredIcon([base, standardIcon, directionOption] {
        const QStyle *style = base ? base.data() : QApplication::style();
        // Asking a proxy such as this class could return the deferred icon again, so its base
        // style is asked.
        if (auto *proxy = qobject_cast<const QProxyStyle *>(style))
            style = proxy->baseStyle();
        return style->standardIcon(standardIcon, &directionOption);
    });
}

void InstallDeferredStandardIconStyle()
{
    // QApplication takes ownership of the style.
    QApplication::setStyle(new TDeferredStandardIconStyle);
}
