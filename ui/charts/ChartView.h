#pragma once

#include <QString>
#include <functional>
#include <QWidget>

#include "core/charts/ChartData.h"
#include "core/charts/ChartScene.h"

class QPainter;
class QPushButton;
class QScrollArea;

namespace velmora {

// Paints a chart scene of the core with QPainter; the row under the mouse is
// highlighted and its values shown in a tip.
class ChartView : public QWidget {
    Q_OBJECT
public:
    explicit ChartView(QWidget* parent = nullptr);

    void setChart(const ChartData& chart);
    const ChartData& chart() const { return chart_; }
    const ChartScene& scene() const { return scene_; }
    // The row the mouse is over (-1: none) and the tip text shown for it.
    int hoveredRow() const { return hovered_; }
    QString hoverText() const { return hoverText_; }
    // What a mouse move to this point shows (tests call it directly).
    void hoverAt(QPointF pos);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void relayout();

    ChartData chart_;
    ChartScene scene_;
    int hovered_ = -1;
    QString hoverText_;
};

// Draws every shape of a scene, on a painter of any device (screen, image, PDF).
void PaintChartScene(QPainter& painter, const ChartScene& scene);

// The «Графики» page beside the report: the chart of the last run and its export.
class ChartPage : public QWidget {
    Q_OBJECT
public:
    explicit ChartPage(QWidget* parent = nullptr);

    ChartView* view() const { return view_; }
    QPushButton* bbChartPng;
    QPushButton* bbChartPdf;

    // Redraws from the run's chart.
    void showChart(const ChartData& chart);
    // The chart as a picture at its laid-out size (twice the pixels for sharpness),
    // and as a one-page PDF, written through the safe save; FileError when the file
    // cannot be written (the old file stays as it was).
    void exportPng(const QString& path) const;
    void exportPdf(const QString& path) const;

    // The save dialog: proposed name and filter in, chosen name out (empty: cancelled).
    std::function<QString(const QString& proposed, const QString& filter)> askFileName;
    // Where a failed export is reported.
    std::function<void(const QString& message)> showError;
    // The proposed file name (the project's name).
    std::function<QString()> proposedName;
    // The open project's file (empty: none): never replaced by an export.
    std::function<QString()> projectPath;

private:
    void exportWith(const QString& filter, const QString& extension, void (ChartPage::*write)(const QString&) const);

    ChartView* view_;
    QScrollArea* scroll_;
};

}  // namespace velmora
