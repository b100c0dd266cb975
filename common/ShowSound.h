// Plays a panel's opening sound when the panel is shown and its closing sound
// when it is hidden, each on the sound player's menu source, cutting whatever
// that source was playing.
#pragma once

#include "common/Sounds.h"

namespace ff {

class ShowSound : public engine::Component {
   public:
    Sounds::Clip ac = nullptr;    // played when the object is shown
    Sounds::Clip kapa = nullptr;  // played when the object is hidden

    void OnEnable() override;
    void OnDisable() override;

   private:
    static void PlayCut(Sounds::Clip clip);
};

}  // namespace ff
