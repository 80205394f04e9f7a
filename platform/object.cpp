#include "platform/object.h"

namespace engine {

namespace {
int NextInstanceId() {
    // Unique per process; tweens and tags are keyed on it.
    static int next = 0;
    return --next;
}
}  // namespace

Object::Object() : _instanceId(NextInstanceId()) {
    _livenessWriter = std::make_shared<Liveness>();
    _liveness = _livenessWriter;
}

Object::~Object() {
    _livenessWriter->alive = false;
}

}  // namespace engine
