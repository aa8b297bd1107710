#include "widgets/deferred_standard_icons.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>

#include <optional>

namespace {
// An icon that asks the base style for the standard icon the first time it is drawn or measured.
class DeferredStandardIconEngine : public QIconEngine
{
public:
    // Of the option only what these icons depend on, the layout direction, is kept.
    DeferredStandardIconEngine(const QStyle *style, QStyle::StandardPixmap standardIcon,
                               std::optional<Qt::LayoutDirection> direction)
        : m_style(const_cast<QStyle *>(style)), m_standardIcon(standardIcon), m_direction(direction)
    {
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        resolved().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return resolved().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return resolved().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return resolved().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return resolved().availableSizes(mode, state);
    }
    QString key() const override { return QStringLiteral("DeferredStandardIconEngine"); }
    QIconEngine *clone() const override
    {
        auto *copy = new DeferredStandardIconEngine(m_style, m_standardIcon, m_direction);
        copy->m_icon = m_icon;
        copy->m_read = m_read;
        return copy;
    }
    // The standard icons deferred here always have a picture; reading it to say so would undo the gain.
    bool isNull() override { return false; }

private:
    const QIcon &resolved()
    {
        if (!m_read) {
            m_read = true;
            const QStyle *style = m_style ? m_style.data() : QApplication::style();
            if (auto *proxy = qobject_cast<const QProxyStyle *>(style))
                style = proxy->baseStyle();
            QStyleOption option;
            if (m_direction)
                option.direction = *m_direction;
            m_icon = style->standardIcon(m_standardIcon, m_direction ? &option : nullptr);
        }
        return m_icon;
    }

    QPointer<QStyle> m_style;
    QStyle::StandardPixmap m_standardIcon;
    std::optional<Qt::LayoutDirection> m_direction;
    QIcon m_icon;
    bool m_read = false;
};
} // namespace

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
    return QIcon(new DeferredStandardIconEngine(baseStyle(), standardIcon, direction));
}

void InstallDeferredStandardIconStyle()
{
    QApplication::setStyle(new TDeferredStandardIconStyle);
}
