#pragma once

#include "core/inlet/InletForm.h"
#include "core/inlet/InletRun.h"
#include "ui/frame/CalcWindowFrame.h"

namespace velmora {

class TSmkInVentPage;

// The smoke inlet (pressurisation) calculation window.
class TFormSmkInVentCalc : public CalcWindowFrame {
    Q_OBJECT
public:
    TFormSmkInVentCalc(TFormAbout* about, TFormWPopupTip* tip, QWidget* parent = nullptr);

    std::string ProjectName() const override;
    std::string SystemName() const override;
    double FanFlow() const override { return model_.Input.FanFlow; }
    double FanPressure() const override { return model_.Input.FanPress; }

    // ActionGoNextExecute: the inlet run on what the page shows.
    void ActionGoNextExecute();
    // ActionOpenFileExecute: a project file onto the page, then the run.
    void ActionOpenFileExecute();
    // ActionSaveFileExecute: the page into a project file.
    void ActionSaveFileExecute();

    // True until the first activation has applied the variant layout.
    bool LayoutPending() const { return layoutPending_; }

    const InletForm& Form() const { return form_; }
    const InletModel& Model() const { return model_; }
    // The input page on tshStart.
    TSmkInVentPage* Page() const { return page_; }

protected:
    void RunCalculation() override { ActionGoNextExecute(); }
    void OpenProject() override { ActionOpenFileExecute(); }
    void SaveProject() override { ActionSaveFileExecute(); }
    void FirstActivation() override;

private:
    InletForm form_;
    InletModel model_;
    TSmkInVentPage* page_ = nullptr;
    bool layoutPending_ = true;
};

}  // namespace velmora
