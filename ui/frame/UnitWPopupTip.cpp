#include "ui/frame/UnitWPopupTip.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QToolTip>

#include "core/platform/TipLayout.h"

namespace velmora {

namespace {
QString Utf8(const std::string& s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }
}  // namespace

TFormWPopupTip::TFormWPopupTip(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName("FormWPopupTip");
    setAttribute(Qt::WA_ShowWithoutActivating, false);
    setFocusPolicy(Qt::StrongFocus);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(255, 255, 224));
    pal.setColor(QPalette::WindowText, QToolTip::palette().color(QPalette::ToolTipText));
    setPalette(pal);
    setAutoFillBackground(true);
    setFont(QToolTip::font());
    // Switching to another program leaves no tip on top of it.
    // The state is looked at again a moment later: some desktops pass through
    // "inactive" while the focus goes from one window of the program to another.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive || !isVisible()) return;
        QTimer::singleShot(100, this, [this] {
            if (QGuiApplication::applicationState() != Qt::ApplicationActive && isVisible()) close();
        });
    });
}

QFont TFormWPopupTip::boldFont() const {
    QFont f = font();
    f.setBold(true);
    return f;
}

int TFormWPopupTip::LineHeight() const {
    // The text height of "W": the full line height of the font.
    return QFontMetrics(font()).height();
}

void TFormWPopupTip::ShowTip(QPoint anchor, const std::string& title, const std::string& text) {
    tipTitle_ = title;
    tipText_ = text;
    titleLines_ = SplitTipLines(title);
    textLines_ = SplitTipLines(text);

    TipMetrics m;
    m.lineHeight = LineHeight();
    m.titleLines = int(titleLines_.size());
    m.textLines = int(textLines_.size());
    const QFontMetrics bold(boldFont());
    const QFontMetrics plain(font());
    for (const auto& line : titleLines_)
        m.widestLine = std::max(m.widestLine, bold.horizontalAdvance(Utf8(line)));
    for (const auto& line : textLines_)
        m.widestLine = std::max(m.widestLine, plain.horizontalAdvance(Utf8(line)));

    const QScreen* primary = QGuiApplication::primaryScreen();
    const int primaryWidth = primary ? primary->geometry().width() : m.widestLine;
    const QRect desk = primary ? primary->virtualGeometry() : QRect(0, 0, 1 << 20, 1 << 20);
    const TipRect r = PlaceTip(anchor.x(), anchor.y(), m, primaryWidth,
                               {desk.left(), desk.top(), desk.width(), desk.height()});
    setGeometry(r.left, r.top, r.width, r.height);
    show();
    raise();
    activateWindow();
    update();
}

void TFormWPopupTip::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const int h = LineHeight();
    const int x = 4;
    int y = 1;
    const QColor ink = palette().color(QPalette::WindowText);
    p.setPen(ink);
    // Lines are drawn from their top edge, as the text-out call of the tip does.
    const auto drawLine = [&](const std::string& line, const QFont& f) {
        p.setFont(f);
        p.drawText(QRect(x, y, width() * 4, h), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                   Utf8(line));
        y += h;
    };
    for (const auto& line : titleLines_) drawLine(line, boldFont());
    if (!titleLines_.empty()) y += 2;
    for (const auto& line : textLines_) drawLine(line, font());

    p.setPen(QColor(192, 192, 192));
    p.drawLine(0, height(), 0, 0);
    p.drawLine(0, 0, width(), 0);
    p.setPen(Qt::black);
    p.drawLine(0, height() - 1, width() - 1, height() - 1);
    p.drawLine(width() - 1, height() - 1, width() - 1, -1);
}

void TFormWPopupTip::keyPressEvent(QKeyEvent* event) {
    event->accept();
    close();
}

void TFormWPopupTip::mousePressEvent(QMouseEvent* event) {
    event->accept();
    close();
}

bool TFormWPopupTip::event(QEvent* event) {
    // It stays on top of every window: once it has lost the focus, it goes.
    if (event->type() == QEvent::WindowDeactivate && isVisible()) close();
    return QWidget::event(event);
}

void TFormWPopupTip::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    qApp->installEventFilter(this);
}

void TFormWPopupTip::hideEvent(QHideEvent* event) {
    qApp->removeEventFilter(this);
    QWidget::hideEvent(event);
}

bool TFormWPopupTip::eventFilter(QObject* watched, QEvent* event) {
    // Watched only while shown: a press anywhere else closes the tip (and does what it
    // does there); Escape closes it wherever the focus is, and does nothing else.
    const QEvent::Type type = event->type();
    if ((type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() != this) {
        close();
    } else if (type == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape &&
               watched->isWidgetType()) {
        close();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace velmora
