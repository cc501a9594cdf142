#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velmora::cli {

// One flat JSON object, keys in the order they are added.
class JsonObject {
public:
    JsonObject& add(std::string_view key, std::string_view text);
    JsonObject& add(std::string_view key, const char* text) { return add(key, std::string_view(text)); }
    JsonObject& add(std::string_view key, bool value);
    JsonObject& add(std::string_view key, int value);
    // Shortest text that reads back to the same double, "." as separator;
    // null for a value JSON cannot carry (NaN, infinity).
    JsonObject& add(std::string_view key, double value);
    JsonObject& add(std::string_view key, const std::vector<std::string>& texts);
    // JSON text written as it is (an array or an object made elsewhere).
    JsonObject& addJson(std::string_view key, std::string_view json);
    // JSON text that write(std::string&) appends in place.
    template <class Write>
    JsonObject& addWritten(std::string_view k, Write&& write) {
        key(k);
        write(body_);
        return *this;
    }
    std::string text() const { return body_ + "}"; }
    // The object's text; it takes no further keys.
    std::string take() && {
        body_ += '}';
        return std::move(body_);
    }

private:
    void key(std::string_view key);
    std::string body_ = "{";
};

std::string JsonString(std::string_view text);
std::string JsonNumber(double value);
// The same, appended to out.
void AppendJsonString(std::string& out, std::string_view text);
void AppendJsonNumber(std::string& out, double value);

}  // namespace velmora::cli
