#pragma once
// The program's display version, shown in the caption, beside the
// fastest run and in the about box. The integer version code compared by
// the update check is coredata::versionCode.

namespace version {

inline constexpr const char* display = "15.0";
inline constexpr const char* product = "Quirlbahn Zeitnahme Kart-Slalom";
inline constexpr const char* date = "Dezember 2026";

}  // namespace version
