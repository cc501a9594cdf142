#pragma once

// How the read document becomes a QTextDocument: its unit and its footer.

#include <QFont>

class QTextDocument;

namespace velmora::rtf {

// The logical DPI QTextDocument lays out with when it has no paint device (that of
// the primary screen): the unit twips are converted to.
double DocumentDpi();
inline double TwipsToPixels(double twips) { return twips * DocumentDpi() / 1440.0; }

// How the document's footer is drawn (RtfToDocument keeps it with the document).
struct FooterStyle {
    QFont font;
    Qt::Alignment align = Qt::AlignHCenter;
};
FooterStyle FooterStyleOf(const QTextDocument& document);

}  // namespace velmora::rtf
