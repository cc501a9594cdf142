#pragma once

#include "core/exhaust/ExhaustForm.h"
#include "core/exhaust/ExhaustRun.h"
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

    // ActionGoNextExecute: the exhaust run on what the page shows.
    void ActionGoNextExecute();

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
    void RunCalculation() override { ActionGoNextExecute(); }
    void OpenProject() override;
    void SaveProject() override;

private:
    ExhaustForm form_;
    ExhaustModel model_;
    ExhaustReport report_;
    TSmkOutVentPage* page_ = nullptr;
};

}  // namespace velmora
