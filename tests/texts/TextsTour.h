// The texts tests' walk through the game: one app run per language on a
// scratch data folder (a player of level 1 with no gold, and on the farm one
// building of every kind beside the first day's field), a scene started on a
// screen of a given size in the language of the run (saved with the settings)
// or in English and then switched to it, and then, as a player would, every
// panel that scene can open, one after the other: the tool and sword bars, the
// trays, the developer's panel, the cash panel and the settings, the backpack
// with each item's information and sell card, the toasts, every building's
// panel with its warnings and its machine, the tiles' and a crop's panels, the
// ghosts of the hoe and of a building, the bed and the wardrobe, a wave, the
// shops with their warnings, the shopkeepers' talks, each level-up screen up to
// the last listed level, the death screen, and the ads' banner and full-screen
// ads as the local ads SDK shows them. At each stop the tour calls
// `visit` with what is shown and where, for the test to look at the texts.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/Diller.h"
#include "common/Toast.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiControls.h"
#include "tests/ScratchFolder.h"

namespace ff::texttest {

// A text on screen now: its label and the path of its object from the canvas down.
struct Shown {
    engine::Text* label;
    std::string path;
};

// Every enabled text with something in it, on every canvas, in the order they are drawn.
std::vector<Shown> ShownTexts();
// "AnaCanvas/SafeArea/ToolsAc/Caption".
std::string PathOf(const engine::GameObject& object);

inline const char* LanguageName(int language) {
    static const char* names[] = {"English", "Turkish", "Filipino"};
    return language >= 0 && language < 3 ? names[language] : "?";
}
std::string SceneName(int scene);
// A test case's name for a scene: "Farm".
std::string SceneCaseName(const ::testing::TestParamInfo<int>& scene);

// How the run comes to its language: from the settings saved in it, or switched to in the running scene.
enum class Way { Saved, Switched };

// What the tour tells at each stop: the scene, the language and what the player has in front of him.
struct Stop {
    int scene;
    int language;
    Way way;
    std::string state;   // "the backpack with Wheat Seeds' information"
    int textSize = 100;  // the player's text size, percent
    std::string Where() const;
};

// One run of the app in one language, on a screen of `pixels`.
class TextsRun {
   public:
    // At the player's text size `textSize` (percent), chosen before the scene begins.
    TextsRun(int scene, glm::ivec2 pixels, int language, Way way, int textSize = 100);
    ~TextsRun();

    // Opens every panel of the scene in turn, calling `visit` at each stop.
    void Tour(const std::function<void(const Stop&)>& visit);

    engine::Engine& Engine() { return *engine_; }
    const std::string& Folder() const { return folder_; }
    // Every save of the next pause fails as on a broken disk: the data folder is a file meanwhile.
    void FailTheNextSave();

   private:
    void HudTour();
    void BackpackTour();
    void FarmTour();
    void TownTour();
    void TutorialTour();
    void EndTour();
    void DamageTheSaveAndBeginAgain();

    bool StepInto(const std::string& zoneName);
    void Visit(const std::string& state);
    void Frames(int n);
    void Seconds(float s);
    bool Click(const std::string& name);  // false (and a failure) when there is no such button shown

    fftest::ScratchFolder scratch_;
    std::string folder_;
    int scene_;
    int language_;
    Way way_;
    int textSize_;
    std::unique_ptr<engine::Engine> engine_;
    std::function<void(const Stop&)> visit_;
};

}  // namespace ff::texttest
