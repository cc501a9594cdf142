#pragma once

#include "core/platform/Prompt.h"

class QWidget;

namespace velmora {

// Messages as modal message boxes over a window.
class GuiPrompt : public Prompt {
public:
    explicit GuiPrompt(QWidget* parent) : parent_(parent) {}
    void warning(const std::string& text) override;
    void error(const std::string& text) override;
    bool confirm(const std::string& text) override;
    PromptAnswer ask(const std::string& text) override;

private:
    QWidget* parent_;
};

}  // namespace velmora
