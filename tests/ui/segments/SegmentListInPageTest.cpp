/*
 * Tests the segment list as it sits inside the exhaust page, working on the model the page was
 * built with. It checks that the list lies in the gbShaft group, that its buttons change that
 * model, and that questions and warnings reach the page's prompt. It checks that the shaft option
 * reaches the ExhaustForm that WidgetsToForm fills. It also checks that opening a sample project
 * refills the list.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "core/exhaust/ExhInput.h"
#include "core/exhaust/ExhaustForm.h"
#include "ui/exhaust/UnitSegmentList.h"
#include "ui/exhaust/UnitShaftSegment.h"
#include "ui/exhaust/UnitSmkOutVentPage.h"
#include "core/platform/Prompt.h"
#include "tests/core/TestSupport.h"
#include "tests/ui/UiTestSupport.h"
#include "tests/ui/segments/SegmentUiSupport.h"

namespace velmora {
namespace {

using test::Q;

// The list inside the network group of the exhaust page, on the window's model.
struct SegmentListInPage : ::testing::Test {
    // Only the prompt and the editor are attached; the list's model comes from the page's
    // constructor.
    void SetUp() override {
        page.setPrompt(&prompt);
        list().SetEditor(&editor);
    }
    TSegmentList& list() { return *test::Child<TSegmentList>(page, "SegmentList"); }
    // A fresh form is filled on each call, so each check reads the widgets as they are at that
    // moment.
    ExhaustForm form() const {
        ExhaustForm f;
        page.WidgetsToForm(f);
        return f;
    }

    // Sets the comma decimal separator for the test's lifetime, so inputs such as "3,3" and the
    // shown texts use a comma.
    test::ScopedDS ds{','};
    ExhaustModel model;
    RecordingPrompt prompt;
    // Members are built in declaration order, so model and prompt exist before the page takes
    // them.
    TSmkOutVentPage page{model};
    TFormShaftSegment editor;
};

TEST_F(SegmentListInPage, SitsInTheNetworkGroupAndChangesTheWindowModel) {
    EXPECT_TRUE(test::Child<QGroupBox>(page, "gbShaft")->isAncestorOf(list().ListBoxYchastki));
    EXPECT_EQ(page.findChild<QCheckBox*>("cbShaft"), list().cbShaft);
    EXPECT_EQ(list().ListBoxYchastki->count(), 2);

    // The new segment goes in above the fire storey, at index 1, taking the count from 2 to 3.
    test::AnswerEditorWithOk(editor, [](TFormShaftSegment& e) { e.EditStoreyName->setText(Q("Новый")); });
    list().bAdd->click();
    ASSERT_EQ(model.In.Segments.size(), 3u);
    EXPECT_EQ(model.In.Segments[1].Storey, "Новый");

    // The remove question and the editor's warning go to the window's prompt.
    prompt.queueAnswer(PromptAnswer::Yes);
    // The queued Yes answers the remove question, which names the segment by its 1-based number.
    list().bRemove->click();
    EXPECT_EQ(model.In.Segments.size(), 2u);
    // An empty vertical length makes the editor warn instead of saving, which is the second prompt
    // entry.
    test::AnswerEditorWithOk(editor, [](TFormShaftSegment& e) { e.EditVertPartL->clear(); });
    list().bEdit->click();
    ASSERT_EQ(prompt.entries().size(), 2u);
    EXPECT_EQ(prompt.entries()[0].text, "Удалить участок 2 сети?");
    EXPECT_EQ(prompt.entries()[1].text, "Поле \"Вертикальный участок: длина L\" не заполнено — нужно число");

    // The shaft option reaches the form the run and the project file read.
    EXPECT_TRUE(form().cbShaft);
    // Unchecking the shaft cuts the network to the fire storey alone and clears the form's flag.
    list().cbShaft->click();
    EXPECT_FALSE(form().cbShaft);
    EXPECT_EQ(model.In.Segments.size(), 1u);
}

TEST_F(SegmentListInPage, ALoadedProjectShowsItsSegments) {
    // The file dialog is replaced by a fixed sample path. The top item (row 0) then shows segment
    // number 4, and segment 0 is selected, so removal is disabled.
    page.askOpenProjectName = [] { return QString::fromUtf8(VELMORA_SAMPLES "/Офис_коридор_5_этажей.exhprj"); };
    ExhaustForm f;
    ASSERT_TRUE(page.OpenProject(f));
    ASSERT_EQ(model.In.Segments.size(), 4u);
    EXPECT_EQ(list().ListBoxYchastki->count(), 4);
    EXPECT_EQ(list().SelectedSegment(), 0);
    EXPECT_TRUE(list().cbShaft->isChecked());
    EXPECT_EQ(list().ItemView(0).Lines.at(0), Q("Кровля"));
    EXPECT_EQ(list().ItemView(3).Lines.at(0), Q("Этаж 2"));
    EXPECT_EQ(list().ItemView(0).Number, "4");
    EXPECT_FALSE(list().bRemove->isEnabled());
}

}  // namespace
}  // namespace velmora
