/*
 * Exercises the fire-load dialog TFormFireLoad and the page slots that open it. The dialog works
 * on a FireLoads object and reports its choice in SelFireLoad. A catalogue item is stored as its
 * combo index minus one: item 20 gives 19 and item 0 gives -1. An item of the user page is stored
 * as 999 plus its combo index: item 2 gives 1001. FormActivate moves the combo to SelFireLoad, and
 * a tab switch takes the choice of the page now shown. SlotFixture replaces the page's
 * execFireLoadDialog with a closure, so a slot click runs a scripted userAction instead of a modal
 * loop.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "core/exhaust/ExhInput.h"
#include "ui/exhaust/UnitFireLoad.h"
#include "ui/exhaust/UnitInputStyle.h"
#include "ui/exhaust/UnitSmkOutVentPage.h"
#include "ui/frame/Colors.h"
#include "core/platform/Prompt.h"
#include "tests/core/TestSupport.h"
#include "tests/ui/UiTestSupport.h"

namespace velmora {
namespace {

using test::ScopedDS;

// Converts to UTF-8 so the checks can compare against the Cyrillic string literals.
std::string T(const QString& s) { return s.toStdString(); }

TEST(FireLoadDialog, CreatedWithTheCatalogueAndNoUserLoads) {
    FireLoads loads;
    loads.AddUserLoad();  // a leftover the dialog's creation clears
    TFormFireLoad dialog(loads);
    EXPECT_EQ(T(dialog.windowTitle()), "Горючая нагрузка");
    // Creating the dialog empties the user list, so the user combo holds only its "НЕ ЗАДАНО"
    // item.
    EXPECT_EQ(loads.UserCount(), 0);
    EXPECT_EQ(dialog.SelFireLoad, 0);
    EXPECT_EQ(dialog.PageControlFireLoad->currentIndex(), 0);
    EXPECT_EQ(T(dialog.PageControlFireLoad->tabText(0)), "Стандартная");
    EXPECT_EQ(T(dialog.PageControlFireLoad->tabText(1)), "Пользовательская");
    // "НЕ ЗАДАНО" comes first and the catalogue entries follow, numbered from 1, so item n is
    // entry n.
    ASSERT_EQ(dialog.cbStndFireLoad->count(), 82);
    EXPECT_EQ(dialog.cbStndFireLoad->maxVisibleItems(), 16);
    EXPECT_EQ(T(dialog.cbStndFireLoad->itemText(0)), "НЕ ЗАДАНО");
    EXPECT_EQ(T(dialog.cbStndFireLoad->itemText(1)), "1.  Здание 1-2 степени огнестойкости; мебель + бытовые изделия");
    EXPECT_EQ(T(dialog.cbStndFireLoad->itemText(8)), "8.  Помещение, облицованное панелями ДВП");
    // SelFireLoad is 0, which would be item 1, yet the combo stays on item 0: it follows
    // SelFireLoad only in FormActivate.
    EXPECT_EQ(dialog.cbStndFireLoad->currentIndex(), 0);
    ASSERT_EQ(dialog.cbUserFireLoad->count(), 1);
    EXPECT_EQ(T(dialog.cbUserFireLoad->itemText(0)), "НЕ ЗАДАНО");
    // With no user load chosen the name edit is disabled and the speed edit has the button-face
    // background; adding a load turns it to the window colour.
    EXPECT_FALSE(dialog.EditUserFLName->isEnabled());
    EXPECT_EQ(InputBackground(dialog.EditUserSBSpeed), ButtonFaceColour());
    EXPECT_EQ(T(dialog.ButtonUserAdd->text()), "Добавить");
    EXPECT_EQ(T(dialog.ButtonStndCancel->text()), "Отмена");
}

TEST(FireLoadDialog, StandardValuesWithTheirUnits) {
    // Sets ',' as the decimal separator, and every formatted number below uses it.
    ScopedDS ds(',');
    FireLoads loads;
    TFormFireLoad dialog(loads);
    dialog.SelFireLoad = 19;
    dialog.FormActivate();
    // SelFireLoad 19 maps to combo item 20, one past it because of the leading "НЕ ЗАДАНО".
    EXPECT_EQ(dialog.cbStndFireLoad->currentIndex(), 20);
    EXPECT_EQ(T(dialog.LabStndMBEnergy->text()), "14,4  МДж/кг");
    EXPECT_EQ(T(dialog.LabStndFireSpeed->text()), "0,0154  м/с");
    // This value has no unit text; its unit is the image ImgStndSBSpeedU, which is hidden along
    // with the values when item 0 is chosen.
    EXPECT_EQ(T(dialog.LabStndSBSpeed->text()), "0,0135  ");
    EXPECT_FALSE(dialog.ImgStndSBSpeedU->isHidden());
    dialog.cbStndFireLoad->setCurrentIndex(63);  // "Индустриальное масло" spreads at 0 m/s
    // Choosing in the combo writes SelFireLoad at once: item 63 gives 62.
    EXPECT_EQ(dialog.SelFireLoad, 62);
    EXPECT_EQ(T(dialog.LabStndFireSpeed->text()), "0  м/с");
    dialog.cbStndFireLoad->setCurrentIndex(0);
    // Item 0 gives -1 and clears the value labels.
    EXPECT_EQ(dialog.SelFireLoad, -1);
    EXPECT_TRUE(dialog.LabStndMBEnergy->text().isEmpty());
    EXPECT_TRUE(dialog.LabStndSBSpeed->text().isEmpty());
    EXPECT_TRUE(dialog.ImgStndSBSpeedU->isHidden());
}

TEST(FireLoadDialog, UserLoadsAddEditAndSwitchPages) {
    ScopedDS ds(',');
    FireLoads loads;
    TFormFireLoad dialog(loads);
    dialog.FormActivate();
    dialog.PageControlFireLoad->setCurrentIndex(1);
    EXPECT_EQ(dialog.SelFireLoad, 999);  // "НЕ ЗАДАНО" of the user page
    // Each click appends "n.  Пользовательская n" with default values and selects it, so after two
    // clicks item 2 is current and SelFireLoad is 999 + 2 = 1001.
    dialog.ButtonUserAdd->click();
    dialog.ButtonUserAdd->click();
    ASSERT_EQ(loads.UserCount(), 2);
    EXPECT_EQ(T(dialog.cbUserFireLoad->itemText(1)), "1.  Пользовательская 1");
    EXPECT_EQ(T(dialog.cbUserFireLoad->itemText(2)), "2.  Пользовательская 2");
    EXPECT_EQ(dialog.cbUserFireLoad->currentIndex(), 2);
    EXPECT_EQ(dialog.SelFireLoad, 1001);
    EXPECT_EQ(T(dialog.EditUserFLName->text()), "Пользовательская 2");
    EXPECT_EQ(T(dialog.EditUserMBEnergy->text()), "13,8");
    EXPECT_EQ(T(dialog.EditUserFireSpeed->text()), "0,022");
    EXPECT_EQ(T(dialog.EditUserSBSpeed->text()), "0,0145");
    EXPECT_TRUE(dialog.EditUserSBSpeed->isEnabled());
    EXPECT_EQ(InputBackground(dialog.EditUserSBSpeed), WindowColour());

    // What cannot be read as typed keeps the dialog open, naming the field.
    RecordingPrompt prompt;
    // Messages are collected by the recording prompt, so their kind and text can be checked.
    dialog.setPrompt(&prompt);
    dialog.EditUserFLName->setText("Склад");
    // Typed with a point although the separator is ','; it is still read as 20.5 once OK succeeds.
    dialog.EditUserMBEnergy->setText("20.5");
    dialog.EditUserFireSpeed->setText("abc");
    dialog.EditUserSBSpeed->setText("1E-6");
    dialog.ButtonUserOk->click();
    // Only the unreadable field is reported, with the field's caption and the typed text.
    ASSERT_EQ(prompt.entries().size(), 1u);
    EXPECT_EQ(prompt.entries()[0].kind, RecordingPrompt::Kind::Warning);
    EXPECT_EQ(prompt.entries()[0].text, "Поле \"Линейная скорость распространения пламени\": \"abc\" — не число");
    // The refusal stores nothing: MBEnergy keeps 13.8 although "20.5" in its own field was
    // readable.
    EXPECT_EQ(loads.UserFireLoads[1].MBEnergy, 13.8);
    dialog.EditUserFireSpeed->setText("0,03");
    // A leading no-break space and a trailing space are stripped before reading, which gives
    // 0.016.
    dialog.EditUserSBSpeed->setText("\u00A00,016 ");
    dialog.ButtonUserOk->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(loads.UserFireLoads[1].FLName, "Склад");
    EXPECT_EQ(loads.UserFireLoads[1].MBEnergy, 20.5);
    EXPECT_EQ(loads.UserFireLoads[1].FSpeed, 0.03);
    EXPECT_EQ(loads.UserFireLoads[1].SBSpeed, 0.016);
    // Accepting renames the combo item and keeps it selected.
    EXPECT_EQ(T(dialog.cbUserFireLoad->itemText(2)), "2.  Склад");
    EXPECT_EQ(dialog.cbUserFireLoad->currentIndex(), 2);

    // Switching back to the catalogue takes that page's choice.
    dialog.PageControlFireLoad->setCurrentIndex(0);
    dialog.cbStndFireLoad->setCurrentIndex(5);
    dialog.PageControlFireLoad->setCurrentIndex(1);
    // Back on the user page, SelFireLoad is again that page's item 2, which is 1001, not the
    // catalogue choice; returning to the catalogue gives item 5 minus one, which is 4.
    EXPECT_EQ(dialog.SelFireLoad, 1001);
    dialog.PageControlFireLoad->setCurrentIndex(0);
    EXPECT_EQ(dialog.SelFireLoad, 4);
}

// A separator with no digits is not a number: OK is refused with one message, and the other typed
// value, 99, is not stored.
TEST(FireLoadDialog, ALoneSeparatorKeepsTheDialogOpenAndChangesNothing) {
    FireLoads loads;
    TFormFireLoad dialog(loads);
    RecordingPrompt prompt;
    dialog.setPrompt(&prompt);
    dialog.PageControlFireLoad->setCurrentIndex(1);
    dialog.ButtonUserAdd->click();
    // Reset to Rejected so that only an OK that accepts can change the result.
    dialog.setResult(QDialog::Rejected);
    dialog.EditUserMBEnergy->setText("99");
    dialog.EditUserSBSpeed->setText(",");
    dialog.ButtonUserOk->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(prompt.entries().size(), 1u);
    EXPECT_EQ(loads.UserFireLoads[0].MBEnergy, 13.8);
}

// The mean heat of combustion divides the fire's heat power: 0 MJ/kg is refused,
// named, and marked while typed.
TEST(FireLoadDialog, AHeatOfCombustionOfZeroIsRefusedNamed) {
    ScopedDS ds(',');
    FireLoads loads;
    TFormFireLoad dialog(loads);
    RecordingPrompt prompt;
    dialog.setPrompt(&prompt);
    dialog.PageControlFireLoad->setCurrentIndex(1);
    dialog.ButtonUserAdd->click();
    dialog.setResult(QDialog::Rejected);
    // The edit takes the invalid-input colour as soon as the text is set, before OK is clicked.
    dialog.EditUserMBEnergy->setText("0");
    EXPECT_EQ(dialog.EditUserMBEnergy->palette().color(QPalette::Base), colors::kInvalidInput);
    dialog.ButtonUserOk->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    // Exactly one message, naming the field and its range: greater than 0 and at most 1000.
    EXPECT_EQ(prompt.texts(), std::vector<std::string>{
                                  "Поле \"Низшая рабочая теплота сгорания\": \"0\" — допустимо больше 0 и не более 1000"});
    EXPECT_EQ(loads.UserFireLoads[0].MBEnergy, 13.8);
}

TEST(FireLoadDialog, EscapeCancels) {
    FireLoads loads;
    TFormFireLoad dialog(loads);
    dialog.show();
    // Preset to Accepted so the change to Rejected shows that Escape itself rejected the dialog.
    dialog.setResult(QDialog::Accepted);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&dialog, &escape);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(dialog.isVisible());
}

// ---- the slots of the page ------------------------------------------------------

struct SlotFixture : ::testing::Test {
    ScopedDS ds{','};
    ExhaustModel model;
    TSmkOutVentPage page{model};
    // Each test sets this before a click; an empty std::function would throw
    // std::bad_function_call when the closure calls it.
    std::function<void(TFormFireLoad&)> userAction;
    int opened = 0;
    int activePageAtOpen = -1;
    int stndItemAtOpen = -1;

    SlotFixture() {
        // Runs in place of the page's dialog. It records how the dialog was opened, then lets the
        // scripted action decide the result.
        page.execFireLoadDialog = [this](TFormFireLoad& d) {
            ++opened;
            activePageAtOpen = d.PageControlFireLoad->currentIndex();
            stndItemAtOpen = d.cbStndFireLoad->currentIndex();
            // Preset to Rejected so an action that clicks no OK reports a cancel.
            d.setResult(QDialog::Rejected);
            userAction(d);
            return d.result() == QDialog::Accepted;
        };
    }
    std::string caption(int slot) const {
        return test::Child<TClickLabel>(page, "PanFireLoad" + QString::number(slot))->text().toStdString();
    }
};

TEST_F(SlotFixture, ChoosingNotSetOnEitherPageEmptiesTheSlot) {
    userAction = [](TFormFireLoad& d) {
        d.cbStndFireLoad->setCurrentIndex(0);
        d.ButtonStndOk->click();
    };
    emit test::Child<TClickLabel>(page, "PanFireLoad0")->clicked();
    EXPECT_EQ(activePageAtOpen, 0);
    // A new model's slot 0 holds catalogue load 19, so the dialog opens on the catalogue at item
    // 20.
    EXPECT_EQ(stndItemAtOpen, 20);  // opened on the slot's load
    EXPECT_EQ(model.In.FLoad[0].Indx, -1);
    EXPECT_EQ(caption(0), " - - -");
    EXPECT_TRUE(test::Child<QLabel>(page, "LabFLSpeed0")->text().isEmpty());

    model.In.FLoad[2].Indx = 5;
    // The model was written directly, so the slot's labels are refreshed by hand.
    page.ShowFireLoadSlot(2);
    userAction = [](TFormFireLoad& d) {
        d.PageControlFireLoad->setCurrentIndex(1);
        d.ButtonUserOk->click();
    };
    page.PanFireLoadClick(2);
    // The user page's "НЕ ЗАДАНО" is stored as 999 and, like -1, shows " - - -".
    EXPECT_EQ(model.In.FLoad[2].Indx, 999);
    EXPECT_EQ(caption(2), " - - -");
}

TEST_F(SlotFixture, CancelLeavesTheSlot) {
    userAction = [](TFormFireLoad& d) {
        d.cbStndFireLoad->setCurrentIndex(3);
        d.ButtonStndCancel->click();
    };
    page.PanFireLoadClick(0);
    EXPECT_EQ(opened, 1);
    // Cancel keeps slot 0 on load 19 even though the combo was moved to item 3.
    EXPECT_EQ(model.In.FLoad[0].Indx, 19);
    EXPECT_EQ(caption(0), " Мебель; дерево + облицовка");
}

TEST_F(SlotFixture, TheSecondUserLoadGivesIndex1001) {
    userAction = [](TFormFireLoad& d) {
        d.PageControlFireLoad->setCurrentIndex(1);
        d.ButtonUserAdd->click();
        d.ButtonUserAdd->click();
        d.cbUserFireLoad->setCurrentIndex(2);
        d.ButtonUserOk->click();
    };
    page.PanFireLoadClick(1);
    EXPECT_EQ(model.In.FLoad[1].Indx, 1001);
    EXPECT_EQ(caption(1), " Пользовательская 2");
    // The energy and speed labels show the user load's defaults, 13,8 and 0,0145, with their
    // units.
    EXPECT_EQ(T(test::Child<QLabel>(page, "LabFLEnergy1")->text()), "13,8 МДж/кг");
    EXPECT_EQ(T(test::Child<QLabel>(page, "LabFLSpeed1")->text()), "0,0145 кг/м²/с");

    // Opening that slot again shows the user page on its load.
    int userItem = -1;
    // No button is clicked, so the dialog reports a cancel and the index stays 1001.
    userAction = [&](TFormFireLoad& d) { userItem = d.cbUserFireLoad->currentIndex(); };
    page.PanFireLoadClick(1);
    EXPECT_EQ(activePageAtOpen, 1);
    EXPECT_EQ(userItem, 2);
    EXPECT_EQ(model.In.FLoad[1].Indx, 1001);
}

TEST_F(SlotFixture, AnIndexPastTheUserLoadsOpensTheCatalogueOnNotSet) {
    model.Loads.AddUserLoad();
    // Refills the user combo of the page's dialog from the model's user list.
    page.FormFireLoad()->RefillUserCombo();
    // With no second user load, 1001 names nothing: the slot shows " - - -" and the dialog opens
    // on the catalogue's item 0.
    model.In.FLoad[6].Indx = 1001;
    page.ShowFireLoadSlot(6);
    EXPECT_EQ(caption(6), " - - -");
    userAction = [](TFormFireLoad&) {};
    page.PanFireLoadClick(6);
    EXPECT_EQ(activePageAtOpen, 0);
    EXPECT_EQ(stndItemAtOpen, 0);
}

}  // namespace
}  // namespace velmora
