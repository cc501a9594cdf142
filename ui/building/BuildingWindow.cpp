/*
 * The «Объект» window scans a chosen folder for project files on a worker thread and shows one
 * summarised row per project through BuildingModel and a sorting, filtering proxy. SetFolder
 * increases generation_, clears the model and starts a scan. startScan runs at most one thread,
 * which recomputes only files whose stamp changed and posts each row back through queued calls.
 * Results of an older generation are dropped. scanEnded joins the thread, prunes the rows of
 * vanished files, watches the folder again, and starts a rescan if one was requested meanwhile.
 * The visible rows, in view order, are exported as a schedule or a combined report.
 */
#include "ui/building/BuildingWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCollator>
#include <QDir>
#include <QDirIterator>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <filesystem>
#include <map>

#include "core/building/ScheduleExport.h"
#include "core/platform/FileIO.h"
#include "core/platform/ReportFile.h"
#include "core/report/NumFormat.h"
#include "ui/building/BuildingModel.h"
#include "ui/rtfview/RtfViewPrint.h"

namespace velmora {

namespace {

constexpr const char* kRecentFoldersKey = "files/recentFolders";

QString Q(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }
// U is the reverse of Q: a QString as a UTF-8 std::string.
std::string U(const QString& text) { return text.toUtf8().toStdString(); }
QString CleanAbsolute(const QString& path) { return QDir::cleanPath(QFileInfo(path).absoluteFilePath()); }

// The time and the size are read separately with error_code overloads, so nothing throws. A field
// that cannot be read stays 0, so a missing file stamps as {0, 0}.
FileStamp StampOf(const std::string& path) {
    std::error_code ec;
    const std::filesystem::path p = PathFromUtf8(path);
    FileStamp stamp;
    const auto time = std::filesystem::last_write_time(p, ec);
    if (!ec) stamp.modified = static_cast<std::int64_t>(time.time_since_epoch().count());
    const auto size = std::filesystem::file_size(p, ec);
    if (!ec) stamp.size = size;
    return stamp;
}

// Sorting by the numbers of a column, texts in natural order; the filter matches the
// system name or the file.
class BuildingProxy : public QSortFilterProxyModel {
public:
    explicit BuildingProxy(QObject* parent) : QSortFilterProxyModel(parent) {
        // Numeric mode puts "2" before "10", and case is ignored.
        collator_.setNumericMode(true);
        collator_.setCaseSensitivity(Qt::CaseInsensitive);
        // With this sort role, the base lessThan compares the numbers the model gives under
        // SortRole.
        setSortRole(BuildingModel::SortRole);
    }

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override {
        const QVariant a = sourceModel()->data(left, sortRole());
        const QVariant b = sourceModel()->data(right, sortRole());
        // If either side is text, both are compared with the collator; two numbers go to the base
        // comparison.
        if (a.typeId() == QMetaType::QString || b.typeId() == QMetaType::QString) {
            const int c = collator_.compare(a.toString(), b.toString());
            if (c != 0) return c < 0;
            // Equal texts: the file decides, so that the order is always the same.
            return collator_.compare(sourceModel()->index(left.row(), 0).data().toString(),
                                     sourceModel()->index(right.row(), 0).data().toString()) < 0;
        }
        return QSortFilterProxyModel::lessThan(left, right);
    }

    bool filterAcceptsRow(int row, const QModelIndex& parent) const override {
        // The pattern is used as a plain substring, not as a regular expression, so "a.b" matches
        // only a literal "a.b".
        const QString text = filterRegularExpression().pattern();
        if (text.isEmpty()) return true;
        for (int column : {BuildingModel::File, BuildingModel::System})
            if (sourceModel()->index(row, column, parent).data().toString().contains(text, Qt::CaseInsensitive))
                return true;
        return false;
    }

private:
    QCollator collator_;
};

}  // namespace

QStringList RecentFolders() {
    QStringList list = QSettings().value(kRecentFoldersKey).toStringList();
    // Empty entries are dropped, and the list is cut to kMaxRecentFolders.
    list.removeAll(QString());
    return list.mid(0, kMaxRecentFolders);
}

void AddRecentFolder(const QString& folder) {
    if (folder.isEmpty()) return;
    const QString absolute = CleanAbsolute(folder);
    QStringList list = RecentFolders();
    // The folder moves to the front without duplicates: adding B to [A, B, C] gives [B, A, C],
    // then the cap applies.
    list.removeAll(absolute);
    list.prepend(absolute);
    QSettings().setValue(kRecentFoldersKey, list.mid(0, kMaxRecentFolders));
}

BuildingWindow::BuildingWindow(QWidget* parent) : QWidget(parent) {
    setObjectName("FormBuilding");
    setWindowTitle(QStringLiteral("Объект"));
    model_ = new BuildingModel(this);
    proxy_ = new BuildingProxy(this);
    proxy_->setSourceModel(model_);
    proxy_->setDynamicSortFilter(true);
    watcher_ = new QFileSystemWatcher(this);
    refreshTimer_ = new QTimer(this);
    refreshTimer_->setSingleShot(true);
    // Saving a file touches it more than once (a temporary file, a rename): one pass after.
    refreshTimer_->setInterval(250);
    connect(refreshTimer_, &QTimer::timeout, this, &BuildingWindow::Refresh);
    // start() restarts a running timer, so each change postpones the refresh; a burst of changes
    // leads to one Refresh 250 ms after the last one.
    connect(watcher_, &QFileSystemWatcher::fileChanged, refreshTimer_, qOverload<>(&QTimer::start));
    connect(watcher_, &QFileSystemWatcher::directoryChanged, refreshTimer_, qOverload<>(&QTimer::start));
    buildControls();

    // The default dialog hooks are std::function members, so other code can replace them.
    askFolder = [this] {
        const QString start = folder_.isEmpty() ? QDir::homePath() : folder_;
        return QFileDialog::getExistingDirectory(this, QStringLiteral("Папка проектов объекта"), start);
    };
    askSaveFileName = [this](const QString& proposed, const QString& filter) {
        return QFileDialog::getSaveFileName(this, QStringLiteral("Сохранение"), proposed, filter);
    };
    showError = [this](const QString& text) { QMessageBox::critical(this, QStringLiteral("Ошибка"), text); };
    resize(1300, 700);
}

BuildingWindow::~BuildingWindow() {
    // The thread posts to this window: it ends before the window goes.
    if (thread_) {
        // The flag stops the loop before the next file; wait() then blocks until the file in
        // progress is finished.
        cancel_->store(true);
        thread_->wait();
    }
}

void BuildingWindow::buildControls() {
    auto* layout = new QVBoxLayout(this);
    auto* top = new QGridLayout;
    layout->addLayout(top);

    auto* labFolder = new QLabel(QStringLiteral("Папка:"), this);
    EditFolder = new QLineEdit(this);
    EditFolder->setObjectName("EditFolder");
    EditFolder->setReadOnly(true);
    bbChooseFolder = new QPushButton(QStringLiteral("&Выбрать папку..."), this);
    bbChooseFolder->setObjectName("bbChooseFolder");
    connect(bbChooseFolder, &QPushButton::clicked, this, &BuildingWindow::chooseFolder);
    bbRecentFolders = new QToolButton(this);
    bbRecentFolders->setObjectName("bbRecentFolders");
    bbRecentFolders->setText(QStringLiteral("П&оследние папки"));
    bbRecentFolders->setPopupMode(QToolButton::InstantPopup);
    MenuRecentFolders = new QMenu(bbRecentFolders);
    MenuRecentFolders->setObjectName("MenuRecentFolders");
    bbRecentFolders->setMenu(MenuRecentFolders);
    connect(MenuRecentFolders, &QMenu::aboutToShow, this, &BuildingWindow::fillRecentMenu);
    bbRefresh = new QPushButton(QStringLiteral("О&бновить"), this);
    bbRefresh->setObjectName("bbRefresh");
    bbRefresh->setShortcut(QKeySequence(Qt::Key_F5));
    bbRefresh->setToolTip(QStringLiteral("Прочитать папку заново (F5)"));
    connect(bbRefresh, &QPushButton::clicked, this, &BuildingWindow::Refresh);
    top->addWidget(labFolder, 0, 0);
    top->addWidget(EditFolder, 0, 1, 1, 3);
    top->addWidget(bbChooseFolder, 0, 4);
    top->addWidget(bbRecentFolders, 0, 5);
    top->addWidget(bbRefresh, 0, 6);

    auto* labObject = new QLabel(QStringLiteral("Объ&ект:"), this);
    EditObjectName = new QLineEdit(this);
    EditObjectName->setObjectName("EditObjectName");
    EditObjectName->setToolTip(QStringLiteral("Название объекта на титульном листе сводного отчёта"));
    labObject->setBuddy(EditObjectName);
    auto* labFilter = new QLabel(QStringLiteral("&Фильтр:"), this);
    EditFilter = new QLineEdit(this);
    EditFilter->setObjectName("EditFilter");
    EditFilter->setPlaceholderText(QStringLiteral("система или файл"));
    EditFilter->setClearButtonEnabled(true);
    labFilter->setBuddy(EditFilter);
    // Changing the filter text sets the trimmed text as the pattern, and invalidate() runs
    // filterAcceptsRow again for every row.
    connect(EditFilter, &QLineEdit::textChanged, this, [this](const QString& text) {
        proxy_->setFilterRegularExpression(QRegularExpression(text.trimmed()));
        proxy_->invalidate();
    });
    top->addWidget(labObject, 1, 0);
    top->addWidget(EditObjectName, 1, 1);
    top->addWidget(labFilter, 1, 2, Qt::AlignRight);
    top->addWidget(EditFilter, 1, 3);
    top->setColumnStretch(1, 3);
    top->setColumnStretch(3, 2);

    TableProjects = new QTableView(this);
    TableProjects->setObjectName("TableProjects");
    TableProjects->setModel(proxy_);
    TableProjects->setSortingEnabled(true);
    TableProjects->sortByColumn(BuildingModel::File, Qt::AscendingOrder);
    TableProjects->setSelectionBehavior(QAbstractItemView::SelectRows);
    TableProjects->setSelectionMode(QAbstractItemView::SingleSelection);
    TableProjects->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TableProjects->setAlternatingRowColors(true);
    TableProjects->setWordWrap(false);
    TableProjects->verticalHeader()->hide();
    // The row height follows the font, with 6 pixels of room.
    TableProjects->verticalHeader()->setDefaultSectionSize(TableProjects->fontMetrics().height() + 6);
    QHeaderView* header = TableProjects->horizontalHeader();
    header->setStretchLastSection(false);
    // Widths are listed in Column order. Status then stretches to take the remaining width.
    const int widths[] = {220, 75, 80, 260, 95, 100, 260, 115, 125};
    for (int c = 0; c < BuildingModel::ColumnCount; ++c) header->resizeSection(c, widths[c]);
    header->setSectionResizeMode(BuildingModel::Status, QHeaderView::Stretch);
    // activated fires on double-click or Enter and opens the project of that row.
    connect(TableProjects, &QTableView::activated, this, &BuildingWindow::openRow);
    layout->addWidget(TableProjects, 1);

    LabTotals = new QLabel(this);
    LabTotals->setObjectName("LabTotals");
    LabTotals->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(LabTotals);

    auto* bottom = new QHBoxLayout;
    layout->addLayout(bottom);
    ProgressScan = new QProgressBar(this);
    ProgressScan->setObjectName("ProgressScan");
    ProgressScan->setMaximumWidth(260);
    ProgressScan->setVisible(false);
    bbCancelScan = new QPushButton(QStringLiteral("Отмена"), this);
    bbCancelScan->setObjectName("bbCancelScan");
    bbCancelScan->setVisible(false);
    connect(bbCancelScan, &QPushButton::clicked, this, &BuildingWindow::CancelScan);
    LabScanState = new QLabel(this);
    LabScanState->setObjectName("LabScanState");
    bbSchedule = new QPushButton(QStringLiteral("&Сводная таблица вентиляторов..."), this);
    bbSchedule->setObjectName("bbSchedule");
    bbSchedule->setToolTip(QStringLiteral("Сохранить таблицу в CSV (для табличного редактора) или в .doc"));
    connect(bbSchedule, &QPushButton::clicked, this, &BuildingWindow::exportSchedule);
    bbCombined = new QPushButton(QStringLiteral("Сводный &отчёт..."), this);
    bbCombined->setObjectName("bbCombined");
    bbCombined->setToolTip(QStringLiteral("Титульный лист и отчёты всех показанных систем, каждый с новой страницы: .doc или .pdf"));
    connect(bbCombined, &QPushButton::clicked, this, &BuildingWindow::exportCombined);
    bottom->addWidget(ProgressScan);
    bottom->addWidget(bbCancelScan);
    bottom->addWidget(LabScanState, 1);
    bottom->addWidget(bbSchedule);
    bottom->addWidget(bbCombined);
    updateTotals();
}

void BuildingWindow::SetFolder(const QString& folder) {
    const QString absolute = CleanAbsolute(folder);
    // A running scan is told to stop. Its queued rows are dropped by the generation check.
    // startScan only marks a refresh as pending, and scanEnded starts the new folder's scan once
    // the old thread has ended.
    if (thread_) cancel_->store(true);
    ++generation_;  // rows of an earlier folder still on their way are dropped
    folder_ = absolute;
    model_->clear();
    // All watches are removed here; watchFolder adds them again only after a complete scan.
    if (!watcher_->files().isEmpty()) watcher_->removePaths(watcher_->files());
    if (!watcher_->directories().isEmpty()) watcher_->removePaths(watcher_->directories());
    EditFolder->setText(QDir::toNativeSeparators(absolute));
    EditObjectName->setText(QFileInfo(absolute).fileName());
    setWindowTitle(QStringLiteral("Объект — %1").arg(QFileInfo(absolute).fileName()));
    AddRecentFolder(absolute);
    updateTotals();
    startScan();
}

void BuildingWindow::Refresh() { startScan(); }

void BuildingWindow::CancelScan() {
    if (thread_) cancel_->store(true);
}

void BuildingWindow::startScan() {
    if (folder_.isEmpty()) return;
    if (thread_) {
        // Only one scan runs at a time. The pending flag makes scanEnded start another scan right
        // after this one.
        refreshPending_ = true;
        return;
    }
    // The generation is captured so that rows and the end report of this scan can be recognised as
    // stale later.
    const quint64 generation = generation_;
    // Each scan gets a fresh flag. The shared_ptr keeps it alive in the thread, even after cancel_
    // points to a newer one.
    cancel_ = std::make_shared<std::atomic<bool>>(false);
    std::map<std::string, FileStamp> known;
    // A snapshot of the known stamps is copied into the thread's lambda, so the worker never reads
    // the model.
    for (int i = 0; i < model_->rowCount(); ++i) known[model_->row(i).file] = model_->stamp(Q(model_->row(i).file));
    const std::string folder = U(folder_);
    // The range 0..0 shows a busy bar until the number of files to compute is known.
    ProgressScan->setRange(0, 0);
    ProgressScan->setVisible(true);
    bbCancelScan->setVisible(true);
    bbCancelScan->setEnabled(true);
    LabScanState->setText(QStringLiteral("Поиск проектов..."));

    auto cancel = cancel_;
    // The thread captures everything by value except this; it touches the window only through the
    // queued calls below.
    thread_ = QThread::create([this, generation, folder, known, cancel] {
        QSet<QString> present;
        QString error;
        std::vector<std::pair<std::string, FileStamp>> todo;
        try {
            // If the search throws, the files found so far are still summarised. scanEnded then
            // clears the model and shows the error.
            for (const std::string& file : FindProjectFiles(folder, cancel.get())) {
                present.insert(Q(file));
                const std::string path = U(Q(folder) + QLatin1Char('/') + Q(file));
                const FileStamp stamp = StampOf(path);
                const auto old = known.find(file);
                if (old == known.end() || !(old->second == stamp)) todo.emplace_back(file, stamp);
            }
        } catch (const std::exception& e) {
            error = Q(e.what());
        }
        const size_t total = todo.size();
        size_t done = 0;
        for (const auto& [file, stamp] : todo) {
            // Cancel is checked between files, so the file in progress is always finished first.
            if (cancel->load()) break;
            const std::string path = U(Q(folder) + QLatin1Char('/') + Q(file));
            ScheduleRow row = SummariseProject(path, file);
            ++done;
            // Each row is posted to the window's thread, so the model and widgets are changed only
            // there.
            QMetaObject::invokeMethod(
                this,
                [this, generation, row, stamp = stamp, done, total] {
                    if (generation != generation_) return;
                    model_->setRow(row, stamp);
                    // Setting the range on each result turns the busy bar into a count, for
                    // example 3 of 7.
                    ProgressScan->setRange(0, static_cast<int>(total));
                    ProgressScan->setValue(static_cast<int>(done));
                    LabScanState->setText(QStringLiteral("Расчёт проектов: %1 из %2").arg(done).arg(total));
                },
                Qt::QueuedConnection);
        }
        // The flag is read after the loop, so a cancel that comes after the last file still counts
        // as cancelled.
        const bool cancelled = cancel->load();
        QMetaObject::invokeMethod(
            this, [this, generation, present, cancelled, error] { scanEnded(generation, present, cancelled, error); },
            Qt::QueuedConnection);
    });
    // The QThread object deletes itself once finished; scanEnded only drops the pointer.
    connect(thread_, &QThread::finished, thread_, &QObject::deleteLater);
    thread_->start();
}

void BuildingWindow::scanEnded(quint64 generation, const QSet<QString>& files, bool cancelled, const QString& error) {
    // The end report is queued before the thread function returns, so wait() here is brief and
    // ensures the thread is done before a new one starts.
    thread_->wait();
    thread_ = nullptr;
    ProgressScan->setVisible(false);
    bbCancelScan->setVisible(false);
    // A stale generation skips every model update, but a pending refresh below is still honoured.
    if (generation == generation_) {
        if (!error.isEmpty()) {
            // On an error the table is emptied and the error text takes the status line.
            model_->clear();
            LabScanState->setText(error);
        } else if (cancelled) {
            // The search may have stopped early: rows of files it did not reach stay.
            LabScanState->setText(QStringLiteral("Расчёт прерван: показано проектов %1").arg(model_->rowCount()));
        } else {
            // Only a complete run prunes the rows of vanished files and watches the folder again.
            model_->keepOnly(files);
            watchFolder(files);
            if (files.isEmpty())
                LabScanState->setText(QStringLiteral("В папке нет файлов проектов (.exhprj, .smkprj, .incprj, .isrprj)"));
            else
                LabScanState->setText(QStringLiteral("Проектов: %1").arg(files.size()));
        }
        updateTotals();
    }
    // A pending rescan starts before scanFinished, so that signal comes only when the last scan of
    // the current folder has ended.
    if (refreshPending_) {
        refreshPending_ = false;
        startScan();
        return;
    }
    if (generation == generation_) emit scanFinished();
}

void BuildingWindow::watchFolder(const QSet<QString>& files) {
    // Every folder (a new file shows there, also one saved by a rename over the old)
    // and every project (a change in place shows only on the file). The files are
    // watched anew: a file replaced by a rename has lost its watch.
    QStringList dirs{folder_};
    // Subfolders are collected recursively, without following symbolic links.
    QDirIterator it(folder_, QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (it.hasNext()) dirs << it.next();
    const QStringList watchedDirs = watcher_->directories();
    QStringList gone;
    // Folders no longer present are unwatched. All files are unwatched and then re-added below.
    for (const QString& d : watchedDirs)
        if (!dirs.contains(d)) gone << d;
    if (!watcher_->files().isEmpty()) gone << watcher_->files();
    if (!gone.isEmpty()) watcher_->removePaths(gone);
    QStringList added;
    for (const QString& d : dirs)
        if (!watchedDirs.contains(d)) added << d;
    // Project names are relative to folder_, so they are joined with it for the watcher.
    for (const QString& file : files) added << folder_ + QLatin1Char('/') + file;
    if (!added.isEmpty()) watcher_->addPaths(added);
}

void BuildingWindow::updateTotals() {
    // Totals count every row in the model, including rows the filter hides.
    LabTotals->setText(QStringLiteral("Итого: ") + Q(TotalsText(ComputeTotals(model_->rows()))));
}

void BuildingWindow::fillRecentMenu() {
    MenuRecentFolders->clear();
    const QStringList list = RecentFolders();
    if (list.isEmpty()) {
        // An empty history shows one disabled placeholder entry.
        MenuRecentFolders->addAction(QStringLiteral("(пусто)"))->setEnabled(false);
        return;
    }
    int n = 0;
    for (const QString& folder : list) {
        ++n;
        QString caption = QDir::toNativeSeparators(folder);
        // A literal "&" in a path is doubled so the menu does not read it as a mnemonic.
        caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
        // Only the first nine folders get &1..&9 shortcuts; later ones are plain numbered.
        QAction* action = MenuRecentFolders->addAction(n < 10 ? QStringLiteral("&%1 %2").arg(n).arg(caption)
                                                              : QStringLiteral("%1 %2").arg(n).arg(caption));
        action->setData(folder);
        connect(action, &QAction::triggered, this, [this, folder] {
            // The folder is checked when clicked: if it is gone, an error is shown instead of a
            // scan.
            if (QFileInfo(folder).isDir()) SetFolder(folder);
            else showError(QStringLiteral("Папка \"%1\" не найдена.").arg(QDir::toNativeSeparators(folder)));
        });
    }
}

void BuildingWindow::SetUnsavedProjects(const QSet<QString>& paths) { model_->setUnsaved(paths); }

std::vector<ScheduleRow> BuildingWindow::VisibleRows() const {
    std::vector<ScheduleRow> rows;
    // Rows come in proxy order, filtered and sorted as the table shows them, each mapped back to
    // its source row.
    for (int i = 0; i < proxy_->rowCount(); ++i) rows.push_back(model_->row(proxy_->mapToSource(proxy_->index(i, 0)).row()));
    return rows;
}

void BuildingWindow::openRow(const QModelIndex& index) {
    if (!index.isValid() || !openProject) return;
    // The view's index belongs to the proxy and is mapped to the model row before the path is
    // read.
    openProject(Q(model_->row(proxy_->mapToSource(index).row()).path));
}

void BuildingWindow::chooseFolder() {
    const QString chosen = askFolder();
    if (!chosen.isEmpty()) SetFolder(chosen);
}

bool BuildingWindow::SaveSchedule(const QString& chosen) {
    QString path = chosen;
    QString suffix = QFileInfo(path).suffix().toLower();
    // With no suffix, ".csv" is added. For example, "plan" becomes "plan.csv".
    if (suffix.isEmpty()) {
        path += QStringLiteral(".csv");
        suffix = QStringLiteral("csv");
    }
    // ".rtf" is accepted as well; anything but ".csv" gets the RTF schedule.
    if (suffix != QLatin1String("csv") && suffix != QLatin1String("doc") && suffix != QLatin1String("rtf")) {
        showError(QStringLiteral("Сводная таблица записывается в файл .csv или .doc."));
        return false;
    }
    // Any exception from the guard, the schedule builders or the write is shown through showError
    // and gives false.
    try {
        RefuseWriteOverProject(U(path), "сводной таблицы");
        const std::vector<ScheduleRow> rows = VisibleRows();
        WriteFileAtomic(U(path), suffix == QLatin1String("csv") ? ScheduleCsv(rows)
                                                                : ScheduleRtf(rows, U(EditObjectName->text()), TodayText()));
    } catch (const std::exception& e) {
        showError(Q(e.what()));
        return false;
    }
    return true;
}

std::string BuildingWindow::CombinedReportBytes() const {
    std::vector<ScheduleRow> rows;
    // Each visible project is summarised again from its file, with the third argument true, rather
    // than taken from the model rows.
    for (const ScheduleRow& row : VisibleRows()) rows.push_back(SummariseProject(row.path, row.file, true));
    return CombinedReport(rows, U(EditObjectName->text()), TodayText());
}

bool BuildingWindow::SaveCombinedReport(const QString& chosen) {
    QString path = chosen;
    QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix.isEmpty()) {
        path += QStringLiteral(".doc");
        suffix = QStringLiteral("doc");
    }
    if (suffix != QLatin1String("doc") && suffix != QLatin1String("rtf") && suffix != QLatin1String("pdf")) {
        showError(QStringLiteral("Сводный отчёт записывается в файл .doc или .pdf."));
        return false;
    }
    // The wait cursor is restored on the error path and on the success path.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        RefuseWriteOverProject(U(path), suffix == QLatin1String("pdf") ? "отчёта в PDF" : "отчёта");
        const std::string rtf = CombinedReportBytes();
        WriteFileAtomic(U(path), suffix == QLatin1String("pdf") ? RtfToPdf(rtf) : rtf);
    } catch (const std::exception& e) {
        QApplication::restoreOverrideCursor();
        showError(Q(e.what()));
        return false;
    }
    QApplication::restoreOverrideCursor();
    return true;
}

void BuildingWindow::exportSchedule() {
    // A blank object name falls back to "Объект" for the proposed file name.
    const QString name = EditObjectName->text().trimmed().isEmpty() ? QStringLiteral("Объект") : EditObjectName->text().trimmed();
    // SafeFileName is applied to the name with its suffix text; the proposal sits in the current
    // folder.
    const QString proposed = folder_ + QLatin1Char('/') + Q(SafeFileName(U(name + QStringLiteral(" - вентиляторы")))) +
                             QStringLiteral(".csv");
    const QString chosen = askSaveFileName(
        proposed, QStringLiteral("Таблица CSV (*.csv);;Документ (*.doc)"));
    if (!chosen.isEmpty()) SaveSchedule(chosen);
}

void BuildingWindow::exportCombined() {
    const QString name = EditObjectName->text().trimmed().isEmpty() ? QStringLiteral("Объект") : EditObjectName->text().trimmed();
    const QString proposed = folder_ + QLatin1Char('/') + Q(SafeFileName(U(name + QStringLiteral(" - сводный отчёт")))) +
                             QStringLiteral(".doc");
    const QString chosen = askSaveFileName(proposed, QStringLiteral("Документ (*.doc);;PDF (*.pdf)"));
    if (!chosen.isEmpty()) SaveCombinedReport(chosen);
}

void BuildingWindow::closeEvent(QCloseEvent* event) {
    // Closing only asks the scan to stop; the destructor waits for the thread if the window is
    // destroyed.
    CancelScan();
    QWidget::closeEvent(event);
}

}  // namespace velmora
