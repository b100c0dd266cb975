// The level-up screen in its steps, and lifting the reached locks.
#include "economy/OnLevelUp.h"

#include "common/Diller.h"
#include "common/Sounds.h"
#include "economy/UnlockerScript.h"
#include "engine/core/RunStatics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace ff {

// Presents a gained level and holds the shared list of level locks. LevelEkraniGetir drives it:
// sound, screen, lookup of the level's list, removal of reached locks, then the pictures.
// UnlockerScript adds and removes itself in the static `locks`, so that list works without a live
// controller. The pictures and shown_ are cleared before they are filled, so ShownAt answers for
// the latest level.
OnLevelUp* OnLevelUp::instance = nullptr;
std::vector<UnlockerScript*> OnLevelUp::locks;

namespace {
[[maybe_unused]] const bool kReset = engine::RunStatics::Add([] {
    OnLevelUp::instance = nullptr;
    OnLevelUp::locks.clear();
});
}  // namespace

void OnLevelUp::Awake() { instance = this; }

void OnLevelUp::OnDestroy() {
    // A controller destroyed after another has taken over must not clear its successor's
    // registration.
    if (instance == this) instance = nullptr;
}

void OnLevelUp::LevelEkraniGetir(int level) {
    PlayLevelUpSound();
    ShowScreen();
    const LevelList* items = GetItemsForLevel(level);
    // Reached() reads XP's currentLevel, not `level`; XP::RaiseLevel increments it before calling
    // the screen, so locks of the new level already count as reached.
    LockKaldir();
    HidePictures();
    if (items) ShowPictures(*items);
}

const OnLevelUp::LevelList* OnLevelUp::GetItemsForLevel(int level) const {
    // Level 1 maps to index 0 and 20 to 19. Level 0 must be refused before the cast, which would
    // turn -1 into a huge index.
    if (level < 1 || level > kListedLevels) return nullptr;
    return &Levels[static_cast<std::size_t>(level - 1)];
}

// Destruction waits for the end of the frame, so no lock leaves `locks` during this walk.
void OnLevelUp::LockKaldir() {
    for (UnlockerScript* lock : locks)
        if (lock->Reached()) lock->gameObject().GetWorld().Destroy(lock->gameObject());
}

// The menu source is stopped first, so the fanfare is not lost under a click.
void OnLevelUp::PlayLevelUpSound() {
    if (!Sounds::instance) return;
    if (engine::AudioSource* menu = Sounds::instance->MenuSource.Get()) menu->Stop();
    Sounds::MenuPlay(&Sounds::OnLevelUp);
}

void OnLevelUp::ShowScreen() {
    if (engine::GameObject* screen = levelEkrani.Get()) screen->SetActive(true);
}

void OnLevelUp::HidePictures() {
    for (std::size_t i = 0; i < kPictures && i < Unlockeds.size(); ++i)
        if (engine::Image* picture = Unlockeds[i].Get()) picture->gameObject().SetActive(false);
    shown_.fill(nullptr);
}

void OnLevelUp::ShowPictures(const LevelList& items) {
    for (std::size_t i = 0; i < items.size() && i < kPictures && i < Unlockeds.size(); ++i) {
        const Item* item = items[i];
        engine::Image* picture = Unlockeds[i].Get();
        // HidePictures has already hidden position i, so skipping it leaves a gap instead of an
        // old picture.
        if (!item || !picture) continue;
        picture->sprite = item->Icon;
        if (i < UnlockedNames.size())
            if (engine::Text* name = UnlockedNames[i].Get()) {
                const std::string* text = item->NameIn(Diller::DIL);
                name->text = text ? *text : item->ItemName;
            }
        picture->gameObject().SetActive(true);
        shown_[i] = item;
    }
}

}  // namespace ff
