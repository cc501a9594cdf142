#include "ui/rtfview/RtfView.h"

#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QWheelEvent>

#include <algorithm>
#include <iterator>

#include "ui/rtfview/RtfViewDocument.h"

namespace velmora {

namespace {

// The width of the page's text column in print, at a zoom in percent, with the
// document's margins on both sides.
int TextColumnWidth(int zoom, double documentMargin) {
    return qRound(RtfPageSetup::TextWidthMm() / 25.4 * rtf::DocumentDpi() * zoom / 100.0 + 2 * documentMargin);
}

}  // namespace

RtfView::RtfView(QWidget* parent) : QTextEdit(parent) {
    setReadOnly(true);
    setUndoRedoEnabled(false);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Lines are not wrapped, and the page's text column gives the layout its width, as
    // in print. With no width at all, Qt lays every line out three times over.
    setWordWrapMode(QTextOption::NoWrap);
    setLineWrapMode(QTextEdit::FixedPixelWidth);
    setLineWrapColumnOrWidth(TextColumnWidth(zoom_, document()->documentMargin()));
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    // A white page whatever the desktop theme, and a selection that stays visible
    // when the focus goes to the input panel.
    QPalette pal = palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(group, QPalette::Base, Qt::white);
        pal.setColor(group, QPalette::Text, Qt::black);
    }
    pal.setColor(QPalette::Inactive, QPalette::Highlight, pal.color(QPalette::Active, QPalette::Highlight));
    pal.setColor(QPalette::Inactive, QPalette::HighlightedText, pal.color(QPalette::Active, QPalette::HighlightedText));
    setPalette(pal);
}

void RtfView::loadRtf(std::string_view rtf, Scroll scroll) {
    const int x = horizontalScrollBar()->value();
    const int y = verticalScrollBar()->value();

    std::unique_ptr<QTextDocument> doc = RtfToDocument(rtf, zoom_ / 100.0);
    // The width and wrap mode the view would give the document, set before it is shown:
    // each change to a shown document starts its layout afresh.
    if (const int width = TextColumnWidth(zoom_, doc->documentMargin()); width != lineWrapColumnOrWidth())
        setLineWrapColumnOrWidth(width);
    doc->setPageSize(QSizeF(lineWrapColumnOrWidth(), -1));
    QTextOption option = doc->defaultTextOption();
    option.setWrapMode(wordWrapMode());
    doc->setDefaultTextOption(option);
    doc->setParent(this);
    // The first, built-in document belongs to the editor, which frees it itself.
    QTextDocument* old = document();
    const bool ours = old && old->parent() == this;
    setDocument(doc.release());
    if (ours) delete old;
    rtf_.assign(rtf);

    QAbstractTextDocumentLayout* layout = document()->documentLayout();
    if (scroll == Scroll::Keep && x == 0 && y != 0) {
        // Lay out as far as the place shown. Where the new report reaches beyond it, the
        // scroll range is widened to the place now (the view widens it further as the
        // layout goes on); a shorter report is laid out whole by now and ends the range.
        const int reached = layout->hitTest(QPointF(0, y + viewport()->height()), Qt::FuzzyHit);
        QScrollBar* bar = verticalScrollBar();
        if (reached < document()->lastBlock().position()) {
            if (bar->maximum() < y) bar->setRange(0, y);
        } else {
            (void)layout->documentSize();
        }
        bar->setValue(y);
        horizontalScrollBar()->setValue(0);
    } else if (scroll == Scroll::Keep && (x != 0 || y != 0)) {
        // Lay the whole document out now so that the scroll ranges are final.
        (void)layout->documentSize();
        horizontalScrollBar()->setValue(x);
        verticalScrollBar()->setValue(y);
    } else {
        // At the top the new document is laid out as Qt's text view does it: the part
        // shown when it is painted, the rest in steps between events (the scroll bar
        // follows). What is drawn is the same; print and export lay out on their own.
        horizontalScrollBar()->setValue(0);
        verticalScrollBar()->setValue(0);
    }
}

namespace {

// The zoom ladder of word processors: fine steps near 100 %, coarse ones far off.
constexpr int kZoomSteps[] = {50, 67, 75, 80, 90, 100, 110, 125, 150, 175, 200, 250, 300};

}  // namespace

void RtfView::setZoomPercent(int percent) {
    percent = std::clamp(percent, kMinZoom, kMaxZoom);
    if (percent == zoom_) return;
    // Every length of the report scales with the zoom: the place shown, as a share
    // of the whole document, stays in view. Both layouts are needed whole for that:
    // a new one is laid out only as far as it is shown, and its scroll range with it.
    QScrollBar* v = verticalScrollBar();
    QScrollBar* h = horizontalScrollBar();
    const QSizeF before = document()->documentLayout()->documentSize();
    const int x = h->value(), y = v->value();
    zoom_ = percent;
    const std::string bytes = rtf_;
    loadRtf(bytes, Scroll::Top);
    const QSizeF after = document()->documentLayout()->documentSize();
    if (before.height() > 0) v->setValue(qRound(y * after.height() / before.height()));
    if (before.width() > 0) h->setValue(qRound(x * after.width() / before.width()));
    emit zoomChanged(zoom_);
}

void RtfView::zoomStep(int steps) {
    const int* begin = std::begin(kZoomSteps);
    const int* end = std::end(kZoomSteps);
    if (steps > 0) {
        const int* next = std::upper_bound(begin, end, zoom_);
        setZoomPercent(next == end ? kMaxZoom : *next);
    } else if (steps < 0) {
        const int* below = std::lower_bound(begin, end, zoom_);
        setZoomPercent(below == begin ? kMinZoom : *(below - 1));
    }
}

void RtfView::wheelEvent(QWheelEvent* event) {
    if (event->modifiers() & Qt::ControlModifier) {
        const int delta = event->angleDelta().y();
        if (delta != 0) zoomStep(delta > 0 ? 1 : -1);
        event->accept();
        return;
    }
    QTextEdit::wheelEvent(event);
}

}  // namespace velmora
