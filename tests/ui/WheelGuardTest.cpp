/*
 * Checks that, with the wheel guard installed, a wheel turn over an unfocused combo box, spin box
 * or slider scrolls the page and leaves the control's value alone, while a focused control takes
 * the turn and the page stays put. The WheelPage fixture builds the page once per test, and
 * kControls pairs each control with a reader of its value so that each test loops over all three
 * kinds.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <functional>

#include "ui/frame/WheelGuard.h"

namespace velmora {
namespace {

void WheelDown(QWidget* w) {
    const QPointF at = w->rect().center();
    // An angle delta of (0, -120) is one standard notch turned downward, with no pixel delta.
    QWheelEvent wheel(at, w->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &wheel);
}

// A tall page in a short scroll area with one control of each kind near its top.
struct WheelPage : ::testing::Test {
    QScrollArea area;
    QWidget* content = new QWidget;
    QComboBox* combo = new QComboBox(content);
    QSpinBox* spin = new QSpinBox(content);
    QSlider* slider = new QSlider(Qt::Horizontal, content);

    WheelPage() {
        InstallWheelGuard();
        combo->addItems({"один", "два", "три"});
        // Values in the middle of each range, so a one-notch turn can change them.
        combo->setCurrentIndex(1);
        spin->setRange(0, 100);
        spin->setValue(50);
        slider->setRange(0, 100);
        slider->setValue(50);
        auto* column = new QVBoxLayout(content);
        column->addWidget(combo);
        column->addWidget(spin);
        column->addWidget(slider);
        // The spacing makes the content far taller than the 200-pixel area, so a turn over any
        // control has room to scroll the page.
        column->addSpacing(2000);
        area.setWidget(content);
        area.setWidgetResizable(true);
        area.resize(300, 200);
        area.show();
        // Focus goes only to widgets in the active window, so without this the setFocus calls in
        // the tests would not take.
        QApplication::setActiveWindow(&area);
    }
};

struct Control {
    const char* kind;
    std::function<QWidget*(WheelPage&)> widget;
    std::function<int(WheelPage&)> value;
};

const Control kControls[] = {
    {"combo box", [](WheelPage& p) { return p.combo; }, [](WheelPage& p) { return p.combo->currentIndex(); }},
    {"spin box", [](WheelPage& p) { return p.spin; }, [](WheelPage& p) { return p.spin->value(); }},
    {"slider", [](WheelPage& p) { return p.slider; }, [](WheelPage& p) { return p.slider->value(); }},
};

TEST_F(WheelPage, AnUnfocusedControlLeavesTheWheelToThePage) {
    for (const Control& c : kControls) {
        SCOPED_TRACE(c.kind);
        // Reset to the top each round, so a value above zero shows that this round's turn scrolled
        // the page.
        area.verticalScrollBar()->setValue(0);
        if (QWidget* focused = QApplication::focusWidget()) focused->clearFocus();
        ASSERT_FALSE(c.widget(*this)->hasFocus());
        const int before = c.value(*this);
        WheelDown(c.widget(*this));
        EXPECT_EQ(c.value(*this), before);
        EXPECT_GT(area.verticalScrollBar()->value(), 0);
        EXPECT_FALSE(c.widget(*this)->hasFocus());
    }
}

TEST_F(WheelPage, AFocusedControlTakesTheWheel) {
    for (const Control& c : kControls) {
        SCOPED_TRACE(c.kind);
        area.verticalScrollBar()->setValue(0);
        c.widget(*this)->setFocus();
        ASSERT_TRUE(c.widget(*this)->hasFocus());
        const int before = c.value(*this);
        WheelDown(c.widget(*this));
        EXPECT_NE(c.value(*this), before);
        EXPECT_EQ(area.verticalScrollBar()->value(), 0);
    }
}

TEST_F(WheelPage, TheWheelDoesNotGiveThemTheFocus) {
    for (const Control& c : kControls) EXPECT_NE(c.widget(*this)->focusPolicy(), Qt::WheelFocus) << c.kind;
}

}  // namespace
}  // namespace velmora
