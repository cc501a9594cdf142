/*
 * Shows each rule-checked input of a page as refused or accepted while the user types. A line edit
 * whose text its FieldRule refuses gets a light red base and the refusal message as its tooltip;
 * dynamic properties keep the edit's own base and tooltip so they come back once the text is
 * taken. In the exhaust page the door-size grid gets the same per-cell treatment. WatchTypedFields
 * connects the checks and shows the current state at once, AllowEmptyFields re-checks with
 * emptiness accepted or not, and FocusField moves the focus to a named control.
 */
#include "ui/frame/FieldValidation.h"

#include <QLineEdit>
#include <QTableWidget>
#include <QColor>
#include <QVariant>

#include "ui/frame/Colors.h"

namespace velmora {

namespace {

// Names of the dynamic properties kept on each edit: its own tooltip, its own base colour, whether
// it is shown refused, and whether an empty text counts as not given.
constexpr const char* kOwnTip = "velmoraOwnToolTip";
constexpr const char* kOwnBase = "velmoraOwnBase";
constexpr const char* kInvalid = "velmoraInvalid";
constexpr const char* kEmptyAllowed = "velmoraEmptyAllowed";

// The message for a text, empty when the rule takes it.
QString Refusal(const FieldRule& rule, const QString& text, const std::string& label = {}) {
    const FieldCheck check = CheckField(rule, text.toStdString(), label);
    return check.ok ? QString() : QString::fromStdString(check.message);
}

void ShowEditState(QLineEdit* edit, FieldRule rule) {
    // The rule is a copy, so this changes only the current check.
    if (edit->property(kEmptyAllowed).toBool()) rule.emptyNotGiven = true;
    // A disabled field holds nothing the user can fix: it keeps its own look.
    const QString why = edit->isEnabled() ? Refusal(rule, edit->text()) : QString();
    const bool wasInvalid = edit->property(kInvalid).toBool();
    QPalette palette = edit->palette();
    if (why.isEmpty()) {
        if (wasInvalid) {
            palette.setColor(QPalette::Base, edit->property(kOwnBase).value<QColor>());
            edit->setPalette(palette);
            edit->setToolTip(edit->property(kOwnTip).toString());
        }
    } else {
        // The own base is saved only when the edit turns refused; saving it again would record the
        // refusal colour as the edit's own.
        if (!wasInvalid) edit->setProperty(kOwnBase, palette.color(QPalette::Base));
        palette.setColor(QPalette::Base, colors::kInvalidInput);
        edit->setPalette(palette);
        edit->setToolTip(why);
    }
    edit->setProperty(kInvalid, !why.isEmpty());
}

void ShowCellState(QTableWidgetItem* item) {
    if (!item) return;
    const int column = item->column();
    // Column 0 holds widths and column 1 heights; any further column is left as it is.
    const FieldRule* rule = FindFieldRule(FieldPage::Exhaust, column == 0 ? "sgDoorSizesW" : "sgDoorSizesH");
    if (!rule || column > 1) return;
    // The label numbers rows from one: row 2 gives "Высота H3, м".
    const std::string n = std::to_string(item->row() + 1);
    const QString why = Refusal(*rule, item->text(), column == 0 ? "Ширина B" + n + ", м" : "Высота H" + n + ", м");
    item->setBackground(why.isEmpty() ? QBrush() : QBrush(colors::kInvalidInput));
    item->setToolTip(why);
}

}  // namespace

void WatchTypedFields(QWidget* root, FieldPage page) {
    for (QLineEdit* edit : root->findChildren<QLineEdit*>()) {
        const FieldRule* rule = FindFieldRule(page, edit->objectName().toStdString());
        if (!rule) continue;
        // Saved before the first check, which may replace the tooltip with a refusal.
        edit->setProperty(kOwnTip, edit->toolTip());
        const FieldRule r = *rule;
        // The edit is the connection's context, so the connection ends with the edit; the lambda
        // holds its own copy of the rule.
        QObject::connect(edit, &QLineEdit::textChanged, edit, [edit, r] { ShowEditState(edit, r); });
        ShowEditState(edit, r);
    }
    if (page == FieldPage::Exhaust) {
        for (QTableWidget* grid : root->findChildren<QTableWidget*>(QStringLiteral("sgDoorSizes"))) {
            QObject::connect(grid, &QTableWidget::itemChanged, grid, &ShowCellState);
            for (int r = 0; r < grid->rowCount(); ++r)
                for (int c = 0; c < grid->columnCount(); ++c) ShowCellState(grid->item(r, c));
        }
    }
}

void AllowEmptyFields(QWidget* root, FieldPage page, bool allowed) {
    for (QLineEdit* edit : root->findChildren<QLineEdit*>()) {
        const FieldRule* rule = FindFieldRule(page, edit->objectName().toStdString());
        if (!rule) continue;
        // ShowEditState reads this flag on every later check; checking now updates the colour at
        // once.
        edit->setProperty(kEmptyAllowed, allowed);
        ShowEditState(edit, *rule);
    }
}

void FocusField(QWidget* root, const FieldRef& field) {
    QWidget* w = root->findChild<QWidget*>(QString::fromStdString(field.control));
    if (!w) return;
    w->setFocus();
    if (auto* edit = qobject_cast<QLineEdit*>(w)) edit->selectAll();
    // A grid cell is selected only when the reference names a row.
    if (auto* grid = qobject_cast<QTableWidget*>(w); grid && field.row >= 0) grid->setCurrentCell(field.row, field.column);
}

}  // namespace velmora
