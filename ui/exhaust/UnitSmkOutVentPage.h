#pragma once

#include <QHash>
#include <QLabel>
#include <QPoint>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

class QButtonGroup;
class QComboBox;
class QFileDialog;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QToolButton;

namespace velmora {

struct ExhaustForm;
struct ExhaustModel;
class Prompt;
class TFormFireLoad;
class TSegmentList;

// A label that acts as a button: the fire-load slot panels and the second
// caption lines of the variant radio buttons.
class TClickLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// The input page of the exhaust window (the content of ScrollBoxStart): its
// groups of controls, the binding of every control to its ExhaustForm member,
// and the page's own behaviour (variant layout, room-size modes, the car-park
// "Задать", the corridor range label, the end segment, fire-load slots, tips).
// The model it works on belongs to the window. Its controls are its own: others
// reach them through the form, or find one by its object name.
class TSmkOutVentPage : public QWidget {
    Q_OBJECT
public:
    explicit TSmkOutVentPage(ExhaustModel& model, QWidget* parent = nullptr);
    ~TSmkOutVentPage() override;

    // ---- binding ---------------------------------------------------------------
    // Copies every control of the page into its form member (controls of the frame
    // are left as they are in the form; of the segment list only cbShaft is one).
    void WidgetsToForm(ExhaustForm& form) const;
    // Copies the form into the controls; the layout follows (variant, room-size
    // panels, end segment) and the fire-load slots are shown from the model.
    void FormToWidgets(const ExhaustForm& form);

    // ---- behaviour -----------------------------------------------------------------
    // The variant layout: the input groups of the checked variant's table row.
    void rbCalcVariantClick();
    // A variant's second caption line: its radio button gets the focus and is checked.
    void LabCalcClick(std::int32_t variantCode);
    void LabCalcCorridorClick();
    void LabCalcRoom1Click();
    void LabCalcGalleryClick();
    void cbRoomSizeVariantChange();
    void spParkingFireplaceCalcClick();
    void EditCorridorHeightChange();
    void rbEndExhaustClick();
    void rbEndRoofFanClick();
    void PanFireLoadClick(int slot);
    void ShowFireLoadSlot(int slot);
    void ShowFireLoadMass(int slot);
    // The tip of a tip button (by its name) at its anchor.
    void TipClick(const QString& tipButtonName);

    // The text of a tip button's tip, empty for an unknown name.
    static std::string TipText(const QString& tipButtonName);
    // Names of the twenty tip buttons in page order.
    static const std::vector<QString>& TipButtonNames();

    // ---- project files ---------------------------------------------------------------
    static const QString kOpenProjectTitle;
    static const QString kOpenProjectFilter;
    static const QString kSaveProjectTitle;
    static const QString kSaveProjectFilter;
    // The project file dialogs as the page shows them.
    std::unique_ptr<QFileDialog> MakeOpenProjectDialog();
    std::unique_ptr<QFileDialog> MakeSaveProjectDialog(const QString& proposedName);
    // The file dialogs: the save dialog gets the proposed name; empty = cancelled.
    // Replaceable in tests.
    std::function<QString(const QString& proposedName)> askSaveProjectName;
    std::function<QString()> askOpenProjectName;
    // The folder the project dialogs start in (the window's choice).
    std::function<QString()> dialogFolder;
    // The file the last successful open or save used.
    QString ChosenProjectPath() const { return chosenProjectPath_; }
    // ActionSaveFileExecute: form holds every control of the window. False when the
    // dialog was cancelled or the file could not be written (the error is shown).
    bool SaveProject(const ExhaustForm& form);
    // ActionOpenFileExecute up to the run: the chosen file fills form, model and
    // page. False when cancelled or unreadable (shown; then nothing changes).
    bool OpenProject(ExhaustForm& form);
    // After a load: controls, layout, slots, room-size panel and user loads follow
    // the form and the model.
    void ProjectLoaded(const ExhaustForm& form);

    // ---- connections to the window ---------------------------------------------------
    // Shows a tip: anchor in screen coordinates, the tip's text (lines ended by CR).
    std::function<void(QPoint anchor, const std::string& text)> showTip;
    // Runs the fire-load dialog modally; true for OK. Replaceable in tests.
    std::function<bool(TFormFireLoad& dialog)> execFireLoadDialog;
    // Where the page's messages go: a fixed prompt, or the window's current one.
    void setPrompt(Prompt* prompt);
    void setPromptSource(std::function<Prompt*()> source);

    TFormFireLoad* FormFireLoad() const { return formFireLoad_; }
    ExhaustModel& Model() const { return model_; }

    // The design height of one of the seven collapsible groups (by its name), taken
    // at creation; 0 for any other name.
    int DesignHeight(const QString& groupName) const;

signals:
    void openProjectRequested();
    void saveProjectRequested();
    // A project was loaded: the segments of the model changed too.
    void projectLoaded();

private:
    struct RowSpec;
    void build();
    QWidget* buildRow(QWidget* parent, const RowSpec& row);
    QToolButton* tipButton(const char* name, QWidget* parent);
    QWidget* buildProject();
    QWidget* buildCalcVariant();
    QWidget* buildBuildingType();
    QWidget* buildFireArea();
    QWidget* buildRoomSizes();
    QWidget* buildDoorSizes();
    QWidget* buildFireLoads();
    QWidget* buildShaft();
    QWidget* buildEndSegment();
    QWidget* buildExhaust();
    void recordGroupHeights();
    void updateEndSegment();
    void setRadioChecked(QRadioButton* button, bool checked);
    // Runs a handler; a number that cannot be read or a file error is reported and
    // the page stays usable. False when it was.
    bool guarded(const std::function<void()>& handler);
    // The page's control of that name (every name of the form's lists exists).
    template <class T>
    T* control(const char* name) const {
        return findChild<T*>(QLatin1String(name));
    }
    // The named edits show their members of the form (names of ExhaustFormEdits).
    void showFormEdits(const ExhaustForm& form, std::initializer_list<const char*> names);
    void showError(const std::string& text);

    // ---- the controls the page's own code touches --------------------------------------
    // Every other control is bound to the form by its name alone.
    std::vector<QRadioButton*> variantRadios_;  // the variants' radio buttons, in table order
    QComboBox* cbRoomSizeVariant = nullptr;
    QWidget* PanRoomSizeABH = nullptr;
    QWidget* PanRoomSizeSH = nullptr;
    QWidget* PanRoomSizeSV = nullptr;
    QTableWidget* sgDoorSizes = nullptr;
    std::array<TClickLabel*, 10> PanFireLoadN{};  // PanFireLoad0 ... PanFireLoad9
    std::array<QLineEdit*, 10> EditFLMass{};      // EditFLMass0 ... EditFLMass9
    std::array<QLabel*, 10> LabFLEnergy{};        // LabFLEnergy0 ...
    std::array<QLabel*, 10> LabFLSpeed{};         // LabFLSpeed0 ...
    QLineEdit* EditCorridorHeight = nullptr;
    QLabel* LabCrdrNoSmkHDiap = nullptr;
    TSegmentList* SegmentList = nullptr;  // cbShaft, ListBoxYchastki and the four buttons
    QRadioButton* rbEndExhaust = nullptr;
    QGroupBox* gbExhaust = nullptr;

    // Design heights of the seven collapsible groups, taken at creation.
    QHash<QWidget*, int> GroupHeights;

    ExhaustModel& model_;
    TFormFireLoad* formFireLoad_;
    std::function<Prompt*()> promptSource_;
    QString chosenProjectPath_;
    std::vector<QButtonGroup*> radioGroups_;
};

}  // namespace velmora
