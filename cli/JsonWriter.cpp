/*
 * Builds JSON text by appending to one std::string. AppendJsonString escapes text,
 * AppendJsonNumber formats doubles, and JsonString and JsonNumber wrap each in a fresh string.
 * JsonObject writes every key through key() into a buffer that starts as "{", puts the value right
 * after it, and is closed by text() or take().
 */
#include "cli/JsonWriter.h"

#include <charconv>
#include <cmath>

namespace velmora::cli {

void AppendJsonString(std::string& out, std::string_view text) {
    static const char* const kHex = "0123456789abcdef";
    out += '"';
    size_t run = 0;  // start of the bytes not yet appended: runs that need no escape go at once
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c != '"' && c != '\\') continue;  // UTF-8 passes unchanged
        // Flushes the pending run of plain bytes before writing the escape. For the text a"b, at
        // the quote "a" is appended, then the escaped quote, and run moves on to the b.
        out.append(text.data() + run, i - run);
        run = i + 1;
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                out += "\\u00";
                out += kHex[c >> 4];
                out += kHex[c & 15];
        }
    }
    out.append(text.data() + run, text.size() - run);
    out += '"';
}

void AppendJsonNumber(std::string& out, double value) {
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    if (value == 0) {  // also minus zero
        out += '0';
        return;
    }
    char buf[64];
    // A whole number below 100 000 is its digits (the shortest form: from 1e+05 on the
    // exponent form is shorter); the general conversion costs several times more.
    if (std::fabs(value) < 100000 && value == std::trunc(value)) {
        // The cast to int is exact here, because the value is whole and below 100000 in magnitude.
        // So 42.0 is written as 42 without going through the double conversion.
        const auto res = std::to_chars(buf, buf + sizeof buf, static_cast<int>(value));
        out.append(buf, res.ptr);
        return;
    }
    // std::to_chars without a format gives the shortest text that reads back to the same double,
    // with "." as separator. 64 bytes is more than any double needs.
    const auto res = std::to_chars(buf, buf + sizeof buf, value);
    out.append(buf, res.ptr);
}

std::string JsonString(std::string_view text) {
    std::string out;
    AppendJsonString(out, text);
    return out;
}

std::string JsonNumber(double value) {
    std::string out;
    AppendJsonNumber(out, value);
    return out;
}

void JsonObject::key(std::string_view k) {
    // A size above 1 means something already follows the opening brace, so a comma separates this
    // key from the previous value. The first key after "{" gets none.
    if (body_.size() > 1) body_ += ',';
    AppendJsonString(body_, k);
    body_ += ':';
}

JsonObject& JsonObject::add(std::string_view k, std::string_view text) {
    key(k);
    AppendJsonString(body_, text);
    return *this;
}

JsonObject& JsonObject::add(std::string_view k, bool value) {
    key(k);
    body_ += value ? "true" : "false";
    return *this;
}

JsonObject& JsonObject::add(std::string_view k, int value) {
    key(k);
    body_ += std::to_string(value);
    return *this;
}

JsonObject& JsonObject::add(std::string_view k, double value) {
    key(k);
    AppendJsonNumber(body_, value);
    return *this;
}

JsonObject& JsonObject::add(std::string_view k, const std::vector<std::string>& texts) {
    key(k);
    body_ += '[';
    for (size_t i = 0; i < texts.size(); ++i) {
        if (i) body_ += ',';
        AppendJsonString(body_, texts[i]);
    }
    body_ += ']';
    return *this;
}

JsonObject& JsonObject::addJson(std::string_view k, std::string_view json) {
    key(k);
    body_ += json;
    return *this;
}

}  // namespace velmora::cli
