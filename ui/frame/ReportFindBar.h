#pragma once

#include <QWidget>
#include <functional>

class QLabel;
class QLineEdit;
class QToolButton;

namespace velmora {

// The find bar under the report: a text field, next and previous, and a close
// button. Enter finds the next match, Shift+Enter the previous, Escape closes.
class ReportFindBar : public QWidget {
    Q_OBJECT
public:
    explicit ReportFindBar(QWidget* parent = nullptr);

    QLineEdit* EditFind;
    QToolButton* sbFindNext;
    QToolButton* sbFindPrev;
    QToolButton* sbFindClose;
    QLabel* LabFindStatus;

    // Shows the bar with the field focused and its text selected.
    void open();
    // Hides the bar and gives the focus to focusAfterClose (the report).
    void closeBar();
    // Finds the text of the field forward or backward; false when not found.
    bool findNext();
    bool findPrevious();

    // The search itself (the report view's find); set by the window.
    std::function<bool(const QString& text, bool backward)> find;
    // Where the focus goes when the bar closes; set by the window.
    QWidget* focusAfterClose = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool search(bool backward);
};

}  // namespace velmora
