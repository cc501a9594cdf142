/*
 * Tests the local resistance coefficient dialog with its three tables. It checks the titles, the
 * cell texts and the fit of each table without scroll bars. It checks that hovering selects only
 * value cells, and that clicking one accepts the dialog with that cell's number. Each ShowModal
 * must start with no selection and a zero SelectedValue. One test swaps the modal loop for
 * ExecHook. Another runs the real loop and uses a zero-delay timer to send Escape from inside it.
 */
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimer>

#include "ui/exhaust/UnitPartResistCoef.h"
#include "tests/core/TestSupport.h"
#include "tests/ui/segments/SegmentUiSupport.h"

namespace velmora {
namespace {

using test::Q;

QString Cell(QTableWidget* g, int r, int c) { return g->item(r, c) ? g->item(r, c)->text() : QString("<none>"); }

// True only when none of the three grids holds a selected item; this is the "clean" state every
// opening must reach.
bool NothingSelected(const TFormPartResistCoef& d) {
    for (QTableWidget* g : {d.sgBranch, d.sgBend, d.sgChange})
        if (!g->selectedItems().isEmpty()) return false;
    return true;
}

TEST(PartResistCoefTest, TablesTitlesAndCellTexts) {
    TFormPartResistCoef d;
    EXPECT_EQ(d.windowTitle(), Q("Коэффициент местного сопротивления"));
    EXPECT_EQ(d.LabBranch->text(), Q("Отвод круглого или квадратного сечения"));
    EXPECT_EQ(d.LabBend->text(), Q("Колено прямоугольного сечения"));
    EXPECT_EQ(d.LabChange->text(), Q("Внезапное расширение/сужение сечения (относится к скорости в меньшем сечении)"));
    EXPECT_EQ(d.findChild<QLabel*>("LabBranchNote1")->text(), Q("R - радиус отвода (по оси воздуховода)"));
    EXPECT_EQ(d.findChild<QLabel*>("LabBendNote4")->text(), Q("W - ширина сечения"));
    EXPECT_EQ(d.ButtonCancel->text(), Q("Отмена"));

    EXPECT_EQ(d.sgBranch->rowCount(), 2);
    EXPECT_EQ(d.sgBranch->columnCount(), 5);
    EXPECT_EQ(d.sgBend->rowCount(), 10);
    EXPECT_EQ(d.sgBend->columnCount(), 5);
    EXPECT_EQ(d.sgChange->rowCount(), 3);
    EXPECT_EQ(d.sgChange->columnCount(), 11);
    EXPECT_EQ(Cell(d.sgBranch, 0, 0), Q("R/D"));
    EXPECT_EQ(Cell(d.sgBranch, 1, 4), Q("0,21"));
    EXPECT_EQ(Cell(d.sgBend, 1, 4), Q("0,20"));  // the trailing zero stays
    EXPECT_EQ(Cell(d.sgBend, 9, 0), Q("5"));
    EXPECT_EQ(Cell(d.sgChange, 1, 4), Q("0,5"));
    EXPECT_EQ(Cell(d.sgChange, 2, 0), Q("Сужение"));
    EXPECT_EQ(Cell(d.sgChange, 2, 10), Q("0"));

    // Every cell visible without scroll bars, rows 20 high.
    d.show();
    // The dialog must be shown first so the layout gives real geometry. If the bottom-right cell
    // lies inside the viewport, every cell is visible. A scroll bar maximum of 0 also rules out a
    // hidden scroll range.
    for (QTableWidget* g : {d.sgBranch, d.sgBend, d.sgChange}) {
        SCOPED_TRACE(g->objectName().toStdString());
        EXPECT_EQ(g->rowHeight(0), 20);
        const QRect last = g->visualRect(g->model()->index(g->rowCount() - 1, g->columnCount() - 1));
        EXPECT_TRUE(g->viewport()->rect().contains(last)) << last.right() << " " << g->viewport()->width();
        EXPECT_FALSE(g->horizontalScrollBar()->isVisible());
        EXPECT_FALSE(g->verticalScrollBar()->isVisible());
        EXPECT_EQ(g->horizontalScrollBar()->maximum(), 0);
        EXPECT_EQ(g->verticalScrollBar()->maximum(), 0);
    }
}

TEST(PartResistCoefTest, HoverSelectsValueCellsOnlyAndAClickPicks) {
    TFormPartResistCoef d;
    d.show();
    QWidget* vp = d.sgBranch->viewport();
    // Row 0 of sgBranch holds column headers and row 1 holds values, so one point of each kind is
    // taken.
    const QPoint header = d.sgBranch->visualRect(d.sgBranch->model()->index(0, 2)).center();  // "45°"
    const QPoint value = d.sgBranch->visualRect(d.sgBranch->model()->index(1, 4)).center();   // "0,21"

    // A move over a header cell leaves every grid unselected; a move over a value cell selects
    // exactly that cell.
    test::SendMouseAt(vp, QEvent::MouseMove, header);
    EXPECT_TRUE(NothingSelected(d));
    test::SendMouseAt(vp, QEvent::MouseMove, value);
    ASSERT_EQ(d.sgBranch->selectedItems().size(), 1);
    EXPECT_EQ(d.sgBranch->selectedItems()[0]->text(), Q("0,21"));

    // A header click does nothing: the dialog stays open without a value.
    d.FormActivate();
    // A click on a column header, then on the row-header cell in column 0 of sgChange, must
    // neither close the dialog nor set a value.
    test::ClickAt(vp, header);
    const QPoint rowHeader = d.sgChange->visualRect(d.sgChange->model()->index(2, 0)).center();  // "Сужение"
    test::ClickAt(d.sgChange->viewport(), rowHeader);
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.result(), 0);
    EXPECT_EQ(d.SelectedValue, 0);

    // The value click hides the dialog with Accepted, and "0,21" is read with the comma separator
    // as 0.21.
    test::ClickAt(vp, value);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_DOUBLE_EQ(d.SelectedValue, 0.21);

    // Leaving a grid drops its selection.
    d.sgBend->setCurrentCell(2, 2);
    // StringGridExit is what leaving a grid runs; it clears the current cell's selection.
    d.StringGridExit(d.sgBend);
    EXPECT_TRUE(d.sgBend->selectedItems().isEmpty());
}

TEST(PartResistCoefTest, EveryOpeningStartsClean) {
    // The leftover current cell (3,3) and SelectedValue 0.5 must be gone by the time the hook
    // stands in for the modal loop.
    TFormPartResistCoef d;
    d.sgBend->setCurrentCell(3, 3);
    d.SelectedValue = 0.5;
    int calls = 0;
    d.ExecHook = [&](TFormPartResistCoef& dd) {
        ++calls;
        EXPECT_TRUE(NothingSelected(dd));
        EXPECT_EQ(dd.SelectedValue, 0);
        dd.StringGridClick(dd.sgBend, 3, 3);  // H/W 0,75 at 60°: "0,13"
        return dd.result();
    };
    // ShowModal returns true here because the hook's click accepted the dialog. The second opening
    // sets the cell again, and the hook sees a clean state again.
    EXPECT_TRUE(d.ShowModal());
    EXPECT_DOUBLE_EQ(d.SelectedValue, 0.13);
    d.sgBend->setCurrentCell(3, 3);
    EXPECT_TRUE(d.ShowModal());
    EXPECT_EQ(calls, 2);
}

TEST(PartResistCoefTest, EscapeCancelsTheModalDialog) {
    // No ExecHook is set, so ShowModal runs the real loop. The timer fires inside it, records
    // whether the dialog opened clean, and then sends Escape, which rejects the dialog.
    TFormPartResistCoef d;
    d.SelectedValue = 0.5;
    d.sgBranch->setCurrentCell(1, 1);
    bool cleanWhenShown = false;
    QTimer::singleShot(0, &d, [&] {
        cleanWhenShown = NothingSelected(d) && d.SelectedValue == 0;
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&d, &esc);
    });
    EXPECT_FALSE(d.ShowModal());  // the real modal loop
    EXPECT_TRUE(cleanWhenShown);
    EXPECT_EQ(d.SelectedValue, 0);
}

}  // namespace
}  // namespace velmora
