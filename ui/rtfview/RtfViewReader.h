#pragma once

#include <string_view>

#include "ui/rtfview/RtfViewModel.h"

namespace velmora::rtf {

// The parser proper: never fails, reads what it can.
Document ParseRtf(std::string_view rtf);

}  // namespace velmora::rtf
