#pragma once

#include <QDialog>
#include <functional>

#include "core/exhaust/ResistCoef.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace velmora {

// The local resistance coefficient tables: a click on a value closes the dialog
// with OK and hands the value back in SelectedValue.
class TFormPartResistCoef : public QDialog {
    Q_OBJECT
public:
    explicit TFormPartResistCoef(QWidget* parent = nullptr);

    double SelectedValue = 0;

    QLabel* LabBranch;
    QLabel* LabBend;
    QLabel* LabChange;
    QTableWidget* sgBranch;
    QTableWidget* sgBend;
    QTableWidget* sgChange;
    QPushButton* ButtonCancel;

    // Opens the dialog modally; true when a value was picked. Tests replace the
    // modal loop through ExecHook (it gets the dialog after FormActivate).
    bool ShowModal();
    std::function<int(TFormPartResistCoef&)> ExecHook;

    // Handlers, reachable from tests.
    void FormActivate();
    void StringGridMouseMove(QTableWidget* grid, int row, int column);
    void StringGridExit(QTableWidget* grid);
    void StringGridClick(QTableWidget* grid, int row, int column);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QTableWidget* gridOfViewport(QObject* o) const;
    const TResistCoefTable& tableOf(const QTableWidget* grid) const;
};

}  // namespace velmora
