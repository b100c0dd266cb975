// The pop-up of the tutorial's finish-or-continue panel, and its finish: shown,
// the panel grows from its scale to full size over 0.3 seconds; hidden, it is
// set to nothing at once, so that the next showing pops up from nothing.
//
//   pop.loadThatScene = [&loader](int scene) { loader.LoadThatScene(scene); };
//   pop.tutorfinish();   // the "Yes" button: the tutorial is done, on to the farm
#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace ff {

class ShowPop2 : public engine::Component {
   public:
    static constexpr float kPopSeconds = 0.3f;

    engine::TweenHandle das;  // the running scale animation
    // The scene change through the loader scene (the scene loader's LoadThatScene).
    std::function<void(int)> loadThatScene;

    // Stores "TutorBitti" = 1 and loads the farm.
    void tutorfinish();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace ff
