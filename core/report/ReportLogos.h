#pragma once

#include <string_view>

namespace velmora {

// Complete RTF picture groups of the report logos, generated at build time
// from resources/logo_exhaust.png and resources/logo_inlet.png.
extern const char* const kLogoExhaust;
extern const char* const kLogoInlet;

// The named data the report may embed: "RTFLOGOR" (exhaust) and "RTFLOGOB"
// (inlet); an unknown name gives empty data.
std::string_view ReportResource(std::string_view name);

}  // namespace velmora
