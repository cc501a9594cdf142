#pragma once

// The report view: reads the RTF our reports are written in and shows, prints and
// exports it. Qt has no RTF reader, so this one covers what the report writer emits
// (and what word processors commonly add), and shows whatever it can of anything else.
//
// Everything here needs a QGuiApplication (fonts and images); without a display,
// run with QT_QPA_PLATFORM=offscreen.

#include <QTextEdit>

#include <memory>
#include <string>
#include <string_view>

#include "ui/rtfview/RtfViewPrint.h"

class QPrinter;
class QTextDocument;

namespace velmora {

// Parses RTF bytes into a new document. Never fails: malformed input (unbalanced
// braces, a cut-off file, huge numbers, binary junk) gives what could be read.
// Lengths are converted to the document's pixel unit (the application's logical DPI),
// so the document lays out like any other QTextDocument on screen. The page footer
// the RTF defines is kept with the document (see RtfFooterText).
// zoom scales every length and font size of the document (the view's zoom; print
// and export lay out at 1).
std::unique_ptr<QTextDocument> RtfToDocument(std::string_view rtf, double zoom = 1.0);

// The footer text of page `page` of `pages` as the document's footer group defines it
// ("\chpgn  / NUMPAGES" gives "1 / 3"); empty when the RTF has no footer.
QString RtfFooterText(const QTextDocument& document, int page, int pages);

// The read-only report view of the calculation windows (RichMemoOut): no border, no
// word wrap, scroll bars as needed, a white page, the selection visible without focus.
class RtfView : public QTextEdit {
    Q_OBJECT
public:
    explicit RtfView(QWidget* parent = nullptr);

    enum class Scroll { Keep, Top };

    // Replaces the shown document with the one the bytes describe. With Scroll::Keep
    // the view stays where it was (as far as the new document reaches), so a user
    // who recalculates sees the same part of the report again. Only the part up to the
    // place shown is laid out at once; the rest follows between events (a view scrolled
    // sideways lays out the whole report first, so that its width is known).
    void loadRtf(std::string_view rtf, Scroll scroll = Scroll::Keep);

    // The bytes last loaded (what print and export render).
    const std::string& rtf() const { return rtf_; }

    // Print / export what is shown (see printDocument and exportPdf).
    bool printReport(QPrinter& printer) const { return printDocument(rtf_, printer); }
    void exportReportPdf(const std::string& path) const { exportPdf(rtf_, path); }

    // Zoom of the shown report in percent, kept within [kMinZoom, kMaxZoom]; the
    // document is laid out afresh at the new size, the same part of it stays in view.
    static constexpr int kMinZoom = 50;
    static constexpr int kMaxZoom = 300;
    int zoomPercent() const { return zoom_; }
    void setZoomPercent(int percent);
    // One step up or down the zoom ladder (Ctrl+plus, Ctrl+minus, Ctrl+wheel).
    void zoomStep(int steps);

signals:
    void zoomChanged(int percent);

protected:
    void wheelEvent(QWheelEvent* event) override;

private:
    std::string rtf_;
    int zoom_ = 100;
};

}  // namespace velmora
