#pragma once

#include <QWidget>

class QImage;
class QLineEdit;
class QTextBrowser;
class QTreeWidget;
class QTreeWidgetItem;

namespace velmora {

// The user manual: contents on the left, the text on the right, a search field
// above. The manual is Markdown built into the program's resources.
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);

    QLineEdit* EditSearch;
    QTreeWidget* TreeContents;
    QTextBrowser* Browser;

    // Scrolls to the chapter with this heading text; false when there is none.
    bool ShowChapter(const QString& heading);
    // Finds the next match of the search text, round the end; false when none.
    bool FindNext(bool backward = false);
    // A picture of the manual by its name there; null when it cannot be loaded.
    QImage PictureOf(const QString& name) const;

private:
    void fillContents();
    void fitPictures(int maxWidth);
};

// The resource the manual is read from.
inline constexpr const char* kManualResource = "qrc:/manual/manual.md";

// Opens (or raises) the manual window beside the given window. A window that is
// a child of a modal window stays usable while that window is open.
HelpWindow* ShowHelpWindow(QWidget* owner);

}  // namespace velmora
