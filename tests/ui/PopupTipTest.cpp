// The popup tip window as it is shown, painted and closed.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QGuiApplication>
#include <QDialog>
#include <QImage>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QScreen>

#include "ui/frame/UnitWPopupTip.h"
#include "UiTestSupport.h"

namespace velmora {
namespace {

using test::SendKey;
using test::SendMouse;

QFont BoldOf(QFont f) {
    f.setBold(true);
    return f;
}

TEST(PopupTip, SizesToItsLinesRightEdgeAtTheAnchor) {
    TFormWPopupTip tip;
    const QFontMetrics fm(tip.font());
    const int h = fm.height();
    tip.ShowTip(QPoint(600, 100), "", "Высота дыма\r\nнад полом");
    EXPECT_TRUE(tip.isVisible());
    EXPECT_EQ(tip.TextLines(), (std::vector<std::string>{"Высота дыма", "над полом"}));
    const int w = std::max(fm.horizontalAdvance("Высота дыма"), fm.horizontalAdvance("над полом"));
    EXPECT_EQ(tip.geometry(), QRect(600 - (w + 7), 100, w + 7, 2 * h + 4));
    EXPECT_EQ(tip.LineHeight(), h);

    // A title line is measured in bold and adds 2 pixels.
    const std::string title = "ОЧЕНЬ ДЛИННЫЙ ЗАГОЛОВОК ПОДСКАЗКИ";
    tip.ShowTip(QPoint(600, 100), title, "a");
    const int wide = QFontMetrics(BoldOf(tip.font())).horizontalAdvance(QString::fromStdString(title));
    EXPECT_EQ(tip.width(), std::max(wide, fm.horizontalAdvance("a")) + 7);
    EXPECT_EQ(tip.height(), h + 2 + h + 4);

    // 25 lines: the text area stops at 300 pixels.
    std::string many;
    for (int i = 0; i < 25; ++i) many += "строка\r";
    tip.ShowTip(QPoint(600, 0), "", many);
    ASSERT_GE(25 * h, 300);
    EXPECT_EQ(tip.height(), 304);
}

TEST(PopupTip, StaysOnTheDesktop) {
    TFormWPopupTip tip;
    const QRect desk = QGuiApplication::primaryScreen()->virtualGeometry();
    tip.ShowTip(QPoint(desk.left() + 20, desk.bottom() - 2), "", "Длинная строка подсказки, шире двадцати точек");
    EXPECT_EQ(tip.x(), desk.left());
    EXPECT_EQ(tip.y() + tip.height(), desk.top() + desk.height());
}

TEST(PopupTip, PaintsBackgroundAndFrame) {
    TFormWPopupTip tip;
    tip.ShowTip(QPoint(400, 100), "", "Подсказка");
    const QImage image = tip.grab().toImage();
    const int w = image.width(), h = image.height();
    EXPECT_EQ(QColor(image.pixel(0, h / 2)), QColor(192, 192, 192));   // left edge
    EXPECT_EQ(QColor(image.pixel(w / 2, 0)), QColor(192, 192, 192));   // top edge
    EXPECT_EQ(QColor(image.pixel(w / 2, h - 1)), QColor(Qt::black));   // bottom edge
    EXPECT_EQ(QColor(image.pixel(w - 1, h / 2)), QColor(Qt::black));   // right edge
    EXPECT_EQ(QColor(image.pixel(1, h - 2)), QColor(255, 255, 224));   // background
}

TEST(PopupTip, AnyKeyOrMouseButtonClosesIt) {
    TFormWPopupTip tip;
    for (int key : {int(Qt::Key_Escape), int(Qt::Key_A), int(Qt::Key_Shift)}) {
        tip.ShowTip(QPoint(400, 100), "", "Подсказка");
        ASSERT_TRUE(tip.isVisible());
        SendKey(&tip, QEvent::KeyPress, key);
        EXPECT_FALSE(tip.isVisible()) << key;
    }
    for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        tip.ShowTip(QPoint(400, 100), "", "Подсказка");
        SendMouse(&tip, QEvent::MouseButtonPress, QPoint(3, 3), button);
        EXPECT_FALSE(tip.isVisible()) << button;
    }
    // A new tip while one is shown replaces text, size and place.
    tip.ShowTip(QPoint(400, 100), "", "a");
    tip.ShowTip(QPoint(500, 150), "", "bb\rcc");
    EXPECT_EQ(tip.TextLines().size(), 2u);
    EXPECT_EQ(tip.geometry().right() + 1, 500);
    EXPECT_EQ(tip.y(), 150);
}

// Shown over a window of the program: a press anywhere else in the program, Escape
// wherever the focus is, or the tip losing the focus closes it.
TEST(PopupTip, ClosesOnAPressElsewhereEscapeOrLostFocus) {
    QDialog dialog;
    auto* field = new QLineEdit(&dialog);
    (new QVBoxLayout(&dialog))->addWidget(field);
    dialog.show();
    TFormWPopupTip tip;

    tip.ShowTip(QPoint(400, 100), "", "Подсказка");
    ASSERT_TRUE(tip.isVisible());
    SendMouse(field, QEvent::MouseButtonPress, QPoint(2, 2), Qt::LeftButton);
    SendMouse(field, QEvent::MouseButtonRelease, QPoint(2, 2), Qt::LeftButton);
    EXPECT_FALSE(tip.isVisible());

    // Escape closes the tip only: the dialog it came to stays open.
    tip.ShowTip(QPoint(400, 100), "", "Подсказка");
    SendKey(field, QEvent::KeyPress, Qt::Key_Escape);
    EXPECT_FALSE(tip.isVisible());
    EXPECT_TRUE(dialog.isVisible());
    // With no tip shown, Escape is the dialog's again.
    SendKey(field, QEvent::KeyPress, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());

    tip.ShowTip(QPoint(400, 100), "", "Подсказка");
    QEvent deactivate(QEvent::WindowDeactivate);
    QApplication::sendEvent(&tip, &deactivate);
    EXPECT_FALSE(tip.isVisible());

    // Other keys elsewhere are no business of the tip.
    dialog.show();
    tip.ShowTip(QPoint(400, 100), "", "Подсказка");
    SendKey(field, QEvent::KeyPress, Qt::Key_A, "a");
    EXPECT_EQ(field->text(), "a");
}

}  // namespace
}  // namespace velmora
