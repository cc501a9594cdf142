// The desktop commands of the calculation window frame: shortcuts and their menu
// items, print, PDF, zoom and find in the report.
#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeySequence>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <utility>

#include "core/platform/Errors.h"
#include "core/platform/FileIO.h"
#include "core/platform/ReportFile.h"
#include "ui/frame/CalcWindowFrame.h"
#include "ui/frame/HelpWindow.h"
#include "ui/frame/RecentProjects.h"
#include "ui/frame/ReportDisplay.h"
#include "ui/frame/ReportFindBar.h"

namespace velmora {

namespace {

// The question PrintReport asks when the system lists no printer; a yes answer runs
// ExportReportPdf instead of printing.
constexpr const char* kNoPrinter =
    "Принтер не найден: в системе не установлен ни один принтер.\rСохранить отчёт в PDF?";

std::string ToUtf8(const QString& s) { return s.toUtf8().toStdString(); }

// The action is owned by the window and takes WindowShortcut context; adding it to the window is
// what makes its keys work anywhere in this window, even though it is in no menu. The object name
// lets the menu code derive the item's name from it.
QAction* Command(QWidget* window, const char* name, const QString& caption, const QList<QKeySequence>& keys) {
    auto* action = new QAction(caption, window);
    action->setObjectName(name);
    action->setShortcuts(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    window->addAction(action);
    return action;
}

// The shortcut as the menus show it, e.g. "Ctrl+S".
QString KeyText(const QAction* action) { return action->shortcut().toString(QKeySequence::NativeText); }

// "hint (Ctrl+S)": the tool tip of a button names its key.
QString WithKey(const QString& hint, const QAction* action) {
    // With no shortcut the hint stays as it is; the first key counts, so "Расчёт" with F9,
    // Ctrl+Return and Ctrl+Enter becomes "Расчёт (F9)".
    const QString key = KeyText(action);
    return key.isEmpty() ? hint : QStringLiteral("%1 (%2)").arg(hint, key);
}

// A menu item shows the key of its command; the key itself belongs to the
// window's action (a second owner would make it ambiguous).
void ShowKeyOn(QAction* menuItem, const QAction* command) {
    menuItem->setShortcut(command->shortcut());
    // Widget context confines the item's copy of the key to the open menu, so in the window only
    // the command's own shortcut fires.
    menuItem->setShortcutContext(Qt::WidgetShortcut);
}

// The item after which the next one goes, so that menu items follow one another.
void InsertAfter(QMenu* menu, QAction* anchor, QAction* item) {
    const QList<QAction*> items = menu->actions();
    // A missing or last anchor appends the item; otherwise it goes before the action that follows
    // the anchor, that is, right after it. Passing each new item as the next anchor keeps a run of
    // items in order.
    const qsizetype at = items.indexOf(anchor);
    if (at < 0 || at + 1 >= items.size())
        menu->addAction(item);
    else
        menu->insertAction(items[at + 1], item);
}

// Enter picks "Сохранить" and Esc picks "Отмена"; any close other than the save or discard button
// counts as Cancel.
PromptAnswer AskSaveChangesBox(QWidget* parent, const QString& question) {
    QMessageBox box(QMessageBox::Question, QStringLiteral("Velmora"), question, QMessageBox::NoButton, parent);
    QPushButton* save = box.addButton(QStringLiteral("Сохранить"), QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(QStringLiteral("Не сохранять"), QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(QStringLiteral("Отмена"), QMessageBox::RejectRole);
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == save) return PromptAnswer::Yes;
    if (box.clickedButton() == discard) return PromptAnswer::No;
    return PromptAnswer::Cancel;
}

}  // namespace

// This uses PopupMenu, the MI items, bbNext, bbSaveToFile, PanelOut and view_, so it must run
// after buildReportPanel, buildInputPanel and buildMenu. Accepting drops lets dragEnterEvent and
// dropEvent receive project files.
void CalcWindowFrame::buildDesktopCommands() {
    setAcceptDrops(true);

    // The window's own commands get their keys.
    ActionGoNext->setShortcuts({QKeySequence(Qt::Key_F9), QKeySequence(Qt::CTRL | Qt::Key_Return),
                                QKeySequence(Qt::CTRL | Qt::Key_Enter)});
    // Ctrl+Return and Ctrl+Enter cover the main and keypad Enter keys. Window context keeps them
    // working while focus sits in an input field.
    ActionGoNext->setShortcutContext(Qt::WindowShortcut);
    addAction(ActionGoNext);
    ActionOpenFile->setShortcut(QKeySequence::Open);
    addAction(ActionOpenFile);
    // Plain Ctrl+S is taken by ActionSaveProject below, so "save as" gets Ctrl+Shift+S.
    ActionSaveFile->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    addAction(ActionSaveFile);
    ActionManual->setShortcut(QKeySequence(Qt::Key_F1));
    addAction(ActionManual);

    // Each command below also gets a menu item further down; its "Action" object name is cut to
    // make the item's "MI" name.
    ActionNewProject = Command(this, "ActionNewProject", QStringLiteral("Нов&ый проект"), {QKeySequence::New});
    connect(ActionNewProject, &QAction::triggered, this, &CalcWindowFrame::NewProjectCommand);
    ActionSaveProject = Command(this, "ActionSaveProject", QStringLiteral("&Сохранить проект"),
                                {QKeySequence(Qt::CTRL | Qt::Key_S)});
    connect(ActionSaveProject, &QAction::triggered, this, &CalcWindowFrame::SaveProjectCommand);
    ActionSaveReport = Command(this, "ActionSaveReport", QStringLiteral("Сохранить отчёт в &файл"),
                               {QKeySequence(Qt::CTRL | Qt::Key_R)});
    connect(ActionSaveReport, &QAction::triggered, this, &CalcWindowFrame::bbSaveToFileClick);
    ActionPrint = Command(this, "ActionPrint", QStringLiteral("&Печать отчёта..."), {QKeySequence(Qt::CTRL | Qt::Key_P)});
    connect(ActionPrint, &QAction::triggered, this, &CalcWindowFrame::PrintReport);
    ActionExportPdf = Command(this, "ActionExportPdf", QStringLiteral("Экспорт отчёта в P&DF..."),
                              {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E)});
    connect(ActionExportPdf, &QAction::triggered, this, &CalcWindowFrame::ExportReportPdf);
    ActionFind = Command(this, "ActionFind", QStringLiteral("Н&айти в отчёте..."), {QKeySequence(Qt::CTRL | Qt::Key_F)});
    connect(ActionFind, &QAction::triggered, this, &CalcWindowFrame::ShowFindBar);
    ActionZoomIn = Command(this, "ActionZoomIn", QStringLiteral("&Крупнее"),
                           {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    connect(ActionZoomIn, &QAction::triggered, this, [this] { view_->zoomStep(1); });
    ActionZoomOut = Command(this, "ActionZoomOut", QStringLiteral("&Мельче"), {QKeySequence(Qt::CTRL | Qt::Key_Minus)});
    connect(ActionZoomOut, &QAction::triggered, this, [this] { view_->zoomStep(-1); });
    ActionZoomReset = Command(this, "ActionZoomReset", QStringLiteral("&Обычный размер (100 %)"),
                              {QKeySequence(Qt::CTRL | Qt::Key_0)});
    connect(ActionZoomReset, &QAction::triggered, this, [this] { view_->setZoom(100); });
    ActionClose = Command(this, "ActionClose", QStringLiteral("Закрыть окно"), {QKeySequence(Qt::CTRL | Qt::Key_W)});
    connect(ActionClose, &QAction::triggered, this, &QWidget::close);

    // The window menu: the keys beside the items, the new items beside their kin.
    MINewProject = new QAction(ActionNewProject->text(), PopupMenu);
    MINewProject->setObjectName("MINewProject");
    // ShowKeyOn only shows the key. The item fires through the command's trigger, so the menu and
    // the key run the same slot.
    ShowKeyOn(MINewProject, ActionNewProject);
    connect(MINewProject, &QAction::triggered, ActionNewProject, &QAction::trigger);
    // Inserted before the open item, so "new project" heads the menu.
    PopupMenu->insertAction(MIOpenFile, MINewProject);
    ShowKeyOn(MIOpenFile, ActionOpenFile);
    ShowKeyOn(MISaveFile, ActionSaveFile);
    MISaveProject = new QAction(ActionSaveProject->text(), PopupMenu);
    MISaveProject->setObjectName("MISaveProject");
    ShowKeyOn(MISaveProject, ActionSaveProject);
    connect(MISaveProject, &QAction::triggered, ActionSaveProject, &QAction::trigger);
    InsertAfter(PopupMenu, MIOpenFile, MISaveProject);
    MenuRecent = new QMenu(QStringLiteral("П&оследние проекты"), PopupMenu);
    MenuRecent->setObjectName("MenuRecent");
    // The recent list is rebuilt each time the submenu opens. A chosen entry goes through
    // OpenProjectPath, which asks about unsaved changes first.
    connect(MenuRecent, &QMenu::aboutToShow, this, [this] {
        FillRecentMenu(MenuRecent, [this](const QString& path) { OpenProjectPath(path); });
    });
    MenuRecent->menuAction()->setObjectName("MIRecent");
    InsertAfter(PopupMenu, MISaveFile, MenuRecent->menuAction());
    MIBuilding = new QAction(QStringLiteral("Объ&ект: все проекты папки..."), PopupMenu);
    MIBuilding->setObjectName("MIBuilding");
    connect(MIBuilding, &QAction::triggered, this, [this] {
        // A saved project gives its own folder; otherwise the user picks one, and cancelling the
        // picker gives an empty folder, which opens nothing.
        const QString folder = projectPath_.isEmpty() ? askBuildingFolder() : QFileInfo(projectPath_).absolutePath();
        if (!folder.isEmpty()) openBuilding(folder);
    });
    InsertAfter(PopupMenu, MenuRecent->menuAction(), MIBuilding);
    ShowKeyOn(MISaveToFile, ActionSaveReport);
    // after tracks the last inserted item, so print, PDF and find follow "save report" in that
    // order, and the zoom submenu comes after find.
    QAction* after = MISaveToFile;
    for (QAction* command : {ActionPrint, ActionExportPdf, ActionFind}) {
        auto* item = new QAction(command->text(), PopupMenu);
        // mid(6) drops the six letters of "Action", so "ActionPrint" becomes "MIPrint".
        item->setObjectName(QStringLiteral("MI") + command->objectName().mid(6));
        ShowKeyOn(item, command);
        connect(item, &QAction::triggered, command, &QAction::trigger);
        InsertAfter(PopupMenu, after, item);
        after = item;
    }
    auto* zoom = new QMenu(QStringLiteral("&Масштаб отчёта"), PopupMenu);
    zoom->setObjectName("MenuZoom");
    zoom->menuAction()->setObjectName("MIZoom");
    // The zoom items are appended in order inside their own submenu, so no anchor is needed.
    for (QAction* command : {ActionZoomIn, ActionZoomOut, ActionZoomReset}) {
        auto* item = zoom->addAction(command->text());
        item->setObjectName(QStringLiteral("MI") + command->objectName().mid(6));
        ShowKeyOn(item, command);
        connect(item, &QAction::triggered, command, &QAction::trigger);
    }
    InsertAfter(PopupMenu, after, zoom->menuAction());
    ShowKeyOn(MIManual, ActionManual);
    ShowKeyOn(MIExit, ActionClose);

    // Tool tips name the keys.
    bbNext->setToolTip(WithKey(ActionGoNext->toolTip(), ActionGoNext));
    // The button keeps its own hint and gains the report-save key, giving for example "Сохранить
    // отчёт в файл (Ctrl+R)".
    bbSaveToFile->setToolTip(WithKey(bbSaveToFile->toolTip(), ActionSaveReport));

    // The find bar sits under the report, above its command strip.
    FindBar = new ReportFindBar(PanelOut);
    // The bar hands its search to the report display, and the display's result goes back to the
    // bar.
    FindBar->find = [this](const QString& text, bool backward) { return view_->find(text, backward); };
    // Closing the bar puts focus back on the report.
    FindBar->focusAfterClose = RichMemoOut;
    // The bar goes at the strip's index, which places it just above the strip; if the panel's
    // layout is not a vertical box, the bar is not placed.
    if (auto* column = qobject_cast<QVBoxLayout*>(PanelOut->layout()))
        column->insertWidget(column->indexOf(PanelOutCtrl), FindBar);

    // These members are the points where the window asks the user or starts a process; they can be
    // reassigned after construction.
    askSaveChanges = [this](const QString& question) { return AskSaveChangesBox(this, question); };
    askPrinter = [this](QPrinter& printer) {
        QPrintDialog dialog(&printer, this);
        dialog.setWindowTitle(QStringLiteral("Печать отчёта"));
        // Only an accepted dialog prints; the chosen printer and options are left in printer.
        return dialog.exec() == QDialog::Accepted;
    };
    // True when the system lists at least one printer.
    hasPrinter = [] { return !QPrinterInfo::availablePrinterNames().isEmpty(); };
    askPdfFileName = [this](const QString& proposed) {
        return QFileDialog::getSaveFileName(this, QStringLiteral("Экспорт отчёта в PDF"),
                                            QDir(DialogFolder()).filePath(proposed),
                                            QStringLiteral("Документ PDF (*.pdf)"));
    };
    // Starts another copy of this executable, detached so it outlives this window, with the
    // project path as its only argument.
    openInNewInstance = [](const QString& projectPath) {
        QProcess::startDetached(QCoreApplication::applicationFilePath(), {projectPath});
    };
    showManual = [this] { ShowHelpWindow(this); };
    // Same launch as openInNewInstance, with the folder as the argument.
    openBuilding = [](const QString& folder) {
        QProcess::startDetached(QCoreApplication::applicationFilePath(), {folder});
    };
    askBuildingFolder = [this] {
        return QFileDialog::getExistingDirectory(this, QStringLiteral("Папка проектов объекта"), DialogFolder());
    };
}

// Buttons are matched by their exact tooltip text. Once a tip has its key appended it no longer
// equals the hint, so a second call leaves it alone; buttons with other tips are untouched.
void CalcWindowFrame::showKeysInPageTips() {
    const std::pair<QString, const QAction*> buttons[] = {
        {QStringLiteral("Загрузить проект из файла"), ActionOpenFile},
        {QStringLiteral("Сохранить проект в файл"), ActionSaveFile},
    };
    for (QAbstractButton* b : ScrollBoxStartContent->findChildren<QAbstractButton*>())
        for (const auto& [hint, action] : buttons)
            if (b->toolTip() == hint) b->setToolTip(WithKey(hint, action));
}

void CalcWindowFrame::PrintReport() {
    // A stale report is calculated first; if the run fails or does not complete, nothing prints.
    if (!reportUpToDate()) return;
    // Without a printer the print dialog shows nothing (or nothing useful): say so,
    // and offer the PDF the report can always be written to.
    if (!hasPrinter()) {
        if (prompt_->confirm(kNoPrinter)) ExportReportPdf();
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    const QString name = QString::fromUtf8(ProjectName().c_str());
    printer.setDocName(name);
    // Printing to a file proposes one in the project's folder; the printer stays the
    // system's (the name is kept through the change of format).
    printer.setOutputFileName(
        QDir(DialogFolder()).filePath((name.isEmpty() ? QStringLiteral("отчёт") : name) + QStringLiteral(".pdf")));
    // Qt switches the printer to PDF output when given a .pdf file name; NativeFormat switches it
    // back to the system printer.
    printer.setOutputFormat(QPrinter::NativeFormat);
    if (!askPrinter(printer)) return;
    // A printer chosen: nothing goes to that file.
    if (printer.outputFormat() == QPrinter::NativeFormat) printer.setOutputFileName(QString());
    // A file is used only if the dialog left the printer in PDF mode; PDF mode with an empty name
    // falls to the printer branch.
    const QString file = printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName() : QString();
    if (file.isEmpty()) {
        // A false result means printing could not start on the chosen printer.
        if (!view_->print(printer)) prompt_->error("Не удалось начать печать на выбранном принтере.");
        return;
    }
    // Printing to a file: drawn into a temporary file, then saved through the safe
    // save like every file the program writes, and never over a project.
    guardedOk([&] {
        // Checked before anything is drawn; the FileError and other throws in this block end it,
        // and guardedOk reports them.
        RefuseWriteOverProject(ToUtf8(file), "отчёта в PDF", OpenProjectFiles());
        // The temporary folder and the drawn PDF are removed when temp goes out of scope, after
        // the copy.
        QTemporaryDir temp;
        if (!temp.isValid()) throw FileError(ToUtf8(file), "не удалось создать временную папку для печати");
        const QString drawn = temp.filePath(QStringLiteral("report.pdf"));
        printer.setOutputFileName(drawn);
        if (!view_->print(printer)) throw FileError(ToUtf8(file), "не удалось нарисовать PDF");
        // The target gets the drawn bytes in one atomic write, so a failure leaves any old file
        // whole.
        WriteFileAtomic(ToUtf8(file), ReadWholeFile(ToUtf8(drawn)));
    });
}

void CalcWindowFrame::ExportReportPdf() {
    if (!reportUpToDate()) return;
    const QString project = QString::fromUtf8(ProjectName().c_str());
    // With no project name the proposal is empty, so the dialog opens on DialogFolder itself.
    QString chosen = askPdfFileName(project.isEmpty() ? QString() : project + QStringLiteral(".pdf"));
    if (chosen.isEmpty()) return;
    // "отчёт" becomes "отчёт.pdf", while a name with any suffix, such as "a.txt", is kept as
    // typed.
    if (QFileInfo(chosen).suffix().isEmpty()) chosen += QStringLiteral(".pdf");
    const bool written = guardedOk([&] {
        RefuseWriteOverProject(ToUtf8(chosen), "отчёта в PDF", OpenProjectFiles());
        view_->exportPdf(ToUtf8(chosen));
    });
    // The folder is remembered only after a successful write.
    if (written) SetLastUsedFolder(QFileInfo(chosen).absolutePath());
}

// Zoom is in percent; 100 is the size ActionZoomReset restores.
int CalcWindowFrame::ReportZoom() const { return view_->zoom(); }
void CalcWindowFrame::SetReportZoom(int percent) { view_->setZoom(percent); }

void CalcWindowFrame::ShowFindBar() { FindBar->open(); }

}  // namespace velmora
