// The screen size, shared by cameras, UI layout and the window layer.
#include "engine/core/Screen.h"

namespace engine {

namespace {
glm::vec2 g_size = Screen::kReferenceSize;
}

glm::vec2 Screen::Size() { return g_size; }
void Screen::SetSize(glm::vec2 size) { g_size = size; }

}  // namespace engine
