#pragma once

#include <QWidget>
#include <QString>
#include <functional>
#include <memory>
#include <string>

#include "core/report/ReportRtf.h"
#include "core/platform/FanSelection.h"

class QAction;
class QCheckBox;
class QMenu;
class QPushButton;
class QScrollArea;
class QTabWidget;
class QToolButton;

namespace velmora {

class Prompt;
class ReportDisplay;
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
    QWidget* PanelOut;
    QWidget* RichMemoOut;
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

    // Shows the window modally; returns once it is closed (and destroyed).
    void ShowModal();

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
    // Shows the document as it was last assembled.
    void ShowReportDoc();
    // Assembles the document and writes its bytes to the file (".doc" appended
    // when the name has no extension).
    void SaveReportTo(const std::string& chosenName);
    // The fan-selection command line of the last calculation.
    std::string FanCommand() const;

    // What the frame reads of its window.
    virtual std::string ProjectName() const = 0;  // EditProjectName
    virtual std::string SystemName() const = 0;   // EditSystemName
    virtual double FanFlow() const = 0;           // m³/h of the duty point
    virtual double FanPressure() const = 0;       // Pa of the duty point

    // ---- what the desktop does, replaceable in tests ------------------------------
    // The save dialog: proposed name and filter in, chosen name out (empty: cancelled).
    std::function<QString(const QString& proposedName, const QString& filter)> askReportFileName;
    // Opens a program (full path, no arguments) or a document through the desktop.
    std::function<void(const QString& program)> startProgram;
    std::function<void(const QString& document)> openDocument;
    // Where messages of the window go.
    void setPrompt(Prompt* prompt) { prompt_ = prompt; }
    Prompt& prompt() const { return *prompt_; }

    TFormWPopupTip* popupTip() const { return tip_; }
    void setPopupTipWindow(TFormWPopupTip* tip) { tip_ = tip; }
    static constexpr int kWheelStep = 4;

protected:
    // The buffers the window's calculation writes to.
    void BindReport(ReportBuffer& body, ReportBuffer& doc) {
        body_ = &body;
        doc_ = &doc;
    }

    // The run of the window's calculation (ActionGoNextExecute).
    virtual void RunCalculation() = 0;
    // Loading and saving the project, provided by the window's input page.
    virtual void OpenProject() {}
    virtual void SaveProject() {}
    // Runs once at the first activation (the inlet window's variant layout).
    virtual void FirstActivation() {}

    // Runs a handler; a conversion or file error is shown and the window stays usable.
    void Guarded(const std::function<void()>& handler);

    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

signals:
    void closed();

private:
    void buildReportPanel();
    void buildInputPanel(bool detailedCheckBox);
    void buildMenu(const QString& menuName);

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
};

}  // namespace velmora
