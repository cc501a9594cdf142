/*
 * Builds a find bar for the report that stays hidden until open is called. The buttons and Enter
 * or Shift+Enter in the field all go through search, which calls the find callback set by the
 * owner and shows "Не найдено" on a miss. The close button or Escape hides the bar, first moving
 * the focus to focusAfterClose when the focus is inside the bar. An event filter on the field
 * catches Enter and Escape.
 */
#include "ui/frame/ReportFindBar.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QToolButton>

namespace velmora {

namespace {

QToolButton* BarButton(QWidget* parent, const char* name, const QString& text, const QString& hint) {
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setText(text);
    b->setToolTip(hint);
    b->setAutoRaise(true);
    return b;
}

}  // namespace

ReportFindBar::ReportFindBar(QWidget* parent) : QWidget(parent) {
    setObjectName("PanFind");
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 4, 8, 4);
    row->setSpacing(4);
    auto* label = new QLabel(QStringLiteral("Найти:"), this);
    EditFind = new QLineEdit(this);
    EditFind->setObjectName("EditFind");
    EditFind->setClearButtonEnabled(true);
    EditFind->setPlaceholderText(QStringLiteral("текст в отчёте"));
    label->setBuddy(EditFind);
    sbFindPrev = BarButton(this, "sbFindPrev", QStringLiteral("▲"), QStringLiteral("Предыдущее (Shift+Enter)"));
    sbFindNext = BarButton(this, "sbFindNext", QStringLiteral("▼"), QStringLiteral("Следующее (Enter)"));
    LabFindStatus = new QLabel(this);
    LabFindStatus->setObjectName("LabFindStatus");
    sbFindClose = BarButton(this, "sbFindClose", QStringLiteral("✕"), QStringLiteral("Закрыть (Esc)"));
    row->addWidget(label);
    row->addWidget(EditFind, 1);
    row->addWidget(sbFindPrev);
    row->addWidget(sbFindNext);
    row->addWidget(LabFindStatus);
    row->addStretch();
    row->addWidget(sbFindClose);

    connect(sbFindNext, &QToolButton::clicked, this, &ReportFindBar::findNext);
    connect(sbFindPrev, &QToolButton::clicked, this, &ReportFindBar::findPrevious);
    connect(sbFindClose, &QToolButton::clicked, this, &ReportFindBar::closeBar);
    // A status left over from the last search is cleared as soon as the user edits the text.
    connect(EditFind, &QLineEdit::textEdited, this, [this] { LabFindStatus->clear(); });
    EditFind->installEventFilter(this);
    // The bar stays hidden until open shows it.
    hide();
}

void ReportFindBar::open() {
    show();
    EditFind->setFocus(Qt::ShortcutFocusReason);
    EditFind->selectAll();
}

void ReportFindBar::closeBar() {
    // Before hiding: a hidden focused field hands the focus on to the next control
    // in the window, the project name, whose selected text the next key would replace.
    const QWidget* focused = window()->focusWidget();
    // The focus moves only when it is inside the bar, so a focus the user put elsewhere is left
    // alone.
    if (focusAfterClose && focused && isAncestorOf(focused)) focusAfterClose->setFocus(Qt::OtherFocusReason);
    hide();
}

bool ReportFindBar::findNext() { return search(false); }
bool ReportFindBar::findPrevious() { return search(true); }

bool ReportFindBar::search(bool backward) {
    const QString text = EditFind->text();
    // With no text, or with no find callback set, nothing is searched and any old status is
    // cleared.
    if (text.isEmpty() || !find) {
        LabFindStatus->clear();
        return false;
    }
    const bool found = find(text, backward);
    LabFindStatus->setText(found ? QString() : QStringLiteral("Не найдено"));
    return found;
}

bool ReportFindBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == EditFind && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // With Shift held the search goes backward; without it, forward.
            search(key->modifiers() & Qt::ShiftModifier);
            // Returning true consumes the key, so neither the field nor the window handles it as
            // well.
            return true;
        }
        if (key->key() == Qt::Key_Escape) {
            closeBar();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace velmora
