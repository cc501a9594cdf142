#pragma once

namespace velmora::rtf {

// The character a byte stands for in Windows code page 1251, 1252 or 1253 (others
// read as 1252).
char16_t DecodeAnsiByte(unsigned char byte, int codePage);

// The code page of a font's \fcharset, or 0 when the font leaves it to the document.
int CodePageOfCharset(int charset);

}  // namespace velmora::rtf
