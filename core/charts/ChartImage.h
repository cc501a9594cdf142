#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/charts/ChartScene.h"

namespace velmora {

// The chart as an SVG document (UTF-8), for browsers and the batch.
std::string ChartSvg(const ChartScene& scene);

// An RGB picture: 3 bytes a pixel, rows top down.
struct ChartRaster {
    int Width = 0, Height = 0;
    std::vector<std::uint8_t> Pixels;
};
// Draws the scene on white with the built-in bitmap faces.
ChartRaster ChartRasterise(const ChartScene& scene);

// PNG file bytes of an RGB picture (8-bit truecolour, deflate-compressed).
std::string PngEncode(const ChartRaster& image);

// ChartRasterise then PngEncode.
std::string ChartPng(const ChartScene& scene);

}  // namespace velmora
