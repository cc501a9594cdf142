// The «Объект» window on a folder of real projects: rows, totals, filter and sort,
// opening a project, the watcher, unsaved projects, the exports.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QAbstractTextDocumentLayout>
#include <QTextDocument>
#include <QElapsedTimer>
#include <QThread>

#include "app/UnitMain.h"
#include "core/platform/FileIO.h"
#include "core/platform/Regional.h"
#include "ui/building/BuildingModel.h"
#include "ui/building/BuildingWindow.h"
#include "ui/frame/CalcWindowFrame.h"
#include "ui/rtfview/RtfView.h"
#include "ui/rtfview/RtfViewPrint.h"
#include "tests/ui/UiTestSupport.h"

namespace velmora {
namespace {

constexpr int kWait = 60000;  // generous: the machine may be busy

std::string U(const QString& s) { return s.toUtf8().toStdString(); }

// Runs the event loop until the condition holds or the time is up; whether it held.
template <class Condition>
bool WaitUntil(Condition condition, int ms = kWait) {
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > ms) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(5);
    }
    return true;
}

// A copy of a project under another system name.
void CopyAs(const QString& from, const QString& to, const QString& system) {
    QFile in(from);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    QByteArray text = in.readAll();
    const qsizetype at = text.indexOf("\nSystem=");
    ASSERT_GE(at, 0);
    const qsizetype end = text.indexOf('\r', at + 1);
    text.replace(at + 8, end - (at + 8), system.toUtf8());
    QDir().mkpath(QFileInfo(to).absolutePath());
    WriteFileAtomic(U(to), text.toStdString());
}

// The building of the tests: two new-window exhaust projects (13688.06 m³/h by an
// independent script), two stairwells (19865.44 m³/h), a stopped run, a damaged file.
class BuildingWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        regional::SetDS(',');
        const QString data = QStringLiteral(VELMORA_TEST_DATA "/"), samples = QStringLiteral(VELMORA_SAMPLES "/");
        folder = dir.path() + QStringLiteral("/Дом");
        CopyAs(data + "exhaust_new_window.exhprj", folder + "/ДУ-1.exhprj", "ДУ-1");
        CopyAs(data + "exhaust_new_window.exhprj", folder + "/подвал/ДУ-10.exhprj", "ДУ-10");
        CopyAs(data + "exhaust_one_segment.exhprj", folder + "/ДУ-3.exhprj", "ДУ-3");
        WriteFileAtomic(U(folder + "/ДУ-4.exhprj"), ";\r\n; Exhaust Smo");
        CopyAs(samples + "Лестничная_клетка_Н2.incprj", folder + "/ПД-1.incprj", "ПД-1");
        CopyAs(samples + "Лестничная_клетка_Н2.incprj", folder + "/секция 2/ПД-2.isrprj", "ПД-2");
        window.showError = [this](const QString& text) { errors << text; };
    }

    // Shows the folder and waits for its rows.
    void Open() {
        bool done = false;
        QObject scope;  // the connection ends with this function
        QObject::connect(&window, &BuildingWindow::scanFinished, &scope, [&done] { done = true; });
        window.SetFolder(folder);
        ASSERT_TRUE(WaitUntil([&] { return done; }));
    }

    QString Cell(int row, int column) const {
        return window.proxy()->index(row, column).data().toString();
    }
    int RowOf(const QString& system) const {
        for (int i = 0; i < window.proxy()->rowCount(); ++i)
            if (Cell(i, BuildingModel::System) == system) return i;
        return -1;
    }

    QTemporaryDir dir;
    QString folder;
    BuildingWindow window;
    QStringList errors;
};

TEST_F(BuildingWindowTest, RowsStatusesAndTotals) {
    Open();
    ASSERT_EQ(window.proxy()->rowCount(), 6);
    // Sorted by file in natural order at first.
    QStringList files;
    for (int i = 0; i < 6; ++i) files << Cell(i, BuildingModel::File);
    EXPECT_EQ(files, (QStringList{"ДУ-1.exhprj", "ДУ-3.exhprj", "ДУ-4.exhprj", "ПД-1.incprj", "подвал/ДУ-10.exhprj",
                                  "секция 2/ПД-2.isrprj"}));
    const int du1 = RowOf("ДУ-1"), du3 = RowOf("ДУ-3"), pd2 = RowOf("ПД-2");
    EXPECT_EQ(Cell(du1, BuildingModel::Flow), "13688");
    EXPECT_EQ(Cell(du1, BuildingModel::Status), "рассчитан");
    EXPECT_EQ(Cell(du1, BuildingModel::Kind), "вытяжная");
    EXPECT_EQ(Cell(pd2, BuildingModel::Pressure), "113,75");
    EXPECT_EQ(Cell(pd2, BuildingModel::Variant), "лестничная клетка, надземная часть");
    EXPECT_EQ(Cell(du3, BuildingModel::Status), "остановлен: Необходимо задать хотя бы 2 участка сети.");
    EXPECT_EQ(Cell(du3, BuildingModel::Flow), "");
    EXPECT_TRUE(Cell(2, BuildingModel::Status).startsWith("ошибка файла: ")) << U(Cell(2, BuildingModel::Status));
    EXPECT_EQ(window.LabTotals->text(),
              "Итого: Вытяжных систем: 3, расход 27376 м³/ч; приточных систем: 2, расход 39731 м³/ч");
    EXPECT_EQ(window.EditObjectName->text(), "Дом");
    EXPECT_EQ(RecentFolders().value(0), QDir::cleanPath(folder));

    // Sorted by flow, largest first: the stairwells, then the exhaust systems, the rest.
    window.TableProjects->sortByColumn(BuildingModel::Flow, Qt::DescendingOrder);
    EXPECT_EQ(Cell(0, BuildingModel::Flow), "19865");
    EXPECT_EQ(Cell(2, BuildingModel::Flow), "13688");
    EXPECT_EQ(Cell(5, BuildingModel::Flow), "");

    // The filter matches system names and files.
    window.EditFilter->setText("пд");
    EXPECT_EQ(window.proxy()->rowCount(), 2);
    window.EditFilter->setText("подвал");
    ASSERT_EQ(window.proxy()->rowCount(), 1);
    EXPECT_EQ(Cell(0, BuildingModel::System), "ДУ-10");
    EXPECT_EQ(window.VisibleRows().size(), 1u);
}

TEST_F(BuildingWindowTest, EnterAndDoubleClickOpenTheProject) {
    Open();
    QStringList opened;
    window.openProject = [&](const QString& path) { opened << path; };
    window.show();
    const int row = RowOf("ПД-2");
    window.TableProjects->setCurrentIndex(window.proxy()->index(row, 1));
    window.TableProjects->setFocus();
    test::SendKey(window.TableProjects, QEvent::KeyPress, Qt::Key_Return);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(QDir::cleanPath(opened[0]), QDir::cleanPath(folder + "/секция 2/ПД-2.isrprj"));
    const QRect cell = window.TableProjects->visualRect(window.proxy()->index(RowOf("ДУ-1"), 1));
    QWidget* viewport = window.TableProjects->viewport();
    test::SendMouse(viewport, QEvent::MouseButtonPress, cell.center(), Qt::LeftButton);
    test::SendMouse(viewport, QEvent::MouseButtonRelease, cell.center(), Qt::LeftButton);
    test::SendMouse(viewport, QEvent::MouseButtonDblClick, cell.center(), Qt::LeftButton);
    test::SendMouse(viewport, QEvent::MouseButtonRelease, cell.center(), Qt::LeftButton);
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(QDir::cleanPath(opened[1]), QDir::cleanPath(folder + "/ДУ-1.exhprj"));
}

TEST_F(BuildingWindowTest, WatcherFollowsChangedAddedAndRemovedFiles) {
    Open();
    // Saved again with another system name (an atomic save: a new file renamed over it).
    CopyAs(QStringLiteral(VELMORA_TEST_DATA "/exhaust_new_window.exhprj"), folder + "/ДУ-1.exhprj", "ДУ-1А");
    EXPECT_TRUE(WaitUntil([&] { return RowOf("ДУ-1А") >= 0; }));
    EXPECT_EQ(RowOf("ДУ-1"), -1);
    // A new project in a new subfolder, and one removed.
    CopyAs(QStringLiteral(VELMORA_SAMPLES "/Лестничная_клетка_Н2.incprj"), folder + "/секция 3/ПД-5.incprj", "ПД-5");
    EXPECT_TRUE(WaitUntil([&] { return RowOf("ПД-5") >= 0; }));
    QFile::remove(folder + "/ДУ-3.exhprj");
    EXPECT_TRUE(WaitUntil([&] { return RowOf("ДУ-3") < 0; }));
    EXPECT_TRUE(WaitUntil([&] { return window.proxy()->rowCount() == 6 && !window.Scanning(); }));
    EXPECT_EQ(window.LabTotals->text(),
              "Итого: Вытяжных систем: 2, расход 27376 м³/ч; приточных систем: 3, расход 59596 м³/ч");
}

TEST_F(BuildingWindowTest, CancelKeepsTheWindowUsableAndRefreshCompletesTheRows) {
    bool done = false;
    QObject scope;
    QObject::connect(&window, &BuildingWindow::scanFinished, &scope, [&done] { done = true; });
    window.SetFolder(folder);
    ASSERT_TRUE(window.Scanning());
    EXPECT_TRUE(window.bbCancelScan->isVisibleTo(&window));
    window.CancelScan();
    ASSERT_TRUE(WaitUntil([&] { return done; }));
    EXPECT_FALSE(window.bbCancelScan->isVisibleTo(&window));
    // Cancelled before the end (or, on a fast machine, done): no row is wrong or doubled.
    EXPECT_LE(window.proxy()->rowCount(), 6);
    if (window.proxy()->rowCount() < 6) {
        EXPECT_TRUE(window.LabScanState->text().startsWith("Расчёт прерван"));
    }
    done = false;
    window.Refresh();
    ASSERT_TRUE(WaitUntil([&] { return done; }));
    EXPECT_EQ(window.proxy()->rowCount(), 6);
    EXPECT_EQ(window.LabScanState->text(), "Проектов: 6");
}

TEST_F(BuildingWindowTest, UnsavedProjectIsMarked) {
    Open();
    const int row = RowOf("ПД-1");
    window.SetUnsavedProjects({folder + "/./ПД-1.incprj"});
    EXPECT_EQ(Cell(row, BuildingModel::File), "ПД-1.incprj *");
    EXPECT_EQ(Cell(row, BuildingModel::Status), "рассчитан (открыт, изменения не сохранены)");
    EXPECT_EQ(Cell(RowOf("ДУ-1"), BuildingModel::File), "ДУ-1.exhprj");
    window.SetUnsavedProjects({});
    EXPECT_EQ(Cell(row, BuildingModel::File), "ПД-1.incprj");
}

TEST_F(BuildingWindowTest, CombinedReportOpensInTheReportViewWithEverySystem) {
    Open();
    window.EditObjectName->setText("Жилой дом");
    const std::string rtf = window.CombinedReportBytes();
    RtfView view;
    view.loadRtf(rtf, RtfView::Scroll::Top);
    const QString text = view.document()->toPlainText();
    EXPECT_TRUE(text.contains("Жилой дом"));
    // The title row of each report that ran names its system; the damaged file has none.
    for (const char* system : {"ДУ-1", "ДУ-3", "ДУ-10", "ПД-1", "ПД-2"})
        EXPECT_TRUE(text.contains(QStringLiteral("Название системы:    ") + system)) << system;
    EXPECT_EQ(text.count("ИСХОДНЫЕ ДАННЫЕ"), 5);
    EXPECT_TRUE(text.contains("ДУ-4.exhprj"));  // listed on the title page with its status
    // On A4 pages as print and PDF lay it out, each report starts on a page of its own
    // after the title page: the pages of the reports' first headings all differ.
    QRectF body;
    const auto pages = RtfToPageDocument(rtf, body);
    const double pageHeight = pages->pageSize().height();
    ASSERT_GT(pageHeight, 0);
    std::vector<int> starts;
    for (QTextBlock b = pages->begin(); b.isValid(); b = b.next())
        if (b.text().contains("ИСХОДНЫЕ ДАННЫЕ"))
            starts.push_back(int(pages->documentLayout()->blockBoundingRect(b).top() / pageHeight));
    ASSERT_EQ(starts.size(), 5u);
    EXPECT_GT(starts[0], 0);
    for (size_t i = 1; i < starts.size(); ++i) EXPECT_GT(starts[i], starts[i - 1]) << i;

    // Written through the window: .doc as those bytes (the date aside), .csv with the mark.
    ASSERT_TRUE(window.SaveCombinedReport(dir.path() + "/all"));
    EXPECT_TRUE(QFileInfo::exists(dir.path() + "/all.doc"));
    ASSERT_TRUE(window.SaveSchedule(dir.path() + "/s.csv"));
    QFile csv(dir.path() + "/s.csv");
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    EXPECT_TRUE(csv.readLine().startsWith("\xEF\xBB\xBF" "Файл;Система;Вид;"));
    EXPECT_EQ(csv.readAll().count('\n'), 6);
    // Not over a project, nor in a format it does not write.
    EXPECT_FALSE(window.SaveSchedule(folder + "/ПД-1.incprj"));
    EXPECT_FALSE(window.SaveCombinedReport(dir.path() + "/all.xls"));
    EXPECT_EQ(errors.size(), 2);
}

// "velmora FOLDER", a project opened from the window beside it, its unsaved state.
TEST_F(BuildingWindowTest, AppOpensTheFolderAndMarksAProjectEditedInItsWindow) {
    AppWindows windows;
    windows.Create();
    windows.FormMain->OpenBuildingFolder(folder);
    BuildingWindow* building = windows.Building();
    ASSERT_TRUE(building->isVisible());
    EXPECT_FALSE(windows.FormMain->isVisible());
    EXPECT_EQ(building->Folder(), QDir::cleanPath(folder));
    EXPECT_TRUE(WaitUntil([&] { return building->proxy()->rowCount() == 6; }));
    EXPECT_TRUE(WaitUntil([&] { return !building->Scanning(); }));

    const QString path = folder + "/ПД-1.incprj";
    windows.OpenFromBuilding(path);
    CalcWindowFrame* calc = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<CalcWindowFrame*>(w); f && f->isVisible() && f->ProjectFilePath() == path) calc = f;
    ASSERT_NE(calc, nullptr);
    EXPECT_FALSE(calc->isModal());
    auto* system = calc->findChild<QLineEdit*>("EditSystemName");
    ASSERT_NE(system, nullptr);
    system->setText("ПД-1 изменён");
    int row = -1;
    for (int i = 0; i < building->proxy()->rowCount(); ++i)
        if (building->proxy()->index(i, BuildingModel::System).data().toString() == "ПД-1") row = i;
    ASSERT_GE(row, 0);
    EXPECT_TRUE(WaitUntil(
        [&] { return building->proxy()->index(row, BuildingModel::File).data().toString() == "ПД-1.incprj *"; }));
    // «Объект» in the menu of a window of the start window: the folder of its project.
    CalcWindowFrame* exhaust = windows.ExhaustWindow();
    ASSERT_TRUE(exhaust->LoadProjectPath(folder + "/ДУ-1.exhprj"));
    QStringList asked;
    exhaust->openBuilding = [&](const QString& f) { asked << f; };
    exhaust->MIBuilding->trigger();
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(QDir::cleanPath(asked[0]), QDir::cleanPath(folder));
    windows.Destroy();
    test::FlushDeletes();
}

}  // namespace
}  // namespace velmora
