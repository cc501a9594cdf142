#pragma once

// The maker's web addresses and host names, in one place. The maker's real
// addresses are not known, so they stand under the reserved ".example" domain.
namespace velmora::web {

inline constexpr const char* kMakerHost = "halvren.example";
inline constexpr const char* kServiceHost = "trelvo.halvren.example";

inline constexpr const char* kTrelvoLogin = "https://trelvo.halvren.example/login";
inline constexpr const char* kGroupProperties = "https://trelvo.halvren.example/group-properties";
inline constexpr const char* kCatalog = "https://halvren.example/catalog";
inline constexpr const char* kSmokeControl = "https://halvren.example/catalog/smoke-control";
inline constexpr const char* kVentilation = "https://halvren.example/catalog/ventilation";
inline constexpr const char* kThermal = "https://halvren.example/catalog/thermal";

inline constexpr const char* kContactLine =
    "halvren.example    info@halvren.example    +7 (800) 000-00-00";

}  // namespace velmora::web
