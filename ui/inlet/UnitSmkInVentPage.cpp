/*
 * Builds the inlet input page from declarative block and row tables, registering every control by
 * name in controls_ so that everything else can reach it by string. ReadForm and WriteForm copy
 * between the controls and an InletForm through binding tables, and the radio handlers keep
 * model.Input (through in_) and the page's visible layout in step: panels and groups are collapsed
 * or given back their design heights, and switch groups enable or disable related fields. The
 * commands read the form, call the core run, load or save, and then write the result back. Each
 * file dialog is reached through a replaceable callback.
 */
#include "ui/inlet/UnitSmkInVentPage.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStringList>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/inlet/InletForm.h"
#include "core/inlet/InletInput.h"
#include "core/inlet/InletProject.h"
#include "core/inlet/InletRun.h"
#include "core/inlet/InletVariants.h"
#include "core/inlet/TambourLocks.h"
#include "core/run/InletRunWithChart.h"
#include "ui/frame/InputErrors.h"
#include "ui/frame/Pictures.h"
#include "ui/inlet/UnitSmkInVentPageRows.h"
#include "core/platform/Errors.h"
#include "core/platform/Prompt.h"
#include "core/report/NumFormat.h"

namespace velmora {

using namespace inletpage;

namespace {

// Geometry of the rows inside a group (pixels at 100 % scaling).
constexpr int kPageWidth = 474;
constexpr int kRowStep = 32;
constexpr int kEditWidth = 49;
constexpr int kEditHeight = 21;
constexpr int kLineHeight = 15;
constexpr int kRadioLine = 17;
constexpr int kTipSize = 16;
constexpr int kNarrowEditX = 272;
constexpr int kWideEditX = 312;
constexpr int kCaptionTop = 20;
constexpr int kPlainTop = 6;
constexpr int kBottom = 5;
// Compared with TmbrKindOf of the tambour variant in rbTmbrVarClick to choose between the tambour
// and screen groups.
constexpr int kAirCurtainKind = 3;

QString Q(const char* utf8) { return QString::fromUtf8(utf8); }

// Hint and tip lines are separated by CR; tool tips break lines at LF.
QString ToolTipText(const char* utf8) { return Q(utf8).replace(QChar('\r'), QChar('\n')); }

// The picture of a tip button: a small blue disc with a question mark.
QIcon TipIcon() {
    // A function-local static, so the disc is painted once and the same icon is shared by every
    // tip button.
    static const QIcon icon = [] {
        QPixmap pm(kTipSize, kTipSize);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 110, 200));
        p.drawEllipse(QRectF(1, 1, kTipSize - 2, kTipSize - 2));
        QFont f(QStringLiteral("Arial"));
        f.setPixelSize(11);
        f.setBold(true);
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(QRect(0, 0, kTipSize, kTipSize), Qt::AlignCenter, QStringLiteral("?"));
        return QIcon(pm);
    }();
    return icon;
}

}  // namespace

TSmkInVentPage::TSmkInVentPage(InletModel& model, QWidget* parent)
    : QWidget(parent), model_(model), in_(model.Input) {
    setObjectName(QStringLiteral("PageInlet"));
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(13);
    setFont(f);
    build();
    connectHandlers();
    askSaveFileName = [this](const QString& title, const QString& filter, const QString& proposed) {
        // With dialogFolder set, the proposed name opens inside that folder; otherwise the
        // proposed name is passed on as it stands. Cancel yields an empty string, which callers
        // treat as cancelled.
        QFileDialog dialog(this, title, dialogFolder ? QDir(dialogFolder()).filePath(proposed) : proposed, filter);
        dialog.setObjectName(QStringLiteral("SaveDialogFile"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        // The dialog adds the extension itself, so it asks about the name written.
        dialog.setDefaultSuffix(QString::fromUtf8(kInletProjectExt + 1));
        return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
    };
    askOpenFileName = [this](const QString& title, const QString& filter) {
        QFileDialog dialog(this, title, dialogFolder ? dialogFolder() : QString(), filter);
        dialog.setObjectName(QStringLiteral("OpenDialogFile"));
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
        return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
    };

    // A new window: the defaults, the design heights, the hints and the rules that
    // the defaults set off.
    for (const char* name : DesignHeightGroups()) designHeights_.insert(Q(name), group(Q(name))->height());
    setHints();
    // The buttons of a new window are checked as designed, without running their
    // handlers: the variant layout waits for the first activation.
    const InletForm defaults;
    // QSignalBlocker keeps toggled from firing, so no variant, lift or tambour handler runs yet;
    // FirstActivation applies that layout later.
    for (const InletRadioBinding& b : InletFormRadios()) {
        QRadioButton* rb = radio(Q(b.name));
        const QSignalBlocker quiet(rb);
        rb->setChecked(defaults.*b.member);
    }
    // The default buttons are already checked, so setChecked(true) inside WriteForm changes
    // nothing and emits no toggled; only the edit texts are written.
    WriteForm(defaults);
    edit(QStringLiteral("EditProjectName"))->clear();
    edit(QStringLiteral("EditSystemName"))->clear();
    // These two handlers are run by hand so the stairwell count and lower-head switch groups start
    // in the state the defaults imply.
    rbExitsToSWViaDoorClick();
    EditSWCuttingFloorChange();
}

// ---- building ---------------------------------------------------------------------

void TSmkInVentPage::registerControl(QWidget* w, const QString& name) {
    // The object name doubles as the key in controls_, so every lookup by name (edit, radio,
    // group, button) goes through this map.
    w->setObjectName(name);
    controls_.insert(name, w);
}

void TSmkInVentPage::build() {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    setMinimumWidth(kPageWidth);

    // Blocks are built in table order, and a block's parent is looked up by name, so each parent
    // must be an earlier Panel block (or absent, meaning the page); its QVBoxLayout takes the
    // children in that order.
    for (const PageBlock& block : PageBlocks()) {
        QWidget* parent = block.parent ? controls_.value(Q(block.parent)) : this;
        QWidget* w = nullptr;
        switch (block.kind) {
            case BlockKind::Panel: {
                w = new QWidget(parent);
                auto* l = new QVBoxLayout(w);
                l->setContentsMargins(0, 0, 0, 0);
                l->setSpacing(0);
                // A vertically fixed panel lets collapse() squeeze it to a fixed height, while
                // restorePanel() gives it back the height of its contents.
                w->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
                registerControl(w, Q(block.name));
                break;
            }
            case BlockKind::Heading: {
                auto* heading = new QLabel(Q(block.caption), parent);
                heading->setAlignment(Qt::AlignCenter);
                heading->setFixedHeight(24);
                heading->hide();  // the page shows one variant at a time; no headings needed
                registerControl(heading, Q(block.name));
                w = heading;
                break;
            }
            case BlockKind::Group:
                w = buildGroup(block);
                // The group is built without a parent and moved under the block's parent here,
                // before being added to that parent's layout.
                w->setParent(parent);
                break;
        }
        // The cast assumes the parent has a QVBoxLayout: true only for the page itself and for
        // Panel blocks; a group box has no layout and cannot be a parent.
        static_cast<QVBoxLayout*>(parent->layout())->addWidget(w);
    }
    column->addStretch(1);
}

QWidget* TSmkInVentPage::buildGroup(const PageBlock& block) {
    auto* g = new QGroupBox(block.caption ? Q(block.caption) : QString());
    g->setFont(font());
    registerControl(g, Q(block.name));
    const QFontMetrics fm(font());

    // The edit column: 272 unless a label of the group needs the room up to 312.
    int widest = 0;
    for (const PageRow& r : block.rows)
        if (r.kind == RowKind::Edit) {
            widest = std::max(widest, fm.horizontalAdvance(Q(r.line1)));
            if (r.line2) widest = std::max(widest, fm.horizontalAdvance(Q(r.line2)));
        }
    // Each label is right-aligned and ends 4 pixels before the edit. Example: a widest label of
    // 250 px gives 262 ≤ 272, so the edits sit at 272 and labels are 268 wide; a widest label of
    // 265 gives 277, so every edit of the group moves to 312.
    const int editX = widest + 12 <= kNarrowEditX ? kNarrowEditX : kWideEditX;
    const int labelWidth = editX - 4;

    auto label = [&](const QString& text, const QString& name, int x, int y, int w, Qt::Alignment align) {
        auto* l = new QLabel(text, g);
        if (!name.isEmpty()) registerControl(l, name);
        l->setGeometry(x, y, w, kLineHeight);
        l->setAlignment(align | Qt::AlignVCenter);
        return l;
    };
    auto tipButton = [&](const char* name, QWidget* parent, int x, int y) {
        auto* b = new QToolButton(parent);
        registerControl(b, Q(name));
        b->setAutoRaise(true);
        b->setIcon(TipIcon());
        b->setIconSize(QSize(kTipSize - 2, kTipSize - 2));
        b->setGeometry(x, y, kTipSize, kTipSize);
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    auto lineEdit = [&](const char* name, int x, int y, int w) {
        auto* e = new QLineEdit(g);
        registerControl(e, Q(name));
        e->setGeometry(x, y, w, kEditHeight);
        return e;
    };

    // A captioned group starts its rows lower, to leave room for the caption above the first row.
    int y = block.caption ? kCaptionTop : kPlainTop;
    for (const PageRow& r : block.rows) {
        switch (r.kind) {
            case RowKind::Edit: {
                // In a 32-pixel row the 21-pixel edit sits at +5; a one-line label sits at +8, and
                // a two-line label at +1 and +16, so both are centred on the edit.
                lineEdit(r.control, editX, y + 5, kEditWidth);
                if (r.line2) {
                    label(Q(r.line1), Q(LabelName(r, 1).c_str()), 0, y + 1, labelWidth, Qt::AlignRight);
                    label(Q(r.line2), Q(LabelName(r, 2).c_str()), 0, y + 16, labelWidth, Qt::AlignRight);
                } else {
                    label(Q(r.line1), Q(LabelName(r, 0).c_str()), 0, y + 8, labelWidth, Qt::AlignRight);
                }
                // The unit starts 4 pixels after the edit and the tip 4 after the unit. With editX
                // 272 the unit starts at 325; with no unit the tip goes to 327.
                int x = editX + kEditWidth + 4;
                if (r.unit) {
                    const int w = fm.horizontalAdvance(Q(r.unit)) + 2;
                    label(Q(r.unit), Q(UnitLabelName(r).c_str()), x, y + 8, w, Qt::AlignLeft);
                    x += w + 4;
                } else {
                    x += 2;
                }
                if (r.tip) tipButton(r.tip, g, x, y + 7);
                y += kRowStep;
                break;
            }
            case RowKind::Radio: {
                auto* rb = new QRadioButton(Q(r.line1), g);
                registerControl(rb, Q(r.control));
                rb->setGeometry(8, y, kPageWidth - 16, kRadioLine);
                int lines = 1;
                // Continuation lines stand under the caption, past the radio mark.
                const int indent = 8 + style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) +
                                   style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing);
                for (const char* more : {r.line2, r.line3}) {
                    if (!more) continue;
                    // Only the first continuation line can carry a registered name (r.label);
                    // later lines stay unnamed.
                    label(Q(more), lines == 1 && r.label ? Q(r.label) : QString(), indent,
                          y + kRadioLine + (lines - 1) * (kLineHeight + 1), kPageWidth - indent - 8, Qt::AlignLeft);
                    ++lines;
                }
                // The row grows by one 16-pixel step per continuation line, plus 3 pixels of gap.
                // For example, a caption with two more lines takes 17 + 2×16 + 3 = 52 pixels.
                y += kRadioLine + (lines - 1) * (kLineHeight + 1) + 3;
                break;
            }
            case RowKind::Text:
                label(Q(r.line1), QString(), 8, y, kPageWidth - 16, Qt::AlignLeft);
                y += kLineHeight + 4;
                break;
            case RowKind::SubHeading: {
                QLabel* l = label(Q(r.line1), QString(), 8, y + 4, kPageWidth - 16, Qt::AlignLeft);
                QFont bold = font();
                bold.setBold(true);
                l->setFont(bold);
                y += kLineHeight + 8;
                break;
            }
            case RowKind::Tip:
                // Between the row above and the row below, in the tip column.
                tipButton(r.control, g, editX + kEditWidth + 6, y - 8);
                break;
            case RowKind::DoorType: {
                auto* panel = new QWidget(g);
                registerControl(panel, QStringLiteral("PanelDoorType"));
                // A fixed-name panel: the table can hold only one DoorType row, or the names
                // rbDoorIsOrdinary and rbDoorIsGasProof would be registered twice.
                panel->setGeometry(0, y, kPageWidth - 4, kRowStep);
                auto* l = new QLabel(Q(r.line1), panel);
                l->setGeometry(2, 8, 140, kLineHeight);
                l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
                auto* ordinary = new QRadioButton(QStringLiteral("обычная"), panel);
                registerControl(ordinary, QStringLiteral("rbDoorIsOrdinary"));
                ordinary->setGeometry(152, 7, 90, kRadioLine);
                auto* gasProof = new QRadioButton(QStringLiteral("дымогазонепроницаемая"), panel);
                registerControl(gasProof, QStringLiteral("rbDoorIsGasProof"));
                gasProof->setGeometry(246, 7, 200, kRadioLine);
                y += kRowStep;
                break;
            }
            case RowKind::Project:
            case RowKind::System: {
                const bool project = r.kind == RowKind::Project;
                label(Q(r.line1), project ? QStringLiteral("LabProjectName") : QStringLiteral("LabSystemName"), 2,
                      y + 8, 124, Qt::AlignRight);
                // Only the project row carries the open and save buttons, so its edit is 86 pixels
                // narrower than the system row's.
                lineEdit(r.control, 130, y + 5, project ? 250 : 336);
                if (project) {
                    auto speed = [&](const char* name, const char* pic, const char* hint, int x) {
                        auto* b = new QToolButton(g);
                        registerControl(b, Q(name));
                        b->setIcon(ShellIcon(pic));  // ours: no icon-theme search
                        b->setToolTip(Q(hint));
                        b->setAutoRaise(true);
                        b->setGeometry(x, y + 4, 23, 23);
                    };
                    speed("SpeedButtonOpenFile", "bb_open.png", "Загрузить проект из файла", 386);
                    speed("SpeedButtonSaveFile", "bb_save.png", "Сохранить проект в файл", 411);
                    tipButton(r.tip, g, 440, y + 7);
                }
                y += kRowStep;
                break;
            }
        }
    }
    // This fixed height is the design height that the constructor records and restoreGroup gives
    // back.
    g->setFixedHeight(y + kBottom);
    return g;
}

void TSmkInVentPage::setHints() {
    // Each hint's CR line breaks become LF here, so the tool tip shows the same lines.
    for (const HintText& h : HintTexts()) edit(Q(h.edit))->setToolTip(ToolTipText(h.text));
}

void TSmkInVentPage::connectHandlers() {
    // toggled fires both for the button that is unchecked and for the one that is checked; only
    // the checked one runs the handler, so a change within a group runs it once.
    auto onChecked = [this](std::initializer_list<const char*> radios, void (TSmkInVentPage::*handler)()) {
        for (const char* name : radios)
            connect(radio(Q(name)), &QRadioButton::toggled, this, [this, handler](bool checked) {
                if (checked) (this->*handler)();
            });
    };
    for (const InletVariantSpec& v : InletVariantTable())
        onChecked({v.radioName.data()}, &TSmkInVentPage::rbCalcVariantClick);
    onChecked({"rbSWJoinWall", "rbSWNotJoinWall"}, &TSmkInVentPage::rbSWJoinWallClick);
    onChecked({"rbExitsToSWViaDoor", "rbExitsToSWViaTambour"}, &TSmkInVentPage::rbExitsToSWViaDoorClick);
    onChecked({"rbLiftOG", "rbLiftOGUG", "rbLiftUG"}, &TSmkInVentPage::rbLiftOGClick);
    onChecked({"rbLiftJoinWall", "rbLiftNotJoinWall", "rbLiftMainFenceHall", "rbLiftMainFenceHallNo",
               "rbLiftAboveFenceHall", "rbLiftAboveFenceHallNo", "rbLiftBelowFenceHall", "rbLiftBelowFenceHallNo"},
              &TSmkInVentPage::LiftLayout);
    onChecked({"rbTmbrVar0", "rbTmbrVar1", "rbTmbrVar2", "rbTmbrVar3", "rbTmbrVar4", "rbTmbrVar5", "rbTmbrVar6",
               "rbTmbrVar7", "rbTmbrVar8", "rbTmbrVar9"},
              &TSmkInVentPage::rbTmbrVarClick);
    connect(edit(QStringLiteral("EditSWCuttingFloor")), &QLineEdit::textChanged, this,
            &TSmkInVentPage::EditSWCuttingFloorChange);
    for (const TipText& t : TipTexts()) {
        const QString name = Q(t.button);
        // The button name is captured by value, so each tip button tells TipClick which tip text
        // to look up.
        connect(button(name), &QToolButton::clicked, this, [this, name] { TipClick(name); });
    }
    connect(button(QStringLiteral("SpeedButtonOpenFile")), &QToolButton::clicked, this,
            &TSmkInVentPage::openProjectRequested);
    connect(button(QStringLiteral("SpeedButtonSaveFile")), &QToolButton::clicked, this,
            &TSmkInVentPage::saveProjectRequested);
}

// ---- controls -----------------------------------------------------------------------

QLineEdit* TSmkInVentPage::edit(const QString& name) const { return qobject_cast<QLineEdit*>(control(name)); }
QRadioButton* TSmkInVentPage::radio(const QString& name) const {
    return qobject_cast<QRadioButton*>(control(name));
}
QGroupBox* TSmkInVentPage::group(const QString& name) const { return qobject_cast<QGroupBox*>(control(name)); }
QToolButton* TSmkInVentPage::button(const QString& name) const {
    return qobject_cast<QToolButton*>(control(name));
}

// ---- binding --------------------------------------------------------------------------

void TSmkInVentPage::ReadForm(InletForm& form) const {
    for (const InletEditBinding& b : InletFormEdits()) form.*b.member = edit(Q(b.name))->text().toStdString();
    for (const InletRadioBinding& b : InletFormRadios()) form.*b.member = radio(Q(b.name))->isChecked();
}

void TSmkInVentPage::WriteForm(const InletForm& form, bool switchedTexts) {
    // Checking runs the button's handler, as a click would; a group the form leaves
    // without a checked button is cleared after.
    for (const InletRadioBinding& b : InletFormRadios())
        if (form.*b.member) radio(Q(b.name))->setChecked(true);
    for (const InletRadioBinding& b : InletFormRadios()) {
        QRadioButton* rb = radio(Q(b.name));
        if (!(form.*b.member) && rb->isChecked()) {
            // Qt does not let a checked auto-exclusive radio be unchecked directly; dropping
            // exclusivity for a moment leaves its whole group with nothing checked.
            rb->setAutoExclusive(false);
            rb->setChecked(false);
            rb->setAutoExclusive(true);
        }
    }
    // Unless switchedTexts is set, edits in switch groups whose text is set by switchGroup
    // (stairwell count, cut storey) keep what the switching made of them, and the form's text for
    // them is not written.
    QStringList keep;
    if (!switchedTexts)
        for (const SwitchGroup& g : SwitchGroups())
            if (g.text != SwitchText::Unchanged)
                for (const char* name : g.controls) keep << Q(name);
    for (const InletEditBinding& b : InletFormEdits()) {
        if (keep.contains(Q(b.name))) continue;
        QLineEdit* e = edit(Q(b.name));
        const QString text = QString::fromStdString(form.*b.member);
        // Only a differing text is written, so an unchanged field does not have its text set
        // again; the cutting-floor handler then runs only for real changes.
        if (e->text() != text) e->setText(text);
    }
}

// ---- collapsing and switching -----------------------------------------------------------

void TSmkInVentPage::collapse(const QString& name, int height) { control(name)->setFixedHeight(height); }

void TSmkInVentPage::restoreGroup(const QString& name) { control(name)->setFixedHeight(designHeights_.value(name)); }

void TSmkInVentPage::restorePanel(const QString& name) {
    // Automatic sizing: the panel takes the height of what it holds.
    QWidget* w = control(name);
    // Lifting both limits undoes collapse()'s fixed height, so the panel's layout decides its
    // height again.
    w->setMinimumHeight(0);
    w->setMaximumHeight(QWIDGETSIZE_MAX);
}

// Collapsed means a maximum height of two pixels or less; the tambour fan group is collapsed to
// exactly 2 and still counts, while restored panels and groups are larger.
bool TSmkInVentPage::IsCollapsed(const QString& name) const { return control(name)->maximumHeight() <= 2; }

bool TSmkInVentPage::IsSwitchedOn(const QString& controlName) const { return control(controlName)->isEnabled(); }

void TSmkInVentPage::setEditColour(QLineEdit* e, bool on) {
    QPalette pal = e->palette();
    const QPalette& app = QApplication::palette();
    // A switched-off edit is painted in the button colour and a switched-on one in the active base
    // colour, both from the application palette.
    pal.setColor(QPalette::Base, on ? app.color(QPalette::Active, QPalette::Base) : app.color(QPalette::Button));
    e->setPalette(pal);
}

void TSmkInVentPage::switchGroup(int id, bool on) {
    // The id indexes SwitchGroups() directly; the kSw constants must match that table's order.
    const SwitchGroup& g = SwitchGroups()[static_cast<size_t>(id)];
    for (const char* name : g.controls) {
        QWidget* w = control(Q(name));
        w->setEnabled(on);
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            setEditColour(e, on);
            switch (g.text) {
                case SwitchText::Unchanged:
                    break;
                case SwitchText::StairWellQty:
                    // On switching on, the edit shows the model's stairwell count; on switching
                    // off, it is emptied.
                    e->setText(on ? QString::number(in_.SWQty) : QString());
                    break;
                case SwitchText::CutFloor:
                    // A cut storey of zero or less is shown as an empty field even when switched
                    // on; for example, CutFloor 0 gives "", and 4 gives "4".
                    e->setText(on && in_.CutFloor > 0 ? QString::number(in_.CutFloor) : QString());
                    break;
            }
        }
    }
}

// ---- handlers ---------------------------------------------------------------------------

void TSmkInVentPage::rbCalcVariantClick() {
    InletForm f;
    // The variant is derived from the radio states read into a fresh form, not from in_, so the
    // layout follows the buttons as they stand.
    ReadForm(f);
    in_.Variant = VariantFromRadios(f);
    const auto panel = [this](const char* name, bool shown) {
        if (shown)
            restorePanel(Q(name));
        else
            collapse(Q(name));
    };
    const int v = in_.Variant;
    const bool stairwell = v == kVariantOverGndStair || v == kVariantUnderGndStair;
    panel("PanStairWell", stairwell);
    if (v == kVariantOverGndStair) {
        in_.Term1 = f.rbSWJoinWall;
        panel("PanSW1_OG", true);
        collapse(QStringLiteral("gbUGBuildParams"));
        if (in_.Term1)
            restoreGroup(QStringLiteral("gbSWWindows"));
        else
            collapse(QStringLiteral("gbSWWindows"));
        restoreGroup(QStringLiteral("gbOGFanSelect"));
        collapse(QStringLiteral("gbUGFanSelect"));
        // Above ground the stairwell wind fields follow the joined-wall button, and the cut-storey
        // field is on; underground both are turned the other way.
        switchGroup(kSwStairWellWind, in_.Term1);
        switchGroup(kSwCutFloor, true);
    } else if (v == kVariantUnderGndStair) {
        panel("PanSW1_OG", false);
        restoreGroup(QStringLiteral("gbUGBuildParams"));
        collapse(QStringLiteral("gbSWWindows"));
        collapse(QStringLiteral("gbOGFanSelect"));
        restoreGroup(QStringLiteral("gbUGFanSelect"));
        switchGroup(kSwStairWellWind, true);
        switchGroup(kSwCutFloor, false);
    }
    // Each variant panel is shown only for its own variant; the lift and tambour panels then lay
    // out their own contents straight away.
    panel("PanLift", v == kVariantLift);
    if (v == kVariantLift) LiftLayout();
    panel("PanTambour", v == kVariantTambour);
    if (v == kVariantTambour) rbTmbrVarClick();
    panel("PanSafeZone", v == kVariantSafeZone);
}

void TSmkInVentPage::rbSWJoinWallClick() {
    in_.Term1 = radio(QStringLiteral("rbSWJoinWall"))->isChecked();
    switchGroup(kSwStairWellWind, in_.Term1);
    // The windows group opens only for the above-ground stairwell with a joined wall; in every
    // other case it stays collapsed.
    if (in_.Variant == kVariantOverGndStair && in_.Term1)
        restoreGroup(QStringLiteral("gbSWWindows"));
    else
        collapse(QStringLiteral("gbSWWindows"));
}

void TSmkInVentPage::rbExitsToSWViaDoorClick() {
    // Term4 is true for exits via a tambour, and the stairwell count fields are on only for exits
    // via a door.
    in_.Term4 = radio(QStringLiteral("rbExitsToSWViaTambour"))->isChecked();
    switchGroup(kSwStairWellQty, !in_.Term4);
}

void TSmkInVentPage::EditSWCuttingFloorChange() {
    const std::string text = edit(QStringLiteral("EditSWCuttingFloor"))->text().toStdString();
    // On a text that is no number the lower head keeps its state; the message is
    // the conversion's own.
    const bool read = CatchInputErrors([&] { in_.CutFloor = TextToInt(DigitsOnly(text)); },
                                       [this](const std::string& message) {
                                           if (showError) showError(message);
                                       });
    // A rejected text leaves the switch group as it was; otherwise it is on exactly when the
    // storey is above zero. For example, "3" turns it on and "0" turns it off.
    if (read) switchGroup(kSwLowerStairHead, in_.CutFloor > 0);
}

void TSmkInVentPage::LiftLayout() {
    InletForm f;
    ReadForm(f);
    in_.LiftType = LiftTypeFromRadios(f);
    in_.LiftJoinWall = f.rbLiftJoinWall;
    in_.Term0H1 = f.rbLiftMainFenceHall;
    in_.Term0HAbv = f.rbLiftAboveFenceHall;
    in_.Term0HBlw = f.rbLiftBelowFenceHall;

    const int type = in_.LiftType;
    // Lift types 1 and 2 switch on the served storeys and upper shaft head, types 2 and 3 the
    // lower shaft head; the wind and main-hall fields follow their own buttons.
    switchGroup(kSwServedStoreys, type == 1 || type == 2);
    switchGroup(kSwUpperShaftHead, type == 1 || type == 2);
    switchGroup(kSwLowerShaftHead, type == 2 || type == 3);
    switchGroup(kSwShaftWind, in_.LiftJoinWall);
    switchGroup(kSwMainHallDoorway, in_.Term0H1);
    // Hall doors follow the above-hall button for type 1, either hall button for type 2, and the
    // below-hall button for any other type. For example, type 3 with only the above-hall button
    // checked leaves both hall groups off.
    const bool halls = type == 1   ? in_.Term0HAbv
                       : type == 2 ? (in_.Term0HAbv || in_.Term0HBlw)
                                   : in_.Term0HBlw;
    switchGroup(kSwHallDoors, halls);
    switchGroup(kSwHallDoorResist, halls);
}

void TSmkInVentPage::rbLiftOGClick() {
    LiftLayout();
    const bool og = radio(QStringLiteral("rbLiftOG"))->isChecked();
    const bool ogug = radio(QStringLiteral("rbLiftOGUG"))->isChecked();
    const bool ug = radio(QStringLiteral("rbLiftUG"))->isChecked();
    // Both parts are on for the combined choice; the single choices turn on one part each.
    switchGroup(kSwAboveGroundPart, og || ogug);
    switchGroup(kSwUndergroundPart, ogug || ug);
}

void TSmkInVentPage::rbTmbrVarClick() {
    InletForm f;
    ReadForm(f);
    in_.TmbrVariant = TmbrVariantFromRadios(f);
    // For the air-curtain kind, the screen parameters replace the tambour ones, and the fan
    // selection is squeezed to 2 pixels, which IsCollapsed still counts as collapsed.
    if (TmbrKindOf(in_.TmbrVariant) == kAirCurtainKind) {
        collapse(QStringLiteral("gbTmbrTambourParams"));
        restoreGroup(QStringLiteral("gbTmbrScreenParams"));
        collapse(QStringLiteral("gbTmbrFanSelect"), 2);
    } else {
        restoreGroup(QStringLiteral("gbTmbrTambourParams"));
        restoreGroup(QStringLiteral("gbTmbrFanSelect"));
        collapse(QStringLiteral("gbTmbrScreenParams"));
    }
}

void TSmkInVentPage::TipClick(const QString& tipButton) {
    const auto& tips = TipTexts();
    const auto it = std::find_if(tips.begin(), tips.end(), [&](const TipText& t) { return Q(t.button) == tipButton; });
    QToolButton* b = button(tipButton);
    // No tip is shown for a button missing from TipTexts, a missing button, or an unset showTip
    // callback.
    if (it == tips.end() || !b || !showTip) return;
    // Anchored at the left edge of the button's group, level with the button: the
    // tip opens left of the input groups, over the report.
    const QPoint anchor = b->parentWidget()->mapToGlobal(QPoint(0, b->y()));
    showTip(anchor, std::string(), it->text);
}

// ---- commands ----------------------------------------------------------------------------

bool TSmkInVentPage::RunCalculation(InletForm& form, Prompt& prompt, ChartData& chart) {
    ReadForm(form);
    // The form is written back after the run, so any values and buttons the run changed show on
    // the page.
    const bool calculated = InletRunWithChart(form, model_, prompt, chart);
    WriteForm(form);
    // FocusControl names the control the run wants the user to look at; when it names a registered
    // control, that control takes the focus, and an edit also gets its text selected.
    if (QWidget* w = control(QString::fromStdString(form.FocusControl))) {
        w->setFocus();
        if (auto* e = qobject_cast<QLineEdit*>(w)) e->selectAll();
    }
    return calculated;
}

void TSmkInVentPage::SaveProject(const std::string& path, InletForm& form) {
    ReadForm(form);
    InletProjectSave(path, form, in_);
}

void TSmkInVentPage::LoadProject(const std::string& path, InletForm& form) {
    ReadForm(form);
    // The load works on copies of the form and the inputs, and both are committed only after
    // InletProjectLoad returns.
    InletForm loaded = form;
    InletInput in = in_;
    const ProjectNotes notes = InletProjectLoad(path, loaded, in);  // throws before anything changed
    loadNotes_ = notes;
    form = loaded;
    in_ = in;
    // Only the above-ground stairwell's file carries the stairwell count and the
    // cut storey; after another variant's load they keep what the switched groups
    // made of them, as when the file's buttons are checked one by one.
    WriteForm(form, VariantFromRadios(form) == kVariantOverGndStair);
}

bool TSmkInVentPage::ActionSaveFileExecute(InletForm& form) {
    ReadForm(form);
    const QString chosen =
        askSaveFileName(QStringLiteral("Сохранение файла проекта расчёта дымоудаления"),
                        QStringLiteral("Проект приточной вентиляции (*.incprj)"),
                        QString::fromStdString(InletProposedFileName(form)));
    if (chosen.isEmpty()) return false;
    // The path that InletProjectPath makes of the choice is the one both written and remembered;
    // chosenProjectPath_ changes only after the save has returned.
    const std::string path = InletProjectPath(chosen.toStdString());
    SaveProject(path, form);
    chosenProjectPath_ = QString::fromStdString(path);
    return true;
}

bool TSmkInVentPage::ActionOpenFileExecute(InletForm& form) {
    const QString chosen = askOpenFileName(QStringLiteral("Открытие файла проекта расчёта дымоудаления"),
                                           QStringLiteral("Проект приточной вентиляции (*.incprj *.isrprj)"));
    if (chosen.isEmpty()) return false;
    // The remembered path is the chosen one as it stands, set only after the load succeeded.
    LoadProject(chosen.toStdString(), form);
    chosenProjectPath_ = chosen;
    return true;
}

}  // namespace velmora
