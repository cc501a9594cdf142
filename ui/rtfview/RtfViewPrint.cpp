// Printing and PDF export of the report: A4 pages with margins and the footer the
// document defines ("1 / 3").

#include "ui/rtfview/RtfViewPrint.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QTextDocument>

#include <stdexcept>

#include "core/platform/Errors.h"
#include "core/platform/FileIO.h"
#include "ui/rtfview/RtfView.h"
#include "ui/rtfview/RtfViewDocument.h"

namespace velmora {

double RtfPageSetup::TextWidthMm() {
    return QPageSize(QPageSize::A4).size(QPageSize::Millimeter).width() - kLeftMm - kRightMm;
}

std::unique_ptr<QTextDocument> RtfToPageDocument(std::string_view rtf, QRectF& body) {
    std::unique_ptr<QTextDocument> doc = RtfToDocument(rtf);
    // Laid out in the document's own (screen) unit and scaled onto the device: Qt
    // does not scale block indents to a layout's paint device. Design metrics keep
    // the text widths free of screen hinting. Long lines wrap at the page edge, as
    // in a word processor.
    doc->setUseDesignMetrics(true);
    doc->setDocumentMargin(0);
    QTextOption option = doc->defaultTextOption();
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    doc->setDefaultTextOption(option);

    const double unitsPerMm = rtf::DocumentDpi() / 25.4;
    const QSizeF page = QPageSize(QPageSize::A4).size(QPageSize::Millimeter);
    body = QRectF(RtfPageSetup::kLeftMm * unitsPerMm, RtfPageSetup::kTopMm * unitsPerMm,
                  RtfPageSetup::TextWidthMm() * unitsPerMm,
                  (page.height() - RtfPageSetup::kTopMm - RtfPageSetup::kBottomMm) * unitsPerMm);
    doc->setPageSize(body.size());
    return doc;
}

int PaintRtfPages(std::string_view rtf, QPagedPaintDevice& device) {
    // The margins are ours, so the page is addressed as a whole.
    QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(), QPageLayout::Millimeter);
    layout.setMode(QPageLayout::FullPageMode);
    device.setPageLayout(layout);

    QPainter painter;
    if (!painter.begin(&device)) return 0;

    QRectF body;
    const std::unique_ptr<QTextDocument> doc = RtfToPageDocument(rtf, body);
    const double scaleX = device.logicalDpiX() / rtf::DocumentDpi();
    const double scaleY = device.logicalDpiY() / rtf::DocumentDpi();
    const QSizeF page = QPageSize(QPageSize::A4).size(QPageSize::Millimeter);
    const int pages = doc->pageCount();

    const rtf::FooterStyle footer = rtf::FooterStyleOf(*doc);
    const double footerBottom = (page.height() - RtfPageSetup::kFooterFromEdgeMm) * device.logicalDpiY() / 25.4;
    const QRectF footerBand(body.left() * scaleX, 0, body.width() * scaleX, footerBottom);

    painter.scale(scaleX, scaleY);
    for (int i = 0; i < pages; ++i) {
        if (i > 0) device.newPage();
        painter.save();
        const QRectF view(0, i * body.height(), body.width(), body.height());
        painter.translate(body.left(), body.top() - view.top());
        painter.setClipRect(view);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = view;
        context.palette.setColor(QPalette::Text, Qt::black);
        doc->documentLayout()->draw(&painter, context);
        painter.restore();

        // The footer is drawn in device units: its font size is in points.
        const QString text = RtfFooterText(*doc, i + 1, pages);
        if (!text.isEmpty()) {
            painter.save();
            painter.resetTransform();
            painter.setFont(footer.font);
            painter.setPen(Qt::black);
            painter.drawText(footerBand, static_cast<int>(footer.align | Qt::AlignBottom), text);
            painter.restore();
        }
    }
    painter.end();
    return pages;
}

bool printDocument(std::string_view rtf, QPrinter& printer) { return PaintRtfPages(rtf, printer) > 0; }

std::string RtfToPdf(std::string_view rtf) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setCreator(QStringLiteral("Velmora"));
        writer.setResolution(600);
        // No pages drawn is no PDF, never an empty file reported as written.
        if (PaintRtfPages(rtf, writer) == 0) throw std::runtime_error("не удалось нарисовать страницы PDF");
    }
    const QByteArray& bytes = buffer.data();
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

void exportPdf(std::string_view rtf, const std::string& path) {
    std::string pdf;
    try {
        pdf = RtfToPdf(rtf);
    } catch (const std::runtime_error& e) {
        throw FileError(path, e.what());
    }
    WriteFileAtomic(path, pdf);
}

}  // namespace velmora
