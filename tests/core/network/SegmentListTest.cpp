/*
 * Drives the segment list and the segment editor in the order a window's handlers do. A dialog is
 * prepared from the list for adding, editing or group editing, then activated into editor fields.
 * The fields are changed and accepted with SegmentEditorOk, and the dialog is finally applied back
 * to the list. Window holds the list, a saved copy used by the shaft toggle, the one dialog and
 * field set, and a recording prompt, so every test repeats that call order. Further tests cover
 * storey-list parsing, field rules and their messages, checks on segments loaded from a file,
 * damper sizes, removal, the shaft toggle and the list display helpers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/exhaust/SegmentEditor.h"
#include "core/exhaust/SegmentList.h"
#include "core/exhaust/ValveSizes.h"
#include "core/platform/Errors.h"
#include "core/platform/Prompt.h"
#include "core/report/FieldRules.h"
#include "tests/core/TestSupport.h"

namespace velmora {
namespace {

// The window and its one editor, as the handlers drive them.
struct Window {
    // A new window with a shaft starts with two segments: index 0 is the fire storey (number 1)
    // and the last index is the top. Adding qty segments gives 2 + qty.
    TSegments segs = NewWindowSegments();
    // ShaftToggle moves the list here when the shaft is switched off and takes it back when the
    // shaft is switched on.
    TSegments saved = NewWindowSegments();
    bool withShaft = true;
    TSegmentDialog dialog;
    TSegmentEditorFields fields;
    // Field refusals are raised as exceptions, so several tests check that this prompt records
    // nothing.
    RecordingPrompt prompt;

    // Add at the selected segment; edit the fields, then OK. Returns the new selection.
    template <class Edit>
    int Add(int sel, int qty, Edit edit) {
        // PrepareAddSegments fills ins with the insertion index, and AddSegments needs that index.
        // The editor is activated after the dialog is prepared and before the fields are edited,
        // and OK must accept before AddSegments reads the dialog.
        int ins = 0;
        EXPECT_TRUE(PrepareAddSegments(segs, withShaft, sel, dialog, ins));
        SegmentEditorActivate(dialog, fields);
        // The quantity is set on the activated fields, the way a user would type it into the shown
        // editor.
        fields.SpinEditStoreyQty = qty;
        edit(fields);
        EXPECT_TRUE(SegmentEditorOk(dialog, fields, prompt));
        // The returned selection is the index of the first new segment.
        return AddSegments(segs, dialog, ins);
    }
    template <class Edit>
    void Edit1(int sel, Edit edit) {
        // An ASSERT failing inside this void helper returns only from the helper, so the calling
        // test goes on with the list unchanged.
        ASSERT_TRUE(PrepareEditSegment(segs, withShaft, sel, dialog));
        SegmentEditorActivate(dialog, fields);
        edit(fields);
        ASSERT_TRUE(SegmentEditorOk(dialog, fields, prompt));
        // The accepted dialog is written over the segment at sel.
        EditSegment(segs, dialog, sel);
    }
};

TEST(SegmentListTest, AddAboveTheFireStorey) {
    test::ScopedDS ds(',');
    Window w;
    // A horizontal length on the fire storey, so the copy into the new middle segment can be seen.
    w.segs[0].HL = 5;
    const int sel = w.Add(0, 1, [](TSegmentEditorFields& f) { f.EditStoreyName = "2 этаж"; });
    // Adding at index 0 puts the new segment above number 1, at index 1, and leaves the top last.
    EXPECT_EQ(sel, 1);  // the first new segment is selected
    ASSERT_EQ(w.segs.size(), 3u);
    EXPECT_EQ(w.segs[1].Storey, "2 этаж");
    EXPECT_EQ(w.segs[1].HL, 5);  // a middle segment carries the fire storey's part
    // The list shows the top first. With three segments, index 1 is list item 1.
    EXPECT_EQ(ListItemOfSegment(3, sel), 1);
}

TEST(SegmentListTest, AddThreeToTwoWithNumberTwoSelected) {
    test::ScopedDS ds(',');
    Window w;
    w.segs[0].Storey = "1";
    w.segs[0].ValveW = 1000;
    w.segs[0].ValveH = 500;
    w.segs[0].ValveF = 0.385;
    w.segs[0].HL = 4;
    w.segs[0].HZ = 0.7;
    w.segs[1].Storey = "top";
    w.segs[1].VL = 4.5;
    // Selecting the top (index 1) and adding 3 inserts them before it. The top keeps its own name
    // and VL.
    const int sel = w.Add(1, 3, [](TSegmentEditorFields& f) {
        f.EditStoreyName = "new";
        // Read with the ',' separator as 3.3.
        f.EditVertPartL = "3,3";
    });
    EXPECT_EQ(sel, 1);
    ASSERT_EQ(w.segs.size(), 5u);
    EXPECT_EQ(w.segs[4].Storey, "top");
    EXPECT_EQ(w.segs[4].VL, 4.5);
    // Each new segment takes the name and VL from the editor, and copies the damper and horizontal
    // part of number 1.
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(w.segs[k].Storey, "new") << k;
        EXPECT_EQ(w.segs[k].VL, 3.3) << k;
        EXPECT_EQ(w.segs[k].ValveW, 1000) << k;
        EXPECT_EQ(w.segs[k].ValveF, 0.385) << k;
        EXPECT_EQ(w.segs[k].HL, 4) << k;
        EXPECT_EQ(w.segs[k].HZ, 0.7) << k;
    }
}

// When several storeys are added, a name ending in a number is counted on from that number. "08"
// keeps its width and goes on to "09" and "10". A name with no number at the end is repeated
// unchanged.
TEST(SegmentListTest, SeveralNewStoreysAreNumberedOnFromTheName) {
    test::ScopedDS ds(',');
    struct Case {
        const char* name;
        int qty;
        std::vector<std::string> names;
    } cases[] = {
        {"Этаж 2", 8, {"Этаж 2", "Этаж 3", "Этаж 4", "Этаж 5", "Этаж 6", "Этаж 7", "Этаж 8", "Этаж 9"}},
        {"9", 3, {"9", "10", "11"}},
        {"Этаж 08", 3, {"Этаж 08", "Этаж 09", "Этаж 10"}},
        {"Этаж 2", 1, {"Этаж 2"}},
        {"Кровля", 2, {"Кровля", "Кровля"}},  // no number: the same name
        {"", 2, {"", ""}},
        {"2 этаж", 2, {"2 этаж", "2 этаж"}},  // the number is not at the end
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Window w;
        w.segs[1].Storey = "top";
        // Added at index 1, so the top ends up at index 1 + qty.
        w.Add(1, c.qty, [&](TSegmentEditorFields& f) { f.EditStoreyName = c.name; });
        ASSERT_EQ(w.segs.size(), 2u + c.qty);
        for (int k = 0; k < c.qty; ++k) EXPECT_EQ(w.segs[1 + k].Storey, c.names[k]) << k;
        EXPECT_EQ(w.segs[1 + c.qty].Storey, "top");
    }
}

TEST(SegmentListTest, EditingTheFireStoreyPropagatesToTheMiddle) {
    test::ScopedDS ds(',');
    Window w;
    // Three middle segments are added between number 1 and the top.
    w.Add(1, 3, [](TSegmentEditorFields&) {});
    ASSERT_EQ(w.segs.size(), 5u);
    // The horizontal length edited on number 1 is copied to every middle segment but not to the
    // top, which keeps 0.
    w.Edit1(0, [](TSegmentEditorFields& f) { f.EditHorPartL = "7,5"; });
    for (int k = 0; k <= 3; ++k) EXPECT_EQ(w.segs[k].HL, 7.5) << k;
    EXPECT_EQ(w.segs[4].HL, 0);
    // A damper picked for number 1 reaches the middle segments too.
    w.Edit1(0, [](TSegmentEditorFields& f) {
        // Damper row 0 with the drive outside gives width 300 and area 0.077. The same row with
        // the drive inside gives 0.032, as the damper size test shows.
        f.cbValveSize = 0;
        f.cbValveDriveOutside = true;
    });
    EXPECT_EQ(w.segs[2].ValveW, 300);
    EXPECT_EQ(w.segs[2].ValveF, 0.077);
    EXPECT_TRUE(w.segs[2].ValveDO);
    // The top is not changed by an edit of number 1 and keeps its own damper width.
    EXPECT_EQ(w.segs[4].ValveW, 800);
}

TEST(SegmentListTest, EditingAMiddleSegmentKeepsItsHorizontalPart) {
    test::ScopedDS ds(',');
    Window w;
    // Set before the add, so the new middle segment copies HL 6 and HA 0.8 from number 1.
    w.segs[0].HL = 6;
    w.Add(1, 1, [](TSegmentEditorFields&) {});
    ASSERT_EQ(w.segs.size(), 3u);
    // The field set is shared across edits, so the "9" typed for the top stays in the horizontal
    // edit that the middle segment's editor hides.
    w.Edit1(2, [](TSegmentEditorFields& f) { f.EditHorPartL = "9"; });  // the top: texts left behind
    EXPECT_EQ(w.segs[2].HL, 9);
    w.Edit1(1, [](TSegmentEditorFields& f) { f.EditStoreyName = "2 этаж"; });
    EXPECT_EQ(w.segs[1].Storey, "2 этаж");
    // A middle segment's horizontal part is not read from the hidden edit. It keeps the values
    // copied from number 1.
    EXPECT_EQ(w.segs[1].HL, 6);  // not the 9 still standing in the hidden edit
    EXPECT_EQ(w.segs[1].HA, 0.8);
}

TEST(SegmentListTest, GroupEditOverAStoreyList) {
    test::ScopedDS ds(',');
    Window w;
    w.Add(1, 2, [](TSegmentEditorFields&) {});
    ASSERT_EQ(w.segs.size(), 4u);
    for (int k = 0; k < 4; ++k) {
        w.segs[k].Storey = "s" + std::to_string(k);
        w.segs[k].HL = k + 1;
    }
    // Group edit opened with index 2 selected shows that segment as storey "3", and the value
    // edits start empty.
    ASSERT_TRUE(PrepareGroupEdit(w.segs, 2, w.dialog));
    SegmentEditorActivate(w.dialog, w.fields);
    EXPECT_EQ(w.fields.EditStoreys, "3");  // the current segment
    EXPECT_EQ(w.fields.EditHorPartL, "");
    w.fields.rbCurStorey = false;
    w.fields.rbStoreys = true;
    // Choosing the storey-list option enables the list edit.
    SegmentEditorStoreyChoice(w.dialog, w.fields);
    EXPECT_TRUE(w.fields.EditStoreysEnabled);
    // With 4 segments, "1 - 3, 5" selects indexes 0, 1 and 2. Storey 5 does not exist and is
    // dropped.
    w.fields.EditStoreys = "1 - 3, 5";
    w.fields.EditVertPartZ = "0,4";
    w.fields.cbHorPartMaterial = true;
    SegmentEditorMaterialBox(true, w.fields.rgHorPartMaterial);
    // Material option 2 is stored as the name "Кирпич" with HMtrlIdx 3.
    w.fields.rgHorPartMaterial = 2;  // "Кирпич"
    ASSERT_TRUE(SegmentEditorOk(w.dialog, w.fields, w.prompt));
    EXPECT_EQ(w.dialog.SelIndexes, (std::vector<int>{0, 1, 2}));
    GroupEditSegments(w.segs, w.dialog);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(w.segs[k].VZ, 0.4) << k;
        EXPECT_EQ(w.segs[k].HMtrl, "Кирпич") << k;
        EXPECT_EQ(w.segs[k].HMtrlIdx, 3) << k;
        // An empty edit in group mode leaves the field unchanged, and the storey names are not
        // touched.
        EXPECT_EQ(w.segs[k].HL, k + 1) << k;  // empty edit: unchanged
        EXPECT_EQ(w.segs[k].Storey, "s" + std::to_string(k)) << k;
        EXPECT_EQ(w.segs[k].VMtrl, "Металл") << k;  // no material chosen
    }
    // Segment 4 was not in the list, so it keeps VZ 0 and its material.
    EXPECT_EQ(w.segs[3].VZ, 0);
    EXPECT_EQ(w.segs[3].HMtrl, "Металл");

    // "Все" over 2 and 7 segments.
    w.dialog.SegCount = 2;
    w.fields.rbAllStoreys = true;
    w.fields.rbStoreys = false;
    SegmentEditorStoreyChoice(w.dialog, w.fields);
    EXPECT_EQ(w.fields.EditStoreys, "1, 2");
    EXPECT_FALSE(w.fields.EditStoreysEnabled);
    EXPECT_EQ(AllStoreysText(7), "1 - 7");
    EXPECT_EQ(AllStoreysText(1), "1");
    EXPECT_EQ(AllStoreysText(0), "");
}

TEST(SegmentListTest, StoreyListParsing) {
    struct Case { const char* in; const char* norm; };
    // Normalizing: spaces around '-' are dropped, ", " becomes ",,", a space between numbers
    // becomes ',', letters are dropped, and separators with no number leave nothing.
    for (Case c : {Case{"1 - 5", "1-5"}, Case{"1, 2", "1,,2"}, Case{"3 7", "3,7"}, Case{"a2b", "2"},
                   Case{"", ""}, Case{"-,", ""}, Case{"1 - 3, 5", "1-3,,5"}})
        EXPECT_EQ(NormalizeStoreyList(c.in), c.norm) << c.in;

    auto ranges = [](std::string_view s) {
        std::vector<std::pair<int, int>> out;
        // NextStoreyRange is called starting from position 1.
        std::size_t pos = 1;
        int from, to;
        while (NextStoreyRange(s, pos, from, to)) out.push_back({from, to});
        return out;
    };
    using R = std::vector<std::pair<int, int>>;
    EXPECT_EQ(ranges("2-"), (R{{2, 2}}));
    // A range written backwards collapses to its start, and "2-" with no end is the single storey
    // 2.
    EXPECT_EQ(ranges("5-3"), (R{{5, 5}}));
    EXPECT_EQ(ranges("1-3,,5"), (R{{1, 3}, {5, 5}}));
    EXPECT_EQ(ranges(",,"), R{});
    // A number too large for int is clamped to 2147483647.
    EXPECT_EQ(ranges("99999999999"), (R{{2147483647, 2147483647}}));

    TSegmentDialog d;
    d.EditMode = 2;
    d.SegCount = 4;
    // Group mode (EditMode 2) with 4 segments keeps only storey 4, which is index 3. Storey 0 and
    // storeys 5 to 9 are dropped.
    BuildGroupSelection(d, "0, 4 - 9");
    EXPECT_EQ(d.SelIndexes, (std::vector<int>{3}));
    BuildGroupSelection(d, "нет");
    EXPECT_TRUE(d.SelIndexes.empty());
    // Outside group mode no selection is built, even for a valid list.
    d.EditMode = 1;
    BuildGroupSelection(d, "1");
    EXPECT_TRUE(d.SelIndexes.empty());

    // The storey-list edit accepts digits and backspace but not '.'.
    EXPECT_TRUE(StoreyListKeyAllowed('7'));
    EXPECT_TRUE(StoreyListKeyAllowed('\b'));
    EXPECT_FALSE(StoreyListKeyAllowed('.'));
}

// The editor reads the shown parts by their fields' rules: a size must be a
// number above 0 (a horizontal length may be 0: no such part), and a refusal
// names the field and takes nothing.
TEST(SegmentListTest, EditorFieldsAreReadByTheirRules) {
    test::ScopedDS ds(',');
    struct Case {
        // Index 1 is a middle segment, so its horizontal edits are hidden. Index 0 shows them.
        int sel;  // 0 shows the horizontal part too
        std::string TSegmentEditorFields::*edit;
        const char* text;
        const char* message;  // empty: taken
    };
    const Case cases[] = {
        {1, &TSegmentEditorFields::EditVertPartL, "", "Поле \"Вертикальный участок: длина L\" не заполнено — нужно число"},
        {1, &TSegmentEditorFields::EditVertPartL, "0",
         "Поле \"Вертикальный участок: длина L\": \"0\" — допустимо больше 0 и не более 10000"},
        {1, &TSegmentEditorFields::EditVertPartA, "0",
         "Поле \"Вертикальный участок: ширина сечения A\": \"0\" — допустимо больше 0 и не более 100"},
        {1, &TSegmentEditorFields::EditVertPartB, "-1",
         "Поле \"Вертикальный участок: высота сечения B\": \"-1\" — допустимо больше 0 и не более 100"},
        {0, &TSegmentEditorFields::EditHorPartA, "-0,5",
         "Поле \"Горизонтальный участок: ширина сечения A\": \"-0,5\" — допустимо больше 0 и не более 100"},
        {0, &TSegmentEditorFields::EditHorPartB, "", "Поле \"Горизонтальный участок: высота сечения B\" не заполнено — нужно число"},
        {0, &TSegmentEditorFields::EditHorPartL, "-3",
         "Поле \"Горизонтальный участок: длина L\": \"-3\" — допустимо от 0 до 10000"},
        {0, &TSegmentEditorFields::EditHorPartL, "0", ""},
        {0, &TSegmentEditorFields::EditHorPartZ, "-0,2", ""},  // a tee's coefficient may be negative
        {1, &TSegmentEditorFields::EditVertPartA, "1 200", "Поле \"Вертикальный участок: ширина сечения A\": \"1 200\" — допустимо больше 0 и не более 100"},
        // A middle segment's horizontal part is hidden: its leftover text is not read.
        {1, &TSegmentEditorFields::EditHorPartA, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Window w;
        // A copy of number 1 is inserted so that index 1 is a middle segment. The list then has
        // three segments.
        w.segs.insert(w.segs.begin() + 1, w.segs[0]);  // segment 1 in the middle
        ASSERT_TRUE(PrepareEditSegment(w.segs, true, c.sel, w.dialog));
        SegmentEditorActivate(w.dialog, w.fields);
        w.fields.*c.edit = c.text;
        // The name is set together with the faulty field, so a refusal that leaves dialog.Name
        // empty shows that no field was taken.
        w.fields.EditStoreyName = "changed";
        try {
            EXPECT_TRUE(SegmentEditorOk(w.dialog, w.fields, w.prompt));
            EXPECT_STREQ("", c.message);
            EXPECT_EQ(w.dialog.Name, "changed");
        } catch (const FieldError& e) {
            // A FieldError text names the field, quotes the typed text and states the allowed
            // range. "1 200" gets a range message, not a conversion error.
            EXPECT_EQ(e.what(), std::string(c.message));
            EXPECT_EQ(w.dialog.Name, "");  // nothing taken
        }
        // Refusals come through the exception only; the prompt is never used.
        EXPECT_TRUE(w.prompt.entries().empty());
    }

    // Without a shaft the vertical part is not read.
    Window w;
    // Without a shaft the vertical edits are not read, so an empty length is accepted.
    ASSERT_TRUE(PrepareEditSegment(w.segs, false, 0, w.dialog));
    SegmentEditorActivate(w.dialog, w.fields);
    w.fields.EditVertPartL = "";
    EXPECT_TRUE(SegmentEditorOk(w.dialog, w.fields, w.prompt));

    // Group mode takes an empty length as "not given", but a typed 0 is still no length.
    Window g;
    g.segs[1].VL = 4;
    ASSERT_TRUE(PrepareGroupEdit(g.segs, 1, g.dialog));
    SegmentEditorActivate(g.dialog, g.fields);
    ASSERT_TRUE(SegmentEditorOk(g.dialog, g.fields, g.prompt));
    // In group mode an empty length comes back as VL -1 and the name as "@#$%^&".
    // GroupEditSegments then keeps segment 2's VL of 4.
    EXPECT_EQ(g.dialog.VL, -1);
    EXPECT_EQ(g.dialog.Name, "@#$%^&");
    GroupEditSegments(g.segs, g.dialog);
    EXPECT_EQ(g.segs[1].VL, 4);
    EXPECT_TRUE(g.prompt.entries().empty());
    // A typed 0 is still checked against the rule that a length must be above 0.
    g.fields.EditVertPartL = "0";
    EXPECT_THROW(SegmentEditorOk(g.dialog, g.fields, g.prompt), FieldError);

    // A lone separator is no number.
    w.fields.EditNodeZ = ",";
    EXPECT_THROW(SegmentEditorOk(w.dialog, w.fields, w.prompt), ConversionError);
}

// Segments as a project file gives them get the editor's rules where the
// network uses them; the first refusal names the segment and the field.
TEST(SegmentListTest, SegmentValuesFromAFileGetTheEditorsRules) {
    test::ScopedDS ds(',');
    struct Case {
        const char* what;
        std::function<void(TSegments&)> change;
        bool withShaft;
        const char* fault;
    };
    // SegmentValuesFault gives an empty string when every value passes. Otherwise it gives the
    // first fault, prefixed with "Участок N" and, if the segment has a storey name, that name in
    // brackets.
    const Case cases[] = {
        {"new window", [](TSegments&) {}, true, ""},
        {"shaft side 1e20", [](TSegments& s) { s[1].VA = 1e20; }, true,
         "Участок 2: Поле \"Вертикальный участок: ширина сечения A\": \"1E20\" — допустимо больше 0 и не более 100"},
        {"named segment", [](TSegments& s) { s[1].Storey = "Кровля"; s[1].VL = 0; }, true,
         "Участок 2 (Кровля): Поле \"Вертикальный участок: длина L\": \"0\" — допустимо больше 0 и не более 10000"},
        {"no vertical part without a shaft", [](TSegments& s) { s[0].VL = 0; s[0].VA = -1; }, false, ""},
        {"damper outside the table", [](TSegments& s) { s[0].ValveW = 1000; s[0].ValveH = 200; }, true,
         "Участок 1: клапан 1000 x 200 мм — такого размера нет в таблице клапанов"},
        {"the top segment has no damper", [](TSegments& s) { s[1].ValveW = 1001; }, true, ""},
        {"a horizontal part of length 0 is none", [](TSegments& s) { s[0].HL = 0; s[0].HA = 0; }, true, ""},
        {"a horizontal part needs its section", [](TSegments& s) { s[0].HL = 5; s[0].HB = 0; }, true,
         "Участок 1: Поле \"Горизонтальный участок: высота сечения B\": \"0\" — допустимо больше 0 и не более 100"},
        {"negative length", [](TSegments& s) { s[1].HL = -2; }, true,
         "Участок 2: Поле \"Горизонтальный участок: длина L\": \"-2\" — допустимо от 0 до 10000"},
        {"node coefficient", [](TSegments& s) { s[0].NodeZ = 2e4; }, true,
         "Участок 1: Поле \"Коэффициент сопротивления узла присоединения Z'\": \"20000\" — допустимо от -10000 до 10000"},
        {"not a number", [](TSegments& s) { s[0].VZ = std::nan(""); }, true, "Участок 1: Поле \"Вертикальный участок: сумма КМС Z\": \"NaN\" — не число"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TSegments segs = NewWindowSegments();
        c.change(segs);
        // Values are printed the way GeneralFormat prints them: 1e20 as "1E20" and 2e4 as "20000".
        // No vertical part is checked without a shaft, and no damper is checked on the top. A
        // horizontal part with HL 0 is not checked, but HL above 0 requires sections above 0.
        EXPECT_EQ(SegmentValuesFault(segs, c.withShaft), c.fault);
    }
}

TEST(SegmentListTest, DamperSizeChangeAndUnknownSize) {
    test::ScopedDS ds(',');
    Window w;
    ASSERT_TRUE(PrepareEditSegment(w.segs, true, 0, w.dialog));
    SegmentEditorActivate(w.dialog, w.fields);
    // The default damper is row 29, with area 0.363 m², and the node coefficient is 1.8.
    EXPECT_EQ(w.fields.cbValveSize, 29);
    EXPECT_EQ(w.fields.LabValveArea, "0,363 м²");
    EXPECT_EQ(w.fields.EditNodeZ, "1,8");
    w.fields.cbValveSize = 31;  // 1000 x 500
    w.fields.cbValveDriveOutside = true;
    // Row 31 (1000 x 500) sets both the horizontal and vertical sections to 1 x 0.5 m. With the
    // drive outside it shows area 0.46 and coefficient 0.28.
    SegmentEditorValveSizeChange(w.dialog, w.fields);
    EXPECT_EQ(w.fields.EditHorPartA, "1");
    EXPECT_EQ(w.fields.EditVertPartA, "1");
    EXPECT_EQ(w.fields.EditHorPartB, "0,5");
    EXPECT_EQ(w.fields.EditVertPartB, "0,5");
    EXPECT_EQ(w.fields.LabValveArea, "0,46 м²");
    EXPECT_EQ(w.fields.LabValveZ, "0,28");

    // A size from an edited file shows as row 0 and OK stores row 0.
    w.segs[0].ValveW = 850;
    ASSERT_TRUE(PrepareEditSegment(w.segs, true, 0, w.dialog));
    SegmentEditorActivate(w.dialog, w.fields);
    EXPECT_EQ(w.fields.cbValveSize, 0);
    ASSERT_TRUE(SegmentEditorOk(w.dialog, w.fields, w.prompt));
    EditSegment(w.segs, w.dialog, 0);
    // OK stores row 0 in full: 300 x 300, area 0.032, coefficient 0.77, overwriting the size the
    // file gave.
    EXPECT_EQ(w.segs[0].ValveW, 300);
    EXPECT_EQ(w.segs[0].ValveH, 300);
    EXPECT_EQ(w.segs[0].ValveF, 0.032);
    EXPECT_EQ(w.segs[0].ValveZ, 0.77);
}

TEST(SegmentListTest, RemoveOnlyAMiddleSegment) {
    Window w;
    w.Add(1, 2, [](TSegmentEditorFields& f) { f.EditStoreyName = "mid"; });
    w.segs[2].Storey = "mid2";
    ASSERT_EQ(w.segs.size(), 4u);
    // Neither the fire storey (index 0) nor the top (the last index) can be removed. RemoveSegment
    // leaves the list unchanged for them.
    EXPECT_FALSE(CanRemoveSegment(4, 0));
    EXPECT_FALSE(CanRemoveSegment(4, 3));
    // The question uses the segment number, so index 1 is asked about as number 2.
    EXPECT_EQ(RemoveSegmentQuestion(1), "Удалить участок 2 сети?");
    RemoveSegment(w.segs, 3);  // the top stays
    RemoveSegment(w.segs, 0);  // the fire storey stays
    ASSERT_EQ(w.segs.size(), 4u);
    RemoveSegment(w.segs, 1);
    ASSERT_EQ(w.segs.size(), 3u);
    // Removing index 1 moves "mid2" down into its place.
    EXPECT_EQ(w.segs[1].Storey, "mid2");
}

TEST(SegmentListTest, ShaftOffAndOnRestores) {
    Window w;
    w.Add(1, 2, [](TSegmentEditorFields& f) { f.EditStoreyName = "mid"; });
    w.segs[3].Storey = "top";
    w.segs[0].HL = 2;
    // Asking for the state the shaft already has changes nothing and returns false.
    EXPECT_FALSE(ShaftToggle(true, w.withShaft, w.segs, w.saved));  // no change
    ASSERT_TRUE(ShaftToggle(false, w.withShaft, w.segs, w.saved));
    EXPECT_FALSE(w.withShaft);
    // With the shaft off only segment 0 stays, and of the buttons only Edit is enabled.
    ASSERT_EQ(w.segs.size(), 1u);
    TSegmentButtons b = UpdateSegmentButtons(false, 1, 0);
    EXPECT_FALSE(b.Add);
    EXPECT_FALSE(b.Remove);
    EXPECT_FALSE(b.Group);
    EXPECT_TRUE(b.Edit);
    w.segs[0].HL = 9;  // segment 0 keeps what it gets meanwhile
    ASSERT_TRUE(ShaftToggle(true, w.withShaft, w.segs, w.saved));
    ASSERT_EQ(w.segs.size(), 4u);
    // Switching the shaft back on keeps the current segment 0 and takes the other segments from
    // the saved copy.
    EXPECT_EQ(w.segs[0].HL, 9);
    EXPECT_EQ(w.segs[1].Storey, "mid");
    EXPECT_EQ(w.segs[3].Storey, "top");

    // Off with an empty list, a segment loaded meanwhile, on again: it stays.
    TSegments segs, saved;
    bool shaft = true;
    // Nothing was saved, so switching the shaft on again does not replace the segment loaded in
    // the meantime.
    ShaftToggle(false, shaft, segs, saved);
    segs.resize(1);
    ShaftToggle(true, shaft, segs, saved);
    EXPECT_EQ(segs.size(), 1u);
}

TEST(SegmentListTest, ListItemsOfANewWindow) {
    test::ScopedDS ds(',');
    const TSegments segs = NewWindowSegments();
    // The list shows the top first, so list item 0 of two segments is index 1.
    EXPECT_EQ(SegmentOfListItem(2, 0), 1);  // the top segment is shown first
    EXPECT_EQ(SegmentPicture(true, 2, 1, false), 4);
    EXPECT_EQ(SegmentPicture(true, 2, 0, false), 0);
    EXPECT_EQ(SegmentPicture(true, 2, 0, true), 1);
    EXPECT_EQ(SegmentPicture(false, 1, 0, false), 6);
    EXPECT_EQ(SegmentPicture(true, 5, 2, true), 3);
    // With two segments neither one can be removed. With three, the middle one (index 1) can.
    for (int sel : {0, 1}) EXPECT_FALSE(UpdateSegmentButtons(true, 2, sel).Remove);
    EXPECT_TRUE(UpdateSegmentButtons(true, 3, 1).Remove);
    // HL 0: no horizontal line.
    EXPECT_EQ(SegmentListLines(segs[0], true), std::vector<std::string>{"Вер.:  0,8 x 0,6 x 3 м,  Металл"});
    Ychastok_record s;
    s.HL = 12.345;
    // Without a shaft only the horizontal line is shown, and the length 12.345 is printed with two
    // decimals as "12,34".
    EXPECT_EQ(SegmentListLines(s, false), std::vector<std::string>{"Гор.:  0,8 x 0,6 x 12,34 м,  Металл"});
    // An index past the list maps to list item 0.
    EXPECT_EQ(ListItemOfSegment(2, 5), 0);
    TSegmentDialog d;
    d.EditMode = 1;
    d.SegIndex = 4;
    // Mode 1 shows the segment number, SegIndex + 1. Mode 2 is the group caption and mode 0 the
    // caption for a new segment.
    EXPECT_EQ(SegmentEditorCaption(d), "Параметры участка сети 5");
    d.EditMode = 2;
    EXPECT_EQ(SegmentEditorCaption(d), "Параметры участка сети - Группа");
    d.EditMode = 0;
    EXPECT_EQ(SegmentEditorCaption(d), "Параметры участка сети - Новый");
}

}  // namespace
}  // namespace velmora
