/*
 * Builds the modal segment editor and moves values between its controls and the core
 * segment-editor state held in Dialog. Each handler makes the same round trip: readFields copies
 * every control into a TSegmentEditorFields, a core SegmentEditor function changes it against
 * Dialog, and writeFields puts it back. FormActivate runs that round trip for the current Dialog
 * and then shows, hides or locks the damper, storey, quantity and duct-part panels by EditMode,
 * IsFirst, HorEnabled and WithShaft. OKBtnClick passes the fields to SegmentEditorOk and accepts
 * only when it succeeds, with messages going to the set prompt or to a GuiPrompt made for the
 * call.
 */
#include "ui/exhaust/UnitShaftSegment.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/frame/FieldValidation.h"
#include "ui/frame/GuiPrompt.h"
#include "ui/exhaust/UnitInputStyle.h"
#include "ui/exhaust/UnitPartResistCoef.h"
#include "ui/frame/InputErrors.h"
#include "core/platform/Errors.h"
#include "core/platform/Prompt.h"

namespace velmora {

namespace {

// Built from the view's data and size, so the view need not end in a null character.
QString Utf8(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }
std::string Std(const QString& s) { return s.toStdString(); }

// The object name is what OKBtnClick's findChild looks a widget up by, so each edit keeps the name
// of its field; the fixed width keeps the grid columns even.
QLineEdit* NewEdit(const char* name, QWidget* parent) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(name);
    e->setFixedWidth(80);
    return e;
}

QLabel* NewLabel(const QString& text, QWidget* parent) { return new QLabel(text, parent); }

// The material radio group of a duct part, items in the order of kMaterialNames.
QGroupBox* NewMaterialGroup(const char* name, QButtonGroup*& buttons, QWidget* parent) {
    auto* box = new QGroupBox(QStringLiteral("Материал"), parent);
    box->setObjectName(name);
    auto* v = new QVBoxLayout(box);
    buttons = new QButtonGroup(box);
    // Button ids equal the index into kMaterialNames, so checkedId gives the material index
    // directly, or -1 when no button is checked; each radio is named the group name plus its
    // index, e.g. rgHorPartMaterial0.
    for (int i = 0; i < static_cast<int>(kMaterialNames.size()); ++i) {
        auto* rb = new QRadioButton(Utf8(kMaterialNames[i]), box);
        rb->setObjectName(QString::fromLatin1(name) + QString::number(i));
        buttons->addButton(rb, i);
        v->addWidget(rb);
    }
    v->addStretch(1);
    return box;
}

void SelectMaterial(QButtonGroup* buttons, int index) {
    // An exclusive group cannot lose its selection unless exclusivity is lifted.
    buttons->setExclusive(false);
    // An index that matches no id, such as -1, leaves every button unchecked, which is how "no
    // material" is shown.
    for (QAbstractButton* b : buttons->buttons()) b->setChecked(buttons->id(b) == index);
    buttons->setExclusive(true);
}

// The A, B, L edits and the coefficient edit with its "+" of a duct part.
QWidget* NewPartParams(const char* name, QLineEdit*& a, QLineEdit*& b, QLineEdit*& l, QLineEdit*& z,
                       QPushButton*& plus, const char* nameA, const char* nameB, const char* nameL,
                       const char* nameZ, const char* namePlus, QWidget* parent) {
    // One helper makes both duct parts; the edit and button pointers come back through the
    // reference parameters, which fill the caller's members.
    auto* pan = new QWidget(parent);
    pan->setObjectName(name);
    auto* g = new QGridLayout(pan);
    g->setContentsMargins(0, 0, 0, 0);
    a = NewEdit(nameA, pan);
    b = NewEdit(nameB, pan);
    l = NewEdit(nameL, pan);
    z = NewEdit(nameZ, pan);
    const QString m = QStringLiteral("м");
    const struct {
        QString label;
        QLineEdit* edit;
        QString unit;
    } rows[] = {{QStringLiteral("Ширина сечения A:"), a, m},
                {QStringLiteral("Высота сечения B:"), b, m},
                {QStringLiteral("Длина L:"), l, m},
                {QStringLiteral("Сумма КМС Z:"), z, QString()}};
    int r = 0;
    // Rows 0 to 3 hold A, B, L and Z in that order; only the Z row has no unit label.
    for (const auto& row : rows) {
        g->addWidget(NewLabel(row.label, pan), r, 0);
        g->addWidget(row.edit, r, 1);
        if (!row.unit.isEmpty()) g->addWidget(NewLabel(row.unit, pan), r, 2);
        ++r;
    }
    plus = new QPushButton(QStringLiteral("+"), pan);
    plus->setObjectName(namePlus);
    plus->setToolTip(QStringLiteral("Добавить"));
    plus->setFixedWidth(28);
    // Without auto-default, pressing Enter in an edit still goes to the dialog's default OK button
    // and not to this one.
    plus->setAutoDefault(false);
    // The "+" sits in the unit column of the Z row, which the empty unit leaves free.
    g->addWidget(plus, 3, 2);
    // The stretch in the empty fourth column keeps the labels and edits packed to the left.
    g->setColumnStretch(3, 1);
    return pan;
}

}  // namespace

// Controls are built top to bottom (name, damper, storey choice, node coefficient, the two duct
// parts, quantity and buttons), then the handlers are connected, then the controls take a new
// segment's values.
TFormShaftSegment::TFormShaftSegment(QWidget* parent) : QDialog(parent) {
    setObjectName("FormShaftSegment");
    setModal(true);
    setWindowTitle(Utf8(SegmentEditorCaption(Dialog)));
    auto* v = new QVBoxLayout(this);

    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(NewLabel(QStringLiteral("Наименование участка:"), this));
    EditStoreyName = new QLineEdit(this);
    EditStoreyName->setObjectName("EditStoreyName");
    nameRow->addWidget(EditStoreyName, 1);
    v->addLayout(nameRow);

    // The damper panel; the storey choice of a group edit takes its place.
    PanelValve = new QWidget(this);
    PanelValve->setObjectName("PanelValve");
    {
        auto* g = new QGridLayout(PanelValve);
        g->setContentsMargins(0, 0, 0, 0);
        g->addWidget(NewLabel(QStringLiteral("Размер клапана W x H, мм:"), PanelValve), 0, 0);
        cbValveSize = new QComboBox(PanelValve);
        cbValveSize->setObjectName("cbValveSize");
        // Items are added in index order from 0, so the combo's currentIndex is the valve size
        // index that readFields hands to the core.
        for (int i = 0; i < kValveSizeCount; ++i) cbValveSize->addItem(Utf8(ValveSizeText(i)));
        cbValveSize->setMaxVisibleItems(20);
        g->addWidget(cbValveSize, 0, 1);
        cbValveDriveOutside = new QCheckBox(QStringLiteral("Привод снаружи"), PanelValve);
        cbValveDriveOutside->setObjectName("cbValveDriveOutside");
        g->addWidget(cbValveDriveOutside, 0, 2);
        g->addWidget(NewLabel(QStringLiteral("Площадь проходного сечения Fкл:"), PanelValve), 1, 0);
        // The area and coefficient labels start empty; their texts come from the core through
        // writeFields and are read back by readFields.
        LabValveArea = NewLabel(QString(), PanelValve);
        LabValveArea->setObjectName("LabValveArea");
        g->addWidget(LabValveArea, 1, 1);
        g->addWidget(NewLabel(QStringLiteral("Коэффициент сопротивления Zкл:"), PanelValve), 2, 0);
        LabValveZ = NewLabel(QString(), PanelValve);
        LabValveZ->setObjectName("LabValveZ");
        g->addWidget(LabValveZ, 2, 1);
        g->setColumnStretch(3, 1);
    }
    v->addWidget(PanelValve);

    PanelStoreys = new QWidget(this);
    PanelStoreys->setObjectName("PanelStoreys");
    {
        auto* h = new QHBoxLayout(PanelStoreys);
        h->setContentsMargins(0, 0, 0, 0);
        rbAllStoreys = new QRadioButton(QStringLiteral("Все"), PanelStoreys);
        rbAllStoreys->setObjectName("rbAllStoreys");
        rbCurStorey = new QRadioButton(QStringLiteral("Текущий участок"), PanelStoreys);
        rbCurStorey->setObjectName("rbCurStorey");
        rbStoreys = new QRadioButton(QStringLiteral("Участок"), PanelStoreys);
        rbStoreys->setObjectName("rbStoreys");
        EditStoreys = new QLineEdit(PanelStoreys);
        EditStoreys->setObjectName("EditStoreys");
        // eventFilter filters the keys typed into this edit.
        EditStoreys->installEventFilter(this);
        for (QRadioButton* rb : {rbAllStoreys, rbCurStorey, rbStoreys}) {
            h->addWidget(rb);
            // All three radios run one handler; the core decides from the read fields which choice
            // is checked.
            connect(rb, &QRadioButton::clicked, this, &TFormShaftSegment::rbStoreysClick);
        }
        h->addWidget(EditStoreys, 1);
    }
    v->addWidget(PanelStoreys);

    PanNodeZ = new QWidget(this);
    PanNodeZ->setObjectName("PanNodeZ");
    {
        auto* h = new QHBoxLayout(PanNodeZ);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(NewLabel(QStringLiteral("Коэффициент сопротивления узла присоединения Z':"), PanNodeZ));
        EditNodeZ = NewEdit("EditNodeZ", PanNodeZ);
        h->addWidget(EditNodeZ);
        ButtonValveZ = new QToolButton(PanNodeZ);
        ButtonValveZ->setObjectName("ButtonValveZ");
        ButtonValveZ->setText(QStringLiteral("..."));
        ButtonValveZ->setToolTip(QStringLiteral("Варианты"));
        h->addWidget(ButtonValveZ);
        h->addStretch(1);
        PopupMenuValveZ = new QMenu(this);
        PopupMenuValveZ->setObjectName("PopupMenuValveZ");
        const struct {
            QAction** action;
            const char* name;
            QString caption;
            QString value;
        } items[] = {
            {&NValveSide, "NValveSide", QStringLiteral("Боковой вход через клапан без декоративной решетки - 1,8"),
             QStringLiteral("1,8")},
            {&NValveSideDecor, "NValveSideDecor",
             QStringLiteral("Боковой вход через клапан с декоративной решеткой - 3,5"), QStringLiteral("3,5")},
            {&NValveFront, "NValveFront",
             QStringLiteral("Торцевой вход через клапан без декоративной решетки - 1,07"), QStringLiteral("1,07")},
            {&NValveFrontDecor, "NValveFrontDecor",
             QStringLiteral("Торцевой вход через клапан с декоративной решеткой - 2,7"), QStringLiteral("2,7")},
        };
        for (const auto& item : items) {
            QAction* a = PopupMenuValveZ->addAction(item.caption);
            a->setObjectName(item.name);
            // The value is captured by copy because items is a local array that is gone once the
            // constructor returns; a pick replaces the whole text of EditNodeZ.
            connect(a, &QAction::triggered, this, [this, value = item.value] { EditNodeZ->setText(value); });
            *item.action = a;
        }
        connect(ButtonValveZ, &QToolButton::clicked, this, [this] {
            // The menu opens just under the button, its bottom-left corner mapped to screen
            // coordinates.
            PopupMenuValveZ->popup(ButtonValveZ->mapToGlobal(QPoint(0, ButtonValveZ->height())));
        });
    }
    v->addWidget(PanNodeZ);

    // The horizontal and the vertical duct part.
    auto buildPart = [this](QGroupBox*& panel, const char* panelName, const QString& caption,
                            QGroupBox*& materials, const char* materialsName, QButtonGroup*& buttons,
                            QCheckBox*& change, const char* changeName, QWidget* params) {
        panel = new QGroupBox(caption, this);
        panel->setObjectName(panelName);
        auto* h = new QHBoxLayout(panel);
        auto* left = new QVBoxLayout;
        change = new QCheckBox(QStringLiteral("Изменить"), panel);
        change->setObjectName(changeName);
        left->addWidget(change);
        materials = NewMaterialGroup(materialsName, buttons, panel);
        left->addWidget(materials);
        h->addLayout(left);
        h->addWidget(params, 1, Qt::AlignTop);
    };
    // The parameter panel is built first because buildPart puts the finished panel into the part's
    // group box.
    PanHorPartParams = NewPartParams("PanHorPartParams", EditHorPartA, EditHorPartB, EditHorPartL, EditHorPartZ,
                                     ButtonHorPartZ, "EditHorPartA", "EditHorPartB", "EditHorPartL",
                                     "EditHorPartZ", "ButtonHorPartZ", this);
    buildPart(PanelHorPart, "PanelHorPart", QStringLiteral("Горизонтальный участок (воздуховод этажа)"),
              rgHorPartMaterial, "rgHorPartMaterial", horMaterials_, cbHorPartMaterial, "cbHorPartMaterial",
              PanHorPartParams);
    v->addWidget(PanelHorPart);
    PanVertPartParams = NewPartParams("PanVertPartParams", EditVertPartA, EditVertPartB, EditVertPartL,
                                      EditVertPartZ, ButtonVertPartZ, "EditVertPartA", "EditVertPartB",
                                      "EditVertPartL", "EditVertPartZ", "ButtonVertPartZ", this);
    buildPart(PanelVertPart, "PanelVertPart", QStringLiteral("Вертикальный участок (шахта)"), rgVertPartMaterial,
              "rgVertPartMaterial", vertMaterials_, cbVertPartMaterial, "cbVertPartMaterial", PanVertPartParams);
    v->addWidget(PanelVertPart);

    PanelStoreyQty = new QWidget(this);
    PanelStoreyQty->setObjectName("PanelStoreyQty");
    {
        auto* h = new QHBoxLayout(PanelStoreyQty);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(NewLabel(QStringLiteral("Новых этажей:"), PanelStoreyQty));
        SpinEditStoreyQty = new QSpinBox(PanelStoreyQty);
        SpinEditStoreyQty->setObjectName("SpinEditStoreyQty");
        // The minimum of 1 means the quantity of new storeys is never 0; QSpinBox clamps any value
        // writeFields sets into 1..999.
        SpinEditStoreyQty->setRange(1, 999);
        h->addWidget(SpinEditStoreyQty);
        h->addStretch(1);
    }

    auto* bottom = new QHBoxLayout;
    bottom->addWidget(PanelStoreyQty);
    bottom->addStretch(1);
    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    OKBtn->setObjectName("OKBtn");
    // As the default button, OK is clicked by Enter from any edit.
    OKBtn->setDefault(true);
    CancelBtn = new QPushButton(QStringLiteral("Отмена"), this);
    CancelBtn->setObjectName("CancelBtn");
    CancelBtn->setAutoDefault(false);
    bottom->addWidget(OKBtn);
    bottom->addWidget(CancelBtn);
    v->addLayout(bottom);
    // The dialog takes its layout's size, so panels hidden by FormActivate also shrink the window.
    v->setSizeConstraint(QLayout::SetFixedSize);

    // A new size and a changed drive side both recompute through one handler; writeFields blocks
    // these signals, so the handler's own write-back does not call it again.
    connect(cbValveSize, &QComboBox::currentIndexChanged, this, &TFormShaftSegment::cbValveSizeChange);
    connect(cbValveDriveOutside, &QCheckBox::clicked, this, &TFormShaftSegment::cbValveSizeChange);
    connect(ButtonHorPartZ, &QPushButton::clicked, this, &TFormShaftSegment::ButtonHorPartZClick);
    connect(ButtonVertPartZ, &QPushButton::clicked, this, &TFormShaftSegment::ButtonVertPartZClick);
    connect(cbHorPartMaterial, &QCheckBox::clicked, this, &TFormShaftSegment::cbHorPartMaterialClick);
    connect(cbVertPartMaterial, &QCheckBox::clicked, this, &TFormShaftSegment::cbVertPartMaterialClick);
    connect(OKBtn, &QPushButton::clicked, this, &TFormShaftSegment::OKBtnClick);
    // Cancel closes without the core check, leaving Dialog as SegmentEditorOk last left it.
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);

    // The controls start from a new segment's values.
    TSegmentEditorFields start;
    // A default-constructed fields set passed through SegmentEditorActivate gives the starting
    // texts that later uses keep.
    SegmentEditorActivate(Dialog, start);
    writeFields(start);
    WatchTypedFields(this, FieldPage::Segment);
}

namespace {
// Created by Instance with no parent; the post routine deletes it when the application object is
// destroyed and resets the pointer.
TFormShaftSegment* applicationEditor = nullptr;
void DeleteApplicationEditor() {
    delete applicationEditor;
    applicationEditor = nullptr;
}
}  // namespace

// The routine is registered only on the call that creates the editor, so it runs once.
TFormShaftSegment& TFormShaftSegment::Instance() {
    if (!applicationEditor) {
        applicationEditor = new TFormShaftSegment;
        qAddPostRoutine(DeleteApplicationEditor);
    }
    return *applicationEditor;
}

// checkedId is -1 when no radio of the group is checked.
int TFormShaftSegment::HorMaterial() const { return horMaterials_->checkedId(); }
int TFormShaftSegment::VertMaterial() const { return vertMaterials_->checkedId(); }
void TFormShaftSegment::SetHorMaterial(int index) { SelectMaterial(horMaterials_, index); }
void TFormShaftSegment::SetVertMaterial(int index) { SelectMaterial(vertMaterials_, index); }

// Labels and the enabled state of EditStoreys are read too, so the core sees everything the dialog
// shows and not just the typed values.
TSegmentEditorFields TFormShaftSegment::readFields() const {
    TSegmentEditorFields f;
    f.EditStoreyName = Std(EditStoreyName->text());
    f.SpinEditStoreyQty = SpinEditStoreyQty->value();
    f.cbValveSize = cbValveSize->currentIndex();
    f.cbValveDriveOutside = cbValveDriveOutside->isChecked();
    f.LabValveArea = Std(LabValveArea->text());
    f.LabValveZ = Std(LabValveZ->text());
    f.EditNodeZ = Std(EditNodeZ->text());
    f.rgHorPartMaterial = HorMaterial();
    f.cbHorPartMaterial = cbHorPartMaterial->isChecked();
    f.EditHorPartA = Std(EditHorPartA->text());
    f.EditHorPartB = Std(EditHorPartB->text());
    f.EditHorPartL = Std(EditHorPartL->text());
    f.EditHorPartZ = Std(EditHorPartZ->text());
    f.rgVertPartMaterial = VertMaterial();
    f.cbVertPartMaterial = cbVertPartMaterial->isChecked();
    f.EditVertPartA = Std(EditVertPartA->text());
    f.EditVertPartB = Std(EditVertPartB->text());
    f.EditVertPartL = Std(EditVertPartL->text());
    f.EditVertPartZ = Std(EditVertPartZ->text());
    f.rbAllStoreys = rbAllStoreys->isChecked();
    f.rbCurStorey = rbCurStorey->isChecked();
    f.rbStoreys = rbStoreys->isChecked();
    f.EditStoreysEnabled = EditStoreys->isEnabled();
    f.EditStoreys = Std(EditStoreys->text());
    return f;
}

void TFormShaftSegment::writeFields(const TSegmentEditorFields& f) {
    // Setting controls from the fields must not run their change handlers.
    const QSignalBlocker b1(cbValveSize), b2(cbValveDriveOutside), b3(cbHorPartMaterial),
        b4(cbVertPartMaterial), b5(rbAllStoreys), b6(rbCurStorey), b7(rbStoreys);
    EditStoreyName->setText(Utf8(f.EditStoreyName));
    SpinEditStoreyQty->setValue(f.SpinEditStoreyQty);
    cbValveSize->setCurrentIndex(f.cbValveSize);
    cbValveDriveOutside->setChecked(f.cbValveDriveOutside);
    LabValveArea->setText(Utf8(f.LabValveArea));
    LabValveZ->setText(Utf8(f.LabValveZ));
    EditNodeZ->setText(Utf8(f.EditNodeZ));
    // The material is set before its change box, the same order readFields reads them in.
    SetHorMaterial(f.rgHorPartMaterial);
    cbHorPartMaterial->setChecked(f.cbHorPartMaterial);
    EditHorPartA->setText(Utf8(f.EditHorPartA));
    EditHorPartB->setText(Utf8(f.EditHorPartB));
    EditHorPartL->setText(Utf8(f.EditHorPartL));
    EditHorPartZ->setText(Utf8(f.EditHorPartZ));
    SetVertMaterial(f.rgVertPartMaterial);
    cbVertPartMaterial->setChecked(f.cbVertPartMaterial);
    EditVertPartA->setText(Utf8(f.EditVertPartA));
    EditVertPartB->setText(Utf8(f.EditVertPartB));
    EditVertPartL->setText(Utf8(f.EditVertPartL));
    EditVertPartZ->setText(Utf8(f.EditVertPartZ));
    rbAllStoreys->setChecked(f.rbAllStoreys);
    rbCurStorey->setChecked(f.rbCurStorey);
    rbStoreys->setChecked(f.rbStoreys);
    EditStoreys->setText(Utf8(f.EditStoreys));
    // The enabled state written here is what readFields reads back through isEnabled.
    SetInputSwitchedOn(EditStoreys, f.EditStoreysEnabled);
}

// FormActivate always runs first; when ExecHook is set it replaces exec, and only a returned
// Accepted counts as OK.
bool TFormShaftSegment::ShowModal() {
    FormActivate();
    if (ExecHook) return ExecHook(*this) == QDialog::Accepted;
    return exec() == QDialog::Accepted;
}

void TFormShaftSegment::FormActivate() {
    // The caption names the segment before the index is checked against SegCount,
    // which an edit of one segment does not set.
    setWindowTitle(Utf8(SegmentEditorCaption(Dialog)));
    // Reading the current controls first lets texts kept from earlier uses reach
    // SegmentEditorActivate, which combines them with Dialog.
    TSegmentEditorFields f = readFields();
    SegmentEditorActivate(Dialog, f);
    writeFields(f);

    // EditMode 2 is handled as a group edit and 0 as an add; any other value gets neither the
    // storey choice nor the quantity panel.
    const bool group = Dialog.EditMode == 2;
    const bool add = Dialog.EditMode == 0;
    // In a group edit the name cannot be typed, since it would apply to several segments.
    SetInputSwitchedOn(EditStoreyName, !group);

    // The damper and the node coefficient belong to segment 0 alone.
    PanelValve->setVisible(!group && Dialog.IsFirst);
    PanNodeZ->setVisible(Dialog.IsFirst);
    PanelStoreys->setVisible(group);
    PanelStoreyQty->setVisible(add);
    // The change boxes appear only in a group edit, and there the material groups start disabled
    // until their box is ticked (see cbHorPartMaterialClick).
    cbHorPartMaterial->setVisible(group);
    cbVertPartMaterial->setVisible(group);

    // A part that does not apply is disabled as a whole and its material and parameter panels
    // hidden; the horizontal part follows HorEnabled, the vertical part WithShaft.
    PanelHorPart->setEnabled(Dialog.HorEnabled);
    rgHorPartMaterial->setVisible(Dialog.HorEnabled);
    PanHorPartParams->setVisible(Dialog.HorEnabled);
    rgHorPartMaterial->setEnabled(!group);
    PanelVertPart->setEnabled(Dialog.WithShaft);
    rgVertPartMaterial->setVisible(Dialog.WithShaft);
    PanVertPartParams->setVisible(Dialog.WithShaft);
    rgVertPartMaterial->setEnabled(!group);
    // In group mode an empty field leaves the segments' value as it is. The
    // marks also follow the parts just switched on or off.
    AllowEmptyFields(this, FieldPage::Segment, group);
    // The result is reset to 0 (Rejected) so an accept from an earlier use does not stay on the
    // dialog.
    setResult(0);
}

void TFormShaftSegment::cbValveSizeChange() {
    // The valve size and drive side go to SegmentEditorValveSizeChange with all fields, and
    // whatever fields it changes are written back.
    TSegmentEditorFields f = readFields();
    SegmentEditorValveSizeChange(Dialog, f);
    writeFields(f);
}

TFormPartResistCoef& TFormShaftSegment::resistCoef() {
    // Made on first use as a child of this dialog unless SetResistCoefDialog gave one, and then
    // reused.
    if (!resistCoef_) resistCoef_ = new TFormPartResistCoef(this);
    return *resistCoef_;
}

void TFormShaftSegment::addResistCoef(QLineEdit* edit) {
    TFormPartResistCoef& dialog = resistCoef();
    // A cancelled table leaves the edit as it was.
    if (!dialog.ShowModal()) return;
    // The fallback lives on the stack for this call and is used only when no prompt was set.
    GuiPrompt fallback(this);
    Prompt& prompt = prompt_ ? *prompt_ : static_cast<Prompt&>(fallback);
    // setText runs only after AddResistCoef returns, so when it throws the edit keeps its old text
    // and the message goes to prompt.error.
    CatchInputErrors([&] { edit->setText(Utf8(AddResistCoef(Std(edit->text()), dialog.SelectedValue))); },
                     [&](const std::string& text) { prompt.error(text); });
}

void TFormShaftSegment::ButtonHorPartZClick() { addResistCoef(EditHorPartZ); }
void TFormShaftSegment::ButtonVertPartZClick() { addResistCoef(EditVertPartZ); }

void TFormShaftSegment::cbHorPartMaterialClick() {
    // SegmentEditorMaterialBox may change the selection for the new state of the box; the group
    // can be changed only while the box is ticked.
    int sel = HorMaterial();
    SegmentEditorMaterialBox(cbHorPartMaterial->isChecked(), sel);
    SetHorMaterial(sel);
    rgHorPartMaterial->setEnabled(cbHorPartMaterial->isChecked());
}

void TFormShaftSegment::cbVertPartMaterialClick() {
    int sel = VertMaterial();
    SegmentEditorMaterialBox(cbVertPartMaterial->isChecked(), sel);
    SetVertMaterial(sel);
    rgVertPartMaterial->setEnabled(cbVertPartMaterial->isChecked());
}

void TFormShaftSegment::rbStoreysClick() {
    // The core sets which radio is on and whether EditStoreys is enabled; focus moves there only
    // when it is, so the list can be typed right away.
    TSegmentEditorFields f = readFields();
    SegmentEditorStoreyChoice(Dialog, f);
    writeFields(f);
    if (f.EditStoreysEnabled) EditStoreys->setFocus();
}

// The dialog stays open in three cases: an input error shown by prompt.error, a FieldError shown
// as a warning with focus on its field, or SegmentEditorOk returning false; only true accepts.
void TFormShaftSegment::OKBtnClick() {
    GuiPrompt fallback(this);
    Prompt& prompt = prompt_ ? *prompt_ : static_cast<Prompt&>(fallback);
    const TSegmentEditorFields f = readFields();
    std::string focus;
    bool ok = false;
    // refused is needed because the FieldError is caught inside the lambda, so CatchInputErrors
    // itself sees no error for it.
    bool refused = false;
    if (!CatchInputErrors(
            [&] {
                try {
                    ok = SegmentEditorOk(Dialog, f, prompt, &focus);
                } catch (const FieldError& e) {
                    // A typed value its field refuses: say which, and go there.
                    prompt.warning(e.what());
                    FocusField(this, e.field());
                    refused = true;
                }
            },
            [&](const std::string& text) { prompt.error(text); }) ||
        refused)
        return;
    if (!ok) {
        // focus is the object name of a control chosen by SegmentEditorOk; if no child has that
        // name, no control takes focus.
        if (auto* w = findChild<QWidget*>(Utf8(focus))) w->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The window reads Dialog back after this accept.
    accept();
}

bool TFormShaftSegment::eventFilter(QObject* watched, QEvent* event) {
    // Returning true swallows the key. E.g. a Cyrillic letter has a code above 127 and is dropped,
    // while an arrow key has no text and passes on to the edit.
    if (watched == EditStoreys && event->type() == QEvent::KeyPress) {
        // EditStoreysKeyPress: digits, ",", "-", space and backspace only;
        // keys without text (arrows, Delete) keep working.
        const QString text = static_cast<QKeyEvent*>(event)->text();
        if (!text.isEmpty()) {
            const QChar c = text.at(0);
            // The code is checked against 127 before narrowing to char, so a non-ASCII character
            // cannot be cut down to an allowed ASCII one.
            if (text.size() != 1 || c.unicode() > 127 || !StoreyListKeyAllowed(char(c.unicode()))) return true;
        }
    }
    // Every other event and watched object goes through the base dialog's handling.
    return QDialog::eventFilter(watched, event);
}

}  // namespace velmora
