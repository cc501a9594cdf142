#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>
#include <QFile>
#include <QTemporaryDir>
#include <QToolButton>

#include "ui/exhaust/UnitSmkOutVentCalc.h"
#include "ui/exhaust/UnitSmkOutVentPage.h"
#include "core/platform/Prompt.h"
#include "ui/frame/UnitWPopupTip.h"
#include "tests/core/TestSupport.h"
#include "tests/ui/UiTestSupport.h"

namespace velmora {
namespace {

using test::ScopedDS;

struct WindowFixture : ::testing::Test {
    ScopedDS ds{','};
    RecordingPrompt prompt;
    TFormWPopupTip tip;
    // Created with no parent and given the popup tip, which receives the page's tip texts.
    TFormSmkOutVentCalc window{nullptr, &tip};
    WindowFixture() { window.setPrompt(&prompt); }
    const std::string& doc() { return window.ReportDoc().bytes(); }
    template <class W>
    W* get(const char* name) {
        // A missing child fails the test with its name but still returns null.
        auto* w = window.findChild<W*>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
};

TEST_F(WindowFixture, ThePageSitsOnTheStartPage) {
    ASSERT_NE(window.Page(), nullptr);
    EXPECT_TRUE(window.ScrollBoxStart->isAncestorOf(window.Page()));
    // A new page shows the default corridor length of 30.
    EXPECT_EQ(get<QLineEdit>("EditCorridorLength")->text(), "30");
    EXPECT_NE(get<QWidget>("PanShaftSegments"), nullptr);
}

TEST_F(WindowFixture, TheCalculationUsesWhatWasTyped) {
    get<QLineEdit>("EditSystemName")->setText("ДУ-12");
    get<QLineEdit>("EditCorridorLength")->setText("44,5");
    get<QLineEdit>("EditOutsideAirTemp")->setText("-28");
    window.ActionGoNext->trigger();
    // A completed run raises no prompt.
    EXPECT_TRUE(prompt.entries().empty());
    EXPECT_NE(doc().find("44,5 \\u1084?"), std::string::npos);  // "44,5 м"
    EXPECT_NE(doc().find("-28 \\u176?C"), std::string::npos);    // "-28 °C"
    EXPECT_NE(doc().find("\\u1044?\\u1059?-12"), std::string::npos);  // the system name in the title row
    EXPECT_EQ(window.Model().In.CrdrL, 44.5);
    // The form keeps the text as typed, while the model holds the parsed number.
    EXPECT_EQ(window.Form().EditCorridorLength, "44,5");
    EXPECT_EQ(window.SystemName(), "ДУ-12");
}

TEST_F(WindowFixture, AFailedCheckStopsWithItsMessage) {
    test::Child<QRadioButton>(*window.Page(), "rbCalcRoom")->click();
    get<QLineEdit>("EditNoSmokeHeight")->setText("10");  // above the room
    window.ActionGoNext->trigger();
    // The check stops the run with exactly one warning.
    ASSERT_EQ(prompt.entries().size(), 1u);
    EXPECT_EQ(prompt.entries()[0].kind, RecordingPrompt::Kind::Warning);
}

TEST_F(WindowFixture, ProjectSaveAndOpenThroughTheActions) {
    QTemporaryDir dir;
    // A Cyrillic file name; saving appends ".exhprj".
    const QString file = dir.filePath("проект");
    get<QLineEdit>("EditProjectName")->setText("Склад");
    test::Child<QRadioButton>(*window.Page(), "rbCalcParking")->click();
    window.Page()->askSaveProjectName = [&](const QString&) { return file; };
    test::Child<QToolButton>(*window.Page(), "sbSaveProject")->click();  // the page's button triggers ActionSaveFile
    ASSERT_TRUE(QFile::exists(file + ".exhprj"));

    // A second window, without a popup tip, reads the file back through its open action.
    TFormSmkOutVentCalc other(nullptr, nullptr);
    RecordingPrompt otherPrompt;
    other.setPrompt(&otherPrompt);
    other.Page()->askOpenProjectName = [&] { return file + ".exhprj"; };
    other.ActionOpenFile->trigger();
    EXPECT_TRUE(test::Child<QRadioButton>(*other.Page(), "rbCalcParking")->isChecked());
    EXPECT_EQ(other.ProjectName(), "Склад");
    // The loaded project is calculated at once.
    EXPECT_NE(other.ReportDoc().bytes().find("\\u1056?\\u1040?\\u1057?\\u1063?\\u1025?\\u1058?\\u1053?\\u1067?\\u1045?"),
              std::string::npos);  // "РАСЧЁТНЫЕ"
    // The report of the opened project carries its name as well.
    EXPECT_NE(other.ReportDoc().bytes().find("\\u1057?\\u1082?\\u1083?\\u1072?\\u1076?"), std::string::npos);
}

TEST_F(WindowFixture, TipsGoToThePopupTip) {
    window.show();
    window.Page()->findChild<QToolButton*>("sbTipShaft")->click();
    EXPECT_EQ(tip.TipText(), TSmkOutVentPage::TipText("sbTipShaft"));
    // A page tip has no title.
    EXPECT_TRUE(tip.TipTitle().empty());
    EXPECT_TRUE(tip.isVisible());
    // Hidden so that the popup does not stay open after the test.
    tip.hide();
}

TEST_F(WindowFixture, TheWheelOverAnUnfocusedComboBoxScrollsThePage) {
    test::Child<QRadioButton>(*window.Page(), "rbCalcRoom")->click();
    // Saved as it is, so that any change would show.
    QTemporaryDir dir;
    window.Page()->askSaveProjectName = [&](const QString&) { return dir.filePath("помещение"); };
    window.ActionSaveFile->trigger();
    // 400 px high so that the page needs its scroll bar.
    window.resize(1000, 400);
    window.show();
    QScrollBar* bar = window.ScrollBoxStart->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0) << "the page must scroll for this test";
    bar->setValue(0);
    auto* variant = get<QComboBox>("cbRoomSizeVariant");
    ASSERT_TRUE(variant->isVisible());
    const int index = variant->currentIndex();
    ASSERT_FALSE(window.IsModified());

    const QPointF at = variant->rect().center();
    // A y delta of -120 is one wheel notch downward.
    QWheelEvent wheel(at, variant->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(variant, &wheel);

    EXPECT_EQ(variant->currentIndex(), index);
    EXPECT_GT(bar->value(), 0);
    EXPECT_FALSE(window.IsModified());
    EXPECT_FALSE(variant->hasFocus());
}

}  // namespace
}  // namespace velmora
