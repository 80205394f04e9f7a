#pragma once
// The framings of the table's virtual cameras, addressed by camera-change events.

#include <cstdint>

namespace Core {

enum class CameraCode : std::int32_t {
    Main = 0,
    LevelWin = 1,
    LevelLose = 2,
    Secondary = 3,
    Third = 4,
    ThirdPerson = 5,
    FirstPerson = 6,
    RightSide = 7,
    LeftSide = 8,
    Dual = 9,
    Quad = 10,
};

}  // namespace Core
