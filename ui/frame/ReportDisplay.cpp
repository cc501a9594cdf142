#include "ui/frame/ReportDisplay.h"

#include "ui/rtfview/RtfView.h"

namespace velmora {

namespace {

class RtfReportDisplay final : public ReportDisplay {
public:
    explicit RtfReportDisplay(QWidget* parent) : view_(new RtfView(parent)) {
        view_->setFrameShape(QFrame::NoFrame);
    }
    QWidget* widget() override { return view_; }
    void loadRtf(const std::string& document) override { view_->loadRtf(document); }

private:
    RtfView* view_;
};

}  // namespace

std::unique_ptr<ReportDisplay> MakeReportDisplay(QWidget* parent) {
    return std::make_unique<RtfReportDisplay>(parent);
}

}  // namespace velmora
