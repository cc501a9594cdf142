#pragma once

#include <string>
#include <string_view>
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
    std::string text() const { return body_ + "}"; }

private:
    void key(std::string_view key);
    std::string body_ = "{";
};

std::string JsonString(std::string_view text);
std::string JsonNumber(double value);

}  // namespace velmora::cli
