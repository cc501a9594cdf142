// The project side of the calculation window frame: the file it shows, unsaved
// changes, the title, recent projects and files dropped on the window.
#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QScrollArea>
#include <QTableWidget>
#include <QTimer>
#include <QUrl>

#include "core/platform/Errors.h"
#include "core/platform/ProjectFile.h"
#include "ui/frame/CalcWindowFrame.h"
#include "ui/frame/RecentProjects.h"

namespace velmora {

namespace {

QString Utf8(const std::string& s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }
std::string ToUtf8(const QString& s) { return s.toUtf8().toStdString(); }

// The local project file a drag carries, or empty.
QString DroppedFile(const QMimeData* mime) {
    // Only the first local URL counts and remote URLs are skipped. A local file that is not a
    // project is still returned, and callers filter it with IsProjectFileName.
    if (!mime || !mime->hasUrls()) return {};
    for (const QUrl& url : mime->urls())
        if (url.isLocalFile()) return url.toLocalFile();
    return {};
}

bool IsProjectFileName(const QString& path) { return IsProjectPath(ToUtf8(path)); }

}  // namespace

// Both baselines take the current inputs, so a fresh window is neither modified nor stale.
// Watching starts only after that, and the title is set last from both.
void CalcWindowFrame::DocumentReady() {
    savedSnapshot_ = InputSnapshot();
    runSnapshot_ = savedSnapshot_;
    watchInputs();
    showKeysInPageTips();
    UpdateWindowTitle();
}

// Gives one line per line edit, button state or combo index, in findChildren order, and skips
// other widgets without a line. An edit holding "12", a checked box and combo index 2 give
// "12\n1\n2\n".
std::string CalcWindowFrame::PageSnapshot() const {
    QString text;
    for (const QWidget* w : ScrollBoxStartContent->findChildren<QWidget*>()) {
        if (const auto* e = qobject_cast<const QLineEdit*>(w))
            text += e->text();
        else if (const auto* b = qobject_cast<const QAbstractButton*>(w))
            text += b->isChecked() ? QLatin1Char('1') : QLatin1Char('0');
        else if (const auto* c = qobject_cast<const QComboBox*>(w))
            text += QString::number(c->currentIndex());
        else
            continue;
        text += QLatin1Char('\n');
    }
    return ToUtf8(text);
}

// Modified means the inputs differ from the baseline taken at load, save or new project.
bool CalcWindowFrame::IsModified() const { return InputSnapshot() != savedSnapshot_; }

// Differs from IsModified: this baseline moves on each successful run, not on save.
bool CalcWindowFrame::InputsChangedSinceRun() const { return InputSnapshot() != runSnapshot_; }

void CalcWindowFrame::UpdateWindowTitle() {
    // The flag is cleared first, so a change made during this update can schedule another one.
    titleUpdatePending_ = false;
    // "[*]" is where the desktop shows the "*" of unsaved changes.
    if (projectPath_.isEmpty())
        setWindowTitle(setup_.caption + QStringLiteral("[*]"));
    else
        setWindowTitle(QFileInfo(projectPath_).fileName() + QStringLiteral("[*] — ") + setup_.caption);
    // Shows or hides the "*" at the "[*]" mark by comparing the inputs with the last save.
    setWindowModified(IsModified());
}

void CalcWindowFrame::scheduleTitleUpdate() {
    // Many change signals in one pass of the event loop produce a single title update.
    if (titleUpdatePending_) return;
    titleUpdatePending_ = true;
    QTimer::singleShot(0, this, &CalcWindowFrame::UpdateWindowTitle);
}

void CalcWindowFrame::watchInputs() {
    // Every control of the page and the strips: an edit sets the title's "*".
    for (QLineEdit* e : findChildren<QLineEdit*>()) {
        // The find bar's edit is skipped: typing a search is no project change. Line edits are
        // taken from the whole window, not just the start page.
        if (e == nullptr || e->objectName() == QLatin1String("EditFind")) continue;
        connect(e, &QLineEdit::textChanged, this, &CalcWindowFrame::scheduleTitleUpdate);
    }
    for (QAbstractButton* b : ScrollBoxStartContent->findChildren<QAbstractButton*>())
        if (b->isCheckable()) connect(b, &QAbstractButton::toggled, this, &CalcWindowFrame::scheduleTitleUpdate);
    if (cbDetailed) connect(cbDetailed, &QAbstractButton::toggled, this, &CalcWindowFrame::scheduleTitleUpdate);
    connect(cbChartsInReport, &QAbstractButton::toggled, this, &CalcWindowFrame::scheduleTitleUpdate);
    for (QComboBox* c : ScrollBoxStartContent->findChildren<QComboBox*>())
        connect(c, &QComboBox::currentIndexChanged, this, &CalcWindowFrame::scheduleTitleUpdate);
    for (QAbstractSpinBox* s : ScrollBoxStartContent->findChildren<QAbstractSpinBox*>())
        connect(s, &QAbstractSpinBox::editingFinished, this, &CalcWindowFrame::scheduleTitleUpdate);
    for (QTableWidget* t : ScrollBoxStartContent->findChildren<QTableWidget*>())
        connect(t, &QTableWidget::cellChanged, this, &CalcWindowFrame::scheduleTitleUpdate);
    // Project files dropped on an input field open the project instead of
    // becoming its text.
    for (QWidget* w : findChildren<QWidget*>())
        if (w->acceptDrops()) w->installEventFilter(this);
}

// ok turns true only if the handler returns; Guarded shows any error it catches and does not
// rethrow, so a caught error leaves false.
bool CalcWindowFrame::guardedOk(const std::function<void()>& handler) {
    bool ok = false;
    Guarded([&] {
        handler();
        ok = true;
    });
    return ok;
}

bool CalcWindowFrame::calculate() {
    bool completed = false;
    // Returns true only if no error was caught and RunCalculation reported completion.
    const bool ran = guardedOk([&] { completed = RunCalculation(); });
    // A conversion error leaves nothing run: the old inputs stay the last run's.
    if (ran) runSnapshot_ = InputSnapshot();
    scheduleTitleUpdate();
    return ran && completed;
}

bool CalcWindowFrame::reportUpToDate() {
    // Unchanged inputs need no new run.
    if (!InputsChangedSinceRun()) return true;
    return calculate();
}

void CalcWindowFrame::projectFileChanged(const QString& path) {
    if (!path.isEmpty()) {
        // An empty path keeps the current project path, but the saved baseline and title still
        // update.
        projectPath_ = QFileInfo(path).absoluteFilePath();
        AddRecentProject(projectPath_);
    }
    savedSnapshot_ = InputSnapshot();
    UpdateWindowTitle();
}

bool CalcWindowFrame::LoadProjectPath(const QString& path) {
    // The file is loaded under native separators, while the recent list and title keep path as
    // given.
    const std::string file = ToUtf8(QDir::toNativeSeparators(path));
    if (!guardedOk([&] { LoadProjectFile(file); })) {
        // A project that is gone leaves the recent list.
        if (!QFileInfo::exists(path)) RemoveRecentProject(path);
        return false;
    }
    // The window calculates after a load (LoadProjectFile did): those are the
    // inputs of the last run.
    runSnapshot_ = InputSnapshot();
    projectFileChanged(path);
    return true;
}

bool CalcWindowFrame::OpenProjectPath(const QString& path) {
    // A project of another calculation goes to a new instance and returns false, leaving this
    // window untouched.
    if (!IsOwnProjectPath(path)) {
        // The other calculation's project opens in a window of its own.
        if (openInNewInstance) openInNewInstance(path);
        return false;
    }
    if (!MayDiscardChanges()) return false;
    return LoadProjectPath(path);
}

bool CalcWindowFrame::NewProjectCommand() {
    if (!MayDiscardChanges()) return false;
    ResetToNewWindow();
    projectPath_.clear();
    savedSnapshot_ = InputSnapshot();
    runSnapshot_ = savedSnapshot_;
    UpdateWindowTitle();
    return true;
}

bool CalcWindowFrame::SaveProjectCommand() {
    // With no path, or a path in a format this window does not write, saving becomes "save as".
    if (projectPath_.isEmpty() || !WritesProjectFormat(projectPath_)) return SaveProjectAsCommand();
    if (!guardedOk([&] { SaveProjectFile(ToUtf8(QDir::toNativeSeparators(projectPath_))); })) return false;
    projectFileChanged(projectPath_);
    return true;
}

bool CalcWindowFrame::SaveProjectAsCommand() {
    bool saved = false;
    Guarded([&] { saved = SaveProject(); });
    // The path is taken only after a successful save.
    if (saved) projectFileChanged(ChosenProjectPath());
    return saved;
}

bool CalcWindowFrame::MayDiscardChanges() {
    if (!IsModified()) return true;
    // The file name is preferred, then the project name; with neither, "Без имени".
    QString name = projectPath_.isEmpty() ? Utf8(ProjectName()) : QFileInfo(projectPath_).fileName();
    if (name.isEmpty()) name = QStringLiteral("Без имени");
    const QString question = QStringLiteral("Сохранить изменения в проекте \"%1\"?").arg(name);
    switch (askSaveChanges(question)) {
        // The save's result decides: a failed or cancelled save keeps the current project.
        case PromptAnswer::Yes: return SaveProjectCommand();
        case PromptAnswer::No: return true;
        case PromptAnswer::Cancel: break;
    }
    return false;
}

// The folder is the open project's if it still exists, then the last used folder, then home.
QString CalcWindowFrame::DialogFolder() const {
    if (!projectPath_.isEmpty()) {
        const QString folder = QFileInfo(projectPath_).absolutePath();
        if (QFileInfo(folder).isDir()) return folder;
    }
    const QString last = LastUsedFolder();
    return last.isEmpty() ? QDir::homePath() : last;
}

void CalcWindowFrame::dragEnterEvent(QDragEnterEvent* event) {
    const QString file = DroppedFile(event->mimeData());
    // Without acceptProposedAction the drag is refused and no drop arrives.
    if (!file.isEmpty() && IsProjectFileName(file)) event->acceptProposedAction();
}

void CalcWindowFrame::dropEvent(QDropEvent* event) {
    const QString file = DroppedFile(event->mimeData());
    if (file.isEmpty() || !IsProjectFileName(file)) return;
    event->acceptProposedAction();
    // The drag source waits for the drop to return: open once it has.
    QTimer::singleShot(0, this, [this, file] { OpenProjectPath(file); });
}

bool CalcWindowFrame::eventFilter(QObject* watched, QEvent* event) {
    // Input fields take dropped text; a dropped project file is the window's.
    if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
        // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both event types.
        auto* drag = static_cast<QDragMoveEvent*>(event);
        const QString file = DroppedFile(drag->mimeData());
        if (!file.isEmpty() && IsProjectFileName(file)) {
            drag->acceptProposedAction();
            return true;
        }
    } else if (event->type() == QEvent::Drop) {
        auto* drop = static_cast<QDropEvent*>(event);
        const QString file = DroppedFile(drop->mimeData());
        if (!file.isEmpty() && IsProjectFileName(file)) {
            // Handing the drop to the window and returning true stops the field from inserting the
            // path as text.
            dropEvent(drop);
            return true;
        }
    }
    // Everything else reaches the watched widget unchanged.
    return QWidget::eventFilter(watched, event);
}

}  // namespace velmora
