#pragma once

#include <string>
#include <string_view>

namespace velmora {

// The bytes of a text file as UTF-8, whatever editor saved it: a UTF-8 byte
// order mark is dropped; UTF-16 with its byte order mark (either byte order)
// is converted; bytes that are not valid UTF-8 are read as Windows-1251, the
// code page of older Russian Windows editors. Valid UTF-8 comes back as it is.
std::string DecodeTextFile(std::string_view bytes);
// The same, taking the bytes: UTF-8 is moved, not copied.
std::string DecodeTextFile(std::string&& bytes);

// Whether the bytes are well-formed UTF-8 (no overlong forms, no surrogates).
bool IsValidUtf8(std::string_view bytes);

}  // namespace velmora
