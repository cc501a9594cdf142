/*
 * Tests for the shaft segment editor, driven without a modal loop. The fixture gives the editor a
 * recording prompt and a coefficient dialog. Each open helper fills editor.Dialog through
 * PrepareEditSegment, PrepareGroupEdit or PrepareAddSegments, then calls FormActivate to set up
 * the controls for that mode. The tests check which panels show in each mode, what the fields read
 * back with a comma decimal separator, how size fields are marked and refused, the node
 * coefficient presets and how picked resistance coefficients add up. One editor object is reused
 * across every case and reopening, so each test also checks that a later opening clears what an
 * earlier one left.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolButton>

#include "ui/exhaust/UnitPartResistCoef.h"
#include "core/exhaust/SegmentList.h"
#include "ui/exhaust/UnitShaftSegment.h"
#include "ui/frame/Colors.h"
#include "core/platform/Prompt.h"
#include "tests/core/TestSupport.h"
#include "tests/ui/segments/SegmentUiSupport.h"

namespace velmora {
namespace {

using test::Q;

class ShaftSegmentTest : public ::testing::Test {
public:
    // The prompt and the coefficient dialog are declared before the editor. They are therefore
    // destroyed after it, so the pointers handed over here never outlive what they point to.
    void SetUp() override {
        editor.SetPrompt(&prompt);
        editor.SetResistCoefDialog(&coef);
    }

    // Opens the editor for segment sel of a default network of n segments.
    void openEdit(int n, int sel, bool withShaft = true) {
        // Storeys are named "1".."n", so segment sel shows as sel+1. For example, openEdit(3, 1)
        // gives the caption "Параметры участка сети 2". ASSERT_TRUE inside a helper ends only this
        // helper, not the calling test.
        TSegments segs(n);
        for (int i = 0; i < n; ++i) segs[i].Storey = std::to_string(i + 1);
        ASSERT_TRUE(PrepareEditSegment(segs, withShaft, sel, editor.Dialog));
        editor.FormActivate();
    }
    void openGroup(int n, int sel) {
        TSegments segs(n);
        // PrepareGroupEdit takes no shaft flag, so group mode sets WithShaft on the dialog
        // directly before preparing.
        editor.Dialog.WithShaft = true;
        ASSERT_TRUE(PrepareGroupEdit(segs, sel, editor.Dialog));
        editor.FormActivate();
    }
    void openNew() {
        TSegments segs(2);
        // ins receives the insertion position; these tests only need the prepared dialog.
        int ins = 0;
        ASSERT_TRUE(PrepareAddSegments(segs, true, 1, editor.Dialog, ins));
        editor.FormActivate();
    }
    // isVisibleTo asks whether the widget would be visible once the editor is shown, so these
    // checks work without ever showing the window.
    bool shown(QWidget* w) { return w->isVisibleTo(&editor); }

    // Numbers are expected with a comma as the decimal separator, as in "2,7" and "0,5" below;
    // this scoped setting lasts for the whole fixture.
    test::ScopedDS ds{','};
    RecordingPrompt prompt;
    TFormPartResistCoef coef;
    TFormShaftSegment editor;
};

TEST_F(ShaftSegmentTest, PanelsPerMode) {
    // One row per mode: the expected window title, then whether each panel is shown or enabled, in
    // the order the checks below read them.
    struct Case {
        const char* what;
        std::function<void(ShaftSegmentTest&)> open;
        const char* caption;
        bool valve, node, storeys, qty, changeBoxes, hor, vert, nameOn;
    };
    // Only the first segment (index 0) shows the valve and node panels. The middle segment of
    // three has no horizontal part. Without a shaft the vertical part is off. Group mode shows the
    // "change material" boxes and locks the storey name.
    const Case cases[] = {
        {"new", [](ShaftSegmentTest& t) { t.openNew(); }, "Параметры участка сети - Новый",
         false, false, false, true, false, false, true, true},
        {"edit fire storey", [](ShaftSegmentTest& t) { t.openEdit(3, 0); }, "Параметры участка сети 1",
         true, true, false, false, false, true, true, true},
        {"edit middle", [](ShaftSegmentTest& t) { t.openEdit(3, 1); }, "Параметры участка сети 2",
         false, false, false, false, false, false, true, true},
        {"edit top", [](ShaftSegmentTest& t) { t.openEdit(3, 2); }, "Параметры участка сети 3",
         false, false, false, false, false, true, true, true},
        {"edit without shaft", [](ShaftSegmentTest& t) { t.openEdit(1, 0, false); }, "Параметры участка сети 1",
         true, true, false, false, false, true, false, true},
        {"group", [](ShaftSegmentTest& t) { t.openGroup(4, 2); }, "Параметры участка сети - Группа",
         false, false, true, false, true, true, true, false},
    };
    // The same editor goes through every mode in turn, so a panel left visible by an earlier case
    // would fail a later one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.open(*this);
        EXPECT_EQ(editor.windowTitle(), Q(c.caption));
        EXPECT_EQ(shown(editor.PanelValve), c.valve);
        EXPECT_EQ(shown(editor.PanNodeZ), c.node);
        EXPECT_EQ(shown(editor.PanelStoreys), c.storeys);
        EXPECT_EQ(shown(editor.PanelStoreyQty), c.qty);
        EXPECT_EQ(shown(editor.cbHorPartMaterial), c.changeBoxes);
        EXPECT_EQ(shown(editor.cbVertPartMaterial), c.changeBoxes);
        EXPECT_EQ(editor.PanelHorPart->isEnabled(), c.hor);
        EXPECT_EQ(shown(editor.PanHorPartParams), c.hor);
        EXPECT_EQ(shown(editor.rgHorPartMaterial), c.hor);
        EXPECT_EQ(editor.PanelVertPart->isEnabled(), c.vert);
        EXPECT_EQ(shown(editor.PanVertPartParams), c.vert);
        EXPECT_EQ(editor.EditStoreyName->isEnabled(), c.nameOn);
        EXPECT_EQ(editor.CancelBtn->text(), Q("Отмена"));
    }
}

TEST_F(ShaftSegmentTest, GroupModeStartsEmptyWithTheCurrentStorey) {
    openEdit(3, 2);  // leaves texts in every edit
    openGroup(4, 2);
    EXPECT_TRUE(editor.rbCurStorey->isChecked());
    // In group mode the current storey is selected by default, and the storeys field shows it
    // locked: sel 2 becomes "3".
    EXPECT_EQ(editor.EditStoreys->text(), "3");
    EXPECT_FALSE(editor.EditStoreys->isEnabled());
    for (QLineEdit* e : {editor.EditHorPartA, editor.EditHorPartB, editor.EditHorPartL, editor.EditHorPartZ,
                         editor.EditVertPartA, editor.EditVertPartB, editor.EditVertPartL, editor.EditVertPartZ})
        EXPECT_TRUE(e->text().isEmpty()) << e->objectName().toStdString();
    // A material of -1 means "leave unchanged" while the change box is off; ticking the box
    // selects material 0 and enables the radio group.
    EXPECT_EQ(editor.HorMaterial(), -1);
    EXPECT_FALSE(editor.rgHorPartMaterial->isEnabled());
    EXPECT_FALSE(editor.cbHorPartMaterial->isChecked());

    editor.cbHorPartMaterial->click();  // "Изменить": Металл, enabled
    EXPECT_EQ(editor.HorMaterial(), 0);
    EXPECT_TRUE(editor.rgHorPartMaterial->isEnabled());
    editor.cbHorPartMaterial->click();
    EXPECT_EQ(editor.HorMaterial(), -1);
    EXPECT_FALSE(editor.rgHorPartMaterial->isEnabled());

    editor.rbStoreys->click();
    EXPECT_TRUE(editor.EditStoreys->isEnabled());
    // EditStoreysKeyPress: digits, ",", "-", blank only.
    editor.EditStoreys->clear();
    // The keys are sent as text with key code 0. The field's filter drops "a" and "Ж" and keeps
    // the rest, so the result is "1 -5,7".
    for (const char* key : {"1", "a", " ", "-", "Ж", "5", ",", "7"}) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, Q(key));
        QApplication::sendEvent(editor.EditStoreys, &press);
    }
    EXPECT_EQ(editor.EditStoreys->text(), Q("1 -5,7"));
}

TEST_F(ShaftSegmentTest, EditShowsTheSegmentValues) {
    TSegments segs(3);
    segs[0].HA = 1.2;
    segs[0].HL = 0.000001;  // comes back as the same number
    segs[0].HMtrl = "Штукатурка";
    segs[0].VMtrl = "Кирпич";
    segs[0].ValveW = 1500;
    segs[0].ValveH = 1500;
    segs[0].NodeZ = 2.7;
    ASSERT_TRUE(PrepareEditSegment(segs, true, 0, editor.Dialog));
    editor.FormActivate();
    // The combo shows the damper as "W x H", and its list of sizes starts at 300 x 300.
    EXPECT_EQ(editor.cbValveSize->currentText(), Q("1500 x 1500"));
    EXPECT_EQ(editor.cbValveSize->count(), 91);
    EXPECT_EQ(editor.cbValveSize->itemText(0), Q("300 x 300"));
    EXPECT_EQ(editor.EditNodeZ->text(), Q("2,7"));
    EXPECT_EQ(editor.EditHorPartL->text(), Q("0,000001"));
    EXPECT_EQ(editor.HorMaterial(), 3);
    EXPECT_EQ(editor.VertMaterial(), 2);
    // The segment's own sides win over the damper size the editor set first.
    EXPECT_EQ(editor.EditHorPartA->text(), Q("1,2"));
    EXPECT_EQ(editor.EditHorPartB->text(), Q("0,6"));
    EXPECT_EQ(editor.LabValveArea->text(), Q("1,959 м²"));
    EXPECT_EQ(editor.LabValveZ->text(), Q("0,15"));
}

TEST_F(ShaftSegmentTest, DamperSizeChangeOverwritesTheFourSideEdits) {
    openEdit(3, 0);
    editor.EditHorPartA->setText(Q("2"));
    editor.EditVertPartB->setText(Q("2"));
    // Picking a size fires the change handler at once and overwrites all four sides. 1000 x 500
    // becomes A = 1000/1000 = 1 and B = 500/1000 = 0,5, replacing the "2"s typed just before.
    editor.cbValveSize->setCurrentIndex(editor.cbValveSize->findText(Q("1000 x 500")));
    EXPECT_EQ(editor.EditHorPartA->text(), Q("1"));
    EXPECT_EQ(editor.EditHorPartB->text(), Q("0,5"));
    EXPECT_EQ(editor.EditVertPartA->text(), Q("1"));
    EXPECT_EQ(editor.EditVertPartB->text(), Q("0,5"));
    EXPECT_EQ(editor.LabValveArea->text(), Q("0,385 м²"));  // drive inside
    EXPECT_EQ(editor.LabValveZ->text(), Q("0,28"));
    // Putting the drive outside raises the shown free area from 0,385 to 0,46; OK then stores both
    // ValveDO and this area.
    editor.cbValveDriveOutside->click();
    EXPECT_EQ(editor.LabValveArea->text(), Q("0,46 м²"));

    // OKBtnClick is called directly, so no modal loop runs; result() shows whether OK accepted.
    editor.OKBtnClick();
    EXPECT_EQ(editor.result(), QDialog::Accepted);
    EXPECT_EQ(editor.Dialog.ValveW, 1000);
    EXPECT_EQ(editor.Dialog.ValveH, 500);
    EXPECT_TRUE(editor.Dialog.ValveDO);
    EXPECT_DOUBLE_EQ(editor.Dialog.ValveF, 0.46);
    EXPECT_DOUBLE_EQ(editor.Dialog.HA, 1);
    EXPECT_DOUBLE_EQ(editor.Dialog.VB, 0.5);
}

TEST_F(ShaftSegmentTest, NodeCoefficientMenu) {
    openEdit(2, 0);
    EXPECT_EQ(editor.ButtonValveZ->text(), Q("..."));
    EXPECT_EQ(editor.ButtonValveZ->toolTip(), Q("Варианты"));
    // Each of the four presets writes the number its caption ends with into EditNodeZ.
    ASSERT_EQ(editor.PopupMenuValveZ->actions().size(), 4);
    const struct {
        QAction* item;
        const char* caption;
        const char* text;
    } items[] = {
        {editor.NValveSide, "Боковой вход через клапан без декоративной решетки - 1,8", "1,8"},
        {editor.NValveSideDecor, "Боковой вход через клапан с декоративной решеткой - 3,5", "3,5"},
        {editor.NValveFront, "Торцевой вход через клапан без декоративной решетки - 1,07", "1,07"},
        {editor.NValveFrontDecor, "Торцевой вход через клапан с декоративной решеткой - 2,7", "2,7"},
    };
    for (const auto& it : items) {
        EXPECT_EQ(it.item->text(), Q(it.caption));
        it.item->trigger();
        EXPECT_EQ(editor.EditNodeZ->text(), Q(it.text));
    }
    // Only the last pick before OK counts: NodeZ becomes 1.07.
    editor.NValveFront->trigger();
    editor.OKBtnClick();
    EXPECT_DOUBLE_EQ(editor.Dialog.NodeZ, 1.07);
}

// A size field says while typing why its text is refused (named, marked), and
// OK names it, goes there and keeps the dialog open.
TEST_F(ShaftSegmentTest, SizeFieldsAreNamedAndMarked) {
    struct Case {
        // A pointer to member lets one table name the field, which is then read from the fixture's
        // editor on each pass.
        QLineEdit* TFormShaftSegment::*edit;
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {&TFormShaftSegment::EditVertPartL, "", "Поле \"Вертикальный участок: длина L\" не заполнено — нужно число"},
        {&TFormShaftSegment::EditVertPartA, "0",
         "Поле \"Вертикальный участок: ширина сечения A\": \"0\" — допустимо больше 0 и не более 100"},
        {&TFormShaftSegment::EditVertPartB, "-1",
         "Поле \"Вертикальный участок: высота сечения B\": \"-1\" — допустимо больше 0 и не более 100"},
        {&TFormShaftSegment::EditHorPartA, "-0,8",
         "Поле \"Горизонтальный участок: ширина сечения A\": \"-0,8\" — допустимо больше 0 и не более 100"},
    };
    for (const Case& c : cases) {
        QLineEdit* edit = editor.*c.edit;
        SCOPED_TRACE(edit->objectName().toStdString());
        // The prompt is cleared on each pass, so exactly one warning is expected per refused OK.
        prompt.clear();
        openEdit(3, 0);
        const QColor normal = edit->palette().color(QPalette::Base);
        ASSERT_NE(normal, colors::kInvalidInput);
        // A changed name that must not reach Dialog.Name proves that a refused OK writes nothing
        // back.
        editor.EditStoreyName->setText(Q("не сохранится"));
        edit->setText(Q(c.text));
        // The field is marked as soon as its text changes, before OK. Its tooltip carries the same
        // message that OK later shows as a warning.
        EXPECT_EQ(edit->palette().color(QPalette::Base), colors::kInvalidInput);
        EXPECT_EQ(edit->toolTip(), Q(c.message));

        editor.OKBtnClick();
        EXPECT_NE(editor.result(), QDialog::Accepted);
        ASSERT_EQ(prompt.entries().size(), 1u);
        EXPECT_EQ(prompt.entries()[0].kind, RecordingPrompt::Kind::Warning);
        EXPECT_EQ(prompt.entries()[0].text, c.message);
        // A refused OK moves focus to the first faulty field it reports.
        EXPECT_EQ(editor.focusWidget(), edit);
        EXPECT_EQ(editor.Dialog.Name, "1");  // nothing was read back

        edit->setText(Q("0,5"));  // fixed: the mark goes
        EXPECT_EQ(edit->palette().color(QPalette::Base), normal);
    }

    // Group mode empties the part fields: "unchanged", not marked, and OK takes them.
    prompt.clear();
    openGroup(3, 0);
    EXPECT_TRUE(editor.EditVertPartL->text().isEmpty());
    EXPECT_NE(editor.EditVertPartL->palette().color(QPalette::Base), colors::kInvalidInput);
    // All storeys are selected, so SelIndexes lists all three segments. The empty length field is
    // stored as -1.
    editor.rbAllStoreys->click();
    editor.OKBtnClick();
    EXPECT_EQ(editor.result(), QDialog::Accepted);
    EXPECT_TRUE(prompt.entries().empty());
    EXPECT_EQ(editor.Dialog.VL, -1);
    EXPECT_EQ(editor.Dialog.Name, "@#$%^&");
    EXPECT_EQ(editor.Dialog.SelIndexes, (std::vector<int>{0, 1, 2}));
    // ... and the next single edit marks an empty field again.
    openEdit(3, 1);
    editor.EditVertPartL->clear();
    // Clearing the field through clear() marks it just as setText does.
    EXPECT_EQ(editor.EditVertPartL->palette().color(QPalette::Base), colors::kInvalidInput);

    // Without a shaft the vertical part is not checked.
    prompt.clear();
    openEdit(1, 0, false);
    editor.EditVertPartL->clear();
    editor.OKBtnClick();
    EXPECT_EQ(editor.result(), QDialog::Accepted);
    EXPECT_TRUE(prompt.entries().empty());
}

TEST_F(ShaftSegmentTest, PlusAddsThePickedCoefficient) {
    openEdit(3, 0);
    editor.EditHorPartZ->setText(Q("0,5"));
    int openings = 0;
    // Each opening of the coefficient dialog starts with SelectedValue 0. The pick is added to the
    // field: 0,5 + 0,21 = 0,71, then 0,71 + 0,21 = 0,92.
    coef.ExecHook = [&](TFormPartResistCoef& d) {
        ++openings;
        EXPECT_EQ(d.SelectedValue, 0);
        d.StringGridClick(d.sgBranch, 1, 4);  // "0,21"
        return d.result();
    };
    editor.ButtonHorPartZ->click();
    EXPECT_EQ(editor.EditHorPartZ->text(), Q("0,71"));
    editor.ButtonHorPartZ->click();  // picks add up
    EXPECT_EQ(editor.EditHorPartZ->text(), Q("0,92"));

    coef.ExecHook = [](TFormPartResistCoef& d) {
        // Picking a zero coefficient leaves the field at 0,5.
        d.StringGridClick(d.sgChange, 1, 10);  // "0" of the expansion row
        return d.result();
    };
    editor.EditVertPartZ->setText(Q("0,5"));
    editor.ButtonVertPartZ->click();
    EXPECT_EQ(editor.EditVertPartZ->text(), Q("0,5"));

    // Cancel adds nothing. The counter stays at 2 because the counting hook was replaced after the
    // second opening.
    coef.ExecHook = [](TFormPartResistCoef& d) {
        d.ButtonCancel->click();
        return d.result();
    };
    editor.ButtonVertPartZ->click();
    EXPECT_EQ(editor.EditVertPartZ->text(), Q("0,5"));
    EXPECT_EQ(openings, 2);
    EXPECT_EQ(editor.ButtonHorPartZ->toolTip(), Q("Добавить"));
}

TEST_F(ShaftSegmentTest, ApplicationEditorIsOneInstance) {
    // Instance() returns the same object on every call.
    EXPECT_EQ(&TFormShaftSegment::Instance(), &TFormShaftSegment::Instance());
}

}  // namespace
}  // namespace velmora
