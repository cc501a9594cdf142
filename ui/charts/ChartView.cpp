/*
 * Draws the core's laid-out chart scenes with QPainter and wraps them in an interactive widget and
 * an export page. PaintChartScene turns each shape into painter calls, and the screen, the PNG
 * image and the PDF all use it. ChartView keeps the chart data and lays it out again when the
 * chart or its clamped width changes. It tracks the row under the mouse to paint a highlight band
 * and show a tooltip. ChartPage puts the view in a scroll area under two buttons; both go through
 * exportWith, which asks for a name, adds the extension, checks the open project and reports a
 * FileError through showError.
 */
#include "ui/charts/ChartView.h"

#include <QBuffer>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QImage>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QPushButton>
#include <QScrollArea>
#include <QToolTip>
#include <QVBoxLayout>

#include "core/charts/ChartFont.h"
#include "core/platform/Errors.h"
#include "core/platform/FileIO.h"
#include "core/platform/ReportFile.h"

namespace velmora {

namespace {

// Converts to UTF-8 bytes, since the core's paths and error messages are std::string.
std::string ToUtf8(const QString& s) { return s.toUtf8().toStdString(); }

QColor ColourOf(ChartColour c) { return QColor(c.R, c.G, c.B); }

// Pixel sizes tie the text to the scene's units rather than to the device's dots per inch: a Title
// is 14 px, other faces 12 px, and every face except Regular is bold.
QFont FontOf(ChartFace face) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(face == ChartFace::Title ? 14 : 12);
    f.setBold(face != ChartFace::Regular);
    return f;
}

}  // namespace

// The save/restore pair keeps the pens, brushes, fonts and hints set here from leaking into the
// caller, such as paintEvent, which paints the hover band afterwards.
void PaintChartScene(QPainter& p, const ChartScene& scene) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.fillRect(QRectF(0, 0, scene.Width, scene.Height), Qt::white);
    for (const ChartShape& s : scene.Shapes) {
        switch (s.Kind) {
            case ChartShapeKind::Line: {
                QPen pen(ColourOf(s.Colour), s.Width);
                // Qt measures dash lengths in pen widths, so dividing by Width keeps the dashes at
                // 5 and gaps at 3 scene units; for width 2 the pattern {2.5, 1.5} gives the same 5
                // and 3.
                if (s.Dashed) pen.setDashPattern({5.0 / s.Width, 3.0 / s.Width});
                pen.setJoinStyle(Qt::RoundJoin);
                p.setPen(pen);
                p.setBrush(Qt::NoBrush);
                QPolygonF line;
                for (const ChartPoint& pt : s.Points) line << QPointF(pt.X, pt.Y);
                p.drawPolyline(line);
                break;
            }
            case ChartShapeKind::Rect: {
                // The first two points are opposite corners, so a Rect shape needs at least two
                // points.
                const QRectF r(QPointF(s.Points[0].X, s.Points[0].Y), QPointF(s.Points[1].X, s.Points[1].Y));
                if (s.Filled) {
                    p.fillRect(r, ColourOf(s.Colour));
                } else {
                    p.setPen(QPen(ColourOf(s.Colour), 1));
                    p.setBrush(Qt::NoBrush);
                    p.drawRect(r);
                }
                break;
            }
            case ChartShapeKind::Dot:
                p.setPen(Qt::NoPen);
                p.setBrush(ColourOf(s.Colour));
                // Width is used as the dot's radius in both directions.
                p.drawEllipse(QPointF(s.Points[0].X, s.Points[0].Y), s.Width, s.Width);
                break;
            case ChartShapeKind::Text: {
                p.setFont(FontOf(s.Face));
                p.setPen(ColourOf(s.Colour));
                const QString text = QString::fromStdString(s.Text);
                // The text's advance in the current font sets the anchor shift: Middle moves left
                // by half, End by the whole width, any other anchor starts at X. For example, text
                // 40 wide at X 100 with Middle starts at 80; Y is the baseline.
                const double w = p.fontMetrics().horizontalAdvance(text);
                const double x = s.Points[0].X - (s.Anchor == ChartAnchor::Middle ? w / 2
                                                  : s.Anchor == ChartAnchor::End  ? w
                                                                                  : 0);
                p.drawText(QPointF(x, s.Points[0].Y), text);
                break;
            }
        }
    }
    p.restore();
}

ChartView::ChartView(QWidget* parent) : QWidget(parent) {
    setObjectName("ChartView");
    setMouseTracking(true);
    setAutoFillBackground(false);
    // Laying out in the constructor gives an empty chart a scene, and so a sizeHint, before any
    // setChart.
    relayout();
}

void ChartView::setChart(const ChartData& chart) {
    chart_ = chart;
    // Row indices of the old chart mean nothing for the new one, so the hover is dropped.
    hovered_ = -1;
    hoverText_.clear();
    relayout();
}

QSize ChartView::sizeHint() const { return QSize(scene_.Width, scene_.Height); }

void ChartView::relayout() {
    // The chart fills the page's width, never narrower than it reads well.
    scene_ = ChartLayout(chart_, std::max(width(), 640));
    // The minimum height follows the scene, so the scroll area scrolls instead of squashing the
    // chart.
    setMinimumHeight(scene_.Height);
    update();
}

void ChartView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Only a change of the clamped width lays out again. Going from 500 to 600 px keeps 640 and
    // skips it, and so does a change of height alone.
    if (scene_.Width != std::max(width(), 640)) relayout();
}

void ChartView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    PaintChartScene(p, scene_);
    // The band is drawn only for a row inside RowY when there are panels. It spans half the gap
    // between the first two rows on each side, or 12 with a single row; rows at 100 and 124 give a
    // band from 88 to 112 around row 0.
    if (hovered_ >= 0 && hovered_ < static_cast<int>(scene_.RowY.size()) && !scene_.Panels.empty()) {
        // A soft band across all panels marks the row the tip speaks of.
        const double half = scene_.RowY.size() > 1 ? (scene_.RowY[1] - scene_.RowY[0]) / 2 : 12;
        p.fillRect(QRectF(QPointF(scene_.Panels.front().Left, scene_.RowY[hovered_] - half),
                          QPointF(scene_.Panels.back().Right, scene_.RowY[hovered_] + half)),
                   QColor(31, 119, 180, 40));
    }
}

// The tip is fetched and the widget repainted only when the row changes, so moving within a row
// costs only the hit test.
void ChartView::hoverAt(QPointF pos) {
    const int row = ChartRowAt(scene_, pos.x(), pos.y());
    if (row != hovered_) {
        hovered_ = row;
        hoverText_ = row < 0 ? QString() : QString::fromStdString(ChartRowTip(chart_, row));
        update();
    }
}

void ChartView::mouseMoveEvent(QMouseEvent* event) {
    hoverAt(event->position());
    // Off every row the tip is hidden; otherwise it follows the mouse at its global position.
    if (hovered_ < 0) QToolTip::hideText();
    else QToolTip::showText(event->globalPosition().toPoint(), hoverText_, this);
}

void ChartView::leaveEvent(QEvent* event) {
    // Leaving the widget clears the hover so the band does not stay painted.
    hovered_ = -1;
    hoverText_.clear();
    update();
    QWidget::leaveEvent(event);
}

ChartPage::ChartPage(QWidget* parent) : QWidget(parent) {
    setObjectName("ChartPage");
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* strip = new QWidget(this);
    auto* row = new QHBoxLayout(strip);
    row->setContentsMargins(8, 4, 8, 4);
    bbChartPng = new QPushButton(QStringLiteral("Сохранить PNG…"), strip);
    bbChartPng->setObjectName("bbChartPng");
    bbChartPng->setToolTip(QStringLiteral("Сохранить графики рисунком PNG"));
    bbChartPdf = new QPushButton(QStringLiteral("Сохранить PDF…"), strip);
    bbChartPdf->setObjectName("bbChartPdf");
    bbChartPdf->setToolTip(QStringLiteral("Сохранить графики в PDF"));
    row->addWidget(bbChartPng);
    row->addWidget(bbChartPdf);
    row->addStretch(1);
    column->addWidget(strip);

    scroll_ = new QScrollArea(this);
    scroll_->setObjectName("ScrollChart");
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    view_ = new ChartView(scroll_);
    scroll_->setWidget(view_);
    column->addWidget(scroll_, 1);

    // These defaults are the desktop dialogs; proposedName and projectPath stay empty unless set,
    // and exportWith checks for that.
    askFileName = [this](const QString& proposed, const QString& filter) {
        return QFileDialog::getSaveFileName(this, QStringLiteral("Сохранить графики"), proposed, filter);
    };
    showError = [this](const QString& message) {
        QMessageBox::warning(this, QStringLiteral("Графики"), message);
    };
    connect(bbChartPng, &QPushButton::clicked, this,
            [this] { exportWith(QStringLiteral("Рисунок PNG (*.png)"), QStringLiteral(".png"), &ChartPage::exportPng); });
    connect(bbChartPdf, &QPushButton::clicked, this,
            [this] { exportWith(QStringLiteral("Документ PDF (*.pdf)"), QStringLiteral(".pdf"), &ChartPage::exportPdf); });
    // An empty chart disables both export buttons until a run supplies one.
    showChart(ChartData());
}

void ChartPage::showChart(const ChartData& chart) {
    view_->setChart(chart);
    bbChartPng->setEnabled(!chart.Empty());
    bbChartPdf->setEnabled(!chart.Empty());
}

// Both exports draw into memory and hand the bytes to the safe save, so a full disk
// never leaves a cut picture in place of the old one.
void ChartPage::exportPng(const QString& path) const {
    // Lays out with ChartLayout's one-argument form rather than reusing the view's scene, so the
    // exported size does not follow the window's width.
    const ChartScene scene = ChartLayout(view_->chart());
    // Twice the pixels in each direction with a device pixel ratio of 2, so the painter still
    // works in scene units: an 800×400 scene becomes a 1600×800 image.
    QImage image(scene.Width * 2, scene.Height * 2, QImage::Format_RGB32);
    image.setDevicePixelRatio(2);
    image.fill(Qt::white);
    {
        // The painter ends with this scope, before the image is encoded.
        QPainter p(&image);
        PaintChartScene(p, scene);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Encoding failure becomes a FileError so exportWith reports it like a write failure.
    if (!image.save(&buffer, "PNG")) throw FileError(ToUtf8(path), "не удалось нарисовать рисунок PNG");
    WriteFileAtomic(ToUtf8(path), bytes.toStdString());
}

void ChartPage::exportPdf(const QString& path) const {
    const ChartScene scene = ChartLayout(view_->chart());
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The writer and painter live in an inner scope so the PDF is complete in the buffer
        // before the bytes are written out.
        QPdfWriter pdf(&buffer);
        pdf.setTitle(QString::fromStdString(view_->chart().Title));
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageOrientation(QPageLayout::Landscape);
        pdf.setResolution(96);
        QPainter p;
        if (!p.begin(&pdf)) throw FileError(ToUtf8(path), "не удалось нарисовать PDF");
        // Fitted to the page's printable width.
        const QRect page = pdf.pageLayout().paintRectPixels(pdf.resolution());
        // The smaller ratio also lets the page height limit the scale, keeping the aspect: a
        // 1000×700 page and a 1250×500 scene give k = min(0.8, 1.4) = 0.8.
        const double k = std::min(page.width() / double(scene.Width), page.height() / double(scene.Height));
        p.scale(k, k);
        PaintChartScene(p, scene);
        if (!p.end()) throw FileError(ToUtf8(path), "не удалось нарисовать PDF");
    }
    WriteFileAtomic(ToUtf8(path), bytes.toStdString());
}

void ChartPage::exportWith(const QString& filter, const QString& extension,
                           void (ChartPage::*write)(const QString&) const) {
    // With no proposedName set, the dialog opens with an empty proposal.
    QString name = askFileName(proposedName ? proposedName() : QString(), filter);
    if (name.isEmpty()) return;
    // The extension is added unless already present in any case: "plot" becomes "plot.png",
    // "Plot.PNG" stays.
    if (!name.endsWith(extension, Qt::CaseInsensitive)) name += extension;
    try {
        // A link named like a picture may lead to a project.
        const QString project = projectPath ? projectPath() : QString();
        // The list holds the open project, or nothing when projectPath is unset or returns empty.
        std::vector<std::string> projects;
        if (!project.isEmpty()) projects.push_back(ToUtf8(project));
        RefuseWriteOverProject(ToUtf8(name), "графиков", projects);
        (this->*write)(name);
    } catch (const FileError& e) {
        // Only FileError is caught and shown; other exceptions leave this method.
        showError(QString::fromUtf8(e.what()));
    }
}

}  // namespace velmora
