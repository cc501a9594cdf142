// The calculation windows as desktop programs: project files, unsaved changes,
// the title, recent projects, drops, keys, print, PDF, zoom and find.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QUrl>

#include "app/UnitMain.h"
#include "core/exhaust/ExhaustProject.h"
#include "core/exhaust/ExhaustRun.h"
#include "core/inlet/InletProject.h"
#include "core/inlet/InletRun.h"
#include "core/platform/FileIO.h"
#include "core/platform/Prompt.h"
#include "tests/core/TestSupport.h"
#include "ui/charts/ChartView.h"
#include "ui/exhaust/UnitSmkOutVentCalc.h"
#include "ui/exhaust/UnitSmkOutVentPage.h"
#include "ui/frame/HelpWindow.h"
#include "ui/frame/RecentProjects.h"
#include "ui/frame/ReportFindBar.h"
#include "ui/inlet/UnitSmkInVentCalc.h"
#include "ui/inlet/UnitSmkInVentPage.h"
#include "ui/rtfview/RtfView.h"
#include "UiTestSupport.h"

namespace velmora {
namespace {

// The sample paths come from the VELMORA_SAMPLES build macro. Tests that write a project first
// copy it into the temporary directory with copy(); loads alone may read the samples in place.
const QString kExhaustSample = QString::fromUtf8(VELMORA_SAMPLES "/Офис_коридор_5_этажей.exhprj");
const QString kInletSample = QString::fromUtf8(VELMORA_SAMPLES "/Лифтовая_шахта.incprj");

// An unreadable or missing file yields an empty array, so a file that was never written compares
// as empty and fails startsWith("%PDF") instead of throwing.
QByteArray Bytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Each test gets a fresh temporary directory, a prompt that records every message, and a scripted
// answer for the save-changes question that replaces the real dialog.
struct DesktopTest : ::testing::Test {
    test::ScopedDS ds{','};
    QTemporaryDir dir;
    RecordingPrompt prompt;
    // Every save-changes question text, in the order asked. Tests count these entries to prove
    // whether a question came before an open, a new project or a close.
    std::vector<QString> questions;
    // Cancel is the default, so an unexpected question leaves the window as it was. Tests set No
    // before their final close() so a still-modified window closes without writing anything.
    PromptAnswer answer = PromptAnswer::Cancel;

    // Recent projects, the last used folder and the saved window layout live in QSettings.
    // Clearing them keeps one test's list or geometry out of the next, and RestoreWindowLayout
    // then starts from its defaults.
    void SetUp() override { QSettings().clear(); }

    QString copy(const QString& sample) { return test::CopyIntoTestDir(dir, sample); }
    // This must run before any action that may ask or show a message. Otherwise a real dialog
    // would block the test, and the printer check would depend on the machine.
    void attach(CalcWindowFrame& w) {
        w.setPrompt(&prompt);
        // As on a desk with a printer, whatever the test machine has.
        w.hasPrinter = [] { return true; };
        w.askSaveChanges = [this](const QString& q) {
            questions.push_back(q);
            return answer;
        };
    }
};

// ---- unsaved changes ------------------------------------------------------------------

TEST_F(DesktopTest, ClosingWithUnsavedChangesAsksAndFollowsTheAnswer) {
    // One row per answer: whether close() succeeds and whether the project file appears on disk.
    struct Case {
        PromptAnswer answer;
        bool closes;
        bool saved;
    } cases[] = {
        {PromptAnswer::Cancel, false, false},
        {PromptAnswer::No, true, false},
        {PromptAnswer::Yes, true, true},
    };
    // A fresh window per row, so no modified state or file path carries over from the previous
    // answer.
    for (const Case& c : cases) {
        TFormSmkOutVentCalc w(nullptr, nullptr);
        attach(w);
        questions.clear();
        answer = c.answer;
        const QString file = dir.filePath("склад.exhprj");
        // Removing the file first means exists() after close reflects only this row's save.
        QFile::remove(file);
        // With Yes, a project that has no file asks for a name; the lambda answers with the fixed
        // path in the test directory.
        w.Page()->askSaveProjectName = [&](const QString&) { return file; };
        w.show();
        // Unchanged: closes without a question.
        EXPECT_FALSE(w.IsModified());
        // Editing the project name marks the window modified, and the question quotes that new
        // name.
        test::Child<QLineEdit>(*w.Page(), "EditProjectName")->setText("Склад");
        EXPECT_TRUE(w.IsModified());
        EXPECT_EQ(w.close(), c.closes);
        ASSERT_EQ(questions.size(), 1u);
        EXPECT_EQ(questions[0], "Сохранить изменения в проекте \"Склад\"?");
        EXPECT_EQ(QFile::exists(file), c.saved);
        EXPECT_EQ(w.isVisible(), !c.closes);
        if (c.saved) {
            EXPECT_FALSE(w.IsModified());
            EXPECT_EQ(w.ProjectFilePath(), QFileInfo(file).absoluteFilePath());
        }
        // In the Cancel row the window is still open and modified; No lets it close without
        // writing.
        answer = PromptAnswer::No;
        w.close();
    }
}

// Yes is answered, but the save dialog gives no name, so the save does not happen and close() must
// fail. Only the later No lets the window close.
TEST_F(DesktopTest, ASaveThatIsCancelledKeepsTheWindowOpen) {
    TFormSmkInVentCalc w(nullptr, nullptr);
    attach(w);
    answer = PromptAnswer::Yes;
    w.Page()->askSaveFileName = [](const QString&, const QString&, const QString&) { return QString(); };
    w.show();
    w.Page()->edit("EditSystemName")->setText("ПД-3");
    EXPECT_FALSE(w.close());
    EXPECT_TRUE(w.isVisible());
    answer = PromptAnswer::No;
    EXPECT_TRUE(w.close());
}

// The save-changes question comes before the open dialog. With Cancel the dialog is never shown
// (dialogs stays 0) and the edited field keeps "7".
TEST_F(DesktopTest, OpeningAnotherProjectAsksFirst) {
    TFormSmkOutVentCalc w(nullptr, nullptr);
    attach(w);
    int dialogs = 0;
    w.Page()->askOpenProjectName = [&] {
        ++dialogs;
        return kExhaustSample;
    };
    test::Child<QLineEdit>(*w.Page(), "EditRoomLength")->setText("7");
    answer = PromptAnswer::Cancel;
    w.ActionOpenFile->trigger();
    EXPECT_EQ(dialogs, 0);
    EXPECT_EQ(test::Child<QLineEdit>(*w.Page(), "EditRoomLength")->text(), "7");
    EXPECT_EQ(questions.size(), 1u);
    // Dropped on the window: the same question.
    w.OpenProjectPath(copy(kExhaustSample));
    EXPECT_EQ(questions.size(), 2u);
    EXPECT_EQ(test::Child<QLineEdit>(*w.Page(), "EditRoomLength")->text(), "7");
    // No discards the edit. The dialog is shown exactly once, the sample loads, and the freshly
    // loaded project counts as unmodified.
    answer = PromptAnswer::No;
    w.ActionOpenFile->trigger();
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(w.ProjectName(), "Бизнес-центр «Северный»");
    EXPECT_FALSE(w.IsModified());
}

// What a project file of the window would hold (at a fixed date).
std::string ProjectText(const TFormSmkOutVentCalc& w) {
    // The zeroed std::tm fixes the timestamp written into the text, so two windows' project texts
    // compare byte for byte.
    ExhaustModel model = w.Model();
    return ExhaustProjectText(w.ReadForm(), model, std::tm{});
}
std::string ProjectText(const TFormSmkInVentCalc& w) {
    // The window's form is copied and then refreshed from the page widgets with ReadForm. The
    // model input is copied as well, so the const window itself is never changed.
    InletForm form = w.Form();
    w.Page()->ReadForm(form);
    InletInput in = w.Model().Input;
    return InletProjectText(form, in, std::tm{});
}

TEST_F(DesktopTest, ANewProjectIsWhatANewWindowShows) {
    // check is a generic lambda, so w's type is a template parameter; the "template" keyword is
    // required before findChild<...> on a dependent type.
    const auto check = [&](auto& w, auto& fresh, const QString& sample) {
        attach(w);
        ASSERT_TRUE(w.LoadProjectPath(copy(sample)));
        questions.clear();
        answer = PromptAnswer::Cancel;
        w.Page()->template findChild<QLineEdit*>("EditSystemName")->setText("ДУ-99");
        // NewProjectCommand returns false when the question is cancelled, and the edited system
        // name must survive.
        EXPECT_FALSE(w.NewProjectCommand());  // asked, cancelled: nothing changes
        EXPECT_EQ(questions.size(), 1u);
        EXPECT_EQ(w.Page()->template findChild<QLineEdit*>("EditSystemName")->text(), "ДУ-99");
        answer = PromptAnswer::No;
        w.ActionNewProject->trigger();
        // After a new project, the project text, the report bytes, the empty file path, the clean
        // flag and the title must all match a window that never loaded anything.
        EXPECT_EQ(ProjectText(w), ProjectText(fresh));
        EXPECT_EQ(w.ReportDoc().bytes(), fresh.ReportDoc().bytes());
        EXPECT_TRUE(w.ProjectFilePath().isEmpty());
        EXPECT_FALSE(w.IsModified());
        EXPECT_EQ(w.windowTitle(), fresh.windowTitle());
    };
    TFormSmkOutVentCalc exhaust(nullptr, nullptr), freshExhaust(nullptr, nullptr);
    check(exhaust, freshExhaust, kExhaustSample);
    TFormSmkInVentCalc inlet(nullptr, nullptr), freshInlet(nullptr, nullptr);
    freshInlet.show();  // a shown window has its variant layout
    // The queued show events are handled before fresh is compared, so its layout is the settled
    // one.
    QCoreApplication::processEvents();
    check(inlet, freshInlet, kInletSample);
    freshInlet.close();
}

// ---- project file, title and recent list ---------------------------------------------

TEST_F(DesktopTest, TitleNamesTheProjectFileAndMarksChanges) {
    const QString file = copy(kExhaustSample);
    TFormSmkOutVentCalc w(nullptr, nullptr);
    attach(w);
    ASSERT_TRUE(w.LoadProjectPath(file));
    EXPECT_EQ(w.windowTitle(), "Офис_коридор_5_этажей.exhprj[*] — Расчёт системы вытяжной противодымной вентиляции");
    EXPECT_FALSE(w.isWindowModified());
    EXPECT_FALSE(w.IsModified());
    EXPECT_FALSE(w.InputsChangedSinceRun());  // a load calculates
    test::Child<QLineEdit>(*w.Page(), "EditRoomLength")->setText("6");
    // processEvents lets the queued change notification update the modified flag before it is
    // read.
    QCoreApplication::processEvents();
    EXPECT_TRUE(w.isWindowModified());
    // Back to what the file holds: nothing to save.
    test::Child<QLineEdit>(*w.Page(), "EditRoomLength")->setText("5");
    QCoreApplication::processEvents();
    EXPECT_FALSE(w.isWindowModified());

    // Ctrl+S writes the open file, without a dialog.
    w.Page()->askSaveProjectName = [](const QString&) -> QString {
        ADD_FAILURE() << "no dialog for a project that has a file";
        return {};
    };
    test::Child<QLineEdit>(*w.Page(), "EditRoomLength")->setText("6");
    // The bytes are read before the save. Saving "6" over the file's "5" must change them and
    // clear the modified flag.
    const QByteArray before = Bytes(file);
    w.ActionSaveProject->trigger();
    EXPECT_NE(Bytes(file), before);
    EXPECT_FALSE(w.IsModified());
    // A second window reading the same file proves the saved value round-trips.
    TFormSmkOutVentCalc reopened(nullptr, nullptr);
    attach(reopened);
    ASSERT_TRUE(reopened.LoadProjectPath(file));
    EXPECT_EQ(test::Child<QLineEdit>(*reopened.Page(), "EditRoomLength")->text(), "6");
}

TEST_F(DesktopTest, OldFormatProjectsAreSavedThroughTheDialog) {
    // An exhaust sample copied under the .smkprj extension is the old-format file; the test
    // expects it to load normally.
    const QString old = dir.filePath("старый.smkprj");
    ASSERT_TRUE(QFile::copy(kExhaustSample, old));
    TFormSmkOutVentCalc w(nullptr, nullptr);
    attach(w);
    ASSERT_TRUE(w.LoadProjectPath(old));
    QString proposed;
    // The dialog receives a proposed name that is not empty, and returns a name without an
    // extension; the saved path gains ".exhprj".
    w.Page()->askSaveProjectName = [&](const QString& p) {
        proposed = p;
        return dir.filePath("новый");
    };
    w.ActionSaveProject->trigger();
    EXPECT_FALSE(proposed.isEmpty());
    // Saving goes to the new file only; the old-format file keeps the sample's bytes.
    EXPECT_EQ(Bytes(old), Bytes(kExhaustSample));  // the old file as it was
    EXPECT_EQ(w.ProjectFilePath(), dir.filePath("новый.exhprj"));
}

TEST_F(DesktopTest, MissingOrOtherKindOfFile) {
    TFormSmkOutVentCalc w(nullptr, nullptr);
    attach(w);
    const QString missing = dir.filePath("нет такого.exhprj");
    // The missing path is put on the recent list first, so the test can show that a failed load
    // removes it.
    AddRecentProject(missing);
    // A missing file gives exactly one Error message naming the file and leaves the project path
    // empty.
    EXPECT_FALSE(w.LoadProjectPath(missing));
    ASSERT_EQ(prompt.entries().size(), 1u);
    EXPECT_EQ(prompt.entries()[0].kind, RecordingPrompt::Kind::Error);
    EXPECT_NE(prompt.entries()[0].text.find("нет такого.exhprj"), std::string::npos);
    EXPECT_TRUE(w.ProjectFilePath().isEmpty());
    EXPECT_FALSE(RecentProjects().contains(QFileInfo(missing).absoluteFilePath()));  // gone from the list

    // A project of the other calculation goes to a new instance of the program.
    std::vector<QString> started;
    // The hook that would start another process only records the path here. No save question is
    // asked because this window's project is not replaced.
    w.openInNewInstance = [&](const QString& p) { started.push_back(p); };
    EXPECT_FALSE(w.OpenProjectPath(kInletSample));
    EXPECT_EQ(started, std::vector<QString>{kInletSample});
    EXPECT_TRUE(questions.empty());
}

TEST_F(DesktopTest, RecentProjectsKeepTheTenNewestOnce) {
    // Twelve paths p0..p11 are added and then p5 again. Newest first, with duplicates moved rather
    // than repeated, the list is p5, p11, p10, p9, p8, p7, p6, p4, p3, p2; p1 and p0 fall off the
    // end of ten.
    for (int i = 0; i < 12; ++i) AddRecentProject(dir.filePath(QStringLiteral("p%1.exhprj").arg(i)));
    AddRecentProject(dir.filePath("p5.exhprj"));
    const QStringList list = RecentProjects();
    ASSERT_EQ(list.size(), 10);
    EXPECT_EQ(list[0], dir.filePath("p5.exhprj"));
    EXPECT_EQ(list[1], dir.filePath("p11.exhprj"));
    EXPECT_EQ(list[9], dir.filePath("p2.exhprj"));
    EXPECT_EQ(list.count(dir.filePath("p5.exhprj")), 1);
    // The last used folder follows the folder of the latest added path, in cleaned form.
    EXPECT_EQ(LastUsedFolder(), QDir::cleanPath(dir.path()));

    // The window's menu lists them and opens the chosen one.
    const QString file = copy(kExhaustSample);
    // An eleventh distinct add keeps the list at ten, with this copy first.
    AddRecentProject(file);
    TFormSmkOutVentCalc w(nullptr, nullptr);
    attach(w);
    // Emitting aboutToShow by hand fills the menu as opening it would. The entries are numbered
    // with a "&" mnemonic and show only the file name.
    emit w.MenuRecent->aboutToShow();
    ASSERT_EQ(w.MenuRecent->actions().size(), 10);
    EXPECT_EQ(w.MenuRecent->actions()[0]->text(), "&1 Офис_коридор_5_этажей.exhprj");
    w.MenuRecent->actions()[0]->trigger();
    EXPECT_EQ(w.ProjectFilePath(), file);
    // The dialogs start in the project's folder.
    EXPECT_EQ(w.DialogFolder(), QFileInfo(file).absolutePath());
}

TEST_F(DesktopTest, ADroppedProjectOpens) {
    const QString file = copy(kInletSample);
    TFormSmkInVentCalc w(nullptr, nullptr);
    attach(w);
    w.show();
    QMimeData mime;
    // A local file URL is what a file manager drag carries.
    mime.setUrls({QUrl::fromLocalFile(file)});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&w, &enter);
    EXPECT_TRUE(enter.isAccepted());
    // Dropped on an input field: the project, not the file name as text.
    QLineEdit* field = w.Page()->edit("EditSystemName");
    const QString text = field->text();
    // The drop is sent straight to the line edit, not the window. The project must open, and the
    // edit must not paste the URL after its text.
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(field, &drop);
    QCoreApplication::processEvents();
    EXPECT_EQ(w.ProjectFilePath(), file);
    EXPECT_NE(field->text(), text + QUrl::fromLocalFile(file).toString());
    answer = PromptAnswer::No;
    w.close();

    QMimeData other;
    other.setUrls({QUrl::fromLocalFile(dir.filePath("отчёт.doc"))});
    QDragEnterEvent refused(QPoint(10, 10), Qt::CopyAction, &other, Qt::LeftButton, Qt::NoModifier);
    // A QEvent starts out accepted, so ignore() is needed for isAccepted() to show what the
    // window's handler decided about a .doc file.
    refused.ignore();
    QApplication::sendEvent(&w, &refused);
    EXPECT_FALSE(refused.isAccepted());
}

// ---- the report follows the inputs -------------------------------------------------------

TEST_F(DesktopTest, SavingTheReportAfterAnEditRecalculatesFirst) {
    TFormSmkOutVentCalc w(nullptr, nullptr);
    attach(w);
    ASSERT_TRUE(w.LoadProjectPath(copy(kExhaustSample)));
    const std::string loaded = w.ReportDoc().bytes();
    test::Child<QLineEdit>(*w.Page(), "EditRoomLength")->setText("7");
    const QString edited = dir.filePath("edited.doc");
    // The report dialog is scripted to return a fixed path; the save runs with no calculation
    // pressed after the edit.
    w.askReportFileName = [&](const QString&, const QString&) { return edited; };
    w.bbSaveToFile->click();
    const QByteArray saved = Bytes(edited);
    // The saved report differs from the one shown after load, because the edited room length was
    // calculated before writing.
    EXPECT_NE(saved.toStdString(), loaded);

    // The same as pressing «Расчёт» first and saving then.
    TFormSmkOutVentCalc v(nullptr, nullptr);
    attach(v);
    ASSERT_TRUE(v.LoadProjectPath(copy(kExhaustSample)));
    test::Child<QLineEdit>(*v.Page(), "EditRoomLength")->setText("7");
    v.ActionGoNext->trigger();
    const QString calculated = dir.filePath("calculated.doc");
    v.askReportFileName = [&](const QString&, const QString&) { return calculated; };
    v.bbSaveToFile->click();
    EXPECT_EQ(saved, Bytes(calculated));
    // Neither path produced any message.
    EXPECT_TRUE(prompt.entries().empty());

    // A run that stops on an input check saves nothing.
    test::Child<QRadioButton>(*w.Page(), "rbCalcRoom")->click();
    test::Child<QLineEdit>(*w.Page(), "EditNoSmokeHeight")->setText("10");  // above the room
    const QString stopped = dir.filePath("stopped.doc");
    int asked = 0;
    w.askReportFileName = [&](const QString&, const QString&) {
        ++asked;
        return stopped;
    };
    w.bbSaveToFile->click();
    // A stopped run never asks for a file name, writes nothing, and shows exactly one Warning.
    EXPECT_EQ(asked, 0);
    EXPECT_FALSE(QFile::exists(stopped));
    ASSERT_EQ(prompt.entries().size(), 1u);
    EXPECT_EQ(prompt.entries()[0].kind, RecordingPrompt::Kind::Warning);
}

// Each sample opened in its window shows the report velmora-calc writes for it, byte for
// byte; with the calculator's reports equal across systems, the window's are too.
TEST_F(DesktopTest, EverySampleShowsTheReportTheCalculatorWrites) {
    // Two exhaust and two inlet samples are covered; the extension chooses which calculator path
    // builds the expected report.
    for (const char* name : {"Офис_коридор_5_этажей.exhprj", "Автостоянка_подземная.exhprj",
                             "Лестничная_клетка_Н2.incprj", "Лифтовая_шахта.incprj"}) {
        SCOPED_TRACE(name);
        const QString file = copy(QString::fromUtf8(VELMORA_SAMPLES "/") + QString::fromUtf8(name));
        const std::string path = file.toStdString();
        // A separate prompt takes the calculator's own messages, so the fixture's prompt counts
        // only what the windows show.
        RecordingPrompt quiet;
        std::string expected;
        std::unique_ptr<CalcWindowFrame> w;
        if (file.endsWith(".exhprj")) {
            ExhaustForm form;
            ExhaustModel model;
            ExhaustReport report;
            // Exhaust path: the report is started, the project loaded into form and model, and the
            // run writes into the report. Inlet path: defaults are set, the project loaded into
            // the model input, and the run writes model.ReportDoc.
            ExhaustReportStart(form, report);
            ExhaustProjectLoad(path, form, model);
            ExhaustRun(form, model, quiet, report);
            expected = report.Doc.bytes();
            w = std::make_unique<TFormSmkOutVentCalc>(nullptr, nullptr);
        } else {
            InletForm form;
            InletModel model;
            InletSetDefaults(form, model);
            InletProjectLoad(path, form, model.Input);
            InletRun(form, model, quiet);
            expected = model.ReportDoc.bytes();
            w = std::make_unique<TFormSmkInVentCalc>(nullptr, nullptr);
        }
        attach(*w);
        ASSERT_TRUE(w->LoadProjectPath(file));
        // A minimum size guards against both sides being empty and comparing equal.
        EXPECT_GT(expected.size(), 1000u);
        EXPECT_EQ(w->ReportDoc().bytes(), expected);
    }
    EXPECT_TRUE(prompt.entries().empty());
}

TEST_F(DesktopTest, PrintAndPdfOfTheShownReport) {
    TFormSmkInVentCalc w(nullptr, nullptr);
    attach(w);
    ASSERT_TRUE(w.LoadProjectPath(copy(kInletSample)));
    const QString printed = dir.filePath("printed.pdf");
    QString proposedPrint;
    // The print dialog is replaced. The lambda records the file name the window proposed, then
    // redirects output to a PDF file so printing runs without a printer.
    w.askPrinter = [&](QPrinter& printer) {
        proposedPrint = printer.outputFileName();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printed);
        return true;
    };
    w.ActionPrint->trigger();
    EXPECT_TRUE(Bytes(printed).startsWith("%PDF"));
    // Printing to a file proposes one beside the project, named as the project.
    EXPECT_EQ(QFileInfo(proposedPrint).absolutePath(), QFileInfo(dir.path()).absoluteFilePath());
    EXPECT_EQ(QFileInfo(proposedPrint).fileName().toStdString(), w.ProjectName() + ".pdf");

    QString proposed;
    // The PDF dialog is offered only the file name, project name plus ".pdf". The returned name
    // has no extension, and the written file gains ".pdf".
    w.askPdfFileName = [&](const QString& p) {
        proposed = p;
        return dir.filePath("отчёт");
    };
    w.ActionExportPdf->trigger();
    EXPECT_EQ(proposed.toStdString(), w.ProjectName() + ".pdf");
    EXPECT_TRUE(Bytes(dir.filePath("отчёт.pdf")).startsWith("%PDF"));
    // Cancelled dialogs do nothing.
    w.askPdfFileName = [](const QString&) { return QString(); };
    w.ActionExportPdf->trigger();
    EXPECT_TRUE(prompt.entries().empty());
}

// Without a printer «Печать» says so instead of doing nothing, and offers the PDF.
TEST_F(DesktopTest, PrintingWithoutAPrinterOffersThePdf) {
    TFormSmkInVentCalc w(nullptr, nullptr);
    attach(w);
    ASSERT_TRUE(w.LoadProjectPath(copy(kInletSample)));
    // Set after attach(), this overrides the fixture's always-present printer.
    w.hasPrinter = [] { return false; };
    int dialogs = 0;
    // The comma operator counts the call and returns false; the test expects the print dialog
    // never to open.
    w.askPrinter = [&](QPrinter&) { return ++dialogs, false; };
    QString proposed;
    w.askPdfFileName = [&](const QString& p) {
        proposed = p;
        return dir.filePath("без принтера.pdf");
    };
    // The message is matched exactly, including the "\r" between its two sentences.
    const std::string question = "Принтер не найден: в системе не установлен ни один принтер.\rСохранить отчёт в PDF?";
    // No comes first, so the PDF must not exist after that round, and it exists only after the Yes
    // round. queueAnswer supplies the answer to the Confirm message.
    for (const PromptAnswer answer : {PromptAnswer::No, PromptAnswer::Yes}) {
        prompt.clear();
        prompt.queueAnswer(answer);
        w.ActionPrint->trigger();
        ASSERT_EQ(prompt.entries().size(), 1u);
        EXPECT_EQ(prompt.entries()[0].kind, RecordingPrompt::Kind::Confirm);
        EXPECT_EQ(prompt.entries()[0].text, question);
        EXPECT_EQ(QFileInfo::exists(dir.filePath("без принтера.pdf")), answer == PromptAnswer::Yes);
    }
    EXPECT_EQ(dialogs, 0);
    EXPECT_EQ(proposed.toStdString(), w.ProjectName() + ".pdf");
    EXPECT_TRUE(Bytes(dir.filePath("без принтера.pdf")).startsWith("%PDF"));
}

// Neither the report, its PDF nor a chart is written over a project: by its name,
// through a link, or under another name of the open project.
TEST_F(DesktopTest, NoReportOrExportReplacesAProject) {
    namespace fs = std::filesystem;
    TFormSmkInVentCalc w(nullptr, nullptr);
    attach(w);
    // The open project is the inlet copy; the exhaust copy is a project file that is not open.
    const QString project = copy(kInletSample);
    const QString other = copy(kExhaustSample);
    ASSERT_TRUE(w.LoadProjectPath(project));
    const QByteArray projectBytes = Bytes(project), otherBytes = Bytes(other);
    const auto at = [&](const char* name) { return dir.filePath(QString::fromUtf8(name)); };
    // Paths pass through UTF-8 into filesystem paths so the Cyrillic file names survive.
    const auto native = [](const QString& path) { return PathFromUtf8(path.toUtf8().toStdString()); };
    // Hard links give the open project other names with report, PDF and chart extensions; the
    // symlinks below add the same on systems other than Windows.
    for (const char* name : {"same.doc", "same.pdf", "same.png"}) fs::create_hard_link(native(project), native(at(name)));
    QStringList refused = {project, other, at("same.doc"), at("same.pdf"), at("same.png")};
#ifndef _WIN32
    for (const char* name : {"link.doc", "link.pdf", "link.png"}) fs::create_symlink(native(project), native(at(name)));
    refused << at("link.doc") << at("link.pdf") << at("link.png");
#endif
    QStringList chartErrors;
    w.PageCharts->showError = [&](const QString& message) { chartErrors << message; };
    for (const QString& name : refused) {
        SCOPED_TRACE(name.toStdString());
        prompt.clear();
        chartErrors.clear();
        // A variadic generic lambda, so one value fits the three dialog hooks whatever parameters
        // each takes.
        const auto chosen = [&](auto&&...) { return name; };
        w.askReportFileName = chosen;
        w.askPdfFileName = chosen;
        w.PageCharts->askFileName = chosen;
        // The extension chooses which exports run: .doc only the report, .pdf only PDF export and
        // print-to-file, .png only the chart. The two project paths run the report and both PDF
        // routes.
        const bool report = !name.endsWith(".pdf") && !name.endsWith(".png");
        if (report) w.bbSaveToFile->click();
        const bool pdf = !name.endsWith(".doc") && !name.endsWith(".png");
        if (pdf) {
            w.ActionExportPdf->trigger();
            // The print dialog's «print to file» too.
            w.askPrinter = [&](QPrinter& printer) {
                printer.setOutputFormat(QPrinter::PdfFormat);
                printer.setOutputFileName(name);
                return true;
            };
            w.ActionPrint->trigger();
        }
        if (name.endsWith(".png")) w.PageCharts->bbChartPng->click();
        // Each export attempted must report one refusal. For the .incprj project: 1 report + 2 PDF
        // (export and print) + 0 = 3; same.pdf gives 0+2+0 = 2; same.png gives 0+0+1 = 1; same.doc
        // gives 1.
        const size_t shown = prompt.entries().size() + static_cast<size_t>(chartErrors.size());
        EXPECT_EQ(shown, size_t(report) + 2 * size_t(pdf) + size_t(name.endsWith(".png")));
        // Every message shown through the prompt is an error; chart errors arrive through
        // showError instead.
        for (const auto& e : prompt.entries()) EXPECT_EQ(e.kind, RecordingPrompt::Kind::Error);
        EXPECT_EQ(Bytes(project), projectBytes);
        EXPECT_EQ(Bytes(other), otherBytes);
    }
    // A link to a file that is no project is written through as before.
    prompt.clear();
#ifndef _WIN32
    // plain.pdf links to real.pdf, which does not exist yet. Exporting to the link creates
    // real.pdf through it, with no message.
    fs::create_symlink(native(at("real.pdf")), native(at("plain.pdf")));
    w.askPdfFileName = [&](const QString&) { return at("plain.pdf"); };
    w.ActionExportPdf->trigger();
    EXPECT_TRUE(Bytes(at("real.pdf")).startsWith("%PDF"));
#endif
    EXPECT_TRUE(prompt.entries().empty());
}

// ---- keys, zoom, find ------------------------------------------------------------------------

TEST_F(DesktopTest, CommandsCarryTheirKeysInMenusAndTips) {
    // No attach() is needed: the test only reads the actions and does not load, ask or print.
    TFormSmkOutVentCalc w(nullptr, nullptr);
    const std::pair<QAction*, const char*> keys[] = {
        {w.ActionNewProject, "Ctrl+N"}, {w.ActionOpenFile, "Ctrl+O"},  {w.ActionSaveProject, "Ctrl+S"}, {w.ActionSaveFile, "Ctrl+Shift+S"},
        {w.ActionGoNext, "F9"},        {w.ActionSaveReport, "Ctrl+R"},  {w.ActionPrint, "Ctrl+P"},
        {w.ActionExportPdf, "Ctrl+Shift+E"}, {w.ActionManual, "F1"},   {w.ActionFind, "Ctrl+F"},
        {w.ActionZoomIn, "Ctrl++"},    {w.ActionZoomOut, "Ctrl+-"},     {w.ActionZoomReset, "Ctrl+0"},
        {w.ActionClose, "Ctrl+W"},
    };
    for (const auto& [action, key] : keys) {
        // Each key must be the action's shortcut and the action must belong to the window, so its
        // key works with no menu open. WindowShortcut limits the key to this window.
        EXPECT_EQ(action->shortcut().toString(QKeySequence::PortableText), key) << action->objectName().toStdString();
        EXPECT_TRUE(w.actions().contains(action)) << action->objectName().toStdString();
        EXPECT_EQ(action->shortcutContext(), Qt::WindowShortcut);
    }
    // The calculation also answers Ctrl+Return as a second shortcut.
    EXPECT_TRUE(w.ActionGoNext->shortcuts().contains(QKeySequence(Qt::CTRL | Qt::Key_Return)));
    // The menu shows the key of the command it runs.
    const std::pair<const char*, const char*> items[] = {
        {"MIOpenFile", "Ctrl+O"}, {"MISaveProject", "Ctrl+S"}, {"MISaveFile", "Ctrl+Shift+S"},
        {"MISaveToFile", "Ctrl+R"}, {"MIPrint", "Ctrl+P"}, {"MIExportPdf", "Ctrl+Shift+E"},
        {"MIFind", "Ctrl+F"}, {"MIManual", "F1"}, {"MIExit", "Ctrl+W"},
    };
    for (const auto& [name, key] : items) {
        // The popup menu items are found by object name. Each shows the same key as its command;
        // for example, the exit item shows the close window's Ctrl+W.
        QAction* item = w.PopupMenu->findChild<QAction*>(name);
        ASSERT_NE(item, nullptr) << name;
        EXPECT_EQ(item->shortcut().toString(QKeySequence::PortableText), key) << name;
    }
    EXPECT_EQ(w.bbSaveToFile->toolTip(), "Сохранить отчёт в файл (Ctrl+R)");
    EXPECT_EQ(test::Child<QToolButton>(*w.Page(), "sbOpenProject")->toolTip(),
              "Загрузить проект из файла (Ctrl+O)");
    // The project save button carries Ctrl+Shift+S, the save-as command, not Ctrl+S.
    EXPECT_EQ(test::Child<QToolButton>(*w.Page(), "sbSaveProject")->toolTip(),
              "Сохранить проект в файл (Ctrl+Shift+S)");
}

TEST_F(DesktopTest, ZoomLaysTheReportOutLargerWithinItsBounds) {
    TFormSmkOutVentCalc w(nullptr, nullptr);
    // qobject_cast yields null, failing the test, if the report widget is not an RtfView.
    auto* view = qobject_cast<RtfView*>(w.RichMemoOut);
    ASSERT_NE(view, nullptr);
    // Every length of the report scales with the zoom: so does its width.
    const double base = view->document()->documentLayout()->documentSize().width();
    EXPECT_EQ(w.ReportZoom(), 100);
    // One zoom step adds 10 percentage points: 100 becomes 110.
    w.ActionZoomIn->trigger();
    EXPECT_EQ(w.ReportZoom(), 110);
    w.SetReportZoom(200);
    // At 200 % the laid-out width is about twice the base, within 5 %.
    EXPECT_NEAR(view->document()->documentLayout()->documentSize().width(), 2 * base, 0.05 * base);
    // Twenty steps each way go past the bounds, so the zoom must clamp at kMaxZoom and then at
    // kMinZoom.
    for (int i = 0; i < 20; ++i) w.ActionZoomIn->trigger();
    EXPECT_EQ(w.ReportZoom(), RtfView::kMaxZoom);
    for (int i = 0; i < 20; ++i) w.ActionZoomOut->trigger();
    EXPECT_EQ(w.ReportZoom(), RtfView::kMinZoom);
    w.ActionZoomReset->trigger();
    EXPECT_EQ(w.ReportZoom(), 100);
    // Reset returns to 100 %, and the width to within a pixel of the base.
    EXPECT_NEAR(view->document()->documentLayout()->documentSize().width(), base, 1.0);

    // Ctrl+wheel zooms; the wheel alone scrolls.
    QWheelEvent up(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::ControlModifier,
                   Qt::NoScrollPhase, false);
    QApplication::sendEvent(view->viewport(), &up);
    EXPECT_EQ(w.ReportZoom(), 110);
}

TEST_F(DesktopTest, ZoomKeepsThePlaceShownInView) {
    TFormSmkOutVentCalc w(nullptr, nullptr);
    attach(w);
    ASSERT_TRUE(w.LoadProjectPath(copy(kExhaustSample)));
    // A 900x500 shown window makes the loaded report several screens tall, so there is a middle to
    // scroll to.
    w.resize(900, 500);
    w.show();
    auto* view = qobject_cast<RtfView*>(w.RichMemoOut);
    ASSERT_NE(view, nullptr);
    (void)view->document()->documentLayout()->documentSize();
    QScrollBar* bar = view->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 4 * view->viewport()->height()) << "a report several screens long";
    bar->setValue(bar->maximum() / 2);
    // The text at the top of the view stays there (within a couple of its lines) as the
    // report grows and shrinks.
    // Each zoom lays out a new document of the same text: the place is its position.
    const int shown = view->cursorForPosition(QPoint(view->viewport()->width() / 2, 2)).position();
    ASSERT_GT(shown, 0);
    // The sequence both grows and shrinks the report. After each zoom, that character's top must
    // lie within two of its line heights of the viewport top.
    for (int percent : {200, 150, 67, 100}) {
        SCOPED_TRACE(percent);
        w.SetReportZoom(percent);
        QTextCursor place(view->document());
        place.setPosition(shown);
        const QRect at = view->cursorRect(place);
        ASSERT_GT(at.height(), 0);
        EXPECT_LE(std::abs(at.top()), 2 * at.height()) << at.top();
    }
    answer = PromptAnswer::No;
    w.close();
}

TEST_F(DesktopTest, FindBarFindsInTheReportAndSaysWhenNot) {
    TFormSmkOutVentCalc w(nullptr, nullptr);
    attach(w);
    ASSERT_TRUE(w.LoadProjectPath(copy(kExhaustSample)));
    w.show();
    // The find bar stays hidden until ActionFind (Ctrl+F) shows it.
    EXPECT_TRUE(w.FindBar->isHidden());
    w.ActionFind->trigger();
    EXPECT_FALSE(w.FindBar->isHidden());
    auto* view = qobject_cast<RtfView*>(w.RichMemoOut);
    w.FindBar->EditFind->setText("исходные данные");
    // The search ignores case: the lowercase text selects the uppercase heading.
    EXPECT_TRUE(w.FindBar->findNext());
    EXPECT_EQ(view->textCursor().selectedText(), "ИСХОДНЫЕ ДАННЫЕ");
    const int first = view->textCursor().position();
    // Once only in the report: the next search comes round to it again.
    EXPECT_TRUE(w.FindBar->findNext());
    EXPECT_EQ(view->textCursor().position(), first);
    w.FindBar->EditFind->setText("нет такого текста");
    // When nothing is found, the status label says so and the cursor stays on the last match.
    EXPECT_FALSE(w.FindBar->findNext());
    EXPECT_EQ(w.FindBar->LabFindStatus->text(), "Не найдено");
    EXPECT_EQ(view->textCursor().position(), first);
    answer = PromptAnswer::No;
    w.close();
}

TEST_F(DesktopTest, ClosingTheFindBarGivesTheFocusBackToTheReport) {
    TFormSmkOutVentCalc w(nullptr, nullptr);
    attach(w);
    w.show();
    // The window is made active so focusWidget() reports where keyboard focus actually sits.
    QApplication::setActiveWindow(&w);
    auto* name = test::Child<QLineEdit>(w, "EditProjectName");
    name->setText("Склад");
    // By Escape in the field and by the close button.
    for (const bool byEscape : {true, false}) {
        SCOPED_TRACE(byEscape ? "Esc" : "close button");
        w.ActionFind->trigger();
        // Opening the find bar puts focus in its search field.
        ASSERT_EQ(w.focusWidget(), w.FindBar->EditFind);
        if (byEscape)
            test::SendKey(w.FindBar->EditFind, QEvent::KeyPress, Qt::Key_Escape);
        else
            w.FindBar->sbFindClose->click();
        EXPECT_TRUE(w.FindBar->isHidden());
        // Either way of closing hands focus to the report. The project name must gain no
        // selection, which a keystroke would replace.
        EXPECT_EQ(w.focusWidget(), w.RichMemoOut);
        EXPECT_FALSE(name->hasSelectedText());
    }
    // A key typed now does not reach the project name.
    test::SendKey(w.focusWidget(), QEvent::KeyPress, Qt::Key_X, "x");
    // The typed "x" goes to the report, and the project name keeps its text.
    EXPECT_EQ(name->text(), "Склад");
    answer = PromptAnswer::No;
    w.close();
}

// ---- layout -------------------------------------------------------------------------------

TEST_F(DesktopTest, TheInputPanelShowsItsWholeWidth) {
    for (bool exhaust : {true, false}) {
        std::unique_ptr<CalcWindowFrame> w;
        if (exhaust)
            w = std::make_unique<TFormSmkOutVentCalc>(nullptr, nullptr);
        else
            w = std::make_unique<TFormSmkInVentCalc>(nullptr, nullptr);
        attach(*w);
        // With settings cleared in SetUp, this applies the default layout.
        w->RestoreWindowLayout();
        w->show();
        QCoreApplication::processEvents();
        // The input panel's scroll box needs no horizontal scroll bar: its viewport is at least as
        // wide as the content's minimum size hint.
        EXPECT_FALSE(w->ScrollBoxStart->horizontalScrollBar()->isVisible()) << exhaust;
        EXPECT_GE(w->ScrollBoxStart->viewport()->width(), w->ScrollBoxStartContent->minimumSizeHint().width());
        // A large share of the screen, not the designed 800 x 650.
        const QRect area = w->screen()->availableGeometry();
        // On a 1920 px wide available area the window must be at least 1536 px.
        EXPECT_GE(w->width(), std::min(area.width(), area.width() * 8 / 10));
        answer = PromptAnswer::No;
        w->close();
    }
}

TEST_F(DesktopTest, ANarrowReportSideKeepsItsSaveButton) {
    // A 1366 px screen at scale 2 leaves the report side about 110 px.
    TFormSmkOutVentCalc w(nullptr, nullptr);
    attach(w);
    w.RestoreWindowLayout();
    w.show();
    const auto reportSide = [&](int width) {
        // The window is sized to the requested report width plus the splitter handle and the input
        // panel's minimum. The splitter keeps the panel at that minimum.
        w.resize(width + w.SplitterMain->handleWidth() + w.PanelIn->minimumWidth(), 600);
        w.SplitterMain->setSizes({width, w.PanelIn->minimumWidth()});
        QCoreApplication::processEvents();
    };
    // A button counts as inside when it is visible and lies horizontally within its parent.
    const auto inside = [](const QWidget* b) {
        return b->isVisible() && b->geometry().right() < b->parentWidget()->width() && b->x() >= 0;
    };
    struct Case {
        int width;
        bool caption, newCalc;
    };
    // At 110 px the save button has no caption and new-calc is hidden; at 150 px new-calc appears;
    // at 600 px the caption returns. Save and menu stay inside and never overlap.
    for (const Case c : {Case{110, false, false}, Case{150, false, true}, Case{600, true, true}}) {
        reportSide(c.width);
        SCOPED_TRACE(c.width);
        EXPECT_TRUE(inside(w.bbSaveToFile));
        EXPECT_TRUE(inside(w.bbMenu));
        EXPECT_EQ(w.bbSaveToFile->text().isEmpty(), !c.caption);
        EXPECT_EQ(w.bbNewCalc->isVisible(), c.newCalc);
        if (c.newCalc) {
            EXPECT_TRUE(inside(w.bbNewCalc));
        }
        EXPECT_FALSE(w.bbSaveToFile->geometry().intersects(w.bbMenu->geometry()));
    }
    answer = PromptAnswer::No;
    w.close();
}

TEST_F(DesktopTest, TheWindowComesBackWhereItWasLeft) {
    {
        TFormSmkOutVentCalc w(nullptr, nullptr);
        attach(w);
        w.RestoreWindowLayout();
        w.show();
        // The geometry and splitter sizes are set after show(). Closing the window stores them in
        // QSettings, which persist until the next test's SetUp.
        w.setGeometry(40, 50, 1000, 700);
        const int in = w.PanelIn->minimumWidth() + 60;
        // The input panel is given 60 px above its minimum, and the report side gets the rest of
        // the 1000 px.
        w.SplitterMain->setSizes({1000 - in - w.SplitterMain->handleWidth(), in});
        QCoreApplication::processEvents();
        w.close();
    }
    TFormSmkOutVentCalc again(nullptr, nullptr);
    // A new window restoring the layout must come back at 1000x700 with the same input panel
    // width.
    again.RestoreWindowLayout();
    again.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(again.size(), QSize(1000, 700));
    EXPECT_EQ(again.PanelIn->width(), again.PanelIn->minimumWidth() + 60);
    again.close();
}

// ---- manual ----------------------------------------------------------------------------------

TEST_F(DesktopTest, TheManualHasContentsAndSearch) {
    TFormSmkOutVentCalc w(nullptr, nullptr);
    // The manual belongs to the calculation window that opens it; calling again for the same
    // window returns the same one.
    HelpWindow* help = ShowHelpWindow(&w);
    ASSERT_NE(help, nullptr);
    EXPECT_GT(help->TreeContents->topLevelItemCount(), 0);
    EXPECT_FALSE(help->Browser->document()->isEmpty());
    // A chapter opens by its title text, both the first top-level one and one looked up by name.
    EXPECT_TRUE(help->ShowChapter(help->TreeContents->topLevelItem(0)->text(0)));
    EXPECT_TRUE(help->ShowChapter("Командная строка"));
    // The first chapter takes a new user from an empty window to a saved report.
    ASSERT_GT(help->TreeContents->topLevelItem(0)->childCount(), 0);
    EXPECT_EQ(help->TreeContents->topLevelItem(0)->child(0)->text(0), QStringLiteral("Первый расчёт"));
    EXPECT_TRUE(help->ShowChapter("Первый расчёт"));
    // Every screenshot the manual shows is built in, and fits the window.
    int pictures = 0;
    // Every image fragment in the shown chapter is checked: its name must resolve to a built-in
    // picture, and its width must be at most 640.
    for (QTextBlock b = help->Browser->document()->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            if (!f.isImageFormat()) continue;
            ++pictures;
            EXPECT_FALSE(help->PictureOf(f.toImageFormat().name()).isNull()) << f.toImageFormat().name().toStdString();
            EXPECT_LE(f.toImageFormat().width(), 640);
        }
    EXPECT_GE(pictures, 13);
    help->EditSearch->setText("velmora-calc");
    // The search selects the found text and returns false when the text is absent.
    EXPECT_TRUE(help->FindNext());
    EXPECT_EQ(help->Browser->textCursor().selectedText(), "velmora-calc");
    help->EditSearch->setText("такого слова нет");
    EXPECT_FALSE(help->FindNext());
    // The same window again, not a second one.
    EXPECT_EQ(ShowHelpWindow(&w), help);
    help->close();
}

// ---- the program started on a project file ----------------------------------------------

TEST_F(DesktopTest, TheStartWindowOpensAProjectInItsWindow) {
    const bool quitOnClose = QApplication::quitOnLastWindowClosed();
    // Without this, closing the project window at the end could quit the application's event loop
    // for the tests that follow; the previous setting is restored at the end.
    QApplication::setQuitOnLastWindowClosed(false);
    AppWindows windows;
    windows.Create();
    QPointer<TFormMain> start = windows.FormMain;
    std::vector<QString> errors;
    start->showError = [&](const QString& e) { errors.push_back(e); };
    // Both calculation windows are attached so their messages land in the fixture's prompt and
    // their questions are scripted.
    for (CalcWindowFrame* w : {windows.ExhaustWindow(), windows.InletWindow()}) attach(*w);

    // Not a project, or a project that cannot be read: a message, the start window stays.
    EXPECT_FALSE(start->OpenProjectFile(dir.filePath("отчёт.doc")));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].contains("отчёт.doc"));
    // One that cannot be read: the window's message, as the start window's.
    EXPECT_FALSE(start->OpenProjectFile(dir.filePath("нет.incprj")));
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_TRUE(errors[1].contains("нет.incprj"));
    EXPECT_TRUE(prompt.entries().empty());
    EXPECT_FALSE(start.isNull());

    // A project: its window with its name in the title; the start window hidden.
    const QString file = copy(kExhaustSample);
    QPointer<CalcWindowFrame> exhaust = windows.ExhaustWindow();
    QString title;
    bool startShown = true;
    // The zero-delay timer runs on a later pass of the event loop after the open. It records the
    // exhaust window's title and whether the start window is visible, then closes the project
    // window.
    QTimer::singleShot(0, [&] {
        title = exhaust->windowTitle();
        startShown = start->isVisible();
        exhaust->close();
    });
    EXPECT_TRUE(start->OpenProjectFile(file));
    // Pending deletions are processed. The start window is deleted with the project window, and
    // the QPointer turns null.
    test::FlushDeletes();
    EXPECT_TRUE(title.startsWith("Офис_коридор_5_этажей.exhprj"));
    EXPECT_FALSE(startShown);
    EXPECT_TRUE(start.isNull());  // the program ends with the window
    // The windows are destroyed only after the start window has already gone, then the quit
    // setting is restored.
    windows.Destroy();
    QApplication::setQuitOnLastWindowClosed(quitOnClose);
}

}  // namespace
}  // namespace velmora
