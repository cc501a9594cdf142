#include "ui/frame/Pictures.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QIcon>
#include <QIconEngine>
#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>
#include <QResource>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>
#include <cstring>
#include <utility>

// Resources of a static library are registered by hand.
static void InitShellResources() { Q_INIT_RESOURCE(shell); }

namespace velmora {

namespace {

// Our pictures are PNG: read with Qt's own PNG reader, without asking every image-format
// plugin first (that loads them all, SVG and JPEG libraries too, on the first picture).
QPixmap ReadPng(const QString& file) {
    QImageReader reader(file, "png");
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

void RegisterShellResources() {
    static const bool registered = (InitShellResources(), true);
    (void)registered;
}

}  // namespace

// The start window's pictures are also kept as raw pixels (NAME.argb, written by
// resources/png_to_raw.py): "ARGB", width, height (16-bit little-endian), then the
// rows as Format_ARGB32 holds them.
QPixmap RawPicture(const QString& file) {
    RegisterShellResources();
    const QResource resource(file);
    if (!resource.isValid()) return {};
    const QByteArray bytes = resource.uncompressedData();
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
    if (bytes.size() < 8 || !bytes.startsWith("ARGB")) return {};
    const int width = data[4] | data[5] << 8;
    const int height = data[6] | data[7] << 8;
    if (width == 0 || height == 0 || bytes.size() != 8 + qsizetype(width) * height * 4) return {};
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y)
        std::memcpy(image.scanLine(y), data + 8 + qsizetype(y) * width * 4, size_t(width) * 4);
    return QPixmap::fromImage(std::move(image));
}

QPixmap ShellPicture(const QString& name, QSize size) {
    RegisterShellResources();
    // NAME.png is drawn for the size the window shows; NAME@2x.png for HiDPI screens.
    const qreal ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    QString file = QStringLiteral(":/shell/") + name;
    if (ratio > 1.0) {
        const QString twice = QString(file).replace(QStringLiteral(".png"), QStringLiteral("@2x.png"));
        if (QFile::exists(twice)) file = twice;
    }
    QPixmap pixmap;
    if (file.endsWith(QLatin1String(".png")))
        pixmap = RawPicture(file.chopped(4) + QStringLiteral(".argb"));
    if (pixmap.isNull()) pixmap = ReadPng(file);
    const QSize pixels = size * ratio;
    if (!pixmap.isNull() && pixmap.size() != pixels)
        pixmap = pixmap.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

namespace {

// An icon of NAME_N.png files that reads a file only when a size near N is drawn: the
// window icon alone has seven sizes, and decoding them all held up the start window.
class ShellIconEngine : public QIconEngine {
public:
    explicit ShellIconEngine(QList<std::pair<int, QString>> files) : files_(std::move(files)) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        QPixmap pm = load(size);
        if (pm.isNull()) return pm;
        if (pm.width() > size.width() || pm.height() > size.height())
            pm = pm.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        if (mode != QIcon::Normal && qApp) {
            QStyleOption option;
            option.palette = QGuiApplication::palette();
            pm = QApplication::style()->generatedIconPixmap(mode, pm, &option);
        }
        (void)state;
        return pm;
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        const QPixmap pm = pixmap(rect.size() * ratio, mode, state);
        if (!pm.isNull()) painter->drawPixmap(rect, pm);
    }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        const int n = pick(size);
        if (n < 0) return {};
        const QSize own(files_[n].first, files_[n].first);
        return own.width() > size.width() || own.height() > size.height()
                   ? own.scaled(size, Qt::KeepAspectRatio)
                   : own;
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (const auto& f : files_) sizes.append(QSize(f.first, f.first));
        return sizes;
    }
    QIconEngine* clone() const override { return new ShellIconEngine(*this); }
    QString key() const override { return QStringLiteral("VelmoraShellIcon"); }
    bool isNull() override { return files_.isEmpty(); }

private:
    // The smallest file at least as large as asked, else the largest.
    int pick(const QSize& size) const {
        if (files_.isEmpty()) return -1;
        const int want = qMax(size.width(), size.height());
        for (int i = 0; i < files_.size(); ++i)
            if (files_[i].first >= want) return i;
        return static_cast<int>(files_.size()) - 1;
    }
    QPixmap load(const QSize& size) {
        const int n = pick(size);
        if (n < 0) return {};
        QPixmap& pm = loaded_[n];
        if (pm.isNull()) pm = ReadPng(files_[n].second);
        return pm;
    }

    QList<std::pair<int, QString>> files_;  // by size, smallest first
    QHash<int, QPixmap> loaded_;
};

}  // namespace

QIcon ShellIcon(const QString& name) {
    RegisterShellResources();
    // NAME.png stands for NAME_16.png, NAME_24.png...: one file per size drawn, so that no
    // icon is scaled.
    const QString base = QString(name).remove(QStringLiteral(".png"));
    const QDir shell(QStringLiteral(":/shell"));
    QList<std::pair<int, QString>> files;
    for (const QString& file : shell.entryList({base + QStringLiteral("_*.png")}, QDir::Files)) {
        bool ok = false;
        const int n = file.mid(base.size() + 1).chopped(4).toInt(&ok);
        if (ok && n > 0) files.append({n, shell.filePath(file)});
    }
    std::sort(files.begin(), files.end());
    return QIcon(new ShellIconEngine(std::move(files)));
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
