/*
 * Enabling the object sends its authored fields as one guide event; disabling it sends nothing.
 */
#include "ui/guides/guide_on_enable.h"

#include "foundation/events/guide_events.h"

namespace Core::Guides {

void GuideOnEnable::OnEnable() {
    Events::Guides::VN_Events_SetGuideEvent::Send(typeOfGuide, position, size, setDotsEnabled);
}

}  // namespace Core::Guides
