// The frame of the calculation windows and the two windows on it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QWheelEvent>
#include <filesystem>

#include "ui/exhaust/UnitSmkOutVentCalc.h"
#include "ui/inlet/UnitSmkInVentCalc.h"
#include "core/platform/Errors.h"
#include "core/platform/FileIO.h"
#include "core/platform/Prompt.h"
#include "ui/rtfview/RtfView.h"
#include "ui/frame/UnitWPopupTip.h"
#include "UiTestSupport.h"

namespace velmora {
namespace {

// The escaped heading "ИСХОДНЫЕ ДАННЫЕ" as RTFHeading writes it.
const std::string kInputHeading =
    "\\pard\\fi708\\b\\f0\\fs22\\par\\par "
    "\\u1048?\\u1057?\\u1061?\\u1054?\\u1044?\\u1053?\\u1067?\\u1045? "
    "\\u1044?\\u1040?\\u1053?\\u1053?\\u1067?\\u1045?\\par\\pard\\fi118\\b0";
// "РАСЧЁТНЫЕ ВЕЛИЧИНЫ"
const std::string kResultHeading =
    "\\u1056?\\u1040?\\u1057?\\u1063?\\u1025?\\u1058?\\u1053?\\u1067?\\u1045? "
    "\\u1042?\\u1045?\\u1051?\\u1048?\\u1063?\\u1048?\\u1053?\\u1067?";

// The size check comes first, so the subtraction cannot wrap around when the tail is longer than
// the string. An empty tail always matches.
bool EndsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// A window on the frame whose answers the test sets.
class TestWindow : public CalcWindowFrame {
public:
    // kExhaustReportTitle is the title that the save test passes again to ReportAssemble, so the
    // expected bytes there match what this window writes. FanKind::Smoke is what makes the fan
    // command line carry -F=Smk.
    TestWindow()
        : CalcWindowFrame({"Тест", "PopupMenuTest", FanKind::Smoke, false, kExhaustReportTitle}, nullptr,
                          nullptr) {}
    // These overrides only return the public fields below, so each test sets the frame's answers
    // directly.
    std::string ProjectName() const override { return projectName; }
    std::string SystemName() const override { return systemName; }
    double FanFlow() const override { return flow; }
    double FanPressure() const override { return pressure; }

    std::string projectName, systemName;
    double flow = 0, pressure = 0;
    // RunCalculation calls run and then returns completes, so a test can make a run throw, count
    // calls or report an unfinished run.
    std::function<void()> run = [] {};
    bool completes = true;
    // Each call to FirstActivation adds one. The activation test sends two activate events and
    // expects a count of 1.
    int firstActivations = 0;

protected:
    // The frame calls this from bbNext and from ActionGoNext. An exception thrown by run reaches
    // the frame, which shows its text through the prompt.
    bool RunCalculation() override {
        run();
        return completes;
    }
    void FirstActivation() override { ++firstActivations; }
};

class FrameTest : public ::testing::Test {
protected:
    // Each test gets a fresh window whose messages go to prompt, so a test can read them back from
    // prompt.entries().
    void SetUp() override {
        window = new TestWindow;
        window->setPrompt(&prompt);
        // One folder per process: test runs of other builds share the temporary folder.
        dir = std::filesystem::path(::testing::TempDir()) / ("velmora_frame_" + std::to_string(::getpid()));
        // The folder is emptied before it is created, so leftover files from an earlier run with
        // the same process id cannot skew the file count in the save test.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override {
        delete window;
        std::filesystem::remove_all(dir);
    }
    // A file of the test's folder by its UTF-8 name, as the program's file layer takes it
    // (a narrow path on Windows would be in the ANSI code page).
    std::string at(const std::string& name) const {
        // u8string gives char8_t, which std::string cannot take directly, so the bytes are copied
        // across to keep the name in UTF-8.
        const std::u8string base = dir.u8string();
        return std::string(base.begin(), base.end()) + "/" + name;
    }
    TestWindow* window = nullptr;
    RecordingPrompt prompt;
    std::filesystem::path dir;
};

// Both real windows go through the same checks through their base class. Only the detail checkbox
// differs, and it is checked after the loop.
TEST_F(FrameTest, ControlsCaptionsAndHints) {
    TFormSmkOutVentCalc exhaust(nullptr, nullptr);
    TFormSmkInVentCalc inlet(nullptr, nullptr);
    // "[*]" is where a "*" shows while there are unsaved changes.
    EXPECT_EQ(exhaust.windowTitle(), "Расчёт системы вытяжной противодымной вентиляции[*]");
    EXPECT_EQ(inlet.windowTitle(), "Расчёт системы приточной противодымной вентиляции[*]");
    for (CalcWindowFrame* w : {(CalcWindowFrame*)&exhaust, (CalcWindowFrame*)&inlet}) {
        EXPECT_EQ(w->size(), QSize(800, 650));
        EXPECT_EQ(w->minimumSize(), QSize(300, 200));
        EXPECT_EQ(w->palette().color(QPalette::Window), QColor(241, 241, 241));
        for (const char* name : {"PanFooter", "PanelOut", "RichMemoOut", "PanelOutCtrl", "bbMenu", "bbNewCalc",
                                 "bbSaveToFile", "bbFan", "PanShowPanIn", "bbShowPanIn", "PanelIn",
                                 "PageControlSmk", "tshStart", "ScrollBoxStart", "PanelInCtrl", "bbNext",
                                 "PanHidePanIn", "bbHidePanIn"})
            EXPECT_NE(w->findChild<QWidget*>(name), nullptr) << name;
        EXPECT_EQ(w->PanFooter->height(), 8);
        // This is a lower bound only, because the layout may make the panel wider than its
        // minimum.
        EXPECT_GE(w->PanelIn->minimumWidth(), CalcWindowFrame::kInputPanelWidth);
        EXPECT_EQ(w->PanelOutCtrl->height(), 49);
        EXPECT_EQ(w->PanelInCtrl->height(), 49);
        EXPECT_EQ(w->bbMenu->geometry(), QRect(24, 8, 40, 33));
        EXPECT_EQ(w->bbNewCalc->geometry(), QRect(80, 8, 40, 33));
        EXPECT_EQ(w->bbNewCalc->toolTip(), "Открыть новый расчёт");
        EXPECT_EQ(w->bbSaveToFile->geometry(), QRect(136, 8, 112, 33));
        EXPECT_EQ(w->bbSaveToFile->text(), "Сохранить");
        EXPECT_EQ(w->bbSaveToFile->toolTip(), "Сохранить отчёт в файл (Ctrl+R)");
        EXPECT_EQ(w->bbFan->geometry(), QRect(328, 12, 105, 25));
        EXPECT_EQ(w->bbFan->text(), "Вентилятор");
        EXPECT_EQ(w->bbFan->toolTip(), "Подбор вентилятора");
        // The fan button starts hidden in both windows, and it is disabled because no module path
        // was found.
        EXPECT_TRUE(w->bbFan->isHidden());
        // No fan-selection program beside the test program: disabled, empty path.
        EXPECT_EQ(w->FanModulePath, "");
        EXPECT_FALSE(w->bbFan->isEnabled());
        EXPECT_EQ(w->bbShowPanIn->toolTip(), "Развернуть");
        EXPECT_EQ(w->bbShowPanIn->size(), QSize(25, 25));
        EXPECT_EQ(w->PanShowPanIn->width(), 40);
        EXPECT_TRUE(w->PanShowPanIn->isHidden());
        EXPECT_EQ(w->bbNext->geometry(), QRect(152, 8, 112, 33));
        EXPECT_EQ(w->bbNext->toolTip(), "Расчёт (F9)");
        EXPECT_EQ(w->ActionGoNext->toolTip(), "Расчёт");
        EXPECT_EQ(w->bbHidePanIn->toolTip(), "Свернуть");
        EXPECT_EQ(w->PanHidePanIn->width(), 40);
        // The tab bar of the page control is not visible, so no tabs show, and the start page is
        // the current one.
        EXPECT_FALSE(w->PageControlSmk->tabBar()->isVisibleTo(w));
        EXPECT_EQ(w->PageControlSmk->currentWidget(), w->tshStart);
        EXPECT_FALSE(w->PanelIn->isHidden());
    }
    ASSERT_NE(exhaust.cbDetailed, nullptr);
    EXPECT_EQ(exhaust.cbDetailed->objectName(), "cbDetailed");
    EXPECT_EQ(exhaust.cbDetailed->text(), "Подробно");
    EXPECT_EQ(exhaust.cbDetailed->toolTip(), "Детальный отчёт");
    EXPECT_TRUE(exhaust.cbDetailed->isChecked());
    // Only the exhaust window builds the detail checkbox. The inlet window has neither the member
    // pointer nor a child of that name.
    EXPECT_EQ(inlet.cbDetailed, nullptr);
    EXPECT_EQ(inlet.findChild<QCheckBox*>("cbDetailed"), nullptr);
}

TEST_F(FrameTest, WindowMenuItemsInOrder) {
    TFormSmkOutVentCalc exhaust(nullptr, nullptr);
    TFormSmkInVentCalc inlet(nullptr, nullptr);
    EXPECT_EQ(exhaust.PopupMenu->objectName(), "PopupMenuOutVent");
    EXPECT_EQ(inlet.PopupMenu->objectName(), "PopupMenuInVent");
    const std::pair<const char*, const char*> items[] = {
        {"MINewProject", "Нов&ый проект"},
        {"MIOpenFile", "&Загрузить проект"},
        {"MISaveProject", "&Сохранить проект"},
        {"MISaveFile", "Сохранить проект &как..."},
        {"MIRecent", "П&оследние проекты"},
        {"MIBuilding", "Объ&ект: все проекты папки..."},
        {"", ""},
        {"MINewCalc", "Открыть &новый расчёт..."},
        {"MISaveToFile", "Сохранить отчёт в &файл"},
        {"MIPrint", "&Печать отчёта..."},
        {"MIExportPdf", "Экспорт отчёта в P&DF..."},
        {"MIFind", "Н&айти в отчёте..."},
        {"MIZoom", "&Масштаб отчёта"},
        {"", ""},
        {"MIManual", "&Руководство пользователя"},
        {"MIAbout", "&О программе"},
        {"", ""},
        {"MIExit", "В&ыход"},
    };
    for (CalcWindowFrame* w : {(CalcWindowFrame*)&exhaust, (CalcWindowFrame*)&inlet}) {
        const QList<QAction*> actions = w->PopupMenu->actions();
        // This is an ASSERT, so items[i] below can never be read past the end of the array.
        ASSERT_EQ(actions.size(), int(std::size(items)));
        for (int i = 0; i < actions.size(); ++i) {
            // An empty object name marks a separator row, and only isSeparator is checked for it.
            if (!*items[i].first) {
                EXPECT_TRUE(actions[i]->isSeparator()) << i;
                continue;
            }
            EXPECT_EQ(actions[i]->objectName(), items[i].first);
            EXPECT_EQ(actions[i]->text(), QString::fromUtf8(items[i].second));
        }
    }
    // bbMenuClick pops the menu up, and it is hidden again before the window is destroyed at the
    // end of this scope.
    exhaust.bbMenuClick();
    EXPECT_TRUE(exhaust.PopupMenu->isVisible());
    exhaust.PopupMenu->hide();
}

TEST_F(FrameTest, NewWindowShowsTitleRowAndInputHeading) {
    TFormSmkOutVentCalc exhaust(nullptr, nullptr);
    TFormSmkInVentCalc inlet(nullptr, nullptr);
    for (CalcWindowFrame* w : {(CalcWindowFrame*)&exhaust, (CalcWindowFrame*)&inlet}) {
        const std::string& doc = w->ReportDoc().bytes();
        // rfind starting at position 0 matches only a prefix, so this checks that the document
        // begins with the RTF header.
        EXPECT_EQ(doc.rfind("{\\rtf1\\ansi\\ansicpg1251", 0), 0u);
        EXPECT_TRUE(EndsWith(doc, kInputHeading + "}"));
        // A new window's body holds only the input heading, and the whole document ends with that
        // heading followed by the closing brace.
        EXPECT_EQ(w->ReportBody().bytes(), kInputHeading);
    }
    // The logo picture group stands in the title row, not the name of its resource.
    EXPECT_NE(exhaust.ReportDoc().bytes().find("{\\pict"), std::string::npos);
    // Only the picture group is written, not the name of its resource.
    EXPECT_EQ(exhaust.ReportDoc().bytes().find("RTFLOGOR"), std::string::npos);
}

TEST_F(FrameTest, SaveReportWritesTheAssembledBytes) {
    window->projectName = "Отчёт";
    window->systemName = "ПД1";
    // The body is changed without rebuilding the document, so the save must reassemble it for the
    // new text to appear.
    window->ReportBody().append("\\par body");
    QString proposed, filter;
    QString answer = QString::fromStdString(at("Отчёт"));
    // This hook takes the place of the file dialog. It records the proposed name and the filter,
    // then returns answer.
    window->askReportFileName = [&](const QString& p, const QString& f) {
        proposed = p;
        filter = f;
        return answer;
    };
    // The answer has no extension, so ".doc" is added: "Отчёт" is written as "Отчёт.doc".
    window->bbSaveToFile->click();
    EXPECT_EQ(proposed, "Отчёт");
    EXPECT_EQ(filter, "Документ Word (*.doc)");
    // Assembled afresh: header, "\par ", the title row with the current system name, the body, "}".
    ReportBuffer expectedDoc;
    ReportBuffer body;
    body.append("\\par body");
    // The expected bytes are built separately with the same title and system name the window uses.
    ReportAssemble(expectedDoc, body, kExhaustReportTitle, "ПД1");
    EXPECT_EQ(ReadWholeFile(at("Отчёт.doc")), expectedDoc.bytes());
    // Saving also replaces the window's own document with the freshly assembled bytes.
    EXPECT_EQ(window->ReportDoc().bytes(), expectedDoc.bytes());
    EXPECT_TRUE(EndsWith(expectedDoc.bytes(), "\\par body}"));

    // A name with an extension keeps it; the menu item does the same as the button.
    answer = QString::fromStdString(at("Отчёт.rtf"));
    window->findChild<QAction*>("MISaveToFile")->trigger();
    EXPECT_EQ(ReadWholeFile(at("Отчёт.rtf")), expectedDoc.bytes());
    // A name that already ends in ".rtf" keeps it, and no ".rtf.doc" file is created.
    EXPECT_FALSE(std::filesystem::exists(PathFromUtf8(at("Отчёт.rtf.doc"))));

    // An empty project name proposes an empty name; cancelling writes nothing.
    window->projectName.clear();
    answer.clear();
    window->bbSaveToFile->click();
    EXPECT_EQ(proposed, "");
    // Only "Отчёт.doc" and "Отчёт.rtf" remain. An empty answer counts as a cancel: no file is
    // written and no message is shown.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 2);
    EXPECT_TRUE(prompt.entries().empty());
}

// The folder "нет" does not exist inside the test folder, so the write fails. The error names the
// target with ".doc" already added.
TEST_F(FrameTest, FailedSaveShowsTheErrorAndKeepsTheWindowUsable) {
    window->askReportFileName = [&](const QString&, const QString&) {
        return QString::fromStdString(at("нет/Отчёт"));
    };
    window->bbSaveToFile->click();
    ASSERT_EQ(prompt.entries().size(), 1u);
    EXPECT_EQ(prompt.entries()[0].kind, RecordingPrompt::Kind::Error);
    EXPECT_NE(prompt.entries()[0].text.find("Отчёт.doc"), std::string::npos);

    // A project file is never replaced by a report: it stays as it was.
    const std::string project = at("Проект.EXHPRJ");
    // The report is aimed at an existing file with the project extension, and its contents must
    // come through unchanged.
    WriteFileAtomic(project, "[Project]\r\n");
    window->askReportFileName = [&](const QString&, const QString&) { return QString::fromStdString(project); };
    window->bbSaveToFile->click();
    ASSERT_EQ(prompt.entries().size(), 2u);
    EXPECT_NE(prompt.entries()[1].text.find("файла проекта"), std::string::npos) << prompt.entries()[1].text;
    EXPECT_EQ(ReadWholeFile(project), "[Project]\r\n");
    // The entries are cleared so the run errors below are counted from index 0.
    prompt.clear();

    // A conversion error of a run is shown the same way.
    window->run = [] { throw ConversionError("«,» не является числом"); };
    window->bbNext->click();
    ASSERT_EQ(prompt.entries().size(), 1u);
    EXPECT_EQ(prompt.entries()[0].text, "«,» не является числом");
    int runs = 0;
    // After the failed run, ActionGoNext still runs a calculation, which shows the window is still
    // usable.
    window->run = [&] { ++runs; };
    window->ActionGoNext->trigger();
    EXPECT_EQ(runs, 1);
}

TEST_F(FrameTest, FanCommandLineOrWarning) {
    window->flow = 845.6;
    window->pressure = 78.5;
    window->bbFanClick();
    // With an empty module path, a single warning is shown and no command line is built.
    EXPECT_EQ(prompt.texts(), std::vector<std::string>{"Не удается найти модуль подбора вентиляторов."});
    EXPECT_EQ(prompt.entries()[0].kind, RecordingPrompt::Kind::Warning);
    EXPECT_EQ(window->LastFanCommand, "");
    window->FanModulePath = "/opt/Dorna_Fan/Dorna_Fan";
    window->bbFanClick();
    // 845.6 becomes -L=846 and 78.5 becomes -P=78, so a value exactly halfway goes to the even
    // neighbour, not up. The smoke kind gives -F=Smk.
    EXPECT_EQ(window->LastFanCommand, "/opt/Dorna_Fan/Dorna_Fan -F=Smk -L=846 -P=78");
    // Once the path is set, no further warning is added.
    EXPECT_EQ(prompt.entries().size(), 1u);

    TFormSmkInVentCalc inlet(nullptr, nullptr);
    inlet.FanModulePath = "/opt/Dorna_Fan/Dorna_Fan";
    // Before any run, the inlet window reports a flow and pressure of 0 and uses -F=Sup.
    EXPECT_EQ(inlet.FanCommand(), "/opt/Dorna_Fan/Dorna_Fan -F=Sup -L=0 -P=0");
}

// The three hooks take the place of the desktop calls. Both the button and the menu item restart
// the test program's own executable.
TEST_F(FrameTest, NewCalculationAndManualGoThroughTheDesktop) {
    std::vector<QString> started, opened;
    int manuals = 0;
    window->startProgram = [&](const QString& p) { started.push_back(p); };
    window->openDocument = [&](const QString& d) { opened.push_back(d); };
    window->showManual = [&] { ++manuals; };
    window->bbNewCalc->click();
    window->findChild<QAction*>("MINewCalc")->trigger();
    window->findChild<QAction*>("MIManual")->trigger();
    EXPECT_EQ(started, (std::vector<QString>{QCoreApplication::applicationFilePath(),
                                             QCoreApplication::applicationFilePath()}));
    // No compiled help here: the manual built into the program.
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(manuals, 1);
}

// The window is shown and events are processed so that the geometries are laid out before they are
// measured.
TEST_F(FrameTest, FoldAndUnfoldKeepLayoutAndContents) {
    auto* edit = new QLineEdit(window->ScrollBoxStartContent);
    edit->setText("12,5");
    window->show();
    QCoreApplication::processEvents();
    const QRect report = window->RichMemoOut->geometry();
    const QRect input = window->PanelIn->geometry();
    window->bbHidePanIn->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(window->PanelIn->isHidden());
    EXPECT_FALSE(window->PanShowPanIn->isHidden());
    // While the input panel is folded, the report takes up the full width of the window.
    EXPECT_EQ(window->RichMemoOut->width(), window->width());
    window->bbShowPanIn->click();
    QCoreApplication::processEvents();
    EXPECT_FALSE(window->PanelIn->isHidden());
    EXPECT_TRUE(window->PanShowPanIn->isHidden());
    // Unfolding brings back both geometries exactly, and the edit keeps its text, so the panel was
    // hidden rather than rebuilt.
    EXPECT_EQ(window->RichMemoOut->geometry(), report);
    EXPECT_EQ(window->PanelIn->geometry(), input);
    EXPECT_EQ(edit->text(), "12,5");
}

// The 3000-pixel content gives a scroll range above 500, so two notches fit without reaching the
// bottom.
TEST_F(FrameTest, WheelMovesThePageByTheDesktopsLines) {
    window->ScrollBoxStartContent->setMinimumHeight(3000);
    window->show();
    QCoreApplication::processEvents();
    QScrollBar* bar = window->ScrollBoxStart->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 500);
    QWidget* viewport = window->ScrollBoxStart->viewport();
    // Sends a synthetic vertical wheel event straight to the viewport, where a negative delta
    // scrolls down.
    const auto wheel = [&](int delta) {
        QWheelEvent e(QPointF(10, 10), QPointF(viewport->mapToGlobal(QPoint(10, 10))), QPoint(),
                      QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &e);
    };
    // One notch: the desktop's lines per notch (3 by default) of 20 pixels.
    const int notch = QApplication::wheelScrollLines() * 20;
    // A delta of 120 is one notch, so -120 moves down by exactly notch pixels.
    wheel(-120);
    EXPECT_EQ(bar->value(), notch);
    wheel(-120);
    EXPECT_EQ(bar->value(), 2 * notch);
    wheel(120);
    EXPECT_EQ(bar->value(), notch);
    // Two notches up from notch would reach -notch, but the value is clamped at 0.
    wheel(120);
    wheel(120);
    EXPECT_EQ(bar->value(), 0);  // kept within the range
}

// Activating the window closes the popup tip. A second activation must not run FirstActivation
// again.
TEST_F(FrameTest, ActivationClosesTheTipAndRunsTheFirstActivationOnce) {
    TFormWPopupTip tip;
    window->setPopupTipWindow(&tip);
    tip.ShowTip(QPoint(400, 200), "", "Подсказка");
    ASSERT_TRUE(tip.isVisible());
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(window, &activate);
    EXPECT_FALSE(tip.isVisible());
    QApplication::sendEvent(window, &activate);
    EXPECT_EQ(window->firstActivations, 1);

    TFormSmkInVentCalc inlet(nullptr, nullptr);
    // The inlet window keeps its layout pending until its first activation event.
    EXPECT_TRUE(inlet.LayoutPending());
    QApplication::sendEvent(&inlet, &activate);
    EXPECT_FALSE(inlet.LayoutPending());
}

// This runs the real default exhaust calculation with no inputs changed, and no message is
// expected.
TEST_F(FrameTest, CalculateInANewExhaustWindowShowsTheWholeDefaultReport) {
    TFormSmkOutVentCalc exhaust(nullptr, nullptr);
    RecordingPrompt messages;
    exhaust.setPrompt(&messages);
    const std::string before = exhaust.ReportDoc().bytes();
    exhaust.bbNext->click();
    EXPECT_TRUE(messages.entries().empty()) << messages.texts().front();
    const std::string& doc = exhaust.ReportDoc().bytes();
    EXPECT_GT(doc.size(), before.size() + 1000);
    // The input heading stays where it was, at before.size() minus the heading length minus 1 for
    // the old closing brace, so the results follow it.
    EXPECT_EQ(doc.find(kInputHeading), before.size() - kInputHeading.size() - 1);
    EXPECT_NE(doc.find(kResultHeading), std::string::npos);
    EXPECT_TRUE(EndsWith(doc, "}"));
    // The view shows that document.
    auto* view = qobject_cast<RtfView*>(exhaust.RichMemoOut);
    ASSERT_NE(view, nullptr);
    // The view holds exactly the bytes of the document, not a copy that has been edited.
    EXPECT_EQ(view->rtf(), doc);
    EXPECT_TRUE(view->toPlainText().contains("РАСЧЁТНЫЕ ВЕЛИЧИНЫ"));
    EXPECT_TRUE(view->isReadOnly());
    // The network ran and set the duty point the fan command line hands over.
    EXPECT_GT(exhaust.FanFlow(), 0);
    EXPECT_GT(exhaust.FanPressure(), 0);

    // The same calculation in a second new window gives the same bytes.
    TFormSmkOutVentCalc second(nullptr, nullptr);
    second.setPrompt(&messages);
    second.ActionGoNext->trigger();
    EXPECT_EQ(second.ReportDoc().bytes(), doc);
}

TEST_F(FrameTest, CalculateInANewInletWindowRunsTheInletDriver) {
    TFormSmkInVentCalc inlet(nullptr, nullptr);
    RecordingPrompt messages;
    inlet.setPrompt(&messages);
    // Only the size and the closing brace are compared, so the inlet report's contents are not
    // pinned here.
    const size_t before = inlet.ReportDoc().size();
    inlet.bbNext->click();
    EXPECT_TRUE(messages.entries().empty());
    EXPECT_GT(inlet.ReportDoc().size(), before);
    EXPECT_TRUE(EndsWith(inlet.ReportDoc().bytes(), "}"));
}

}  // namespace
}  // namespace velmora
