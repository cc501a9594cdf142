#pragma once

#include <QWidget>
#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/report/ReportRtf.h"
#include "core/report/FanSelection.h"
#include "core/platform/Prompt.h"
#include "core/report/RunWarnings.h"

class QAction;
class QLabel;
class QCheckBox;
class QDragEnterEvent;
class QDropEvent;
class QMenu;
class QPrinter;
class QPushButton;
class QScrollArea;
class QSplitter;
class QTabWidget;
class QToolButton;

namespace velmora {

class ChartPage;
struct ChartData;
class ReportDisplay;
class ReportFindBar;
class TFormAbout;
class TFormWPopupTip;

// The common frame of both calculation windows: the report view with its command
// strip on the left, the foldable input panel on the right, the window menu,
// saving the report, a new calculation, the manual and the fan command line.
// The two windows add their input page and their run.
class CalcWindowFrame : public QWidget {
    Q_OBJECT
public:
    struct Setup {
        QString caption;
        QString menuName;      // PopupMenuOutVent / PopupMenuInVent
        FanKind fanKind;
        bool detailedCheckBox;  // cbDetailed in the exhaust window
        ReportTitle reportTitle;
    };

    CalcWindowFrame(const Setup& setup, TFormAbout* about, TFormWPopupTip* tip,
                    QWidget* parent = nullptr);
    ~CalcWindowFrame() override;

    // ---- controls, named as the window names them --------------------------------
    QWidget* PanFooter;
    QSplitter* SplitterMain;  // PanelOut | PanelIn
    QWidget* PanelOut;
    QWidget* RichMemoOut;
    QLabel* LabRunWarnings;  // the plausibility warnings of the last run, under the report
    QWidget* PanelOutCtrl;
    QToolButton* bbMenu;
    QPushButton* bbNewCalc;
    QPushButton* bbSaveToFile;
    QPushButton* bbFan;
    QWidget* PanShowPanIn;
    QToolButton* bbShowPanIn;
    QWidget* PanelIn;
    QTabWidget* PageControlSmk;
    QWidget* tshStart;
    QScrollArea* ScrollBoxStart;
    QWidget* ScrollBoxStartContent;  // the input page puts its controls here
    QWidget* PanelInCtrl;
    QPushButton* bbNext;
    QWidget* PanHidePanIn;
    QToolButton* bbHidePanIn;
    QCheckBox* cbDetailed = nullptr;
    // The report and the charts of the last run, as two pages; the box that
    // appends the charts to the report (CalcWindowCharts.cpp).
    QTabWidget* ReportPages = nullptr;
    ChartPage* PageCharts = nullptr;
    QCheckBox* cbChartsInReport = nullptr;

    QMenu* PopupMenu;  // PopupMenuOutVent / PopupMenuInVent
    QAction* ActionGoNext;
    QAction* ActionOpenFile;
    QAction* ActionSaveFile;
    QAction* ActionNewCalc;
    QAction* ActionManual;
    QAction* MIOpenFile;
    QAction* MISaveFile;
    QAction* MINewCalc;
    QAction* MISaveToFile;
    QAction* MIManual;
    QAction* MIAbout;
    QAction* MIExit;

    // ---- desktop commands (CalcWindowDocument.cpp, CalcWindowCommands.cpp) ---------
    QAction* ActionNewProject;   // the inputs of a new window, no file
    QAction* ActionSaveProject;  // to the open project file, else as ActionSaveFile
    QAction* ActionSaveReport;   // the same as bbSaveToFile
    QAction* ActionPrint;
    QAction* ActionExportPdf;
    QAction* ActionFind;
    QAction* ActionZoomIn;
    QAction* ActionZoomOut;
    QAction* ActionZoomReset;
    QAction* ActionClose;
    QAction* MINewProject;
    QAction* MISaveProject;
    QMenu* MenuRecent;  // "Последние проекты"
    QAction* MIBuilding;  // «Объект»: the projects of this project's folder
    ReportFindBar* FindBar;

    // Opens a project file: one of this window's kind here (after the question about
    // unsaved changes), one of the other kind in a new instance of the program.
    // False when cancelled or unreadable (the error is shown).
    bool OpenProjectPath(const QString& path);
    // Loads a project of this window's kind and calculates, without asking (a window
    // not yet shown). False when the file cannot be read (the error is shown).
    bool LoadProjectPath(const QString& path);
    // The project file the window shows: loaded or saved last; empty for a new one.
    QString ProjectFilePath() const { return projectPath_; }
    // The inputs differ from the project as it was loaded or saved last.
    bool IsModified() const;
    // The inputs differ from those of the last calculation.
    bool InputsChangedSinceRun() const;
    // With unsaved changes: «Сохранить изменения в проекте "X"?»; Save saves.
    // True when the caller may go on and drop the inputs.
    bool MayDiscardChanges();
    // A new project in this window (after the question about unsaved changes): the
    // inputs and the report of a new window, no file. False when cancelled.
    bool NewProjectCommand();
    // Saves the project to its file (a new or old-format one through the dialog).
    bool SaveProjectCommand();
    bool SaveProjectAsCommand();
    // Print dialog, then the report; a PDF save dialog, then the file.
    void PrintReport();
    void ExportReportPdf();
    int ReportZoom() const;
    void SetReportZoom(int percent);
    void ShowFindBar();
    // The folder a file dialog starts in: the project's, else the one used last.
    QString DialogFolder() const;
    // Title and "*" from the file name and the state of the inputs.
    void UpdateWindowTitle();

    // Shows the window modally; returns once it is closed (and destroyed).
    void ShowModal();
    // The input panel's designed width, the least it takes.
    static constexpr int kInputPanelWidth = 500;
    // Widens the input panel to its page's width (no sideways scrolling).
    void FitInputPanel();
    // Size and place on first showing: as the user left it last time, else a
    // large share of the screen; and the border between report and inputs.
    void RestoreWindowLayout();
    void SaveWindowLayout() const;

    // ---- state ---------------------------------------------------------------------
    // The window's two report buffers (held by its model).
    ReportBuffer& ReportBody() { return *body_; }
    ReportBuffer& ReportDoc() { return *doc_; }
    std::string FanModulePath;
    std::string LastFanCommand;  // what bbFan composed last

    // ---- commands --------------------------------------------------------------------
    void bbMenuClick();
    void bbSaveToFileClick();
    void ActionNewCalcExecute();
    void bbFanClick();
    void ActionManualExecute();
    void MIAboutClick();
    void bbHidePanInClick();
    void bbShowPanInClick();

    // Assembles the document from ReportBody and shows it.
    void ReportShow();
    // Shows the document as it was last assembled, and the run's charts.
    void ShowReportDoc();
    // Lists the warnings of the last run under the report (hidden when there are none).
    void ShowRunWarnings(const std::vector<RunWarning>& warnings);
    // Assembles the document and writes its bytes to the file (".doc" appended
    // when the name has no extension).
    void SaveReportTo(const std::string& chosenName);
    // The fan-selection command line of the last calculation.
    std::string FanCommand() const;
    // Redraws the «Графики» page from the last run's chart.
    void RefreshCharts();

    // What the frame reads of its window.
    virtual std::string ProjectName() const = 0;  // EditProjectName
    virtual std::string SystemName() const = 0;   // EditSystemName
    virtual double FanFlow() const = 0;           // m³/h of the duty point
    virtual double FanPressure() const = 0;       // Pa of the duty point
    virtual const ChartData& LastChart() const;   // the chart of the last run

    // ---- what the desktop does, replaceable in tests ------------------------------
    // The save dialog: proposed name and filter in, chosen name out (empty: cancelled).
    std::function<QString(const QString& proposedName, const QString& filter)> askReportFileName;
    // Opens a program (full path, no arguments) or a document through the desktop.
    std::function<void(const QString& program)> startProgram;
    std::function<void(const QString& document)> openDocument;
    // The question about unsaved changes: Yes saves, No drops them, Cancel stays.
    std::function<PromptAnswer(const QString& question)> askSaveChanges;
    // The print dialog on the printer; false when cancelled.
    std::function<bool(QPrinter& printer)> askPrinter;
    // Whether the system has a printer at all.
    std::function<bool()> hasPrinter;
    // The PDF save dialog: proposed name in, chosen name out (empty: cancelled).
    std::function<QString(const QString& proposedName)> askPdfFileName;
    // Starts another instance of the program on a project file.
    std::function<void(const QString& projectPath)> openInNewInstance;
    // Shows the «Объект» window on a folder (by default another instance of the
    // program: this window is modal); the folder dialog when no project is open.
    std::function<void(const QString& folder)> openBuilding;
    std::function<QString()> askBuildingFolder;
    // Shows the user manual.
    std::function<void()> showManual;
    // Where messages of the window go.
    void setPrompt(Prompt* prompt) { prompt_ = prompt; }
    Prompt& prompt() const { return *prompt_; }

    TFormWPopupTip* popupTip() const { return tip_; }
    void setPopupTipWindow(TFormWPopupTip* tip) { tip_ = tip; }
    // Pixels per wheel line of the input page (the desktop sets lines per notch).
    static constexpr int kWheelStep = 20;

protected:
    // The buffers the window's calculation writes to.
    void BindReport(ReportBuffer& body, ReportBuffer& doc) {
        body_ = &body;
        doc_ = &doc;
    }

    // The run of the window's calculation (ActionGoNextExecute); false when an input
    // check stopped it.
    virtual bool RunCalculation() = 0;
    // Loading (then calculating) and saving the project through the page's dialogs;
    // false when cancelled or failed. ChosenProjectPath() names the file afterwards.
    virtual bool OpenProject() { return false; }
    virtual bool SaveProject() { return false; }
    virtual QString ChosenProjectPath() const { return {}; }
    // The same without a dialog (FileError, ConversionError).
    virtual void LoadProjectFile(const std::string& /*path*/) {}
    virtual void SaveProjectFile(const std::string& /*path*/) {}
    // Whether a path names a project file of this window (by its extension), and
    // whether the window writes that format (else saving goes through the dialog).
    virtual bool IsOwnProjectPath(const QString& /*path*/) const { return false; }
    // Puts the inputs, the model and the report back to those of a new window.
    virtual void ResetToNewWindow() {}
    virtual bool WritesProjectFormat(const QString& /*path*/) const { return false; }
    // Everything the project file and the report take from the inputs, as text:
    // equal texts mean nothing changed.
    virtual std::string InputSnapshot() const { return {}; }
    // The text of every input control of the page, for InputSnapshot when the
    // inputs cannot be read as numbers.
    std::string PageSnapshot() const;
    // Called by the window at the end of its construction: the inputs as they are
    // now count as saved and calculated.
    void DocumentReady();
    // Runs once at the first activation (the inlet window's variant layout).
    virtual void FirstActivation() {}

    // Runs a handler; a conversion or file error is shown and the window stays usable.
    void Guarded(const std::function<void()>& handler);

    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

signals:
    void closed();

private:
    void buildReportPanel();
    QWidget* buildChartPages(QWidget* report);
    void buildChartsCheckBox(QWidget* strip);
    void buildInputPanel(bool detailedCheckBox);
    void buildMenu(const QString& menuName);
    void buildDesktopCommands();  // shortcuts, menu items, find bar, drops
    void showKeysInPageTips();    // the page's own open and save buttons name their keys
    void watchInputs();           // title "*" follows edits of the page
    void scheduleTitleUpdate();
    // The calculation as ActionGoNext runs it; remembers the inputs it ran on.
    bool calculate();
    // Recalculates when the inputs changed since the last run; false when that run
    // stopped on an input check (then nothing is saved, printed or exported).
    bool reportUpToDate();
    void projectFileChanged(const QString& path);  // after a load or a save
    // The open project's file, which no report or export may replace (empty: none).
    std::vector<std::string> OpenProjectFiles() const;
    bool guardedOk(const std::function<void()>& handler);

    Setup setup_;
    ReportBuffer ownBody_;
    ReportBuffer ownDoc_;
    ReportBuffer* body_ = &ownBody_;
    ReportBuffer* doc_ = &ownDoc_;
    TFormAbout* about_;
    TFormWPopupTip* tip_;
    std::unique_ptr<ReportDisplay> view_;
    std::unique_ptr<Prompt> ownPrompt_;
    Prompt* prompt_;
    bool activatedOnce_ = false;

    QString projectPath_;
    std::string savedSnapshot_;  // the inputs as last loaded or saved
    std::string runSnapshot_;    // the inputs of the last calculation
    bool titleUpdatePending_ = false;
};

}  // namespace velmora
