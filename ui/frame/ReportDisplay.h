#pragma once

#include <memory>
#include <string>

class QWidget;

namespace velmora {

// The report view of a calculation window as the frame uses it: it shows the
// assembled document bytes, replacing what it showed before.
class ReportDisplay {
public:
    virtual ~ReportDisplay() = default;
    virtual QWidget* widget() = 0;
    virtual void loadRtf(const std::string& document) = 0;
};

// The report view of the program, created as a child of parent.
std::unique_ptr<ReportDisplay> MakeReportDisplay(QWidget* parent);

}  // namespace velmora
