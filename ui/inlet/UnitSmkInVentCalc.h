#pragma once

#include "core/charts/ChartData.h"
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
    const ChartData& LastChart() const override { return chart_; }

    // ActionGoNextExecute: the inlet run on what the page shows; false when an
    // input check stopped it.
    bool ActionGoNextExecute();
    // ActionOpenFileExecute: a project file onto the page, then the run; false
    // when cancelled.
    bool ActionOpenFileExecute();
    // ActionSaveFileExecute: the page into a project file; false when cancelled.
    bool ActionSaveFileExecute();

    // True until the first activation has applied the variant layout.
    bool LayoutPending() const { return layoutPending_; }

    const InletForm& Form() const { return form_; }
    const InletModel& Model() const { return model_; }
    // The input page on tshStart.
    TSmkInVentPage* Page() const { return page_; }

protected:
    bool RunCalculation() override { return ActionGoNextExecute(); }
    bool OpenProject() override;
    bool SaveProject() override;
    QString ChosenProjectPath() const override;
    void LoadProjectFile(const std::string& path) override;
    void SaveProjectFile(const std::string& path) override;
    bool IsOwnProjectPath(const QString& path) const override;
    void ResetToNewWindow() override;
    bool WritesProjectFormat(const QString& path) const override;
    std::string InputSnapshot() const override;
    void FirstActivation() override;

private:
    InletForm form_;
    InletModel model_;
    ChartData chart_;  // of the last run
    TSmkInVentPage* page_ = nullptr;
    bool layoutPending_ = true;
};

}  // namespace velmora
