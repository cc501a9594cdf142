#include "ui/rtfview/RtfView.h"

#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTextDocument>

namespace velmora {

RtfView::RtfView(QWidget* parent) : QTextEdit(parent) {
    setReadOnly(true);
    setUndoRedoEnabled(false);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setLineWrapMode(QTextEdit::NoWrap);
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

    std::unique_ptr<QTextDocument> doc = RtfToDocument(rtf);
    doc->setParent(this);
    // The first, built-in document belongs to the editor, which frees it itself.
    QTextDocument* old = document();
    const bool ours = old && old->parent() == this;
    setDocument(doc.release());
    if (ours) delete old;
    rtf_.assign(rtf);

    if (scroll == Scroll::Keep) {
        // Lay the whole document out now so that the scroll ranges are final.
        (void)document()->documentLayout()->documentSize();
        horizontalScrollBar()->setValue(x);
        verticalScrollBar()->setValue(y);
    } else {
        horizontalScrollBar()->setValue(0);
        verticalScrollBar()->setValue(0);
    }
}

}  // namespace velmora
