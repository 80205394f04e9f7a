/*
 * Keeps the name of the requested core in an engine subsystem, where Set replaces it.
 */
#include "foundation/progression/requested_core.h"

#include <utility>

#include "platform/engine.h"

namespace Core {

namespace {

struct RequestedCoreSlot {
    explicit RequestedCoreSlot(engine::Engine&) {}
    std::string name;
};

RequestedCoreSlot& Slot() {
    return engine::Engine::Current().Subsystem<RequestedCoreSlot>();
}

}  // namespace

// The reference is to the stored string itself, so copy it to keep a name across a later Set.
const std::string& VN_ProgressionSystem_RequestedCore::Name() {
    return Slot().name;
}

void VN_ProgressionSystem_RequestedCore::Set(std::string coreName) {
    Slot().name = std::move(coreName);
}

}  // namespace Core
