#pragma once
// The names of the design event kinds, as the analytics services receive them.

#include <string_view>

#include "foundation/events/design_event_type.h"

namespace BaseProject::SDK {

std::string_view DesignEventTypeName(DesignEventType type);

}  // namespace BaseProject::SDK
