#pragma once

#include "core/exhaust/ExhaustForm.h"
#include "core/run/ExhaustRunWithChart.h"
#include "ui/frame/CalcWindowFrame.h"

namespace velmora {

// The smoke exhaust calculation window.
class TSmkOutVentPage;

class TFormSmkOutVentCalc : public CalcWindowFrame {
    Q_OBJECT
public:
    TFormSmkOutVentCalc(TFormAbout* about, TFormWPopupTip* tip, QWidget* parent = nullptr);

    std::string ProjectName() const override;
    std::string SystemName() const override;
    double FanFlow() const override { return model_.In.FanL; }
    double FanPressure() const override { return model_.In.FanP; }
    const ChartData& LastChart() const override { return chart_; }

    // ActionGoNextExecute: the exhaust run on what the page shows; false when an
    // input check stopped it.
    bool ActionGoNextExecute();

    const ExhaustForm& Form() const { return form_; }
    const ExhaustModel& Model() const { return model_; }
    // The input page on ScrollBoxStart.
    TSmkOutVentPage* Page() const { return page_; }
    // Every control of the window in a form: the page's and the frame's.
    ExhaustForm ReadForm() const;

    // ActionOpenFileExecute / ActionSaveFileExecute.
    void ActionOpenFileExecute() { OpenProject(); }
    void ActionSaveFileExecute() { SaveProject(); }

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

private:
    ExhaustForm form_;
    ExhaustModel model_;
    ExhaustReport report_;
    ChartData chart_;  // of the last run
    TSmkOutVentPage* page_ = nullptr;
};

}  // namespace velmora
