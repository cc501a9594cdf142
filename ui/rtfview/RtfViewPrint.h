#pragma once

// Printing and PDF export of a report.

#include <QRectF>

#include <memory>
#include <string>
#include <string_view>

class QPagedPaintDevice;
class QPrinter;
class QTextDocument;

namespace velmora {

// Page set-up of printed and exported reports: A4 portrait, these margins in mm.
// The footer stands in the bottom margin, its bottom kFooterFromEdgeMm above the edge.
struct RtfPageSetup {
    static constexpr double kLeftMm = 20.0;
    static constexpr double kTopMm = 20.0;
    static constexpr double kRightMm = 15.0;
    static constexpr double kBottomMm = 20.0;
    static constexpr double kFooterFromEdgeMm = 12.7;
    // The width of the page's text column.
    static double TextWidthMm();
};

// The RTF as a document set for A4 pages as print and export set it (its page size is
// the pages' text area, `body`, in document units, which also gives the area's place
// on the page); it is laid out when first asked for its size or page count.
std::unique_ptr<QTextDocument> RtfToPageDocument(std::string_view rtf, QRectF& body);

// Lays the RTF out on A4 pages of the device (a QPrinter or a QPdfWriter) and paints
// every page with its footer. Returns the number of pages painted, 0 when the device
// could not be painted on (a printer that failed to start).
int PaintRtfPages(std::string_view rtf, QPagedPaintDevice& device);

// Prints the report on an already set-up printer (the print dialog is the caller's).
// Returns false when the printer could not start.
bool printDocument(std::string_view rtf, QPrinter& printer);

// The report as PDF bytes (A4, margins, "page / pages" footer on every page);
// std::runtime_error when no page could be drawn.
std::string RtfToPdf(std::string_view rtf);

// Writes the report as a PDF file (path in UTF-8). The file is replaced only once all
// bytes are written; FileError when it cannot be written.
void exportPdf(std::string_view rtf, const std::string& path);

}  // namespace velmora
