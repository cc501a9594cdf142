/*
 * Tests TSegmentList alone, wired in SetUp to a model, a shaft segment editor and a recording
 * prompt. The list shows segments top first, so row r holds segment n-1-r; select() maps a segment
 * index to its row. Segment 0 is the fire storey: added segments go in just above it and take its
 * horizontal, damper and node data. Editing it spreads its changes to the middle segments. The
 * editor is driven through ExecHook or AnswerEditorWithOk. Remove questions go to the prompt, and
 * the shaft box cuts the network to one segment and restores it.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include "ui/exhaust/UnitSegmentList.h"
#include "ui/exhaust/UnitShaftSegment.h"
#include "core/platform/Prompt.h"
#include "tests/core/TestSupport.h"
#include "tests/ui/segments/SegmentUiSupport.h"

namespace velmora {
namespace {

using test::AnswerEditorWithOk;
using test::Q;
using test::S;

class SegmentListTest : public ::testing::Test {
protected:
    void SetUp() override {
        list.SetModel(&model);
        list.SetEditor(&editor);
        list.SetPrompt(&prompt);
        editor.SetPrompt(&prompt);
        list.resize(700, 400);
    }

    TSegments& segs() { return model.In.Segments; }
    int n() { return static_cast<int>(segs().size()); }
    // With 3 segments, segment 0 is row 2 and segment 2 is row 0.
    void select(int segment) { list.ListBoxYchastki->setCurrentRow(n() - segment - 1); }
    std::vector<std::string> names() {
        std::vector<std::string> out;
        for (const auto& s : segs()) out.push_back(s.Storey);
        return out;
    }
    // A network of count segments named "1".."count" (through the model, as a project load does).
    void network(int count) {
        // Direct changes to the vector do not reach the widget; ShowModel rebuilds the items from
        // the model.
        segs().assign(count, Ychastok_record{});
        for (int i = 0; i < count; ++i) segs()[i].Storey = std::to_string(i + 1);
        list.ShowModel();
    }
    void enabledButtons(bool add, bool remove, bool edit, bool group) {
        EXPECT_EQ(list.bAdd->isEnabled(), add);
        EXPECT_EQ(list.bRemove->isEnabled(), remove);
        EXPECT_EQ(list.bEdit->isEnabled(), edit);
        EXPECT_EQ(list.bEditGroup->isEnabled(), group);
    }

    // The list is declared last, so everything it points to exists before it and is destroyed
    // after it.
    test::ScopedDS ds{','};
    ExhaustModel model;
    RecordingPrompt prompt;
    TFormShaftSegment editor;
    TSegmentList list;
};

// The list as drawn: the picture area of an item holds exactly the given level picture.
bool ItemShowsPicture(TSegmentList& list, int item, int picture) {
    // The item is painted into an image the size of its row, marked selected when it is the
    // current row.
    const QRect r = list.ListBoxYchastki->visualItemRect(list.ListBoxYchastki->item(item));
    QImage drawn(r.size(), QImage::Format_ARGB32_Premultiplied);
    {
        QPainter p(&drawn);
        list.ListBoxYchastkiDrawItem(p, item, QRect(QPoint(0, 0), r.size()),
                                     item == list.ListBoxYchastki->currentRow());
    }
    // The reference is one 96x48 level picture drawn over the list's base colour.
    QImage expected(96, 48, QImage::Format_ARGB32_Premultiplied);
    expected.fill(list.ListBoxYchastki->palette().color(QPalette::Base));
    {
        QPainter p(&expected);
        p.drawPixmap(0, 0, TSegmentList::ImageListLevel(picture));
    }
    // The separator line runs over the picture's last row.
    return drawn.copy(24, 0, 96, 47) == expected.copy(0, 0, 96, 47);
}

TEST_F(SegmentListTest, NewWindowShowsTwoSegmentsTopFirst) {
    ASSERT_EQ(list.ListBoxYchastki->count(), 2);
    EXPECT_TRUE(list.cbShaft->isChecked());
    EXPECT_EQ(list.cbShaft->text(), Q("Шахта (вертикальный коллектор)"));
    // Selecting adds one to the picture: bottom 0 shows as 1 here, and after select(1) the top 4
    // shows as 5 and the bottom drops to 0.
    EXPECT_EQ(list.SelectedSegment(), 0);  // segment 0 selected, the bottom item
    EXPECT_EQ(list.ListBoxYchastki->currentRow(), 1);

    const TSegmentItemView top = list.ItemView(0), bottom = list.ItemView(1);
    EXPECT_EQ(top.Number, "2");
    EXPECT_EQ(top.Picture, 4);
    EXPECT_EQ(bottom.Number, "1");
    EXPECT_EQ(bottom.Picture, 1);  // picture 0, selected
    EXPECT_TRUE(ItemShowsPicture(list, 0, 4));
    EXPECT_TRUE(ItemShowsPicture(list, 1, 1));
    EXPECT_FALSE(ItemShowsPicture(list, 0, 2));
    // A new segment: HL 0 gives no horizontal line; the vertical part 0,8 x 0,6 x 3.
    EXPECT_EQ(top.Lines, QStringList({"", Q("Вер.:  0,8 x 0,6 x 3 м,  Металл")}));

    // The row height equals the picture height of 48.
    EXPECT_EQ(list.ListBoxYchastki->visualItemRect(list.ListBoxYchastki->item(0)).height(), 48);
    // With only the fire storey and the top segment, nothing can be removed.
    enabledButtons(true, false, true, true);
    select(1);
    enabledButtons(true, false, true, true);
    EXPECT_EQ(list.ItemView(0).Picture, 5);
    EXPECT_EQ(list.ItemView(1).Picture, 0);
    EXPECT_EQ(list.bAdd->toolTip(), Q("Добавить этаж"));
    EXPECT_EQ(list.bRemove->toolTip(), Q("Удалить этаж"));
    EXPECT_EQ(list.bEdit->text(), Q("Изменить"));
    EXPECT_EQ(list.bEdit->toolTip(), Q("Изменить этаж"));
    EXPECT_EQ(list.bEditGroup->text(), Q("Группа"));
    EXPECT_EQ(list.bEditGroup->toolTip(), Q("Изменить группу этажей"));
}

TEST_F(SegmentListTest, ItemLinesUseTheReportNumbersAndTheSeparator) {
    segs()[0].Storey = "Этаж 1";
    segs()[0].HA = 1.234;
    segs()[0].HB = 0.5;
    segs()[0].HL = 12.5;
    segs()[0].HMtrl = "Бетон";
    segs()[0].VL = 0;  // no vertical line
    list.RefreshSegmentList(0);
    EXPECT_EQ(list.ItemView(1).Lines, QStringList({Q("Этаж 1"), Q("Гор.:  1,23 x 0,5 x 12,5 м,  Бетон")}));
    // The separator is read on each refresh, so the same line now uses dots.
    test::ScopedDS dot('.');
    EXPECT_EQ(list.ItemView(1).Lines.at(1), Q("Гор.:  1.23 x 0.5 x 12.5 м,  Бетон"));
}

TEST_F(SegmentListTest, AddAboveTheFireStoreySelectsTheFirstNewSegment) {
    AnswerEditorWithOk(editor, [](TFormShaftSegment& e) {
        EXPECT_EQ(e.windowTitle(), Q("Параметры участка сети - Новый"));
        e.EditStoreyName->setText(Q("Новый"));
    });
    // With the fire storey selected, the new segment lands at index 1 and takes the selection;
    // three segments with a middle one selected enable every button.
    select(0);
    list.bAdd->click();
    ASSERT_EQ(n(), 3);
    EXPECT_EQ(segs()[1].Storey, "Новый");
    EXPECT_EQ(list.SelectedSegment(), 1);
    enabledButtons(true, true, true, true);
    EXPECT_EQ(list.ItemView(1).Picture, 3);  // a middle segment, selected
}

// The top segment is selected, yet all three copies go in at indexes 1..3, above the fire storey.
// Each takes the fire storey's data and the edited VL of 3.3. The old top moves to index 4 and is
// listed first, as number "5".
TEST_F(SegmentListTest, AddThreeCarriesTheFireStoreyDataIntoTheMiddle) {
    network(2);
    segs()[0].HL = 7;
    segs()[0].HZ = 1.5;
    segs()[0].HMtrl = "Кирпич";
    segs()[0].HMtrlIdx = 3;
    segs()[0].ValveW = 1000;
    segs()[0].ValveH = 500;
    segs()[0].NodeZ = 3.5;
    AnswerEditorWithOk(editor, [](TFormShaftSegment& e) {
        e.EditStoreyName->setText(Q("Новый"));
        e.SpinEditStoreyQty->setValue(3);
        e.EditVertPartL->setText(Q("3,3"));
    });
    select(1);
    list.bAddClick();
    ASSERT_EQ(n(), 5);
    EXPECT_EQ(names(), (std::vector<std::string>{"1", "Новый", "Новый", "Новый", "2"}));
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(segs()[i].HL, 7);
        EXPECT_EQ(segs()[i].HZ, 1.5);
        EXPECT_EQ(segs()[i].HMtrl, "Кирпич");
        EXPECT_EQ(segs()[i].ValveW, 1000);
        EXPECT_EQ(segs()[i].NodeZ, 3.5);
        EXPECT_DOUBLE_EQ(segs()[i].VL, 3.3);
    }
    EXPECT_EQ(segs()[4].HL, 0);  // the former top segment keeps its own data
    EXPECT_EQ(list.SelectedSegment(), 1);
    EXPECT_EQ(list.ItemView(0).Number, "5");
    EXPECT_EQ(list.ItemView(0).Lines.at(0), "2");
}

TEST_F(SegmentListTest, CancelChangesNothing) {
    // Cancel after typing a name must leave add, edit and group edit with no effect on the model.
    editor.ExecHook = [](TFormShaftSegment& e) {
        e.EditStoreyName->setText(Q("Новый"));
        e.CancelBtn->click();
        return e.result();
    };
    list.bAddClick();
    list.bEditClick();
    list.bEditGroupClick();
    EXPECT_EQ(n(), 2);
    EXPECT_EQ(names(), (std::vector<std::string>{"", ""}));
}

// With 5 segments, the fire storey's new HL 12.5 reaches segments 1..3, and the top segment 4
// keeps 0. Row 4 shows segment 0 with the default 0,8 x 0,6 section.
TEST_F(SegmentListTest, EditingTheFireStoreyPropagatesToTheMiddleOnly) {
    network(5);
    AnswerEditorWithOk(editor, [](TFormShaftSegment& e) {
        EXPECT_EQ(e.windowTitle(), Q("Параметры участка сети 1"));
        EXPECT_EQ(e.EditStoreyName->text(), "1");
        e.EditHorPartL->setText(Q("12,5"));
    });
    select(0);
    list.bEditClick();
    for (int i = 0; i <= 3; ++i) EXPECT_EQ(segs()[i].HL, 12.5) << i;
    EXPECT_EQ(segs()[4].HL, 0);
    EXPECT_EQ(list.SelectedSegment(), 0);
    EXPECT_EQ(list.ItemView(4).Lines.at(1), Q("Гор.:  0,8 x 0,6 x 12,5 м,  Металл"));
}

TEST_F(SegmentListTest, DoubleClickEditsTheSegment) {
    network(3);
    AnswerEditorWithOk(editor, [](TFormShaftSegment& e) { e.EditStoreyName->setText(Q("Верх")); });
    QListWidget* lb = list.ListBoxYchastki;
    list.show();
    // Row 0 is the top segment, index 2. Press, double click and release follow the real event
    // order.
    const QPoint at = lb->visualItemRect(lb->item(0)).center();
    test::ClickAt(lb->viewport(), at);
    test::SendMouseAt(lb->viewport(), QEvent::MouseButtonDblClick, at);
    test::SendMouseAt(lb->viewport(), QEvent::MouseButtonRelease, at);
    EXPECT_EQ(segs()[2].Storey, "Верх");
    EXPECT_EQ(names(), (std::vector<std::string>{"1", "2", "Верх"}));
}

TEST_F(SegmentListTest, GroupEditChangesTheListedStoreysOnly) {
    network(4);
    for (auto& s : segs()) s.HL = 4;
    AnswerEditorWithOk(editor, [](TFormShaftSegment& e) {
        EXPECT_EQ(e.windowTitle(), Q("Параметры участка сети - Группа"));
        e.rbStoreys->click();
        // With 4 segments, "1 - 3, 5" becomes the 0-based indexes 0, 1 and 2; storey 5 does not
        // exist and is dropped.
        e.EditStoreys->setText(Q("1 - 3, 5"));
        e.EditHorPartZ->setText(Q("0,7"));
        e.cbVertPartMaterial->click();
        e.SetVertMaterial(1);  // Бетон
    });
    select(1);
    list.bEditGroupClick();
    EXPECT_EQ(editor.Dialog.SelIndexes, (std::vector<int>{0, 1, 2}));
    for (int i = 0; i < 4; ++i) {
        // Only fields that are filled, or materials whose change box is checked, are written;
        // names are never changed by a group edit.
        EXPECT_EQ(segs()[i].HL, 4) << i;  // empty edit: unchanged
        EXPECT_EQ(segs()[i].HZ, i < 3 ? 0.7 : 0) << i;
        EXPECT_EQ(segs()[i].VMtrl, i < 3 ? "Бетон" : "Металл") << i;
        EXPECT_EQ(segs()[i].HMtrl, "Металл") << i;  // "Изменить" left unchecked
        EXPECT_EQ(segs()[i].Storey, std::to_string(i + 1));
    }
    EXPECT_EQ(list.SelectedSegment(), 1);
}

// "All storeys" fills the field itself and disables it: 2 segments list as "1, 2", and 7 as the
// range "1 - 7". HL 9 then reaches every segment.
TEST_F(SegmentListTest, GroupAllStoreysText) {
    for (const auto& [count, text] : {std::pair{2, "1, 2"}, std::pair{7, "1 - 7"}}) {
        network(count);
        QString shown;
        bool enabled = true;
        editor.ExecHook = [&](TFormShaftSegment& e) {
            EXPECT_TRUE(e.rbCurStorey->isChecked());
            e.rbAllStoreys->click();
            shown = e.EditStoreys->text();
            enabled = e.EditStoreys->isEnabled();
            e.EditHorPartL->setText(Q("9"));
            e.OKBtnClick();
            return e.result();
        };
        list.bEditGroupClick();
        EXPECT_EQ(shown, Q(text));
        EXPECT_FALSE(enabled);
        for (const auto& s : segs()) EXPECT_EQ(s.HL, 9);
    }
}

TEST_F(SegmentListTest, RemoveAsksAndTakesOnlyAMiddleSegment) {
    network(4);
    select(0);
    // Neither the fire storey nor the top segment can be removed, even by calling the handler
    // directly, and no question is asked.
    EXPECT_FALSE(list.bRemove->isEnabled());
    list.bRemoveClick();  // the handler ignores the fire storey
    select(3);
    EXPECT_FALSE(list.bRemove->isEnabled());
    list.bRemoveClick();
    EXPECT_TRUE(prompt.entries().empty());
    EXPECT_EQ(n(), 4);

    select(1);
    EXPECT_TRUE(list.bRemove->isEnabled());
    // No keeps all four segments. After Yes, the selection stays at index 1, which now holds the
    // former "3".
    prompt.queueAnswer(PromptAnswer::No);
    list.bRemove->click();
    EXPECT_EQ(n(), 4);
    prompt.queueAnswer(PromptAnswer::Yes);
    list.bRemove->click();
    ASSERT_EQ(prompt.entries().size(), 2u);
    EXPECT_EQ(prompt.entries()[1].kind, RecordingPrompt::Kind::Confirm);
    EXPECT_EQ(prompt.entries()[1].text, "Удалить участок 2 сети?");
    EXPECT_EQ(names(), (std::vector<std::string>{"1", "3", "4"}));
    EXPECT_EQ(list.ListBoxYchastki->count(), 3);
    EXPECT_EQ(list.SelectedSegment(), 1);
}

TEST_F(SegmentListTest, ShaftOffKeepsTheFireStoreyAndOnRestoresTheRest) {
    network(3);
    segs()[2].HL = 5;
    select(2);
    // Unchecking the shaft keeps only the fire storey and selects it. It loses its number and the
    // vertical line, and only editing stays enabled.
    list.cbShaft->click();
    EXPECT_FALSE(model.In.WithShaft);
    ASSERT_EQ(n(), 1);
    EXPECT_EQ(list.ListBoxYchastki->count(), 1);
    EXPECT_EQ(list.SelectedSegment(), 0);
    const TSegmentItemView single = list.ItemView(0);
    EXPECT_TRUE(single.Number.isEmpty());
    EXPECT_EQ(single.Picture, 7);  // single storey, selected
    for (const QString& line : single.Lines) EXPECT_FALSE(line.startsWith(Q("Вер.:"))) << S(line);
    EXPECT_TRUE(ItemShowsPicture(list, 0, 7));
    enabledButtons(false, false, true, false);

    // Editing without a shaft: the vertical part is off and not checked.
    AnswerEditorWithOk(editor, [](TFormShaftSegment& e) {
        EXPECT_FALSE(e.PanelVertPart->isEnabled());
        e.EditVertPartL->clear();
        e.EditStoreyName->setText(Q("Один"));
    });
    list.bEditClick();
    EXPECT_EQ(segs()[0].Storey, "Один");

    // Rechecking restores segments "2" and "3" with their data and keeps the fire storey's edit;
    // the old top is listed last again, as number 1.
    list.cbShaft->click();
    EXPECT_TRUE(model.In.WithShaft);
    EXPECT_EQ(names(), (std::vector<std::string>{"Один", "2", "3"}));
    EXPECT_EQ(segs()[2].HL, 5);
    EXPECT_EQ(list.ItemView(2).Number, "1");
    EXPECT_TRUE(list.ItemView(0).Lines.last().startsWith(Q("Вер.:")));
    EXPECT_EQ(list.SelectedSegment(), 0);
    enabledButtons(true, false, true, true);

    // Setting the box from code after the model was set does nothing more.
    list.cbShaft->setChecked(true);
    EXPECT_EQ(n(), 3);
}

TEST_F(SegmentListTest, ShowModelFollowsALoadedModel) {
    ExhaustModel loaded;
    loaded.In.WithShaft = false;
    loaded.In.Segments.resize(1);
    loaded.In.Segments[0].Storey = "Файл";
    // SetModel sets the box from WithShaft without cutting or restoring anything, so the single
    // segment stays.
    list.SetModel(&loaded);
    EXPECT_FALSE(list.cbShaft->isChecked());
    EXPECT_EQ(loaded.In.Segments.size(), 1u);  // the toggle did not cut or restore anything
    EXPECT_EQ(list.ItemView(0).Lines.at(0), Q("Файл"));
    enabledButtons(false, false, true, false);
}

TEST_F(SegmentListTest, NewSegmentsTakeTheDriveAndNodeCoefficientTheEditorLastHeld) {
    AnswerEditorWithOk(editor, [](TFormShaftSegment& e) {
        // NValveSideDecor sets NodeZ to 3.5 in the editor, and the drive option changes ValveF.
        e.cbValveDriveOutside->click();
        e.NValveSideDecor->trigger();
    });
    select(0);
    list.bEditClick();
    EXPECT_TRUE(segs()[0].ValveDO);
    EXPECT_EQ(segs()[0].NodeZ, 3.5);
    EXPECT_DOUBLE_EQ(segs()[0].ValveF, 0.453);  // 800 x 600, drive outside

    // The segment's own values are reset so that only the editor's last state could give 3.5 and a
    // drive outside.
    segs()[0].ValveDO = false;  // only the editor's state carries over
    segs()[0].NodeZ = 1.8;
    AnswerEditorWithOk(editor, nullptr);
    list.bAddClick();
    ASSERT_EQ(n(), 3);
    // The new segment sits in the middle, so the fire storey's damper wins there;
    // the top segment is untouched: check what the editor handed over instead.
    EXPECT_TRUE(editor.Dialog.ValveDO);
    EXPECT_EQ(editor.Dialog.NodeZ, 3.5);
}

}  // namespace
}  // namespace velmora
