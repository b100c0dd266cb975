// Only the nearest zombie is heard: every frame the zombie sound source
// nearest the farmer is unmuted and the one it takes over from is muted, and
// the wave's arrow on the heads-up display turns toward that zombie. Zombie
// sources start muted; each zombie adds its source to zombieSources when it
// is made and takes it out when it dies.
#pragma once

#include <vector>

#include "engine/audio/Audio.h"
#include "engine/scene/Component.h"

namespace ff {

// An arrow on the screen canvas that turns, in the screen's plane, from the
// farmer toward its target as the main camera sees them.
class ZombieArrow : public engine::Component {
   public:
    engine::ObjectHandle target;

    void LateUpdate() override;
};

class ZombiSesKontrolcusu : public engine::Component {
   public:
    static std::vector<engine::Ref<engine::AudioSource>> zombieSources;

    engine::Ref<engine::AudioSource> enyakin;  // the one heard now
    engine::Ref<ZombieArrow> b;                // the arrow that points at it

    void Update() override;

   private:
    void Select(engine::AudioSource& source);
};

}  // namespace ff
