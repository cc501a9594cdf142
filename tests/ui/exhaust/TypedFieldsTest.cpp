/*
 * Tests how the calculation window handles typed field values. The fixture builds the window with
 * a popup tip and a RecordingPrompt, and triggering ActionGoNext starts a run. A bad field must
 * stop the run with one warning, move the focus to the field and leave the last report untouched.
 * While the user types, a field shows its fault through its colour and tooltip, and the run's own
 * warnings appear in a label under the report.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

#include "core/platform/Prompt.h"
#include "tests/core/TestSupport.h"
#include "ui/exhaust/UnitSmkOutVentCalc.h"
#include "ui/exhaust/UnitSmkOutVentPage.h"
#include "ui/frame/Colors.h"
#include "ui/frame/UnitWPopupTip.h"

namespace velmora {
namespace {

struct TypedFields : ::testing::Test {
    test::ScopedDS ds{','};
    RecordingPrompt prompt;
    TFormWPopupTip tip;
    // The tip is declared before the window, so it is built first and destroyed after it.
    TFormSmkOutVentCalc window{nullptr, &tip};
    TypedFields() { window.setPrompt(&prompt); }
    QLineEdit* edit(const char* name) { return window.findChild<QLineEdit*>(name); }
};

// Each row of the faults as a person meets them: the text typed, and either the
// message naming the field or the value the run uses.
TEST_F(TypedFields, EveryTypedFaultStopsTheRunNamingTheField) {
    // A first run with default values must pass without a prompt; its report becomes the baseline
    // that each failed run below must leave unchanged byte for byte.
    window.ActionGoNext->trigger();
    ASSERT_TRUE(prompt.entries().empty());
    const std::string shown = window.ReportDoc().bytes();
    const struct {
        const char* control;
        const char* text;
        const char* message;
    } cases[] = {
        {"EditOutsideAirTemp", "abc", "Поле \"Температура наружного воздуха, tн\": \"abc\" — не число"},
        {"EditOutsideAirTemp", "", "Поле \"Температура наружного воздуха, tн\" не заполнено — нужно число"},
        {"EditOutsideAirTemp", "1e400", "Поле \"Температура наружного воздуха, tн\": \"1e400\" — не число"},
        {"EditOutsideAirTemp", "1,2,3", "Поле \"Температура наружного воздуха, tн\": \"1,2,3\" — не число"},
        {"EditCorridorLength", "0", "Поле \"Длина коридора, lc\": \"0\" — допустимо больше 0 и не более 10000"},
        {"EditRoomAirTemp", "5000", "Поле \"Температура воздуха в помещении, tr\": \"5000\" — допустимо от -100 до 1300"},
    };
    // "1e400" overflows a double and is reported as not a number, like text with two commas. Each
    // case restores the field afterwards, so the next case fails only on its own field.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        prompt.clear();
        QLineEdit* e = edit(c.control);
        const QString before = e->text();
        e->setText(QString::fromUtf8(c.text));
        window.ActionGoNext->trigger();
        ASSERT_EQ(prompt.entries().size(), 1u);
        EXPECT_EQ(prompt.entries()[0].kind, RecordingPrompt::Kind::Warning);
        EXPECT_EQ(prompt.entries()[0].text, c.message);
        EXPECT_EQ(window.focusWidget(), e);
        EXPECT_EQ(window.ReportDoc().bytes(), shown);
        e->setText(before);
    }

    // An opening of the grid: the message names its row, the focus goes to its cell.
    prompt.clear();
    // Row 2 of the grid is reported as H3, so the message counts rows from one, and the current
    // cell moves to the bad entry.
    auto* grid = window.findChild<QTableWidget*>("sgDoorSizes");
    grid->item(2, 1)->setText("x");
    window.ActionGoNext->trigger();
    ASSERT_EQ(prompt.entries().size(), 1u);
    EXPECT_EQ(prompt.entries()[0].text, "Поле \"Высота H3, м\": \"x\" — не число");
    EXPECT_EQ(grid->currentRow(), 2);
    EXPECT_EQ(grid->currentColumn(), 1);
}

// A pasted U+2212 sign reads as an ordinary minus, so the run stores the outside temperature as
// kKelvinOffset - 28.
TEST_F(TypedFields, APastedUnicodeMinusComputesAsAMinus) {
    edit("EditOutsideAirTemp")->setText(QStringLiteral("\u221228"));
    window.ActionGoNext->trigger();
    EXPECT_TRUE(prompt.entries().empty());
    EXPECT_DOUBLE_EQ(window.Model().In.OutAirTmp, kKelvinOffset - 28);
}

// The field is checked on each change: a fault sets the kInvalidInput colour and the message as
// its tooltip, and valid text restores both.
TEST_F(TypedFields, AFieldShowsWhyWhileTyping) {
    QLineEdit* e = edit("EditOutsideAirTemp");
    const QColor normal = e->palette().color(QPalette::Base);
    const QString ownTip = edit("EditFireArea")->toolTip();
    e->setText("1,2,3");
    EXPECT_EQ(e->palette().color(QPalette::Base), colors::kInvalidInput);
    EXPECT_EQ(e->toolTip(), "Поле \"Температура наружного воздуха, tн\": \"1,2,3\" — не число");
    e->setText("-26");
    EXPECT_EQ(e->palette().color(QPalette::Base), normal);
    EXPECT_TRUE(e->toolTip().isEmpty());
    // A field with its own tip gets it back; empty is "not given" there.
    QLineEdit* fire = edit("EditFireArea");
    fire->setText("abc");
    EXPECT_NE(fire->toolTip(), ownTip);
    fire->setText("");
    EXPECT_EQ(fire->toolTip(), ownTip);
    EXPECT_EQ(fire->palette().color(QPalette::Base), normal);
}

// The warning label stays hidden after a clean default run and appears only when the run warns.
TEST_F(TypedFields, WarningsAreListedUnderTheReport) {
    auto* list = window.findChild<QLabel*>("LabRunWarnings");
    ASSERT_NE(list, nullptr);
    window.ActionGoNext->trigger();
    EXPECT_TRUE(list->isHidden());
    // A small duct for the whole smoke flow: the speed goes far beyond 20 m/s.
    edit("EditCorridorLength")->setText("30");
    edit("EditShaftConDuctResist")->setText("5000");
    window.ActionGoNext->trigger();
    EXPECT_FALSE(list->isHidden());
    EXPECT_TRUE(list->text().contains(QStringLiteral("больше 3000 Па")));
}

}  // namespace
}  // namespace velmora
