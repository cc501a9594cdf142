#pragma once

#include <QWidget>
#include <string>
#include <vector>

namespace velmora {

// The one popup that explains an input field: a pale-yellow frameless box sized
// to its text, placed left of the anchor, hidden again by any key or mouse press, by a
// press anywhere else in the program, by Escape, or when it or the program loses focus.
class TFormWPopupTip : public QWidget {
    Q_OBJECT
public:
    explicit TFormWPopupTip(QWidget* parent = nullptr);

    // anchor in screen coordinates; title and text UTF-8, lines ended by CR.
    void ShowTip(QPoint anchor, const std::string& title, const std::string& text);

    const std::string& TipTitle() const { return tipTitle_; }
    const std::string& TipText() const { return tipText_; }
    const std::vector<std::string>& TitleLines() const { return titleLines_; }
    const std::vector<std::string>& TextLines() const { return textLines_; }
    int LineHeight() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QFont boldFont() const;

    std::string tipTitle_;
    std::string tipText_;
    std::vector<std::string> titleLines_;
    std::vector<std::string> textLines_;
};

}  // namespace velmora
