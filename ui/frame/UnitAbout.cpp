/*
 * Builds a fixed 640×400 borderless dialog from absolutely placed children: a red header with the
 * caption, a mark image and a close button; a red footer of white text lines; one-pixel grey side
 * edges; and a white client area with the logo, a red separator, the version line, an OK label and
 * a read-only memo. A WindowDrag lets the header, the caption and the mark start moving the
 * dialog, and the dialog itself carry the drag on. Activation clears any drag state, and an event
 * filter turns a left release on the OK label into close().
 */
#include "ui/frame/UnitAbout.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QToolButton>

#include "ui/frame/Colors.h"
#include "ui/frame/Panels.h"
#include "ui/frame/Pictures.h"
#include "core/platform/Version.h"
#include "core/platform/WebLinks.h"
#include "ui/frame/WindowDrag.h"

namespace velmora {

namespace {

// Each entry becomes one line of MemoInfo: they are joined with LF, and wrapping is off, so the
// breaks fall exactly here.
const char* const kMemoInfoLines[] = {
    "Программа предназначена", "для расчёта основных",   "параметров противодымной",
    "вентиляции зданий",       "различного назначения -", "жилых и общественных,",
    "производственных и",      "складских, а также",     "многофункциональных",
    "зданий и комплексов,",    "закрытых подземных и",   "надземных автостоянок.",
};

// The label takes its size from adjustSize() after the font is set, so it fits the text in that
// font; only its top-left corner is placed.
QLabel* WhiteLabel(QWidget* parent, const QString& name, const QString& text, int x, int y,
                   const QFont& font) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setFont(font);
    SetTextColor(label, Qt::white);
    label->move(x, y);
    label->adjustSize();
    return label;
}

}  // namespace

TFormAbout::TFormAbout(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), drag_(new WindowDrag(this)) {
    setObjectName("FormAbout");
    setWindowTitle(QStringLiteral("О программе"));
    // All child geometry below is in absolute pixels for this fixed size: header rows 0–39, client
    // rows 40–309, footer rows 310–399.
    setFixedSize(640, 400);
    setFont(ArialPx(13));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::WindowText, Qt::black);
    setPalette(pal);
    setAutoFillBackground(true);

    PanHeader = MakePanel(this, "PanHeader", colors::kMakerRed);
    PanHeader->setGeometry(0, 0, 640, 40);
    LabCaption = WhiteLabel(PanHeader, "LabCaption", QStringLiteral("О программе"), 16, 10,
                            ArialPx(16, true));
    ImgVelmora = new TImage(PanHeader, "ImgVelmora", "velmora_mark.png", QRect(576, 10, 24, 20));
    SpeedButtonClose = new QToolButton(PanHeader);
    SpeedButtonClose->setObjectName("SpeedButtonClose");
    SpeedButtonClose->setGeometry(608, 10, 20, 20);
    SpeedButtonClose->setAutoRaise(true);
    SpeedButtonClose->setIcon(QIcon(ShellPicture("close.png", QSize(20, 20))));
    SpeedButtonClose->setIconSize(QSize(20, 20));
    SpeedButtonClose->setToolTip(QStringLiteral("Закрыть"));
    SpeedButtonClose->setFocusPolicy(Qt::NoFocus);
    connect(SpeedButtonClose, &QToolButton::clicked, this, &QDialog::close);

    PanFooter = MakePanel(this, "PanFooter", colors::kMakerRed);
    PanFooter->setGeometry(0, 310, 640, 90);
    const QFont footerFont = ArialPx(13);
    LabProgInfo1 = WhiteLabel(
        PanFooter, "LabProgInfo1",
        QStringLiteral("Программа «Velmora» разработана на основании Методических рекомендаций к СП 7.13130.2013"),
        16, 8, footerFont);
    LabProgInfo2 = WhiteLabel(
        PanFooter, "LabProgInfo2",
        QStringLiteral("(Расчётное определение основных параметров противодымной вентиляции зданий, ВНИИПО, 2013)."),
        16, 24, footerFont);
    LabelFirm = WhiteLabel(PanFooter, "LabelFirm",
                           QStringLiteral("Научно-производственное предприятие Halvren"), 16, 48,
                           footerFont);
    LabContact = WhiteLabel(PanFooter, "LabContact", QString::fromUtf8(web::kContactLine), 16, 64,
                            footerFont);

    // Grey one-pixel strips at x 0 and 639 frame the client area, which fills the 638 pixels
    // between them at the same height.
    PanLeftEdge = MakePanel(this, "PanLeftEdge", QColor(192, 192, 192));
    PanLeftEdge->setGeometry(0, 40, 1, 270);
    PanRightEdge = MakePanel(this, "PanRightEdge", QColor(192, 192, 192));
    PanRightEdge->setGeometry(639, 40, 1, 270);
    PanClient = MakePanel(this, "PanClient", Qt::white);
    PanClient->setGeometry(1, 40, 638, 270);

    ImageLogo = new TImage(PanClient, "ImageLogo", "velmora_logo.png", QRect(64, 56, 240, 90));
    PanSep = MakePanel(PanClient, "PanSep", colors::kMakerRed);
    PanSep->setGeometry(376, 32, 2, 198);
    LabVersion = new QLabel(QString::fromStdString(VersionLabelText()), PanClient);
    LabVersion->setObjectName("LabVersion");
    LabVersion->setFont(ArialPx(12));
    LabVersion->move(152, 216);
    LabVersion->adjustSize();

    // A plain label stands in for the OK button: it is white on dark grey with a hand cursor, and
    // the dialog's event filter makes a click on it act.
    PanOK = new QLabel(QStringLiteral("OK"), PanClient);
    PanOK->setObjectName("PanOK");
    PanOK->setGeometry(136, 176, 96, 32);
    PanOK->setAlignment(Qt::AlignCenter);
    PanOK->setFont(ArialPx(13, true));
    SetColors(PanOK, Qt::white, colors::kDarkGrey);
    PanOK->setCursor(Qt::PointingHandCursor);
    PanOK->installEventFilter(this);

    // Read-only with no frame, scroll bars, wrapping or context menu, so the memo looks like plain
    // text; ClickFocus still lets its text be selected.
    MemoInfo = new QPlainTextEdit(PanClient);
    MemoInfo->setObjectName("MemoInfo");
    MemoInfo->setGeometry(400, 32, 208, 224);
    MemoInfo->setFrameShape(QFrame::NoFrame);
    MemoInfo->setReadOnly(true);
    MemoInfo->setFocusPolicy(Qt::ClickFocus);
    MemoInfo->setContextMenuPolicy(Qt::NoContextMenu);
    MemoInfo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    MemoInfo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    MemoInfo->setLineWrapMode(QPlainTextEdit::NoWrap);
    QStringList lines;
    for (const char* line : kMemoInfoLines) lines << QString::fromUtf8(line);
    MemoInfo->setPlainText(lines.join(QLatin1Char('\n')));

    // Only these three controls start a drag on a left press; the dialog is added with continuesOn
    // only, so a press on the client area does not move the window.
    drag_->startsOn(PanHeader);
    drag_->startsOn(LabCaption);
    drag_->startsOn(ImgVelmora);
    drag_->continuesOn(this);
}

bool TFormAbout::Dragging() const { return drag_->dragging(); }

// Centres the dialog on the primary screen's available area before exec(). For example, with
// 1920×1040 at 0,0 the centre is (959,519); a 640×400 rect centred there has its top-left at
// (640,320). With no primary screen, the dialog opens wherever it already is.
int TFormAbout::ShowModalCentred() {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect r = rect();
        r.moveCenter(screen->availableGeometry().center());
        move(r.topLeft());
    }
    return exec();
}

bool TFormAbout::event(QEvent* event) {
    // Dragging() reads false again once the dialog is activated, even if the release that ended an
    // earlier drag never reached the filter.
    if (event->type() == QEvent::WindowActivate) drag_->clear();
    return QDialog::event(event);
}

bool TFormAbout::eventFilter(QObject* watched, QEvent* event) {
    // Every mouse release on PanOK is consumed; only a left-button release closes the dialog.
    if (watched == PanOK && event->type() == QEvent::MouseButtonRelease) {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton) close();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace velmora
