/*
 * Runs the whole exhaust calculation through ExhaustRun with a default form and model. It checks
 * the smoke inputs, the per-segment network results and the fan duty stored in model.In, and the
 * RTF text written to the report body and to the assembled document. A second case checks that a
 * run stopped before the network is calculated leaves CalcDone false and writes no fan section.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/exhaust/ExhaustRun.h"
#include "core/platform/Prompt.h"
#include "core/report/ReportRtf.h"
#include "tests/core/TestSupport.h"

namespace velmora {
namespace {

TEST(NetworkRunTest, DefaultRunEndsWithTheFanDutyPoint) {
    // The report strings checked below are written with a comma, so the decimal separator is fixed
    // to ',' for the scope of this test.
    test::ScopedDS ds(',');
    ExhaustForm form;
    ExhaustModel model;
    RecordingPrompt prompt;
    ExhaustReport report;
    // ASSERT rather than EXPECT, since every check that follows reads results that exist only
    // after a completed run.
    ASSERT_EQ(ExhaustRun(form, model, prompt, report), ExhaustRunResult::Completed);
    const ExhInput& in = model.In;
    // Independent script on the two default segments (no horizontal parts) with
    // the corridor's smoke: G = 1.2 * 2 * sqrt(2), T_sm = 395.1339 K.
    ASSERT_NEAR(in.SmkG, 1.2 * 2 * std::sqrt(2.0), 1e-12);
    ASSERT_NEAR(in.SmkT, 395.133859, 1e-5);
    EXPECT_TRUE(in.NetOk);
    EXPECT_TRUE(in.CalcDone);
    EXPECT_NEAR(in.Segments[0].PShaft, -99.886271, 1e-4);
    EXPECT_NEAR(in.Segments[1].TGas, 395.024919, 1e-4);
    EXPECT_NEAR(in.FanL, 13688.063532, 0.5);
    EXPECT_NEAR(in.FanP, 513.836579, 0.05);
    const std::string& body = report.Body.bytes();
    EXPECT_NE(body.find(RTFEscape("\\par\\par\\b\\ul Объемный расход вентилятора\\ul0")), std::string::npos);
    // The body must end with "\par\par ", which is exactly 9 bytes, so the last 9 characters are
    // compared.
    EXPECT_EQ(body.substr(body.size() - 9), "\\par\\par ");
    // The assembled document closes after the network report.
    EXPECT_NE(report.Doc.bytes().find(RTFEscape("\\b 13688 м\\super 3\\nosupersub /час")), std::string::npos);
}

TEST(NetworkRunTest, StoppedRunLeavesTheNetworkAlone) {
    ExhaustForm form;
    form.cbShaft = true;
    ExhaustModel model;
    // With cbShaft set, one segment is too few, so ExhaustRun returns Stopped before any network
    // result or report line is made.
    model.In.Segments.resize(1);  // a shaft needs two segments
    RecordingPrompt prompt;
    ExhaustReport report;
    EXPECT_EQ(ExhaustRun(form, model, prompt, report), ExhaustRunResult::Stopped);
    EXPECT_FALSE(model.In.CalcDone);
    EXPECT_EQ(report.Body.bytes().find(RTFEscape("Объемный расход вентилятора")), std::string::npos);
}

}  // namespace
}  // namespace velmora
