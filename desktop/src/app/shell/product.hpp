#pragma once

// Fixed facts about the product shown in the interface and the log.

namespace zemlitra {

inline constexpr const char* kProductName = "Zemlitra";
// ZEMLITRA_VERSION comes from the project version in CMake.
inline constexpr const char* kProductVersion = "Zemlitra " ZEMLITRA_VERSION;
inline constexpr const char* kMakerNotice = "Made by Tarnquill \xC2\xB7 MIT License";
inline constexpr const char* kFeedbackAddress = "feedback@zemlitra.example";
inline constexpr const char* kProjectPage = "https://zemlitra.example/";

}  // namespace zemlitra
