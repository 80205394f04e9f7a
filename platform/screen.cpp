#include "platform/screen.h"

#include "platform/engine.h"

namespace engine {

int Screen::width() {
    return Engine::Current().screen().width;
}
int Screen::height() {
    return Engine::Current().screen().height;
}
float Screen::dpi() {
    return Engine::Current().screen().dpi;
}

}  // namespace engine
