// The sound player: every sound of the game goes through it. It owns the
// audio sources and the clip catalogue and offers the small play operations
// that the other subsystems call by name. It depends on the engine only, so
// that every subsystem may include it.
//
//   Sounds::Click();                         // menu source, stopped first
//   Sounds::Play(&Sounds::Collect);          // effects source, overlapping one-shot
//   Sounds::PlayOrbs(&Sounds::Gold);         // orb channel, stopped first
//
// Every operation works on the current `instance` and does nothing without one.
// Clips are looked up by name in the engine's audio system when the player is
// created: each single clip by its field's name ("Wind", "OnLevelUp", "Ac", ...),
// each list by a numbered prefix counting up from 1 until a number is missing
// ("Sword1", "Sword2", ...; see the k...Clips prefixes below).
#pragma once

#include <string_view>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

namespace engine {
class World;
class GameObject;
}  // namespace engine

namespace ff {

class Sounds : public engine::Component {
   public:
    using Clip = const engine::AudioClip*;
    using ClipField = Clip Sounds::*;

    // Sources, each on a child object of the same name.
    engine::Ref<engine::AudioSource> Source;      // one-shot effects
    engine::Ref<engine::AudioSource> MenuSource;  // menu and button sounds
    engine::Ref<engine::AudioSource> Walking;     // footsteps; the player enables it while walking
    engine::Ref<engine::AudioSource> Music;       // background music
    engine::Ref<engine::AudioSource> Orbs;        // experience and gold pick-ups
    engine::Ref<engine::AudioSource> Ambient;  // the wind in the grass, looping; the ambient slider sets it

    static Sounds* instance;

    Clip Wind = nullptr, OnLevelUp = nullptr, Ac = nullptr, Kapa = nullptr, XP = nullptr, Gold = nullptr,
         Pick = nullptr, Button2 = nullptr, RotateWind = nullptr, Slash1 = nullptr, Harvest = nullptr,
         Collect = nullptr, Sell = nullptr, BinaLevelUp = nullptr, BinaBuilded = nullptr,
         BinaStored = nullptr, Deny = nullptr, Rotate = nullptr, Move = nullptr, Button3 = nullptr,
         Death = nullptr, SavasMusic = nullptr, AnaMusic = nullptr, GrassBreak = nullptr, Konusma = nullptr;
    Clip Swing = nullptr;  // the blade's whoosh on every swing of an attack (the clips' "Swing" events)
    std::vector<Clip> swordClips, zombieHitClips, zombieToBuildingClips, chopClips, buildClips;

    static constexpr std::string_view kSwordClips = "Sword";
    static constexpr std::string_view kZombieHitClips = "ZombieHit";
    static constexpr std::string_view kZombieToBuildingClips = "ZombieToBuilding";
    static constexpr std::string_view kChopClips = "Chop";
    static constexpr std::string_view kBuildClips = "Build";

    // Play operations; all are one-shots, which overlap unless the source is stopped first.
    static void Play(Clip clip);  // Source
    static void Play(ClipField clip);
    static void MenuPlay(Clip clip);  // MenuSource
    static void MenuPlay(ClipField clip);
    static void ButonAc();            // MenuSource, stopped first: Ac
    static void ButonKapa();          // MenuSource, stopped first: Kapa
    static void Click();              // MenuSource, stopped first: Pick
    static void Buton2();             // MenuSource, stopped first: Button2
    static void PlayOrbs(Clip clip);  // Orbs, stopped first
    static void PlayOrbs(ClipField clip);
    static void ChopTree();              // Source: a random clip of chopClips
    static void RandomSword();           // swordClips
    static void RandomZombie();          // zombieHitClips
    static void RandomZombieBuilding();  // zombieToBuildingClips
    static void RandomBuild();           // buildClips

    // Fills every clip field that is still empty from the engine's audio system.
    void LoadClips();

    void Awake() override;
    void OnDestroy() override;

   private:
    static void PlayOn(engine::AudioSource* source, Clip clip, bool stopFirst);
    static void PlayRandom(const std::vector<Clip>& clips, std::string_view listName);
    static Clip Field(ClipField clip) { return instance ? instance->*clip : nullptr; }
};

// Creates the sound player's object with its source objects (Source,
// MenuSource, Walking, Music, Orbs, Ambient) below it; the music loops the
// main theme and the ambience the wind in the grass.
engine::GameObject& BuildSounds(engine::World& world);

}  // namespace ff
