// A plain zombie: the zombie model with its ZombieScript, its health and a
// muted sound source for the nearest-zombie selector. It takes its place in
// the world registry while it lives and tells the wave counter when it goes.
#include "scenes/ZombieScene.h"

#include <algorithm>

#include "common/Tags.h"
#include "common/WorldRegistry.h"
#include "engine/audio/Audio.h"
#include "engine/render/MeshRenderer.h"
#include "player/HealthScript.h"
#include "zombies/ZombiSesKontrolcusu.h"
#include "zombies/ZombieScript.h"
#include "zombies/ZombieSpawner.h"

namespace ff {

namespace {

constexpr int kNeverTargeted = -1;  // a zombie's health is not something zombies go for

class ZombieEntry : public engine::Component {
   public:
    engine::Ref<engine::AudioSource> voice;

    void Awake() override {
        WorldRegistry::Join(WorldRegistry::zombiler, gameObject().Handle());
        if (voice) ZombiSesKontrolcusu::zombieSources.push_back(voice);
    }
    void OnDestroy() override {
        WorldRegistry::Leave(WorldRegistry::zombiler, gameObject().Handle());
        std::erase(ZombiSesKontrolcusu::zombieSources, voice);
        if (ZombieSpawner::instance) ZombieSpawner::instance->ZombieTextGuncelle();
    }
};

}  // namespace

engine::Template ZombieTemplate() {
    return {"Zombie", [](engine::GameObject& zombie) {
                zombie.SetTag(kTagBasicEnemy);
                zombie.AddComponent<engine::MeshRenderer>().model = "zombie";
                auto& voice = zombie.AddComponent<engine::AudioSource>();
                voice.SetMute(true);  // the selector unmutes the nearest
                auto& health = zombie.AddComponent<HealthScript>();
                health.prio = kNeverTargeted;
                zombie.AddComponent<ZombieScript>();
                zombie.AddComponent<ZombieEntry>().voice = &voice;
            }};
}

}  // namespace ff
