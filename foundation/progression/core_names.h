#pragma once
// The cores the game knows by name, and the ids of the cores reached by id.

namespace Core::CoreNames {

// The regular game core.
inline constexpr const char* kCore1 = "Core1";
inline constexpr const char* kVipCore = "VipCore";
inline constexpr const char* kLoadingScreenCore = "LoadingScreenCore";

// Additional-core ids of the main table.
inline constexpr const char* kVipCoreId = "vipCore";
inline constexpr const char* kLoadingScreenCoreId = "loadingScreenCore";

}  // namespace Core::CoreNames
