#pragma once

#include <QHash>
#include <QPoint>
#include <QString>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

class QGroupBox;
class QLineEdit;
class QRadioButton;
class QToolButton;

namespace velmora {

namespace inletpage {
struct PageBlock;
}
struct ChartData;
struct InletForm;
struct InletInput;
struct InletModel;
class Prompt;

// The input page of the inlet window: the panels and groups of all five variants
// stacked from the top, built from the row tables of UnitSmkInVentPageRows, and
// the page's own behaviour (variant layout, outer wall, storey exits, cut storey,
// lift and tambour layouts, hints and tips). The page works on the window's
// input record, which holds what a switched group restores (SWQty, CutFloor) and
// the conditions the handlers store.
class TSmkInVentPage : public QWidget {
    Q_OBJECT
public:
    // The page of a new window; the model is the window's and outlives the page.
    TSmkInVentPage(InletModel& model, QWidget* parent = nullptr);

    // ---- controls by name -----------------------------------------------------------
    QWidget* control(const QString& name) const { return controls_.value(name); }
    QLineEdit* edit(const QString& name) const;
    QRadioButton* radio(const QString& name) const;
    QGroupBox* group(const QString& name) const;
    QToolButton* button(const QString& name) const;

    // ---- the binding with InletForm (one table, both directions) --------------------
    // The page as the form: every edit's text and every radio button's state.
    void ReadForm(InletForm& form) const;
    // Shows the form: radio buttons first (their handlers run as a click would),
    // then the texts of the edits. Without switchedTexts, the edits whose text a
    // switched group sets (stairwell count, cut storey) keep what the handlers left.
    void WriteForm(const InletForm& form, bool switchedTexts = true);

    // ---- behaviour -----------------------------------------------------------------
    void rbCalcVariantClick();       // variant layout
    void rbSWJoinWallClick();        // outer wall
    void rbExitsToSWViaDoorClick();  // storey exits
    void EditSWCuttingFloorChange(); // cut storey
    void rbLiftOGClick();            // shaft kind
    void LiftLayout();               // the lift layout of the condition buttons
    void rbTmbrVarClick();           // tambour layout
    void TipClick(const QString& tipButton);

    // Height a group had when the page was created (0 for a group not recorded).
    int DesignHeight(const QString& groupName) const { return designHeights_.value(groupName); }
    // Whether a panel or group is collapsed to a sliver.
    bool IsCollapsed(const QString& name) const;
    // Whether an input of a switchable group is switched on.
    bool IsSwitchedOn(const QString& controlName) const;

    // ---- the commands of the window on the page ------------------------------------
    // Each takes the window's form: the page is copied into it first and shown
    // from it afterwards.
    // ActionGoNext: the page into the form (its PageControlSmk as the window set
    // it), the run, the form back onto the page; the control a stopped run names
    // gets the focus. A ConversionError leaves the
    // page, the record and the report as they were. True when the calculation ran.
    bool RunCalculation(InletForm& form, Prompt& prompt, ChartData& chart);
    // ActionSaveFile: the save dialog, then the file; false when cancelled.
    bool ActionSaveFileExecute(InletForm& form);
    // ActionOpenFile: the open dialog, then the page from the file; false when
    // cancelled. The window runs the calculation after a load.
    bool ActionOpenFileExecute(InletForm& form);
    // The file parts of the two commands (FileError: nothing changed). The form is
    // the window's, refreshed from the page first.
    void SaveProject(const std::string& path, InletForm& form);
    void LoadProject(const std::string& path, InletForm& form);
    // What the last load could not read (ProjectNotes lines); the window says it.
    const std::vector<std::string>& LoadNotes() const { return loadNotes_; }

    // The file dialogs (title, filter, proposed name -> chosen name, empty when
    // cancelled); file dialogs by default, replaced in tests.
    std::function<QString(const QString& title, const QString& filter, const QString& proposed)> askSaveFileName;
    std::function<QString(const QString& title, const QString& filter)> askOpenFileName;
    // The folder the project dialogs start in (the window's choice).
    std::function<QString()> dialogFolder;
    // The file the last successful open or save used.
    QString ChosenProjectPath() const { return chosenProjectPath_; }

    // Where the tips go: anchor in screen coordinates, title, text (lines ended by CR).
    std::function<void(QPoint, const std::string&, const std::string&)> showTip;
    // Where a conversion error of the cut storey field is shown (its message).
    std::function<void(const std::string&)> showError;

signals:
    void openProjectRequested();
    void saveProjectRequested();

private:
    void build();
    QWidget* buildGroup(const inletpage::PageBlock& block);
    void connectHandlers();
    void setHints();
    void registerControl(QWidget* w, const QString& name);

    void collapse(const QString& name, int height = 1);
    void restoreGroup(const QString& name);
    void restorePanel(const QString& name);
    void switchGroup(int id, bool on);
    void setEditColour(QLineEdit* e, bool on);

    InletModel& model_;
    InletInput& in_;
    QHash<QString, QWidget*> controls_;
    QHash<QString, int> designHeights_;
    std::vector<std::string> loadNotes_;
    QString chosenProjectPath_;
};

}  // namespace velmora
