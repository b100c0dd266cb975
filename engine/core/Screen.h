// The screen that cameras and screen-space UI measure in: reference pixels with
// 720 rows, 1280 columns unless the window's shape widens or narrows it. The
// window layer sets the size whenever the window changes; headless runs keep
// the reference screen.
#pragma once

#include <glm/glm.hpp>

namespace engine {

class Screen {
   public:
    static constexpr glm::vec2 kReferenceSize{1280.0f, 720.0f};  // reference pixels

    static glm::vec2 Size();              // reference pixels
    static void SetSize(glm::vec2 size);  // by the window layer
};

}  // namespace engine
