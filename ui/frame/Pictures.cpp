#include "ui/frame/Pictures.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QMouseEvent>
#include <QPainter>

// Resources of a static library are registered by hand.
static void InitShellResources() { Q_INIT_RESOURCE(shell); }

namespace velmora {

QPixmap ShellPicture(const QString& name, QSize size) {
    static const bool registered = (InitShellResources(), true);
    (void)registered;
    // NAME.png is drawn for the size the window shows; NAME@2x.png for HiDPI screens.
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    QString file = QStringLiteral(":/shell/") + name;
    if (ratio > 1.0) {
        const QString twice = QString(file).replace(QStringLiteral(".png"), QStringLiteral("@2x.png"));
        if (QFile::exists(twice)) file = twice;
    }
    QPixmap pixmap(file);
    const QSize pixels = size * ratio;
    if (!pixmap.isNull() && pixmap.size() != pixels)
        pixmap = pixmap.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

QIcon ShellIcon(const QString& name) {
    static const bool registered = (InitShellResources(), true);
    (void)registered;
    // NAME.png stands for NAME_16.png, NAME_24.png...: one file per size drawn, so that no
    // icon is scaled.
    QIcon icon;
    const QString base = QString(name).remove(QStringLiteral(".png"));
    const QDir shell(QStringLiteral(":/shell"));
    for (const QString& file : shell.entryList({base + QStringLiteral("_*.png")}, QDir::Files))
        icon.addFile(shell.filePath(file));
    return icon;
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
