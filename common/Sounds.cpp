// The sound player: clip lookup, the sources and the play operations.
#include "common/Sounds.h"

#include <string>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/RunStatics.h"

namespace ff {

// Set when a player wakes and cleared when that same player is destroyed. Between scenes it can be
// null, which is why the play operations test it before touching a source or clip.
Sounds* Sounds::instance = nullptr;

namespace {
[[maybe_unused]] const bool kReset = engine::RunStatics::Add([] { Sounds::instance = nullptr; });
}  // namespace

namespace {

// Pairs a clip's lookup name with a pointer to the member that holds it, so one loop can fill the
// single clips.
struct NamedClip {
    const char* name;
    Sounds::ClipField field;
};

// A new single clip needs a row here as well as its field in the class; without the row LoadClips
// leaves the field null.
constexpr NamedClip kClips[] = {
    {"Wind", &Sounds::Wind},
    {"OnLevelUp", &Sounds::OnLevelUp},
    {"Ac", &Sounds::Ac},
    {"Kapa", &Sounds::Kapa},
    {"XP", &Sounds::XP},
    {"Gold", &Sounds::Gold},
    {"Pick", &Sounds::Pick},
    {"Button2", &Sounds::Button2},
    {"RotateWind", &Sounds::RotateWind},
    {"Slash1", &Sounds::Slash1},
    {"Swing", &Sounds::Swing},
    {"Harvest", &Sounds::Harvest},
    {"Collect", &Sounds::Collect},
    {"Sell", &Sounds::Sell},
    {"BinaLevelUp", &Sounds::BinaLevelUp},
    {"BinaBuilded", &Sounds::BinaBuilded},
    {"BinaStored", &Sounds::BinaStored},
    {"Deny", &Sounds::Deny},
    {"Rotate", &Sounds::Rotate},
    {"Move", &Sounds::Move},
    {"Button3", &Sounds::Button3},
    {"Death", &Sounds::Death},
    {"SavasMusic", &Sounds::SavasMusic},
    {"AnaMusic", &Sounds::AnaMusic},
    {"GrassBreak", &Sounds::GrassBreak},
    {"Konusma", &Sounds::Konusma},
};

// A list that already has clips is left alone, so running LoadClips again does not append the same
// clips twice.
void LoadList(std::vector<Sounds::Clip>& list, std::string_view prefix) {
    if (!list.empty()) return;
    const engine::AudioSystem& audio = engine::Engine::Get().audio;
    // A list's clips are numbered from 0 (or from 1); the first gap ends it.
    for (int n = 0;; ++n) {
        Sounds::Clip clip = audio.Clip(std::string(prefix) + std::to_string(n));
        if (!clip) {
            // Only number 0 may be missing. With Sword1, Sword2 and Sword4 present, 0 is skipped,
            // 1 and 2 are taken, and the gap at 3 ends the search, so Sword4 is not reached.
            if (n == 0) continue;
            break;
        }
        list.push_back(clip);
    }
}

engine::AudioSource& AddSource(engine::World& world, engine::GameObject& parent, const char* name) {
    engine::GameObject& object = world.CreateObject(name, &parent.transform());
    return object.AddComponent<engine::AudioSource>();
}

}  // namespace

void Sounds::LoadClips() {
    const engine::AudioSystem& audio = engine::Engine::Get().audio;
    // Looks up only null fields: a clip assigned beforehand is kept, and a name that was not found
    // is tried again on the next call.
    for (const NamedClip& c : kClips)
        if (!(this->*c.field)) this->*c.field = audio.Clip(c.name);
    LoadList(swordClips, kSwordClips);
    LoadList(zombieHitClips, kZombieHitClips);
    LoadList(zombieToBuildingClips, kZombieToBuildingClips);
    LoadList(chopClips, kChopClips);
    LoadList(buildClips, kBuildClips);
}

void Sounds::Awake() {
    instance = this;
    LoadClips();
}

void Sounds::OnDestroy() {
    // If another player woke before this one is destroyed, instance already points to the newer
    // one and must stay.
    if (instance == this) instance = nullptr;
}

// Stopping first cuts what the source is playing; otherwise the new one-shot overlaps it. A
// missing source makes the call do nothing.
void Sounds::PlayOn(engine::AudioSource* source, Clip clip, bool stopFirst) {
    if (!source) return;
    if (stopFirst) source->Stop();
    source->PlayOneShot(clip);
}

void Sounds::PlayRandom(const std::vector<Clip>& clips, std::string_view listName) {
    if (!instance) return;
    // Tested before the draw, because an empty list has no valid index to pick.
    if (clips.empty()) {
        engine::Log::Error("Sounds: no clips named " + std::string(listName) + "0, " + std::string(listName) +
                           "1, ... to pick from");
        return;
    }
    // The indexing relies on Range leaving out its upper bound: with 3 clips the picks are 0, 1
    // and 2.
    int pick = engine::Engine::Get().random.Range(0, static_cast<int>(clips.size()));
    PlayOn(instance->Source.Get(), clips[static_cast<std::size_t>(pick)], false);
}

void Sounds::Play(Clip clip) {
    if (instance) PlayOn(instance->Source.Get(), clip, false);
}
// Field turns the member pointer into the current player's clip, or null without a player; the
// Clip overload then tests instance again and does nothing.
void Sounds::Play(ClipField clip) { Play(Field(clip)); }

void Sounds::MenuPlay(Clip clip) {
    if (instance) PlayOn(instance->MenuSource.Get(), clip, false);
}
void Sounds::MenuPlay(ClipField clip) { MenuPlay(Field(clip)); }

// Stops the channel first, so pick-ups in quick succession cut each other off instead of piling
// up.
void Sounds::PlayOrbs(Clip clip) {
    if (instance) PlayOn(instance->Orbs.Get(), clip, true);
}
void Sounds::PlayOrbs(ClipField clip) { PlayOrbs(Field(clip)); }

void Sounds::ButonAc() {
    if (instance) PlayOn(instance->MenuSource.Get(), instance->Ac, true);
}
void Sounds::ButonKapa() {
    if (instance) PlayOn(instance->MenuSource.Get(), instance->Kapa, true);
}
void Sounds::Click() {
    if (instance) PlayOn(instance->MenuSource.Get(), instance->Pick, true);
}
void Sounds::Buton2() {
    if (instance) PlayOn(instance->MenuSource.Get(), instance->Button2, true);
}

// The test here is needed although PlayRandom has its own: the clip list is read from instance
// before PlayRandom runs.
void Sounds::ChopTree() {
    if (instance) PlayRandom(instance->chopClips, kChopClips);
}
void Sounds::RandomSword() {
    if (instance) PlayRandom(instance->swordClips, kSwordClips);
}
void Sounds::RandomZombie() {
    if (instance) PlayRandom(instance->zombieHitClips, kZombieHitClips);
}
void Sounds::RandomZombieBuilding() {
    if (instance) PlayRandom(instance->zombieToBuildingClips, kZombieToBuildingClips);
}
void Sounds::RandomBuild() {
    if (instance) PlayRandom(instance->buildClips, kBuildClips);
}

// The object, its sources and their settings are all made between BeginCreation and EndCreation; a
// new source belongs inside that pair too, with its clip and flags set before the end.
engine::GameObject& BuildSounds(engine::World& world) {
    world.BeginCreation();
    engine::GameObject& object = world.CreateObject("Sounds");
    Sounds& sounds = object.AddComponent<Sounds>();
    // Source, MenuSource and Orbs get no clip or loop of their own, since they only play the
    // one-shots handed to them.
    sounds.Source = &AddSource(world, object, "Source");
    sounds.MenuSource = &AddSource(world, object, "MenuSource");
    engine::AudioSource& walking = AddSource(world, object, "Walking");
    walking.loop = true;
    // Walking and Ambient have no clip field in the class, so their clips are looked up here by
    // name.
    walking.clip = engine::Engine::Get().audio.Clip("Walking");
    walking.playOnAwake = true;
    walking.SetEnabled(false);  // the player enables it while walking
    sounds.Walking = &walking;
    engine::AudioSource& music = AddSource(world, object, "Music");
    music.loop = true;
    // Taken from the audio system rather than from the AnaMusic field, so it does not depend on
    // LoadClips having run.
    music.clip = engine::Engine::Get().audio.Clip("AnaMusic");
    music.playOnAwake = true;
    sounds.Music = &music;
    sounds.Orbs = &AddSource(world, object, "Orbs");
    engine::AudioSource& ambient = AddSource(world, object, "Ambient");
    ambient.loop = true;
    ambient.clip = engine::Engine::Get().audio.Clip("Ambient");
    ambient.playOnAwake = true;
    sounds.Ambient = &ambient;
    world.EndCreation();
    return object;
}

}  // namespace ff
