#pragma once

#include <QSet>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <atomic>
#include <functional>
#include <memory>

#include "core/building/BuildingSchedule.h"

class QFileSystemWatcher;
class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QPushButton;
class QSortFilterProxyModel;
class QTableView;
class QThread;
class QTimer;
class QToolButton;

namespace velmora {

class BuildingModel;

// The folders the «Объект» window showed last, newest first, kept in the user's settings.
inline constexpr int kMaxRecentFolders = 10;
QStringList RecentFolders();
void AddRecentFolder(const QString& folder);

// «Объект»: every project of a folder and its subfolders as one row (system, kind,
// variant, fan point, status, warnings, date), computed in a background thread and
// kept up to date as files change; the fan schedule and the combined report.
class BuildingWindow : public QWidget {
    Q_OBJECT
public:
    explicit BuildingWindow(QWidget* parent = nullptr);
    ~BuildingWindow() override;

    // ---- controls, named as the window names them ------------------------------
    QLineEdit* EditFolder;
    QPushButton* bbChooseFolder;
    QToolButton* bbRecentFolders;
    QMenu* MenuRecentFolders;
    QLineEdit* EditObjectName;
    QLineEdit* EditFilter;
    QTableView* TableProjects;
    QLabel* LabTotals;
    QProgressBar* ProgressScan;
    QPushButton* bbCancelScan;
    QLabel* LabScanState;
    QPushButton* bbRefresh;
    QPushButton* bbSchedule;
    QPushButton* bbCombined;

    // Shows the projects of folder (the rows are computed in the background); the
    // folder goes first in the recent folders and names the object.
    void SetFolder(const QString& folder);
    QString Folder() const { return folder_; }
    // Looks at the folder again: changed, new and removed files.
    void Refresh();
    void CancelScan();
    bool Scanning() const { return thread_ != nullptr; }

    BuildingModel* model() const { return model_; }
    QSortFilterProxyModel* proxy() const { return proxy_; }
    // The rows as the table shows them: sorted and filtered.
    std::vector<ScheduleRow> VisibleRows() const;

    // The projects open in a calculation window with unsaved changes.
    void SetUnsavedProjects(const QSet<QString>& paths);

    // The exports, to the file named (a .csv or .doc schedule; a .doc or .pdf
    // combined report). Errors go to showError; false then.
    bool SaveSchedule(const QString& path);
    bool SaveCombinedReport(const QString& path);
    // The combined report of the shown rows (the reports made afresh from the files).
    std::string CombinedReportBytes() const;

    // ---- what the desktop does, replaceable in tests ----------------------------
    std::function<QString()> askFolder;  // the folder dialog; empty: cancelled
    std::function<QString(const QString& proposed, const QString& filter)> askSaveFileName;
    std::function<void(const QString& text)> showError;
    // Opens a project in its calculation window (double click, Enter).
    std::function<void(const QString& path)> openProject;

signals:
    // A pass over the folder ended (finished or cancelled); the rows are in the model.
    void scanFinished();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void startScan();
    void scanEnded(quint64 generation, const QSet<QString>& files, bool cancelled, const QString& error);
    void watchFolder(const QSet<QString>& files);
    void updateTotals();
    void fillRecentMenu();
    void openRow(const QModelIndex& index);
    void chooseFolder();
    void exportSchedule();
    void exportCombined();

    BuildingModel* model_;
    QSortFilterProxyModel* proxy_;
    QFileSystemWatcher* watcher_;
    QTimer* refreshTimer_;
    QString folder_;
    QThread* thread_ = nullptr;
    std::shared_ptr<std::atomic<bool>> cancel_;
    quint64 generation_ = 0;
    bool refreshPending_ = false;
};

}  // namespace velmora
