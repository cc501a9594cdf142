#pragma once

#include <string>
#include <vector>

#include "core/platform/Prompt.h"
#include "core/report/Derivation.h"

namespace velmora {

// The duty point of a fan: m³/h and Pa.
struct FanPoint {
    double Flow = 0;
    double Pressure = 0;
};

// What a run produced besides its derivation, alike for both calculations; each
// calculation's result adds its rows (ExhaustResult, InletResult). Charts, warnings and
// the fan selection read it after the run.
struct RunResult {
    bool Calculated = false;  // the calculation itself ran: its rows are there
    bool Finite = true;       // every number of the calculation is finite
    bool Completed = false;   // the run completed
    FanPoint Fan;             // the duty fan
    std::vector<std::string> Messages;  // what the run said through the prompt, in order
};

// A prompt that passes every message on and keeps it: in a list and, where it was
// said, in a derivation. Questions pass through unkept.
class MessageKeepingPrompt : public Prompt {
public:
    MessageKeepingPrompt(Prompt& inner, std::vector<std::string>& messages, Derivation* derivation = nullptr)
        : inner_(inner), messages_(messages), derivation_(derivation) {}

    // The derivation the next messages go to.
    void into(Derivation& derivation) { derivation_ = &derivation; }

    void warning(const std::string& text) override {
        keep(text);
        inner_.warning(text);
    }
    void error(const std::string& text) override {
        keep(text);
        inner_.error(text);
    }
    bool confirm(const std::string& text) override { return inner_.confirm(text); }
    PromptAnswer ask(const std::string& text) override { return inner_.ask(text); }

private:
    void keep(const std::string& text) {
        messages_.push_back(text);
        if (derivation_) derivation_->message(text);
    }

    Prompt& inner_;
    std::vector<std::string>& messages_;
    Derivation* derivation_;
};

}  // namespace velmora
