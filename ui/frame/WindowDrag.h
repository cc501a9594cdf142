#pragma once

#include <QObject>
#include <QPoint>

namespace velmora {

// Moves a borderless window while its header is dragged with the left button.
// Installed on the controls that start a drag (press) and on those that only
// continue and end one (move, release).
class WindowDrag : public QObject {
    Q_OBJECT
public:
    explicit WindowDrag(QWidget* window);

    void startsOn(QWidget* control);
    void continuesOn(QWidget* control);

    bool dragging() const { return dragging_; }
    void clear() { dragging_ = false; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* window_;
    bool dragging_ = false;
    QPoint start_;
    QObject* source_ = nullptr;
};

}  // namespace velmora
