/*
 * Puts an RtfView behind the ReportDisplay interface, with each call passed straight to the view.
 * Only find adds logic: when no match is found before the document's end, it wraps round and
 * searches again.
 */
#include "ui/frame/ReportDisplay.h"

#include <QPrinter>
#include <QTextCursor>

#include "ui/rtfview/RtfView.h"

namespace velmora {

namespace {

class RtfReportDisplay final : public ReportDisplay {
public:
    // The view is created with parent as its parent; this object holds only a raw pointer and
    // never deletes it.
    explicit RtfReportDisplay(QWidget* parent) : view_(new RtfView(parent)) {
        view_->setFrameShape(QFrame::NoFrame);
    }
    QWidget* widget() override { return view_; }
    void loadRtf(const std::string& document) override { view_->loadRtf(document); }
    bool print(QPrinter& printer) override { return view_->printReport(printer); }
    void exportPdf(const std::string& path) override { view_->exportReportPdf(path); }
    int zoom() const override { return view_->zoomPercent(); }
    void setZoom(int percent) override { view_->setZoomPercent(percent); }
    void zoomStep(int steps) override { view_->zoomStep(steps); }

    bool find(const QString& text, bool backward) override {
        if (text.isEmpty()) return false;
        const QTextDocument::FindFlags flags = backward ? QTextDocument::FindBackward : QTextDocument::FindFlags();
        if (view_->find(text, flags)) return true;
        // Round the end of the document and on from the other end.
        const QTextCursor keep = view_->textCursor();
        QTextCursor from(view_->document());
        from.movePosition(backward ? QTextCursor::End : QTextCursor::Start);
        view_->setTextCursor(from);
        if (view_->find(text, flags)) return true;
        view_->setTextCursor(keep);
        return false;
    }

private:
    RtfView* view_;
};

}  // namespace

std::unique_ptr<ReportDisplay> MakeReportDisplay(QWidget* parent) {
    return std::make_unique<RtfReportDisplay>(parent);
}

}  // namespace velmora
