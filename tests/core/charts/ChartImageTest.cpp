// The chart pictures: the PNG decodes (with zlib, which only the tests use) to
// exactly the pixels the rasteriser drew; the SVG and the layout place every
// point where its value lies.
#include <gtest/gtest.h>
#ifdef VELMORA_TESTS_HAVE_ZLIB
#include <zlib.h>
#endif

#include <cmath>
#include <cstdint>
#include <regex>
#include <string>

#include "core/charts/ChartFont.h"
#include "core/charts/ChartImage.h"
#include "tests/core/TestSupport.h"

namespace velmora {
namespace {

#ifdef VELMORA_TESTS_HAVE_ZLIB
std::uint32_t Be32(const std::string& s, size_t at) {
    std::uint32_t v = 0;
    for (size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(s[at + i]);
    return v;
}

// Decodes the PNG the encoder writes: IHDR, IDAT, IEND; filters None and Up.
ChartRaster DecodePng(const std::string& png) {
    ChartRaster img;
    EXPECT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    std::string z;
    for (size_t at = 8; at + 12 <= png.size();) {
        const std::uint32_t len = Be32(png, at);
        const std::string type = png.substr(at + 4, 4);
        const std::string data = png.substr(at + 8, len);
        const std::string crcInput = png.substr(at + 4, len + 4);
        EXPECT_EQ(Be32(png, at + 8 + len),
                  crc32(0, reinterpret_cast<const Bytef*>(crcInput.data()), static_cast<uInt>(crcInput.size())))
            << type;
        if (type == "IHDR") {
            img.Width = static_cast<int>(Be32(data, 0));
            img.Height = static_cast<int>(Be32(data, 4));
        }
        if (type == "IDAT") z += data;
        at += 12 + len;
    }
    const size_t stride = static_cast<size_t>(img.Width) * 3;
    std::string raw((stride + 1) * img.Height, '\0');
    uLongf rawLen = raw.size();
    EXPECT_EQ(uncompress(reinterpret_cast<Bytef*>(raw.data()), &rawLen, reinterpret_cast<const Bytef*>(z.data()),
                         static_cast<uLong>(z.size())),
              Z_OK);
    EXPECT_EQ(rawLen, raw.size());
    img.Pixels.resize(stride * img.Height);
    for (int y = 0; y < img.Height; ++y) {
        const char filter = raw[y * (stride + 1)];
        for (size_t x = 0; x < stride; ++x) {
            std::uint8_t v = static_cast<std::uint8_t>(raw[y * (stride + 1) + 1 + x]);
            if (filter == 2 && y > 0) v = static_cast<std::uint8_t>(v + img.Pixels[(y - 1) * stride + x]);
            img.Pixels[y * stride + x] = v;
        }
    }
    return img;
}
#endif

ChartData TwoRows() {
    ChartData c;
    c.Title = "Проба & <график>";
    c.RowAxis = "Этаж";
    c.Rows = {{"2", "Этаж 2", false, 2, -1, {}}, {"1", "Этаж 1", true, 1, -1, {}}};
    c.Panels = {{"Давление, Па", {{"P, Па", {40, 100}, ChartFormat::Fix2, 0}}, true, {}}};
    c.Notes = {"Вентилятор: L = 1 м³/ч"};
    return c;
}

TEST(ChartImage, PngHoldsExactlyTheRasterisedPixels) {
#ifndef VELMORA_TESTS_HAVE_ZLIB
    GTEST_SKIP() << "no zlib to decode the PNG with";
#else
    const ChartScene scene = ChartLayout(TwoRows(), 500);
    const ChartRaster drawn = ChartRasterise(scene);
    const std::string png = PngEncode(drawn);
    const ChartRaster back = DecodePng(png);
    EXPECT_EQ(back.Width, scene.Width);
    EXPECT_EQ(back.Height, scene.Height);
    EXPECT_TRUE(back.Pixels == drawn.Pixels);
    // Mostly flat colour: far below the raw size.
    EXPECT_LT(png.size(), drawn.Pixels.size() / 10);
#endif
}

TEST(ChartImage, PointsLieWhereTheirValuesAre) {
    const ChartScene scene = ChartLayout(TwoRows(), 500);
    ASSERT_EQ(scene.Panels.size(), 1u);
    const ChartPanelBox& box = scene.Panels[0];
    // The axis holds zero and the 150 Pa band's end.
    EXPECT_LE(box.Low, 0);
    EXPECT_GE(box.High, 150);
    std::vector<ChartPoint> dots;
    for (const ChartShape& s : scene.Shapes)
        if (s.Kind == ChartShapeKind::Dot && s.Points[0].Y >= scene.PlotTop) dots.push_back(s.Points[0]);
    ASSERT_EQ(dots.size(), 2u);
    const double values[] = {40, 100};
    for (int i = 0; i < 2; ++i) {
        EXPECT_NEAR(dots[i].X, box.Left + (values[i] - box.Low) / (box.High - box.Low) * (box.Right - box.Left), 1e-9);
        EXPECT_DOUBLE_EQ(dots[i].Y, scene.RowY[i]);
        EXPECT_EQ(ChartRowAt(scene, dots[i].X, dots[i].Y + 3), i);
    }
    EXPECT_LT(scene.RowY[0], scene.RowY[1]);  // the upper storey above
    EXPECT_EQ(ChartRowAt(scene, box.Left, scene.PlotTop - 1), -1);
    EXPECT_EQ(ChartRowAt(scene, box.Right + 5, scene.RowY[0]), -1);
}

TEST(ChartImage, AxisTextsStayInTheirPanelAndApart) {
    // Long negative pressures beside a narrow flow range, then a door band that
    // a range up to 1e6 Pa squeezes to a few pixels.
    ChartData c;
    c.RowAxis = "Участок";
    c.Rows = {{"2", "", false, kNoStorey, 1, {}}, {"1", "", false, kNoStorey, 0, {}}};
    c.Panels = {{"P", {{"P, Па", {-74000, -66000}, ChartFormat::Num2, 0}}, false, {}, false},
                {"G", {{"G, кг/с", {81.2, 84.9}, ChartFormat::Num4, 1}}, false, {}, false},
                {"ΔP", {{"ΔP, Па", {40, 1000000}, ChartFormat::Fix2, 2}}, true, {}}};
    const ChartScene scene = ChartLayout(c, 640);
    ASSERT_EQ(scene.Panels.size(), 3u);
    struct Extent {
        double start, end;
        std::string text;
    };
    std::vector<Extent> ticks, band;
    for (const ChartShape& sh : scene.Shapes) {
        if (sh.Kind != ChartShapeKind::Text) continue;
        const double w = ChartTextWidth(kChartFontRegular, sh.Text);
        const double x = sh.Points[0].X;
        const double start = sh.Anchor == ChartAnchor::Start ? x : sh.Anchor == ChartAnchor::End ? x - w : x - w / 2;
        if (sh.Points[0].Y > scene.PlotBottom) ticks.push_back({start, start + w, sh.Text});
        else if (sh.Points[0].Y > scene.PlotTop && sh.Points[0].Y < scene.PlotTop + 20)
            band.push_back({start, start + w, sh.Text});
    }
    ASSERT_GE(ticks.size(), 6u);
    for (size_t i = 0; i < ticks.size(); ++i) {
        SCOPED_TRACE(ticks[i].text);
        bool inside = false;
        for (const ChartPanelBox& box : scene.Panels)
            inside = inside || (ticks[i].start >= box.Left - 1e-9 && ticks[i].end <= box.Right + 1e-9);
        EXPECT_TRUE(inside);
        if (i > 0) {
            EXPECT_GE(ticks[i].start, ticks[i - 1].end);
        }
    }
    // The squeezed band is named once, right of it.
    ASSERT_EQ(band.size(), 1u);
    EXPECT_EQ(band[0].text, "20–150");
}

// The exhaust network's four panels at the widths a 1366-pixel screen gives the
// chart page and narrower: titles wrap inside their panel, and every tick of a
// panel is shown, a 1, 2 or 5 step apart from the axis' start to its end.
TEST(ChartImage, PanelTitlesWrapAndTicksGoInEvenSteps) {
    test::ScopedDS ds('.');
    ChartData c;
    c.RowAxis = "Участок";
    for (int k = 5; k >= 1; --k) c.Rows.push_back({std::to_string(k), "", false, kNoStorey, k - 1, {}});
    c.Panels = {{"Давление в сети, Па", {{"P, Па", {-841, -840, -838, -836, -833}, ChartFormat::Num2, 0}}, false, {}, false},
                {"Расход с подсосами, кг/с", {{"G, кг/с", {3.41, 3.42, 3.44, 3.45, 3.47}, ChartFormat::Num4, 2}}, false, {}, false},
                {"Скорость, м/с", {{"Vш, м/с", {12, 14, 15, 18, 21}, ChartFormat::Num2, 1}}, false, {20}, false},
                {"Температура, °C", {{"t, °C", {150, 160, 165, 172, 180}, ChartFormat::Num2, 4}}, false, {}, false}};
    for (const int width : {640, 800, 960, 1100}) {
        SCOPED_TRACE(width);
        const ChartScene scene = ChartLayout(c, width);
        ASSERT_EQ(scene.Panels.size(), 4u);
        for (size_t pi = 0; pi < scene.Panels.size(); ++pi) {
            SCOPED_TRACE(c.Panels[pi].Title);
            const ChartPanelBox& box = scene.Panels[pi];
            std::string title;
            std::vector<std::pair<double, double>> ticks;  // value, start
            double lastEnd = -1e9;
            for (const ChartShape& sh : scene.Shapes) {
                if (sh.Kind != ChartShapeKind::Text || sh.Points[0].X < box.Left || sh.Points[0].X > box.Right) continue;
                const double x = sh.Points[0].X, y = sh.Points[0].Y;
                if (sh.Face == ChartFace::Bold && y < scene.PlotTop) {
                    EXPECT_LE(x + ChartTextWidth(kChartFontBold, sh.Text), box.Right + 1e-9) << sh.Text;
                    title += (title.empty() ? "" : " ") + sh.Text;
                }
                if (y > scene.PlotBottom && y < scene.PlotBottom + 20) {
                    ticks.push_back({std::stod(sh.Text), x});
                    EXPECT_GE(x, lastEnd) << sh.Text;
                    lastEnd = x + ChartTextWidth(kChartFontRegular, sh.Text);
                }
            }
            EXPECT_EQ(title, c.Panels[pi].Title);
            ASSERT_GE(ticks.size(), 2u);
            EXPECT_NEAR(ticks.front().first, box.Low, 1e-9);
            EXPECT_NEAR(ticks.back().first, box.High, 1e-9);
            const double step = ticks[1].first - ticks[0].first;
            for (size_t i = 1; i < ticks.size(); ++i) EXPECT_NEAR(ticks[i].first - ticks[i - 1].first, step, step * 1e-6);
            const double mantissa = step / std::pow(10.0, std::floor(std::log10(step) + 1e-9));
            EXPECT_TRUE(std::fabs(mantissa - 1) < 1e-6 || std::fabs(mantissa - 2) < 1e-6 || std::fabs(mantissa - 5) < 1e-6)
                << step;
        }
    }
    // A tick text such as "-845" is 27 pixels wide and wants 6 more before the next.
    // At 800 pixels a panel is 155 wide: steps of 2 Pa (six texts) do not fit, fives do.
    // At 640 it is 115 wide: with fives "-845" held at the panel's start ends less than
    // 6 pixels before "-840" (38 pixels in, centred) begins, so the step is 10.
    const auto pressureTicks = [&](int width) {
        const ChartScene scene = ChartLayout(c, width);
        std::vector<std::string> texts;
        for (const ChartShape& sh : scene.Shapes)
            if (sh.Kind == ChartShapeKind::Text && sh.Points[0].Y > scene.PlotBottom &&
                sh.Points[0].Y < scene.PlotBottom + 20 && sh.Points[0].X <= scene.Panels[0].Right)
                texts.push_back(sh.Text);
        return texts;
    };
    EXPECT_EQ(pressureTicks(800), (std::vector<std::string>{"-845", "-840", "-835", "-830"}));
    EXPECT_EQ(pressureTicks(640), (std::vector<std::string>{"-850", "-840", "-830"}));
}

TEST(ChartImage, SvgEscapesTextAndWritesPointsWhateverTheSeparator) {
    test::ScopedDS ds(',');
    const std::string svg = ChartSvg(ChartLayout(TwoRows(), 500));
    EXPECT_NE(svg.find("Проба &amp; &lt;график&gt;"), std::string::npos);
    EXPECT_EQ(svg.find("<график>"), std::string::npos);
    // Coordinates take a point; the decimal comma is for the tick labels only.
    EXPECT_FALSE(std::regex_search(svg, std::regex(R"( (x|y|r|cx|cy|width|height)="[^"]*,)")));
    EXPECT_TRUE(svg.ends_with("</svg>\n"));
}

TEST(ChartImage, EmptyChartSaysSo) {
    ChartData empty;
    empty.Title = "Сеть";
    const ChartScene scene = ChartLayout(empty);
    bool said = false;
    for (const ChartShape& s : scene.Shapes) said = said || s.Text == kChartNoData;
    EXPECT_TRUE(said);
    EXPECT_TRUE(scene.RowY.empty());
}

TEST(ChartImage, TextWidthsComeFromTheGlyphs) {
    EXPECT_EQ(ChartCodePoints("Δ1"), std::u32string(U"Δ1"));
    EXPECT_DOUBLE_EQ(ChartTextWidth(kChartFontRegular, "11"), 2 * ChartGlyphOf(kChartFontRegular, U'1').Advance / 10.0);
    // A sign the faces lack is drawn as "?".
    EXPECT_EQ(ChartGlyphOf(kChartFontRegular, U'€').Code, U'?');
}

}  // namespace
}  // namespace velmora
