// The program's pictures: PNGs rendered from the SVG sources, shown at their own sizes.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QResource>
#ifdef VELMORA_TESTS_HAVE_SVG
#include <QSvgRenderer>
#endif

#include "ui/frame/CalcWindowFrame.h"
#include "ui/frame/Pictures.h"
#include "ui/frame/UnitAbout.h"
#include "app/UnitMain.h"
#include "UiTestSupport.h"

namespace velmora {
namespace {

bool HasInk(const QPixmap& pixmap) {
    const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) != 0) return true;
    return false;
}

// Every picture in the start and about windows is drawn, at exactly the size of its place.
TEST(PicturesTest, WindowsShowEveryPictureAtItsSize) {
    AppWindows windows;
    windows.Create();
    QList<TImage*> images = windows.FormMain->findChildren<TImage*>();
    images += windows.AboutWindow()->findChildren<TImage*>();
    ASSERT_GE(images.size(), 14);
    for (const TImage* image : images) {
        const QPixmap pixmap = image->pixmap();
        EXPECT_EQ(pixmap.deviceIndependentSize().toSize(), image->size()) << image->objectName().toStdString();
        EXPECT_TRUE(HasInk(pixmap)) << image->objectName().toStdString();
    }
    // Buttons with pictures: the header buttons and the calculation window's tool bar.
    QList<QAbstractButton*> buttons = windows.FormMain->findChildren<QAbstractButton*>();
    buttons += windows.ExhaustWindow()->findChildren<QAbstractButton*>();
    int withIcons = 0;
    for (const QAbstractButton* button : buttons) {
        if (button->icon().isNull()) continue;
        ++withIcons;
        EXPECT_TRUE(HasInk(button->icon().pixmap(button->iconSize()))) << button->objectName().toStdString();
    }
    EXPECT_GE(withIcons, 8);
    windows.Destroy();
    test::FlushDeletes();
}

// The start window reads its pictures from raw copies: each NAME.argb holds exactly the
// pixels of NAME.png and is kept uncompressed, so that reading it is a copy.
TEST(PicturesTest, RawPicturesAreTheirPngsPixelForPixel) {
    const QDir dir(QStringLiteral(":/shell"));
    RawPicture(QString());  // registers the resources
    const QStringList raw = dir.entryList({QStringLiteral("*.argb")});
    ASSERT_GE(raw.size(), 14);
    for (const QString& file : raw) {
        const QString path = dir.filePath(file);
        const QImage png(path.chopped(5) + QStringLiteral(".png"));
        ASSERT_FALSE(png.isNull()) << file.toStdString();
        const QPixmap pixmap = RawPicture(path);
        ASSERT_FALSE(pixmap.isNull()) << file.toStdString();
        EXPECT_EQ(pixmap.toImage(), QPixmap::fromImage(png).toImage()) << file.toStdString();
        EXPECT_EQ(QResource(path).compressionAlgorithm(), QResource::NoCompression) << file.toStdString();
    }
    EXPECT_TRUE(RawPicture(QStringLiteral(":/shell/close.png")).isNull());  // not raw
}

// A stale or half-done render shows as a HiDPI picture that is not twice its 1x picture,
// or as an icon without the 16-pixel size push buttons draw.
TEST(PicturesTest, RenderedSizesAreConsistent) {
    ShellPicture(QStringLiteral("close.png"), QSize(20, 20));  // registers the resources
    for (const QString& folder : {QStringLiteral(":/shell"), QStringLiteral(":/levels")}) {
        const QDir dir(folder);
        const QStringList twice = dir.entryList({QStringLiteral("*@2x.png")});
        ASSERT_FALSE(twice.isEmpty()) << folder.toStdString();
        for (const QString& file : twice) {
            const QImage big(dir.filePath(file));
            const QImage small(dir.filePath(QString(file).remove(QStringLiteral("@2x"))));
            ASSERT_FALSE(small.isNull()) << file.toStdString();
            EXPECT_EQ(big.size(), small.size() * 2) << file.toStdString();
        }
    }
    for (const char* name : {"bb_calc.png", "bb_newcalc.png", "bb_save.png", "bb_open.png", "bb_fan.png",
                             "bb_fold.png", "bb_unfold.png", "app_icon.png"}) {
        const QIcon icon = ShellIcon(QString::fromLatin1(name));
        const QList<QSize> sizes = icon.availableSizes();
        EXPECT_TRUE(sizes.contains(QSize(16, 16))) << name;
        EXPECT_TRUE(sizes.contains(QSize(32, 32))) << name;
        // Each size drawn is its own file, unscaled. The file goes through the same
        // pixmap conversion as the icon: whether premultiplied alpha comes back exact
        // depends on the machine.
        const QString base = QString::fromLatin1(name).remove(QStringLiteral(".png"));
        for (const QSize& size : sizes) {
            const QImage file(QStringLiteral(":/shell/%1_%2.png").arg(base).arg(size.width()));
            ASSERT_FALSE(file.isNull()) << name << " " << size.width();
            EXPECT_EQ(icon.pixmap(size, 1.0).toImage(), QPixmap::fromImage(file).toImage())
                << name << " " << size.width();
        }
    }
    // Between two sizes: the larger file, scaled down; larger than all: the largest file;
    // disabled: a drawn picture still.
    const QIcon save = ShellIcon(QStringLiteral("bb_save.png"));
    EXPECT_EQ(save.pixmap(QSize(20, 20), 1.0).size(), QSize(20, 20));
    EXPECT_EQ(save.actualSize(QSize(20, 20)), QSize(20, 20));
    EXPECT_EQ(save.actualSize(QSize(100, 100)), QSize(48, 48));
    EXPECT_EQ(save.pixmap(QSize(100, 100), 1.0).size(), QSize(48, 48));
    EXPECT_TRUE(HasInk(save.pixmap(QSize(16, 16), QIcon::Disabled)));
    EXPECT_TRUE(ShellIcon(QStringLiteral("no_such_icon.png")).isNull());
    EXPECT_TRUE(ShellIcon(QStringLiteral("bb_menu.png")).availableSizes().contains(QSize(24, 24)));
}

// The About window's logo is drawn from its SVG by the build: the picture in the
// program is that drawing (same renderer, same sizes), never a stale copy of it.
TEST(PicturesTest, AboutLogoIsItsDrawing) {
#ifndef VELMORA_TESTS_HAVE_SVG
    GTEST_SKIP() << "no SVG renderer in this Qt";
#else
    QSvgRenderer svg(QStringLiteral(VELMORA_RESOURCES "/shell/velmora_logo.svg"));
    ASSERT_TRUE(svg.isValid());
    ASSERT_EQ(svg.defaultSize(), QSize(240, 90));
    for (const auto& [file, scale] : {std::pair{"velmora_logo.png", 1}, std::pair{"velmora_logo@2x.png", 2}}) {
        SCOPED_TRACE(file);
        const QImage built = QImage(QStringLiteral(":/shell/") + file).convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(built.size(), svg.defaultSize() * scale);
        QImage drawn(built.size(), QImage::Format_ARGB32_Premultiplied);
        drawn.fill(Qt::transparent);
        QPainter painter(&drawn);
        svg.render(&painter);
        painter.end();
        drawn = drawn.convertToFormat(QImage::Format_ARGB32);
        int differ = 0;
        for (int y = 0; y < built.height(); ++y)
            for (int x = 0; x < built.width(); ++x) {
                const QRgb a = built.pixel(x, y), b = drawn.pixel(x, y);
                if (std::abs(qRed(a) - qRed(b)) > 2 || std::abs(qGreen(a) - qGreen(b)) > 2 ||
                    std::abs(qBlue(a) - qBlue(b)) > 2 || std::abs(qAlpha(a) - qAlpha(b)) > 2)
                    ++differ;
            }
        EXPECT_EQ(differ, 0);
    }
#endif
}

}  // namespace
}  // namespace velmora
