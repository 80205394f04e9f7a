#pragma once
// The name of the core last requested from the scene loader: the "current core" whose own
// progression the unlock screens and the days bar read. The scene loader sets it on every
// load request; it is empty before the first. It belongs to the running engine.

#include <string>

namespace Core {

class VN_ProgressionSystem_RequestedCore {
  public:
    static const std::string& Name();
    static void Set(std::string coreName);
};

}  // namespace Core
