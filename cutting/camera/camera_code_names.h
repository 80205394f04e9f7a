#pragma once
// The string code of a CameraCode: the enumeration's full type name followed by the value's
// name, "Core.CameraCodeMain". Cameras are registered and addressed by these strings.
#include <string>
#include <string_view>

#include "foundation/events/camera_code.h"

namespace Core {

// "Main", "Dual", ...; the number for a value outside the enumeration.
std::string NameOf(CameraCode code);
std::string CameraCodeString(CameraCode code);

}  // namespace Core
