#include "shell/ReportDisplay.h"

#include <QTextEdit>

namespace velmora {

namespace {

// Shows the document text as it is, until the rich-text view is in place.
class PlainReportDisplay final : public ReportDisplay {
public:
    explicit PlainReportDisplay(QWidget* parent) : edit_(new QTextEdit(parent)) {
        edit_->setReadOnly(true);
        edit_->setLineWrapMode(QTextEdit::NoWrap);
        edit_->setFrameShape(QFrame::NoFrame);
    }
    QWidget* widget() override { return edit_; }
    void loadRtf(const std::string& document) override {
        edit_->setPlainText(QString::fromLatin1(document.data(), qsizetype(document.size())));
    }

private:
    QTextEdit* edit_;
};

}  // namespace

std::unique_ptr<ReportDisplay> MakeReportDisplay(QWidget* parent) {
    return std::make_unique<PlainReportDisplay>(parent);
}

}  // namespace velmora
