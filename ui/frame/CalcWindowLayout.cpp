// Size and place of the calculation window: the input panel as wide as its page,
// the window as the user left it, else a large share of the screen.
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSplitter>

#include <algorithm>

#include "ui/frame/CalcWindowFrame.h"

namespace velmora {

namespace {

QString Key(const QWidget* window, const char* what) {
    return QStringLiteral("windows/%1/%2").arg(window->objectName(), QLatin1String(what));
}

}  // namespace

void CalcWindowFrame::FitInputPanel() {
    const int page = std::max(ScrollBoxStartContent->sizeHint().width(),
                              ScrollBoxStartContent->minimumSizeHint().width());
    const int bar = ScrollBoxStart->verticalScrollBar()->sizeHint().width();
    const int want = std::max(kInputPanelWidth, page + bar + 2 * ScrollBoxStart->frameWidth());
    PanelIn->setMinimumWidth(want);
}

void CalcWindowFrame::RestoreWindowLayout() {
    FitInputPanel();
    QSettings settings;
    const QByteArray geometry = settings.value(Key(this, "geometry")).toByteArray();
    if (geometry.isEmpty() || !restoreGeometry(geometry)) {
        const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
        if (screen) {
            // Nine tenths of the screen, never below what both panels need.
            const QRect area = screen->availableGeometry();
            const int needW = PanelIn->minimumWidth() + 420;  // capped by the screen below
            const QSize size(std::min(area.width(), std::max(area.width() * 9 / 10, needW)),
                             std::min(area.height(), std::max(area.height() * 9 / 10, 560)));
            resize(size);
            QRect frame(QPoint(), size);
            frame.moveCenter(area.center());
            move(frame.topLeft());
        }
    }
    const QByteArray split = settings.value(Key(this, "splitter")).toByteArray();
    if (split.isEmpty() || !SplitterMain->restoreState(split)) {
        const int in = PanelIn->minimumWidth();
        SplitterMain->setSizes({std::max(0, width() - in - SplitterMain->handleWidth()), in});
    }
}

void CalcWindowFrame::SaveWindowLayout() const {
    QSettings settings;
    settings.setValue(Key(this, "geometry"), saveGeometry());
    settings.setValue(Key(this, "splitter"), SplitterMain->saveState());
}

}  // namespace velmora
