#pragma once

#include <QDialog>
#include <functional>

#include "core/exhaust/SegmentEditor.h"
#include "core/exhaust/Segments.h"
#include "core/exhaust/ValveSizes.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QToolButton;

namespace velmora {

class Prompt;
class TFormPartResistCoef;

// The segment editor: one instance for the application. The exhaust window fills
// Dialog, shows the editor modally and reads Dialog back after OK. The controls
// keep their texts between uses (hidden parts, the drive side, the node
// coefficient of new segments).
class TFormShaftSegment : public QDialog {
    Q_OBJECT
public:
    explicit TFormShaftSegment(QWidget* parent = nullptr);

    // The application's editor, created on first use.
    static TFormShaftSegment& Instance();

    // The state the window fills and reads back (mode, flags, values, SelIndexes).
    TSegmentDialog Dialog;

    // Where the editor shows its warning; the coefficient tables it opens.
    void SetPrompt(Prompt* prompt) { prompt_ = prompt; }
    void SetResistCoefDialog(TFormPartResistCoef* dialog) { resistCoef_ = dialog; }

    // Opens the editor modally (FormActivate first); true on OK. Tests replace
    // the modal loop through ExecHook.
    bool ShowModal();
    std::function<int(TFormShaftSegment&)> ExecHook;

    QLineEdit* EditStoreyName;
    QWidget* PanelValve;
    QComboBox* cbValveSize;
    QCheckBox* cbValveDriveOutside;
    QLabel* LabValveArea;
    QLabel* LabValveZ;
    QWidget* PanNodeZ;
    QLineEdit* EditNodeZ;
    QToolButton* ButtonValveZ;
    QMenu* PopupMenuValveZ;
    QAction* NValveSide;
    QAction* NValveSideDecor;
    QAction* NValveFront;
    QAction* NValveFrontDecor;
    QWidget* PanelStoreys;
    QRadioButton* rbAllStoreys;
    QRadioButton* rbCurStorey;
    QRadioButton* rbStoreys;
    QLineEdit* EditStoreys;
    QWidget* PanelStoreyQty;
    QSpinBox* SpinEditStoreyQty;

    QGroupBox* PanelHorPart;
    QGroupBox* rgHorPartMaterial;
    QCheckBox* cbHorPartMaterial;
    QWidget* PanHorPartParams;
    QLineEdit* EditHorPartA;
    QLineEdit* EditHorPartB;
    QLineEdit* EditHorPartL;
    QLineEdit* EditHorPartZ;
    QPushButton* ButtonHorPartZ;

    QGroupBox* PanelVertPart;
    QGroupBox* rgVertPartMaterial;
    QCheckBox* cbVertPartMaterial;
    QWidget* PanVertPartParams;
    QLineEdit* EditVertPartA;
    QLineEdit* EditVertPartB;
    QLineEdit* EditVertPartL;
    QLineEdit* EditVertPartZ;
    QPushButton* ButtonVertPartZ;

    QPushButton* OKBtn;
    QPushButton* CancelBtn;

    // Material radio groups: selected item 0..3, -1 none.
    int HorMaterial() const;
    int VertMaterial() const;
    void SetHorMaterial(int index);
    void SetVertMaterial(int index);

    // Handlers, reachable from tests.
    void FormActivate();
    void cbValveSizeChange();
    void ButtonHorPartZClick();
    void ButtonVertPartZClick();
    void cbHorPartMaterialClick();
    void cbVertPartMaterialClick();
    void rbStoreysClick();
    void OKBtnClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TSegmentEditorFields readFields() const;
    void writeFields(const TSegmentEditorFields& f);
    void addResistCoef(QLineEdit* edit);
    TFormPartResistCoef& resistCoef();

    Prompt* prompt_ = nullptr;
    TFormPartResistCoef* resistCoef_ = nullptr;
    QButtonGroup* horMaterials_;
    QButtonGroup* vertMaterials_;
};

}  // namespace velmora
