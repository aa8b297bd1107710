#include "widgets/deferred_standard_icons.h"

#include "widgets/deferred_icon.h"

#include <QApplication>
#include <QPointer>
#include <QStyleOption>

#include <optional>

TDeferredStandardIconStyle::TDeferredStandardIconStyle() = default;

bool TDeferredStandardIconStyle::IsDeferred(StandardPixmap standardIcon)
{
    return standardIcon == SP_ToolBarHorizontalExtensionButton || standardIcon == SP_ToolBarVerticalExtensionButton;
}

QIcon TDeferredStandardIconStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption *option,
                                               const QWidget *widget) const
{
    if (!IsDeferred(standardIcon))
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    std::optional<Qt::LayoutDirection> direction;
    if (option)
        direction = option->direction;
    // Of the option only what these icons depend on, the layout direction, is kept.
    QPointer<QStyle> base(baseStyle());
    return DeferredIcon([base, standardIcon, direction] {
        const QStyle *style = base ? base.data() : QApplication::style();
        if (auto *proxy = qobject_cast<const QProxyStyle *>(style))
            style = proxy->baseStyle();
        QStyleOption directionOption;
        if (direction)
            directionOption.direction = *direction;
        return style->standardIcon(standardIcon, direction ? &directionOption : nullptr);
    });
}

void InstallDeferredStandardIconStyle()
{
    QApplication::setStyle(new TDeferredStandardIconStyle);
}
