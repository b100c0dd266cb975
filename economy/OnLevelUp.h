// The level-up screen's controller and the keeper of every level lock. Each
// level gained (XP's level-up loop calls LevelEkraniGetir with the new level)
// plays the level-up sound, shows the screen, lifts the locks the level has
// reached and shows the pictures of what the level brings: picture i shows
// entry i of the level's list, so an empty entry leaves a gap, and a level
// without a list (21 and above) shows the screen with no pictures at all.
//
// `Levels[0]` … `Levels[19]` are the lists of levels 1 … 20 (content:
// assets/levels/levels.json, read by LevelContent); the scene fills them.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "economy/Item.h"
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiControls.h"

namespace ff {

class UnlockerScript;

class OnLevelUp : public engine::Component {
   public:
    static constexpr int kListedLevels = 20;
    static constexpr std::size_t kPictures = 9;  // so a level announces at most 9 items

    using LevelList = std::vector<const Item*>;  // nullptr: an empty position

    static OnLevelUp* instance;                 // the scene's controller while it lives
    static std::vector<UnlockerScript*> locks;  // every live lock, of any scene object

    std::array<LevelList, kListedLevels> Levels;           // Level1 … Level20
    std::vector<engine::Ref<engine::Image>> Unlockeds;     // the item pictures of the screen, in order
    std::vector<engine::Ref<engine::Text>> UnlockedNames;  // the item's name under each picture
    engine::ObjectHandle levelEkrani;                      // the level-up screen

    void LevelEkraniGetir(int level);
    // The list of `level`, or nullptr for a level without one.
    const LevelList* GetItemsForLevel(int level) const;
    // Removes every lock whose level the player has reached.
    void LockKaldir();

    // The item picture `i` shows now, or nullptr while it is hidden.
    const Item* ShownAt(std::size_t i) const { return i < kPictures ? shown_[i] : nullptr; }

    void Awake() override;
    void OnDestroy() override;

   private:
    static void PlayLevelUpSound();
    void ShowScreen();
    void HidePictures();
    void ShowPictures(const LevelList& items);

    std::array<const Item*, kPictures> shown_{};
};

}  // namespace ff
