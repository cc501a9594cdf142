#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "core/inlet/InletForm.h"
#include "core/inlet/InletRun.h"
#include "core/platform/Prompt.h"
#include "core/report/ReportRtf.h"
#include "tests/core/TestSupport.h"

namespace velmora::test {

// A new inlet window with the decimal comma; Run() presses "Расчёт".
struct InletRunFixture : ::testing::Test {
    ScopedDS ds{','};
    InletForm form;
    InletModel model;
    RecordingPrompt prompt;

    void SetUp() override { InletSetDefaults(form, model); }

    bool Run(int variant) {
        CheckVariantRadio(form, variant);
        return InletRun(form, model, prompt);
    }
    const std::string& Body() const { return model.ReportBody.bytes(); }
    // Whether the report holds the text as RTFWriteText writes it.
    bool Has(const std::string& text) const { return Body().find(RTFEscape(text)) != std::string::npos; }
    const InletInput& In() const { return model.Input; }
};

// The bytes of one plain table row with these cells.
inline std::string TableRow(std::initializer_list<const char*> cells) {
    std::string s = "\\pard\\intbl ";
    for (const char* c : cells) s += std::string(c) + "\\cell ";
    return s + "\\row ";
}

}  // namespace velmora::test
