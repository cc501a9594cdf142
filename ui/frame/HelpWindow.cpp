/*
 * Builds the manual window: a search row above a splitter with the contents tree on the left and
 * the Markdown text on the right. The constructor loads the manual, shrinks wide screenshots and
 * builds the tree from the headings. Clicking or activating a tree item scrolls to that chapter,
 * and Enter in the search field finds the next match. ShowHelpWindow keeps one window per owner in
 * a static guarded pointer. WA_DeleteOnClose deletes the window when it closes, which resets that
 * pointer.
 */
#include "ui/frame/HelpWindow.h"

#include <QAbstractTextDocumentLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QSplitter>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTreeWidget>
#include <QVBoxLayout>

// The manual's resource lives in a static library: register it before use.
static void InitManualResources() { Q_INIT_RESOURCE(manual); }

namespace velmora {

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    InitManualResources();
    setObjectName("FormHelp");
    setWindowTitle(QStringLiteral("Руководство пользователя — Velmora"));
    setAttribute(Qt::WA_DeleteOnClose);

    auto* column = new QVBoxLayout(this);
    auto* searchRow = new QHBoxLayout;
    auto* label = new QLabel(QStringLiteral("Поиск:"), this);
    EditSearch = new QLineEdit(this);
    EditSearch->setObjectName("EditSearch");
    EditSearch->setClearButtonEnabled(true);
    EditSearch->setPlaceholderText(QStringLiteral("слово или число; Enter — следующее"));
    label->setBuddy(EditSearch);
    searchRow->addWidget(label);
    searchRow->addWidget(EditSearch, 1);
    column->addLayout(searchRow);

    auto* splitter = new QSplitter(this);
    TreeContents = new QTreeWidget(splitter);
    TreeContents->setObjectName("TreeContents");
    TreeContents->setHeaderLabel(QStringLiteral("Содержание"));
    TreeContents->header()->setStretchLastSection(true);
    Browser = new QTextBrowser(splitter);
    Browser->setObjectName("Browser");
    Browser->setOpenExternalLinks(true);
    // The source must be set before fitPictures and fillContents, since both walk the loaded
    // document.
    Browser->setSource(QUrl(QString::fromLatin1(kManualResource)), QTextDocument::MarkdownResource);
    splitter->addWidget(TreeContents);
    splitter->addWidget(Browser);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({260, 640});
    column->addWidget(splitter, 1);

    // 640 is the width the splitter first gives the text pane.
    fitPictures(640);
    fillContents();
    connect(TreeContents, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem* item) { ShowChapter(item->text(0)); });
    connect(TreeContents, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { ShowChapter(item->text(0)); });
    connect(EditSearch, &QLineEdit::returnPressed, this, [this] { FindNext(); });
    auto* findKey = new QShortcut(QKeySequence::Find, this);
    connect(findKey, &QShortcut::activated, this, [this] {
        EditSearch->setFocus(Qt::ShortcutFocusReason);
        EditSearch->selectAll();
    });
    auto* closeKey = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(closeKey, &QShortcut::activated, this, &QWidget::close);

    resize(960, 720);
}

void HelpWindow::fitPictures(int maxWidth) {
    // Screenshots are full windows: shown at most maxWidth wide, in proportion.
    QTextDocument* doc = Browser->document();
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().isImageFormat()) continue;
            QTextImageFormat image = fragment.charFormat().toImageFormat();
            // The picture is loaded separately to learn its real pixel size, which the image
            // format itself may not give.
            const QImage picture = PictureOf(image.name());
            if (picture.isNull() || picture.width() <= maxWidth) continue;
            image.setWidth(maxWidth);
            // Keeps the proportions: a 1280×800 screenshot with maxWidth 640 becomes 640×320·…
            // that is, 640 wide and 800·640/1280 = 400 high.
            image.setHeight(double(maxWidth) * picture.height() / picture.width());
            // The cursor selects exactly the image fragment, so the new format replaces only that
            // image.
            QTextCursor c(doc);
            c.setPosition(fragment.position());
            c.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            c.setCharFormat(image);
        }
    }
}

QImage HelpWindow::PictureOf(const QString& name) const {
    // The name is resolved against the manual's own URL, so relative picture names load from
    // beside the manual in the resources.
    const QVariant data = Browser->loadResource(QTextDocument::ImageResource, Browser->source().resolved(QUrl(name)));
    // loadResource may return a ready image or raw bytes; the bytes are decoded, and an image that
    // fails to decode stays null.
    if (data.canConvert<QImage>()) return data.value<QImage>();
    QImage image;
    image.loadFromData(data.toByteArray());
    return image;
}

void HelpWindow::fillContents() {
    TreeContents->clear();
    // levels[i] is the last item made for heading level i; index 0 is unused, and only levels 1 to
    // 3 are ever filled.
    QTreeWidgetItem* levels[7] = {};
    for (QTextBlock b = Browser->document()->begin(); b.isValid(); b = b.next()) {
        const int level = b.blockFormat().headingLevel();
        if (level <= 0 || level > 3) continue;
        QTreeWidgetItem* parent = nullptr;
        // The item hangs under the nearest shallower level that has an item. For example, an h3
        // right after an h1 goes under the h1, because levels[2] is empty.
        for (int up = level - 1; up >= 1 && !parent; --up) parent = levels[up];
        auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(TreeContents);
        item->setText(0, b.text());
        levels[level] = item;
        // Clearing the deeper levels stops a later subheading from attaching under a subheading of
        // the previous chapter.
        for (int deeper = level + 1; deeper < 7; ++deeper) levels[deeper] = nullptr;
    }
    TreeContents->expandToDepth(0);
}

bool HelpWindow::ShowChapter(const QString& heading) {
    for (QTextBlock b = Browser->document()->begin(); b.isValid(); b = b.next()) {
        // Matches the first heading block whose whole text is equal to the given text, so of two
        // equal headings only the first is reachable.
        if (b.blockFormat().headingLevel() <= 0 || b.text() != heading) continue;
        QTextCursor at(b);
        Browser->setTextCursor(at);
        const QRectF box = Browser->document()->documentLayout()->blockBoundingRect(b);
        // Sets the scroll bar so the heading's top lands at the top of the view; moving the cursor
        // alone would only scroll just far enough to make it visible.
        Browser->verticalScrollBar()->setValue(int(box.top()));
        return true;
    }
    return false;
}

bool HelpWindow::FindNext(bool backward) {
    const QString text = EditSearch->text();
    if (text.isEmpty()) return false;
    const QTextDocument::FindFlags flags = backward ? QTextDocument::FindBackward : QTextDocument::FindFlags();
    if (Browser->find(text, flags)) return true;
    // On a miss the search starts again from the document's start, or from its end when going
    // backward. If that also fails, the old cursor and selection come back.
    const QTextCursor keep = Browser->textCursor();
    QTextCursor from(Browser->document());
    from.movePosition(backward ? QTextCursor::End : QTextCursor::Start);
    Browser->setTextCursor(from);
    if (Browser->find(text, flags)) return true;
    Browser->setTextCursor(keep);
    return false;
}

HelpWindow* ShowHelpWindow(QWidget* owner) {
    // A QPointer becomes null when the window deletes itself on close, so a closed manual is
    // rebuilt on the next call.
    static QPointer<HelpWindow> shown;
    if (!shown || shown->parentWidget() != owner) {
        if (shown) shown->close();
        shown = new HelpWindow(owner);
        if (const QScreen* screen = owner ? owner->screen() : nullptr) {
            const QRect area = screen->availableGeometry();
            // Example: an available area of 1280×800 gives min(960, 1024) = 960 wide and min(720,
            // 680) = 680 high, and the window is then centred.
            shown->resize(qMin(960, area.width() * 8 / 10), qMin(720, area.height() * 85 / 100));
            QRect r = shown->frameGeometry();
            r.moveCenter(area.center());
            shown->move(r.topLeft());
        }
    }
    // A window that is reused may be hidden behind others or inactive, so it is shown, raised and
    // activated every time.
    shown->show();
    shown->raise();
    shown->activateWindow();
    return shown;
}

}  // namespace velmora
