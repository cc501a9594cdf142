// The inlet window with its input page: first activation, the calculate action,
// the project commands of the frame and the page, the tips.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QScrollArea>
#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>

#include "ui/inlet/UnitSmkInVentCalc.h"
#include "ui/inlet/UnitSmkInVentPage.h"
#include "core/report/WarningLines.h"
#include "core/platform/Prompt.h"
#include "core/report/ReportRtf.h"
#include "ui/frame/UnitWPopupTip.h"
#include "tests/core/TestSupport.h"

namespace velmora {
namespace {

struct InletWindowTest : ::testing::Test {
    test::ScopedDS ds{','};
    // Messages are recorded here instead of being shown as boxes.
    RecordingPrompt messages;
    TFormSmkInVentCalc window{nullptr, nullptr};
    TSmkInVentPage* page = nullptr;

    void SetUp() override {
        // The prompt is set before any action, so every message is recorded.
        window.setPrompt(&messages);
        page = window.Page();
        ASSERT_NE(page, nullptr);
    }
    // WindowActivate is sent directly, as a real activation would be; the page's first layout runs
    // on it.
    void Activate() {
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(&window, &activate);
    }
    // The heading of the calculation part, as the report writes it.
    static bool HasResultHeading(CalcWindowFrame& w) {
        ReportBuffer probe;
        RTFHeading(probe, "РАСЧЁТ");
        return w.ReportDoc().bytes().find(probe.bytes()) != std::string::npos;
    }
    // Text is encoded through RTFWriteText so its escaping matches what the report writes.
    bool Contains(const std::string& text) {
        ReportBuffer probe;
        RTFWriteText(probe, text);
        return window.ReportDoc().bytes().find(probe.bytes()) != std::string::npos;
    }
};

TEST_F(InletWindowTest, ThePageSitsOnTheStartPageAndIsLaidOutAtTheFirstActivation) {
    // The page sits inside the start page's scroll content.
    EXPECT_EQ(window.ScrollBoxStartContent->findChild<TSmkInVentPage*>(), page);
    // findChild is recursive, so the page's controls are reachable from the window.
    EXPECT_NE(window.findChild<QLineEdit*>("EditLiftOGExPress"), nullptr);
    EXPECT_EQ(window.RichMemoOut->palette().color(QPalette::Base), QColor(Qt::white));
    // The lift panel is not collapsed until the first activation.
    EXPECT_FALSE(page->IsCollapsed("PanLift"));
    Activate();
    EXPECT_FALSE(window.LayoutPending());
    EXPECT_TRUE(page->IsCollapsed("PanLift"));
    EXPECT_FALSE(page->IsCollapsed("PanStairWell"));
    // The frame reads the names from the page.
    page->edit("EditProjectName")->setText("Корпус Б");
    page->edit("EditSystemName")->setText("П2");
    EXPECT_EQ(window.ProjectName(), "Корпус Б");
    EXPECT_EQ(window.SystemName(), "П2");
}

TEST_F(InletWindowTest, TypedStoreyCountsAndTemperaturesAreReadAsTyped) {
    Activate();
    // A baseline run with defaults must produce no message.
    window.ActionGoNext->trigger();
    ASSERT_TRUE(messages.entries().empty());
    // The report after a good run; each refused text must leave it unchanged.
    const std::string shown = window.ReportDoc().bytes();
    const struct {
        const char* control;
        const char* text;
        const char* message;
    } refused[] = {
        {"EditOGFloorQty", "abc", "Поле \"Число этажей, Nнэ\": \"abc\" — не число"},
        {"EditOGFloorQty", "", "Поле \"Число этажей, Nнэ\" не заполнено — нужно число"},
        {"EditOGFloorQty", "1,2,3", "Поле \"Число этажей, Nнэ\": \"1,2,3\" — не число"},
        {"EditOGFloorQty", "9,5", "Поле \"Число этажей, Nнэ\": \"9,5\" — нужно целое число"},
        {"EditOutsideAirTemp", "abc", "Поле \"Температура наружного воздуха, ta\": \"abc\" — не число"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.text);
        messages.clear();
        QLineEdit* e = page->edit(c.control);
        // Restored after each case so the next case starts from valid input.
        const QString before = e->text();
        e->setText(QString::fromUtf8(c.text));
        window.ActionGoNext->trigger();
        ASSERT_EQ(messages.entries().size(), 1u);
        EXPECT_EQ(messages.entries()[0].kind, RecordingPrompt::Kind::Warning);
        EXPECT_EQ(messages.entries()[0].text, c.message);
        // Focus moves to the refused edit.
        EXPECT_EQ(page->focusWidget(), e);
        EXPECT_EQ(window.ReportDoc().bytes(), shown);
        e->setText(before);
    }
    // −28 pasted with the Unicode minus is −28 °C, not +28.
    messages.clear();
    // U+2212, the Unicode minus sign, is read as a minus.
    page->edit("EditOutsideAirTemp")->setText(QStringLiteral("\u221228"));
    window.ActionGoNext->trigger();
    EXPECT_TRUE(messages.entries().empty());
    EXPECT_EQ(window.Model().Input.AirTempO, -28);
}

TEST_F(InletWindowTest, ATallStairwellListsEveryWarningTheFanFirstAndStoreysInOneLine) {
    Activate();
    auto* list = window.findChild<QLabel*>("LabRunWarnings");
    ASSERT_NE(list, nullptr);
    // 150 storeys give many warnings.
    page->edit("EditOGFloorQty")->setText("150");
    window.ActionGoNext->trigger();
    const std::vector<RunWarning>& all = window.Model().Warnings;
    ASSERT_GT(all.size(), 12u);
    // The fan comes last in the run; the doors' storeys, top down, before it.
    ASSERT_EQ(all.back().kind, WarningKind::FanPressure);
    // lowest starts at the top storey, 150, and moves down as door warnings are found.
    int doors = 0, lowest = 150;
    for (const RunWarning& w : all)
        if (w.kind == WarningKind::DoorPressure && w.value > 150) ++doors, lowest = std::min(lowest, w.storey);
    // The count equals the span from lowest to 150, so each storey in between has exactly one
    // warning with no gaps.
    ASSERT_EQ(doors, 150 - lowest + 1);
    EXPECT_FALSE(list->isHidden());
    const QStringList lines = list->text().split('\n');
    // No overflow line, so every warning is listed.
    EXPECT_FALSE(list->text().contains(QStringLiteral("ещё предупреждений")));
    // One line per WarningLines entry, so the door storeys are merged into a single line.
    ASSERT_EQ(lines.size(), static_cast<int>(WarningLines(all).size()));
    // The fan warning is shown first, though recorded last, after the warning sign and a space.
    EXPECT_EQ(lines[0], QStringLiteral("\u26A0 ") + QString::fromStdString(all.back().text));
    // The second line names the storey range lowest–150 with an en dash.
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("\u26A0 Этажи %1–150: перепад давления на двери лестничной клетки от ").arg(lowest)))
        << lines[1].toStdString();
    // All of them reachable: the list scrolls.
    auto* box = window.findChild<QScrollArea*>("ScrollRunWarnings");
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->isHidden());
    EXPECT_EQ(box->widget(), list);
}

TEST_F(InletWindowTest, CalculateRunsTheDriverOnThePageAndCorrectsTheLiftPressure) {
    Activate();
    // The bbNext button runs the calculation just like ActionGoNext.
    window.bbNext->click();
    EXPECT_TRUE(messages.entries().empty());
    EXPECT_TRUE(HasResultHeading(window));
    EXPECT_GT(window.FanFlow(), 0);

    page->radio("rbLift")->click();
    // 15 is below the 20 Pa minimum of the underground part.
    page->edit("EditLiftUGExPress")->setText("15");
    // A system name, to check that the title row is written even though the run stops.
    page->edit("EditSystemName")->setText("ПД1");
    window.bbNext->click();
    ASSERT_EQ(messages.entries().size(), 1u);
    EXPECT_EQ(messages.entries()[0].text,
              "Задано слишком малое избыточное давление\rв подземной части ЛШ (исправлено на 20 Па).");
    EXPECT_EQ(page->edit("EditLiftUGExPress")->text(), "20");
    EXPECT_EQ(page->focusWidget(), page->edit("EditLiftUGExPress"));
    // No results heading: the run stopped at the correction.
    EXPECT_FALSE(HasResultHeading(window));
    // The title row was written before the stop.
    EXPECT_TRUE(Contains("ПД1"));  // the title row with the system name the page shows
    // The window's form holds the corrected 20.
    EXPECT_EQ(window.Form().EditLiftUGExPress, "20");

    // A text that cannot be read: the message, the report kept, the window usable.
    messages.clear();
    const std::string shown = window.ReportDoc().bytes();
    // A lone comma cannot be read as a number.
    page->edit("EditLiftShaftArea")->setText(",");
    window.ActionGoNext->trigger();
    ASSERT_EQ(messages.entries().size(), 1u);
    EXPECT_EQ(messages.entries()[0].kind, RecordingPrompt::Kind::Warning);
    // The message names the field by its label and quotes the refused text.
    EXPECT_EQ(messages.entries()[0].text,
              "Поле \"Площадь поперечного сечения шахты лифта по внутреннему контуру ограждений, Fls\": \",\" — не число");
    // The report stays exactly as before the failed run.
    EXPECT_EQ(window.ReportDoc().bytes(), shown);
    EXPECT_EQ(page->focusWidget(), page->edit("EditLiftShaftArea"));
}

TEST_F(InletWindowTest, ProjectCommandsSaveAndLoadThenCalculate) {
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("tambour.incprj");
    Activate();
    page->radio("rbTambour")->click();
    // Variant 7 is the air curtain, whose fan group collapses to 2.
    page->radio("rbTmbrVar7")->click();
    page->edit("EditTmbrNozzleAirSpeed")->setText("12");
    // The stub answers a name without an extension, so the file lands as "tambour.incprj".
    page->askSaveFileName = [&](const QString&, const QString&, const QString&) {
        return QDir(dir.path()).filePath("tambour");
    };
    page->button("SpeedButtonSaveFile")->click();
    ASSERT_TRUE(QFile::exists(path));
    EXPECT_FALSE(HasResultHeading(window));  // saving does not calculate

    // A second window, activated like the first, opens the saved file.
    TFormSmkInVentCalc other(nullptr, nullptr);
    other.setPrompt(&messages);
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(&other, &activate);
    other.Page()->askOpenFileName = [&](const QString&, const QString&) { return path; };
    // The menu item runs the page's open dialog stub.
    other.MIOpenFile->trigger();
    EXPECT_TRUE(messages.entries().empty());
    EXPECT_TRUE(other.Page()->radio("rbTmbrVar7")->isChecked());
    EXPECT_EQ(other.Page()->edit("EditTmbrNozzleAirSpeed")->text(), "12");
    // The loaded variant 7 collapses the fan group to 2.
    EXPECT_EQ(other.Page()->control("gbTmbrFanSelect")->maximumHeight(), 2);
    // The load ran the calculation of the air curtain.
    EXPECT_TRUE(HasResultHeading(other));
    ReportBuffer curtain;
    RTFWriteText(curtain, "Расход воздуха, подаваемого в настильную завесу взамен тамбур-шлюза");
    EXPECT_NE(other.ReportDoc().bytes().find(curtain.bytes()), std::string::npos);

    // A file that cannot be read: the error box, nothing changed.
    other.Page()->askOpenFileName = [&](const QString&, const QString&) { return dir.path(); };
    const std::string shown = other.ReportDoc().bytes();
    // The window catches the read error and shows it as one Error message, unlike the page's own
    // action, which throws.
    other.ActionOpenFile->trigger();
    ASSERT_EQ(messages.entries().size(), 1u);
    EXPECT_EQ(messages.entries()[0].kind, RecordingPrompt::Kind::Error);
    EXPECT_EQ(other.ReportDoc().bytes(), shown);
    // The previous load's variant is still checked, so nothing was applied.
    EXPECT_TRUE(other.Page()->radio("rbTmbrVar7")->isChecked());
}

TEST_F(InletWindowTest, ValuesTheFileCannotGiveAreSaidOnceThenTheRunGoesOn) {
    // An unknown variant code and a value that is no number: one warning lists both,
    // with what was used instead, and the window calculates what it opened.
    QTemporaryDir dir;
    // The file name uses Cyrillic letters.
    const QString path = QDir(dir.path()).filePath("лифт.incprj");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // An unknown variant code and "4,2 м", which is not a number, for Floor2L; lines end with CR
    // LF.
    file.write("[Project]\r\nName=Жилой дом\r\nVariant=LIFTX\r\n[Building]\r\nFloor2L=4,2 м\r\n");
    file.close();
    Activate();
    page->askOpenFileName = [&](const QString&, const QString&) { return path; };
    window.MIOpenFile->trigger();
    // Both problems go into one warning.
    ASSERT_EQ(messages.entries().size(), 1u);
    EXPECT_EQ(messages.entries()[0].kind, RecordingPrompt::Kind::Warning);
    const std::string& text = messages.entries()[0].text;
    // rfind with position 0 checks that the message starts with this heading.
    EXPECT_EQ(text.rfind("Не все значения файла проекта прочитаны", 0), 0u) << text;
    EXPECT_NE(text.find("Неизвестный вариант расчёта \"LIFTX\""), std::string::npos) << text;
    // The entry names the section, the key and the raw value.
    EXPECT_NE(text.find("[Building] Floor2L=4,2 м: не прочитано, взято"), std::string::npos) << text;
    // Values that could be read are applied.
    EXPECT_EQ(page->edit("EditProjectName")->text(), QStringLiteral("Жилой дом"));
    // The calculation still ran after the warning.
    EXPECT_TRUE(HasResultHeading(window));
}

TEST_F(InletWindowTest, TipButtonsOpenThePopupTip) {
    TFormWPopupTip tip;
    // The window shows its tips through this popup.
    window.setPopupTipWindow(&tip);
    window.resize(800, 650);
    window.show();
    Activate();
    page->button("sbTipSWCutFloor")->click();
    ASSERT_TRUE(tip.isVisible());
    EXPECT_EQ(tip.TipTitle(), "");
    // The cut-storey tip has four lines.
    ASSERT_EQ(tip.TextLines().size(), 4u);
    EXPECT_EQ(tip.TextLines()[3], "Если рассечки нет, оставить поле пустым.");

    // Opened left of the input groups: its right edge at the group's left edge,
    // its top level with the button.
    QToolButton* b = page->button("sbTipProject");
    b->click();
    EXPECT_EQ(tip.TextLines().at(0), "Сохранение проекта в файл с возможностью");
    // The anchor is the group's left edge at the button's height.
    const QPoint anchor = page->group("gbProject")->mapToGlobal(QPoint(0, b->y()));
    // QRect::right() is left plus width minus one, so adding 1 gives the x just past the popup,
    // which must touch the group's left edge.
    EXPECT_EQ(tip.geometry().right() + 1, anchor.x());
    EXPECT_EQ(tip.geometry().top(), anchor.y());
    // Activating the window again hides the popup.
    Activate();
    EXPECT_FALSE(tip.isVisible());
}

}  // namespace
}  // namespace velmora
