#pragma once

#include <functional>
#include <string>

namespace velmora {

// Runs a window's handler at the boundary where user input and files come in:
// a number that cannot be converted (ConversionError) or a file that cannot be
// read or written (FileError), or memory that runs out, is shown through show, and the window stays
// usable. True when the handler finished.
bool CatchInputErrors(const std::function<void()>& handler, const std::function<void(const std::string&)>& show);

}  // namespace velmora
