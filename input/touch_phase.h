#pragma once
// The phases of one finger's touch, as the input manager dispatches them.

namespace Core {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

}  // namespace Core
