#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QToolButton;

namespace velmora {

class TImage;
class WindowDrag;

// "О программе": a borderless modal box with the program's purpose and version.
class TFormAbout : public QDialog {
    Q_OBJECT
public:
    explicit TFormAbout(QWidget* parent = nullptr);

    // Shows the window modally, centred on the screen.
    int ShowModalCentred();

    bool Dragging() const;

    QWidget* PanHeader;
    QLabel* LabCaption;
    TImage* ImgVelmora;
    QToolButton* SpeedButtonClose;
    QWidget* PanFooter;
    QLabel* LabProgInfo1;
    QLabel* LabProgInfo2;
    QLabel* LabelFirm;
    QLabel* LabContact;
    QWidget* PanLeftEdge;
    QWidget* PanRightEdge;
    QWidget* PanClient;
    TImage* ImageLogo;
    QWidget* PanSep;
    QLabel* LabVersion;
    QLabel* PanOK;
    QPlainTextEdit* MemoInfo;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    WindowDrag* drag_;
};

}  // namespace velmora
