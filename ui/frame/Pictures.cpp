#include "ui/frame/Pictures.h"

#include <QGuiApplication>
#include <QIcon>
#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>

// Resources of a static library are registered by hand.
static void InitShellResources() { Q_INIT_RESOURCE(shell); }

namespace velmora {

QPixmap ShellPicture(const QString& name, QSize size) {
    static const bool registered = (InitShellResources(), true);
    (void)registered;
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    QPixmap pixmap(size * ratio);
    pixmap.fill(Qt::transparent);
    QSvgRenderer renderer(QStringLiteral(":/shell/") + name);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    painter.end();
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

QIcon ShellIcon(const QString& name) {
    static const bool registered = (InitShellResources(), true);
    (void)registered;
    // The icon engine draws the SVG at whatever size is asked, when it is asked.
    return QIcon(QStringLiteral(":/shell/") + name);
}

TImage::TImage(QWidget* parent, const QString& objectName, const QString& picture, QRect bounds)
    : QLabel(parent) {
    setObjectName(objectName);
    setGeometry(bounds);
    setPixmap(ShellPicture(picture, bounds.size()));
}

void TImage::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

}  // namespace velmora
