/*
 * Shows the segments of an ExhaustModel as a list of fixed-height rows with a shaft check box and
 * add, remove, edit and group buttons. The list widget's items are only placeholders: each row is
 * painted by ListBoxYchastkiDrawItem from model_->In.Segments, with list rows mapped to segments
 * by SegmentOfListItem and back by ListItemOfSegment. Each button handler first runs a check such
 * as PrepareAddSegments or CanRemoveSegment, then opens the shared TFormShaftSegment editor or
 * asks the prompt to confirm, changes the segments, refreshes the list and emits SegmentsChanged.
 * Add, remove and the shaft toggle also recompute which buttons are enabled.
 */
#include "ui/exhaust/UnitSegmentList.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <array>

#include "ui/frame/GuiPrompt.h"
#include "ui/exhaust/UnitShaftSegment.h"

// Resources of a static library are registered by hand, outside any namespace.
static void InitLevelResources() { Q_INIT_RESOURCE(levels); }

namespace velmora {

namespace {

QString Utf8(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

// Draws the items of the segment list through the list widget's own routine.
class SegmentItemDelegate : public QStyledItemDelegate {
public:
    // The delegate keeps a raw pointer to the list and draws nothing by itself, so it must not
    // outlive it.
    explicit SegmentItemDelegate(const TSegmentList* list) : QStyledItemDelegate(nullptr), list_(list) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        painter->save();
        list_->ListBoxYchastkiDrawItem(*painter, index.row(), option.rect,
                                       option.state.testFlag(QStyle::State_Selected));
        painter->restore();
    }
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
        // Every row has the fixed height kItemHeight; the width of 200 is nominal, and uniform
        // item sizes let the view rely on it.
        return {200, TSegmentList::kItemHeight};
    }

private:
    const TSegmentList* list_;
};

// Glyphs of the add and remove buttons: a plus and a minus sign.
QIcon SignIcon(bool plus) {
    // On a 16 x 16 transparent pixmap, a centred 12 x 3 bar makes the minus, and the plus adds a 3
    // x 12 bar across it.
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor colour = plus ? QColor(0x2e, 0x8b, 0x3a) : QColor(0xb3, 0x26, 0x1e);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawRoundedRect(QRectF(2, 6.5, 12, 3), 1, 1);
    if (plus) p.drawRoundedRect(QRectF(6.5, 2, 3, 12), 1, 1);
    return QIcon(pm);
}

QPushButton* NewButton(const char* name, const QString& text, const QString& hint, QWidget* parent) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setToolTip(hint);
    return b;
}

}  // namespace

const QPixmap& TSegmentList::ImageListLevel(int index) {
    // The eight pictures load once, on the first call, after the level resources are registered;
    // without a GUI application the ratio is taken as 1.
    static const std::array<QPixmap, 8> pictures = [] {
        InitLevelResources();
        std::array<QPixmap, 8> out;
        // 96 x 48, or twice that on HiDPI screens.
        const qreal ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
        const QString name = ratio > 1.0 ? QStringLiteral(":/levels/level%1@2x.png") : QStringLiteral(":/levels/level%1.png");
        for (int i = 0; i < 8; ++i) {
            out[i] = QPixmap(name.arg(i));
            // Any ratio above 1 loads the @2x files and marks them 2.0, e.g. a 1.5 screen also
            // gets the doubled pictures, drawn at the plain logical size.
            out[i].setDevicePixelRatio(ratio > 1.0 ? 2.0 : 1.0);
        }
        return out;
    }();
    static const QPixmap none;
    // An index outside 0 to 7 gets an empty pixmap.
    return index >= 0 && index < 8 ? pictures[index] : none;
}

TSegmentList::TSegmentList(QWidget* parent) : QWidget(parent) {
    setObjectName("SegmentList");
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    cbShaft = new QCheckBox(QStringLiteral("Шахта (вертикальный коллектор)"), this);
    cbShaft->setObjectName("cbShaft");
    v->addWidget(cbShaft);

    auto* h = new QHBoxLayout;
    ListBoxYchastki = new QListWidget(this);
    ListBoxYchastki->setObjectName("ListBoxYchastki");
    ListBoxYchastki->setItemDelegate(new SegmentItemDelegate(this));
    // The delegate was made without a parent; parenting it to the list box destroys it together
    // with the list.
    ListBoxYchastki->itemDelegate()->setParent(ListBoxYchastki);
    ListBoxYchastki->setUniformItemSizes(true);
    ListBoxYchastki->setSelectionMode(QAbstractItemView::SingleSelection);
    // Width leaves 128 pixels for number and picture plus 300 for text; height shows five rows
    // plus 4 pixels.
    ListBoxYchastki->setMinimumSize(128 + 300, 5 * kItemHeight + 4);
    h->addWidget(ListBoxYchastki, 1);

    auto* buttons = new QVBoxLayout;
    bAdd = NewButton("bAdd", QString(), QStringLiteral("Добавить этаж"), this);
    bAdd->setIcon(SignIcon(true));
    bRemove = NewButton("bRemove", QString(), QStringLiteral("Удалить этаж"), this);
    bRemove->setIcon(SignIcon(false));
    bEdit = NewButton("bEdit", QStringLiteral("Изменить"), QStringLiteral("Изменить этаж"), this);
    bEditGroup = NewButton("bEditGroup", QStringLiteral("Группа"), QStringLiteral("Изменить группу этажей"), this);
    for (QPushButton* b : {bAdd, bRemove, bEdit, bEditGroup}) buttons->addWidget(b);
    buttons->addStretch(1);
    h->addLayout(buttons);
    v->addLayout(h);

    connect(bAdd, &QPushButton::clicked, this, &TSegmentList::bAddClick);
    connect(bRemove, &QPushButton::clicked, this, &TSegmentList::bRemoveClick);
    connect(bEdit, &QPushButton::clicked, this, &TSegmentList::bEditClick);
    connect(bEditGroup, &QPushButton::clicked, this, &TSegmentList::bEditGroupClick);
    connect(ListBoxYchastki, &QListWidget::currentRowChanged, this, &TSegmentList::ListBoxYchastkiClick);
    connect(ListBoxYchastki, &QListWidget::itemDoubleClicked, this, &TSegmentList::ListBoxYchastkiDblClick);
    connect(cbShaft, &QCheckBox::toggled, this, &TSegmentList::cbShaftClick);

    ShowModel();
}

void TSegmentList::SetModel(ExhaustModel* model) {
    // A null model switches back to the widget's own model, and ShowModel redraws from whichever
    // is current.
    model_ = model ? model : &ownModel_;
    ShowModel();
}

TFormShaftSegment& TSegmentList::Editor() {
    // The application-wide editor is looked up on first use and then reused.
    if (!editor_) editor_ = &TFormShaftSegment::Instance();
    return *editor_;
}

void TSegmentList::SetPrompt(Prompt* prompt) {
    SetPromptSource([prompt] { return prompt; });
}

Prompt& TSegmentList::prompt() {
    // A missing source or one returning null both fall back to a GuiPrompt that is created once
    // and kept.
    if (Prompt* p = promptSource_ ? promptSource_() : nullptr) return *p;
    if (!fallbackPrompt_) fallbackPrompt_ = std::make_unique<GuiPrompt>(this);
    return *fallbackPrompt_;
}

void TSegmentList::ShowModel() {
    // WithShaft already equals the box's new state, so the toggle does nothing.
    cbShaft->setChecked(model_->In.WithShaft);
    // The first segment's row becomes current after every model switch.
    RefreshSegmentList(0);
    UpdateSegmentButtons();
}

int TSegmentList::SelectedSegment() const {
    // No current row passes -1 to SegmentOfListItem.
    return SegmentOfListItem(count(), ListBoxYchastki->currentRow());
}

TSegmentItemView TSegmentList::ItemView(int item) const {
    TSegmentItemView view;
    const int n = count();
    const int idx = SegmentOfListItem(n, item);
    if (idx < 0 || idx >= n) return view;
    const bool withShaft = model_->In.WithShaft;
    if (withShaft) view.Number = QString::number(idx + 1);
    // Selection here follows the current row, while drawing uses the delegate's selected flag.
    view.Picture = SegmentPicture(withShaft, n, idx, item == ListBoxYchastki->currentRow());
    const Ychastok_record& s = model_->In.Segments[idx];
    view.Lines << Utf8(s.Storey);
    for (const std::string& line : SegmentListLines(s, withShaft)) view.Lines << Utf8(line);
    return view;
}

void TSegmentList::ListBoxYchastkiDrawItem(QPainter& painter, int index, const QRect& rect, bool selected) const {
    // Painting the base colour over the row means selection shows only through the chosen picture,
    // not a highlight.
    painter.fillRect(rect, ListBoxYchastki->palette().color(QPalette::Base));
    const QFontMetrics fm(ListBoxYchastki->font());
    const int h = fm.height();
    const int n = count();
    const int idx = SegmentOfListItem(n, index);
    if (idx < 0 || idx >= n) return;
    const bool withShaft = model_->In.WithShaft;
    painter.setFont(ListBoxYchastki->font());
    painter.setPen(ListBoxYchastki->palette().color(QPalette::Text));
    if (withShaft) {
        // With the shaft on, the segment number is centred vertically at the left; the picture
        // sits at offset 24 and the text column at 128, one line per font height.
        const int y = rect.top() + (rect.height() - h) / 2;
        painter.drawText(QPoint(rect.left() + 4, y + fm.ascent()), QString::number(idx + 1));
    }
    painter.drawPixmap(rect.left() + 24, rect.top(), ImageListLevel(SegmentPicture(withShaft, n, idx, selected)));
    const int x = rect.left() + 128;
    int y = rect.top() + 2;
    const Ychastok_record& s = model_->In.Segments[idx];
    painter.drawText(QPoint(x, y + fm.ascent()), Utf8(s.Storey));
    y += h;
    for (const std::string& line : SegmentListLines(s, withShaft)) {
        painter.drawText(QPoint(x, y + fm.ascent()), Utf8(line));
        y += h;
    }
    painter.setPen(QColor(192, 192, 192));
    painter.drawLine(rect.left(), rect.bottom(), rect.right(), rect.bottom());
}

void TSegmentList::RefreshSegmentList(int segment) {
    const int n = count();
    // Blocked signals keep setCurrentRow from running ListBoxYchastkiClick, so callers update the
    // buttons themselves.
    const QSignalBlocker block(ListBoxYchastki);
    if (n <= 0) {
        ListBoxYchastki->clear();
        return;
    }
    while (ListBoxYchastki->count() > n) delete ListBoxYchastki->takeItem(ListBoxYchastki->count() - 1);
    while (ListBoxYchastki->count() < n)
        ListBoxYchastki->addItem(QString::number(ListBoxYchastki->count()));
    ListBoxYchastki->setCurrentRow(ListItemOfSegment(n, segment));
    // Rows draw from the model, so the viewport is repainted even when the item count stayed the
    // same.
    ListBoxYchastki->viewport()->update();
}

void TSegmentList::UpdateSegmentButtons() {
    // The qualified name calls the free function that decides the four enabled states, not this
    // member.
    const TSegmentButtons b = velmora::UpdateSegmentButtons(model_->In.WithShaft, count(), SelectedSegment());
    bAdd->setEnabled(b.Add);
    bRemove->setEnabled(b.Remove);
    bEdit->setEnabled(b.Edit);
    bEditGroup->setEnabled(b.Group);
}

void TSegmentList::ListBoxYchastkiClick() { UpdateSegmentButtons(); }

void TSegmentList::ListBoxYchastkiDblClick() { bEditClick(); }

bool TSegmentList::showEditor() {
    // The one editor of the application warns through the window that opened it.
    TFormShaftSegment& editor = Editor();
    // The editor is shared, so each use points its prompt at this widget's prompt again.
    editor.SetPrompt(&prompt());
    return editor.ShowModal();
}

void TSegmentList::bAddClick() {
    const int n = count();
    // An empty list passes 0 instead of asking for the selection.
    const int sel = n > 0 ? SelectedSegment() : 0;
    TFormShaftSegment& editor = Editor();
    int ins = 0;
    // PrepareAddSegments fills the editor's dialog data and the insert position; false stops
    // before the editor opens.
    if (!PrepareAddSegments(segments(), model_->In.WithShaft, sel, editor.Dialog, ins)) return;
    if (!showEditor()) return;
    // The first added segment becomes the current row.
    const int first = AddSegments(segments(), editor.Dialog, ins);
    RefreshSegmentList(first);
    UpdateSegmentButtons();
    emit SegmentsChanged();
}

void TSegmentList::bEditClick() {
    const int sel = SelectedSegment();
    TFormShaftSegment& editor = Editor();
    if (!PrepareEditSegment(segments(), model_->In.WithShaft, sel, editor.Dialog)) return;
    if (!showEditor()) return;
    EditSegment(segments(), editor.Dialog, sel);
    RefreshSegmentList(sel);
    emit SegmentsChanged();
}

void TSegmentList::bEditGroupClick() {
    const int sel = SelectedSegment();
    TFormShaftSegment& editor = Editor();
    // The editor keeps the flag of its last use; a group edit needs the current one.
    editor.Dialog.WithShaft = model_->In.WithShaft;
    if (!PrepareGroupEdit(segments(), sel, editor.Dialog)) return;
    if (!showEditor()) return;
    GroupEditSegments(segments(), editor.Dialog);
    RefreshSegmentList(sel);
    emit SegmentsChanged();
}

void TSegmentList::bRemoveClick() {
    const int sel = SelectedSegment();
    if (!CanRemoveSegment(count(), sel)) return;
    // Removal only goes ahead after the prompt confirms the question for the selected segment.
    if (!prompt().confirm(RemoveSegmentQuestion(sel))) return;
    RemoveSegment(segments(), sel);
    RefreshSegmentList(sel);
    UpdateSegmentButtons();
    emit SegmentsChanged();
}

void TSegmentList::cbShaftClick() {
    // ShaftToggle gets the new box state with the flag, the segments and SegmentsSaved; when it
    // returns false, the list, the buttons and the signal are all skipped.
    if (!ShaftToggle(cbShaft->isChecked(), model_->In.WithShaft, segments(), model_->SegmentsSaved)) return;
    RefreshSegmentList(0);
    UpdateSegmentButtons();
    emit SegmentsChanged();
}

}  // namespace velmora
