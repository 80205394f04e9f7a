/*
 * Gives the image's rect its sprite's size when both are there.
 */
#include "platform/ui/image.h"

#include "platform/ui/rect_transform.h"

namespace engine {

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!_sprite || !rt) {
        return;
    }
    rt->SetSize(_sprite->size);
}

}  // namespace engine
