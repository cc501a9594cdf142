/*
 * Builds a modal dialog with three read-only coefficient grids, one for each of the first three
 * entries of ResistCoefTables(), each under a bold title and its note labels. Moving the mouse
 * over a value cell selects it, and a grid that loses focus clears its selection. A click asks
 * ResistCoefCellValue for the cell's number; when one comes back, it is stored in SelectedValue
 * and the dialog is accepted. FormActivate resets selection, SelectedValue and the result each
 * time, from showEvent or, under ExecHook, called directly.
 */
#include "ui/exhaust/UnitPartResistCoef.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace velmora {

namespace {

constexpr int kRowHeight = 20;

QString Utf8(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

// Negative indices also count as header cells, so the hover handler rejects them with the same
// test.
bool IsHeaderCell(int row, int column) { return row <= 0 || column <= 0; }

// A read-only grid whose row 0 and column 0 are fixed header cells, sized to
// show every cell without scroll bars.
QTableWidget* NewCoefGrid(const TResistCoefTable& table, QWidget* parent) {
    const int rows = static_cast<int>(table.Cells.size());
    // The column count comes from row 0 and each row fills only as many cells as it has, e.g. a
    // 5-entry row 0 with a 3-entry row 2 leaves columns 3 and 4 of row 2 without items.
    const int columns = rows > 0 ? static_cast<int>(table.Cells[0].size()) : 0;
    auto* grid = new QTableWidget(rows, columns, parent);
    grid->setObjectName(Utf8(table.Grid));
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setSelectionBehavior(QAbstractItemView::SelectItems);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tracking on the viewport delivers MouseMove without a pressed button, which the event filter
    // turns into hover selection.
    grid->setMouseTracking(true);
    grid->viewport()->setMouseTracking(true);
    grid->verticalHeader()->setDefaultSectionSize(kRowHeight);
    grid->verticalHeader()->setMinimumSectionSize(kRowHeight);

    const QColor headerBack = grid->palette().color(QPalette::Button);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns && c < static_cast<int>(table.Cells[r].size()); ++c) {
            auto* item = new QTableWidgetItem(Utf8(table.Cells[r][c]));
            if (IsHeaderCell(r, c)) {
                // Header cells are inert: never selected, drawn like fixed cells.
                item->setFlags(Qt::ItemIsEnabled);
                item->setBackground(headerBack);
            } else {
                item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
                item->setTextAlignment(Qt::AlignCenter);
            }
            grid->setItem(r, c, item);
        }
    }
    // Each column gets its content width plus 12 pixels, summed with both frame edges, e.g.
    // columns of 40 and 30 with a 1-pixel frame give 2 + 52 + 42 = 96.
    grid->resizeColumnsToContents();
    int width = 2 * grid->frameWidth();
    for (int c = 0; c < columns; ++c) {
        grid->setColumnWidth(c, grid->columnWidth(c) + 12);
        width += grid->columnWidth(c);
    }
    // Headers are hidden, so the height is only rows times kRowHeight plus both frame edges, which
    // lets the fixed size show every cell with scroll bars off.
    int height = 2 * grid->frameWidth();
    for (int r = 0; r < rows; ++r) {
        grid->setRowHeight(r, kRowHeight);
        height += kRowHeight;
    }
    grid->setFixedSize(width, height);
    return grid;
}

QLabel* NewLabel(const QString& name, const QString& text, QWidget* parent, bool title = false) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    if (title) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

}  // namespace

TFormPartResistCoef::TFormPartResistCoef(QWidget* parent) : QDialog(parent) {
    setObjectName("FormPartResistCoef");
    setWindowTitle(Utf8(kResistCoefCaption));
    setModal(true);

    auto* v = new QVBoxLayout(this);
    QLabel* titles[3] = {};
    QTableWidget* grids[3] = {};
    // Table order fixes which label and grid member each becomes below, and tableOf depends on
    // that same order.
    const auto& tables = ResistCoefTables();
    for (int t = 0; t < 3; ++t) {
        const TResistCoefTable& table = tables[t];
        titles[t] = NewLabel(Utf8(table.Label), Utf8(table.Title), this, true);
        titles[t]->setWordWrap(false);
        v->addWidget(titles[t]);
        int k = 1;
        for (std::string_view note : table.Notes)
            v->addWidget(NewLabel(Utf8(table.Label) + "Note" + QString::number(k++), Utf8(note), this));
        grids[t] = NewCoefGrid(table, this);
        // Mouse events arrive at the viewport, focus changes at the grid itself, so both carry the
        // filter.
        grids[t]->viewport()->installEventFilter(this);
        grids[t]->installEventFilter(this);
        connect(grids[t], &QTableWidget::cellClicked, this,
                [this, g = grids[t]](int row, int column) { StringGridClick(g, row, column); });
        v->addWidget(grids[t], 0, Qt::AlignLeft);
        if (t < 2) v->addSpacing(8);
    }
    LabBranch = titles[0];
    LabBend = titles[1];
    LabChange = titles[2];
    sgBranch = grids[0];
    sgBend = grids[1];
    sgChange = grids[2];

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    ButtonCancel = new QPushButton(QStringLiteral("Отмена"), this);
    ButtonCancel->setObjectName("ButtonCancel");
    ButtonCancel->setAutoDefault(false);
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(ButtonCancel);
    v->addLayout(buttons);
    // The dialog takes exactly the size its fixed-size contents need and cannot be resized.
    v->setSizeConstraint(QLayout::SetFixedSize);
}

bool TFormPartResistCoef::ShowModal() {
    // No show event occurs under the hook, so FormActivate is run by hand first.
    if (ExecHook) {
        FormActivate();
        return ExecHook(*this) == QDialog::Accepted;
    }
    // exec() shows the dialog, and showing it runs FormActivate.
    return exec() == QDialog::Accepted;
}

void TFormPartResistCoef::FormActivate() {
    for (QTableWidget* g : {sgBranch, sgBend, sgChange}) {
        g->clearSelection();
        g->setCurrentItem(nullptr);
    }
    SelectedValue = 0;
    // Result 0 is Rejected, so a dialog closed without a pick never reports a leftover Accepted.
    setResult(0);
}

void TFormPartResistCoef::StringGridMouseMove(QTableWidget* grid, int row, int column) {
    if (row < 0 || column < 0 || IsHeaderCell(row, column)) return;
    // Taking focus here means moving on to another grid sends this one FocusOut, which clears its
    // highlight.
    grid->setFocus(Qt::MouseFocusReason);
    grid->setCurrentCell(row, column, QItemSelectionModel::ClearAndSelect);
}

void TFormPartResistCoef::StringGridExit(QTableWidget* grid) {
    grid->clearSelection();
    grid->setCurrentItem(nullptr);
}

void TFormPartResistCoef::StringGridClick(QTableWidget* grid, int row, int column) {
    const std::optional<double> value = ResistCoefCellValue(tableOf(grid), row, column);
    // Header cells and cells without a number leave the dialog open and SelectedValue unchanged.
    if (!value) return;
    SelectedValue = *value;
    accept();
}

const TResistCoefTable& TFormPartResistCoef::tableOf(const QTableWidget* grid) const {
    const auto& tables = ResistCoefTables();
    if (grid == sgBend) return tables[1];
    if (grid == sgChange) return tables[2];
    // Any grid other than sgBend and sgChange, sgBranch included, maps to table 0.
    return tables[0];
}

QTableWidget* TFormPartResistCoef::gridOfViewport(QObject* o) const {
    for (QTableWidget* g : {sgBranch, sgBend, sgChange})
        if (o == g->viewport()) return g;
    return nullptr;
}

bool TFormPartResistCoef::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove) {
        // Only viewport events match, so mouse moves on other watched objects are ignored.
        if (QTableWidget* g = gridOfViewport(watched)) {
            const QPoint p = static_cast<QMouseEvent*>(event)->position().toPoint();
            const QModelIndex at = g->indexAt(p);
            if (at.isValid()) StringGridMouseMove(g, at.row(), at.column());
        }
    } else if (event->type() == QEvent::FocusOut) {
        for (QTableWidget* g : {sgBranch, sgBend, sgChange})
            if (watched == g) StringGridExit(g);
    }
    // Events are always passed on, so the grids still process them normally.
    return QDialog::eventFilter(watched, event);
}

void TFormPartResistCoef::keyPressEvent(QKeyEvent* event) {
    // Escape is handled here and never reaches QDialog; every other key goes to the base class.
    if (event->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TFormPartResistCoef::showEvent(QShowEvent* event) {
    // Reset runs on every show, so a reopened dialog starts with no selection and SelectedValue 0.
    FormActivate();
    QDialog::showEvent(event);
}

}  // namespace velmora
