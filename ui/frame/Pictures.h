#pragma once

#include <QLabel>
#include <QPixmap>
#include <QString>

namespace velmora {

// A picture of the program (NAME.png under :/shell/, rendered from resources/shell/*.svg)
// at the given size, and an icon made of all the sizes rendered for it.
// At 1x a picture with a raw copy (NAME.argb, see resources/png_to_raw.py) is read from
// that, without decoding.
QPixmap ShellPicture(const QString& name, QSize size);
QIcon ShellIcon(const QString& name);

// A raw picture resource (":/shell/NAME.argb"); null when missing or damaged.
QPixmap RawPicture(const QString& resource);

// A picture that can be clicked and pressed on, as the start and about windows use.
class TImage : public QLabel {
    Q_OBJECT
public:
    TImage(QWidget* parent, const QString& objectName, const QString& picture, QRect bounds);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace velmora
