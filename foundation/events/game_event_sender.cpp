#include "foundation/events/game_event_sender.h"

#include <map>
#include <memory>
#include <utility>

namespace Core {

const EventType& GameEventId::type() const {
    // Untyped keys become identities on first use and keep them for the run, like classes.
    // Entries are node-stable, so the name view stays valid.
    static std::map<std::pair<bool, std::string>, std::unique_ptr<EventType>> interned;
    auto [found, inserted] = interned.try_emplace({_isNumber, _text});
    if (inserted) {
        found->second = std::make_unique<EventType>(EventType{found->first.second});
    }
    return *found->second;
}

}  // namespace Core
