#pragma once

#include <memory>
#include <string>

class QPrinter;
class QString;
class QWidget;

namespace velmora {

// The report view of a calculation window as the frame uses it: it shows the
// assembled document bytes, replacing what it showed before.
class ReportDisplay {
public:
    virtual ~ReportDisplay() = default;
    virtual QWidget* widget() = 0;
    virtual void loadRtf(const std::string& document) = 0;
    // Prints what is shown on a set-up printer; false when the printer failed.
    virtual bool print(QPrinter& printer) = 0;
    // Writes what is shown as an A4 PDF; FileError when the file cannot be written.
    virtual void exportPdf(const std::string& path) = 0;
    // Zoom in percent and one step up or down.
    virtual int zoom() const = 0;
    virtual void setZoom(int percent) = 0;
    virtual void zoomStep(int steps) = 0;
    // Finds the next (or previous) occurrence, ignoring case, and selects it;
    // wraps round the document end. False when the text does not occur.
    virtual bool find(const QString& text, bool backward) = 0;
};

// The report view of the program, created as a child of parent.
std::unique_ptr<ReportDisplay> MakeReportDisplay(QWidget* parent);

}  // namespace velmora
