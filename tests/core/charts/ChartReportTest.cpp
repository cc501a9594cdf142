// «Графики в отчёт»: the appendix holds the chart's PNG as a picture group of
// the logo's form; the project files carry the box only when it is on.
#include <gtest/gtest.h>

#include <string>

#include "core/charts/ChartImage.h"
#include "core/charts/ChartReport.h"
#include "core/exhaust/ExhaustProject.h"
#include "core/inlet/InletProject.h"
#include "core/inlet/InletRun.h"
#include "core/platform/IniFile.h"
#include "core/run/InletRunWithChart.h"
#include "tests/core/TestSupport.h"

namespace velmora {
namespace {

// PngPictureGroup writes each PNG byte as two lowercase hex digits, so the three bytes 0x89, 'P',
// 0x0a become "89500a". The goal width is the twips argument and the goal height keeps the
// picture's proportion: 9360 * 480 / 960 = 4680.
TEST(ChartReport, PictureGroupIsTheLogoFormWithTheHeightInProportion) {
    EXPECT_EQ(PngPictureGroup(std::string("\x89P\x0a", 3), 960, 480, 9360),
              "{\\pict\\pngblip\\picw960\\pich480\\picwgoal9360\\pichgoal4680 89500a}");
}

// The body with the box off must be an exact prefix of the body with it on, and the rest must
// equal an appendix rebuilt here from the same chart. Any change to the appendix sequence in the
// report writer has to be made here too.
TEST(ChartReport, TheAppendixFollowsTheReportOnlyWhenAsked) {
    test::ScopedDS ds(',');
    InletForm form;
    InletModel model;
    RecordingPrompt prompt;
    ChartData chart;
    InletSetDefaults(form, model);
    // The first run, with the box off, gives the plain body. Reusing the same form and model
    // leaves the box as the only difference in the second run.
    ASSERT_TRUE(InletRunWithChart(form, model, prompt, chart));
    const std::string plain = model.ReportBody.bytes();

    form.cbChartsInReport = true;
    ASSERT_TRUE(InletRunWithChart(form, model, prompt, chart));
    const std::string with = model.ReportBody.bytes();
    ASSERT_EQ(with.substr(0, plain.size()), plain);
    ReportBuffer appendix;
    RTFWriteRaw(appendix, "\\par\\page ");
    RTFHeading(appendix, "Приложение. Графики");
    RTFWriteRaw(appendix, "\\par ");
    // The scene is laid out again from the chart the second run filled, so its width and height
    // match the picture that run wrote.
    const ChartScene scene = ChartLayout(chart);
    RTFWriteRaw(appendix, PngPictureGroup(ChartPng(scene), scene.Width, scene.Height, kChartPictureTwips));
    RTFWriteRaw(appendix, "\\par ");
    EXPECT_EQ(with.substr(plain.size()), appendix.bytes());

    // Nothing to draw (an air curtain): nothing appended.
    CheckVariantRadio(form, 3);
    // With this variant pair the run still succeeds, but the chart has nothing to plot, so no
    // picture group appears anywhere in the body.
    CheckTmbrVariantRadio(form, 7);
    ASSERT_TRUE(InletRunWithChart(form, model, prompt, chart));
    EXPECT_EQ(model.ReportBody.bytes().find("\\pngblip"), std::string::npos);
}

TEST(ChartReport, ProjectFilesHoldTheBoxOnlyWhenItIsOn) {
    InletForm inlet;
    InletInput in;
    // A zeroed std::tm is passed, so the text depends only on the form and the input.
    EXPECT_EQ(InletProjectText(inlet, in, std::tm{}).find("[Charts]"), std::string::npos);
    inlet.cbChartsInReport = true;
    const std::string on = InletProjectText(inlet, in, std::tm{});
    EXPECT_NE(on.find("[Charts]\r\nInReport="), std::string::npos);
    InletForm loaded;
    InletProjectLoad(IniFile::Parse(on), loaded, in);
    EXPECT_TRUE(loaded.cbChartsInReport);

    ExhaustForm exhaust;
    ExhaustModel model;
    EXPECT_EQ(ExhaustProjectText(exhaust, model, std::tm{}).find("[Charts]"), std::string::npos);
    exhaust.cbChartsInReport = true;
    const std::string exhaustOn = ExhaustProjectText(exhaust, model, std::tm{});
    // The same form, back, is loaded twice. Because the second load follows a load that set the
    // box, its false result shows that a file without the key clears the box.
    ExhaustForm back;
    ExhaustProjectLoad(IniFile::Parse(exhaustOn), back, model);
    EXPECT_TRUE(back.cbChartsInReport);
    // A file without the key turns the box off.
    ExhaustProjectLoad(IniFile::Parse(ExhaustProjectText(ExhaustForm(), model, std::tm{})), back, model);
    EXPECT_FALSE(back.cbChartsInReport);
}

}  // namespace
}  // namespace velmora
