#include "widgets/deferred_icon.h"

#include <QFileInfo>
#include <QIconEngine>
#include <QPainter>

#include <memory>

namespace {
// What was read, shared by the engine and its clones, so that an icon copied before it was first
// drawn is read once.
struct DeferredIconPicture
{
    std::function<QIcon()> read;
    QIcon icon;
    bool done = false;

    const QIcon &resolved()
    {
        if (!done) {
            done = true;
            icon = read();
            read = nullptr;
        }
        return icon;
    }
};

class DeferredIconEngine : public QIconEngine
{
public:
    explicit DeferredIconEngine(std::shared_ptr<DeferredIconPicture> picture) : m_picture(std::move(picture)) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        m_picture->resolved().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return m_picture->resolved().pixmap(size, mode, state);
    }
    // The size asked for here is in device pixels; the icon's own pixmap takes it in its
    // coordinates and the ratio apart.
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        if (scale <= 0)
            return pixmap(size, mode, state);
        return m_picture->resolved().pixmap(size / scale, scale, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return m_picture->resolved().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return m_picture->resolved().availableSizes(mode, state);
    }
    QString key() const override { return QStringLiteral("DeferredIconEngine"); }
    QIconEngine *clone() const override { return new DeferredIconEngine(m_picture); }
    bool isNull() override { return false; }

private:
    std::shared_ptr<DeferredIconPicture> m_picture;
};
} // namespace

QIcon DeferredIcon(std::function<QIcon()> read)
{
    auto picture = std::make_shared<DeferredIconPicture>();
    picture->read = std::move(read);
    return QIcon(new DeferredIconEngine(std::move(picture)));
}

QIcon DeferredFileIcon(const QString &file)
{
    if (!QFileInfo::exists(file))
        return {};
    return DeferredIcon([file] { return QIcon(file); });
}
