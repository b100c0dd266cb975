// Beyond the controls the dump lists, the HUD's panels keep apart too: the
// currency bars with their badges, the toast, the developer panel, the open
// trays and their tabs, and every control beside them. On each screen shape,
// in the farm, the town and the tutorial, with the toast up and each bar and
// tray out, every piece of the HUD in sight lies inside the screen less its
// 2% margin and clear of every other piece. (The top tray, opened to leave
// the game, is the one thing drawn over a passing message.)
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "common/Toast.h"
#include "common/UiKit.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/runner/StateDump.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiRect.h"
#include "player/ButtonController.h"
#include "player/DeveloperPanel.h"
#include "scenes/GameScenes.h"
#include "tests/FrameStepper.h"
#include "tests/ScratchFolder.h"
#include "tests/hud/HudGame.h"
#include "zombies/ZombieSpawner.h"

namespace ff {
namespace {

struct Piece {
    std::string name;
    engine::UiRectArea area;  // canvas pixels, y up
};

// The union of what a piece draws or takes taps with: its own rect and its
// visible descendants' (a bar's badge reaches past the bar's end).
void Extent(engine::GameObject& object, engine::UiRectArea& area, bool& any) {
    if (!object.ActiveInHierarchy()) return;
    auto* rect = object.GetComponent<engine::RectTransform>();
    auto* image = object.GetComponent<engine::Image>();
    bool shows = (image && image->IsActiveAndEnabled() && image->color.a > 0.0f) ||
                 object.GetComponent<engine::Selectable>();
    if (rect && shows) {
        engine::UiRectArea r = rect->CanvasRect();
        area = any ? engine::UiRectArea{glm::min(area.min, r.min), glm::max(area.max, r.max)} : r;
        any = true;
    }
    for (engine::Transform* child : object.transform().Children()) Extent(child->gameObject(), area, any);
}

bool InSight(const engine::UiRectArea& a) {
    glm::vec2 screen = engine::Screen::Size();
    return a.max.x > 0.0f && a.min.x < screen.x && a.max.y > 0.0f && a.min.y < screen.y;
}

using PanelCase = std::tuple<glm::ivec2, int>;

class HudPanels : public ::testing::TestWithParam<PanelCase>, protected test::HudGame {
   protected:
    void SetUp() override {
        MakeGame();
        ShowScene(std::get<0>(GetParam()), std::get<1>(GetParam()));
    }

    // Each child of the safe area is a piece, and so is each tray with its tab apart.
    std::vector<Piece> Pieces() {
        std::vector<Piece> pieces;
        auto add = [&](engine::GameObject& object) {
            engine::UiRectArea area;
            bool any = false;
            Extent(object, area, any);
            if (any && InSight(area)) pieces.push_back({object.Name(), area});
        };
        engine::GameObject* canvas = engine->world.Find("AnaCanvas");
        EXPECT_NE(canvas, nullptr);
        for (engine::Transform* child : SafeAreaOf(engine->world, *canvas).transform().Children())
            add(child->gameObject());
        for (const char* tray : {"TrayItself", "TrayItself2"}) {
            engine::GameObject* panel = engine->world.Find(tray);
            engine::GameObject* tab =
                panel->FindChild(std::string(tray) == "TrayItself" ? "TrayButton" : "TrayButton2");
            add(*tab);
            engine::UiRectArea own = panel->GetComponent<engine::RectTransform>()->CanvasRect();
            if (InSight(own)) pieces.push_back({tray, own});
        }
        return pieces;
    }

    void ExpectApart(const std::string& state) {
        const glm::vec2 screen = engine::Screen::Size();
        const glm::vec2 margin = screen * kSafeMargin;
        const glm::ivec2 pixels = std::get<0>(GetParam());
        const std::string where = state + " in scene " + std::to_string(std::get<1>(GetParam())) + " at " +
                                  std::to_string(pixels.x) + "x" + std::to_string(pixels.y);
        std::vector<Piece> pieces = Pieces();
        EXPECT_GT(pieces.size(), 6u) << where;
        constexpr float kSlack = 0.01f;
        for (const Piece& p : pieces) {
            EXPECT_GE(p.area.min.x, margin.x - kSlack) << p.name << ", " << where;
            EXPECT_GE(p.area.min.y, margin.y - kSlack) << p.name << ", " << where;
            EXPECT_LE(p.area.max.x, screen.x - margin.x + kSlack) << p.name << ", " << where;
            EXPECT_LE(p.area.max.y, screen.y - margin.y + kSlack) << p.name << ", " << where;
        }
        for (std::size_t i = 0; i < pieces.size(); ++i)
            for (std::size_t j = i + 1; j < pieces.size(); ++j) {
                const engine::UiRectArea &a = pieces[i].area, &b = pieces[j].area;
                bool overlap = std::min(a.max.x, b.max.x) - std::max(a.min.x, b.min.x) > kSlack &&
                               std::min(a.max.y, b.max.y) - std::max(a.min.y, b.min.y) > kSlack;
                EXPECT_FALSE(overlap) << pieces[i].name << " overlaps " << pieces[j].name << ", " << where;
            }
    }
    void Click(const char* name) {
        engine::GameObject* control = engine->world.Find(name);
        ASSERT_NE(control, nullptr) << name;
        control->GetComponent<engine::Button>()->Click();
        fftest::StepSeconds(*engine, 0.5f);  // past any tray's slide
    }
};

TEST_P(HudPanels, EveryPieceInSightKeepsInsideTheMarginAndApart) {
    Toast::Show("Progress can't be saved: Not a directory");
    fftest::StepFrames(*engine, 1);
    ASSERT_TRUE(engine->world.Find("Toast")) << "the toast is up";
    ExpectApart("the toast up");
    Click("DevPanel");
    ASSERT_TRUE(engine->world.Find("DeveloperPanel"));
    ExpectApart("the toast and the developer panel up");
    Click("DevPanel");
    Click("ToolsAc");
    ExpectApart("the tool bar out");
    Click("Sword");
    Click("TrayButton");
    ExpectApart("the sword bar out, the camera tray away");
    Click("TrayButton");
    Click("Sword");
    Click("ToolsKapa");
    // The top tray opened to leave the game is drawn over a passing message;
    // everything else must keep clear of it.
    Toast::Clear();
    Click("TrayButton2");
    ExpectApart("both trays open");
    Click("TrayButton2");
    // A wave on: its counter, bar and camera button with the fight's buttons out.
    if (ZombieSpawner* spawner = ZombieSpawner::instance) {
        spawner->ZombieSpawnla();
        fftest::StepSeconds(*engine, 8.0f);  // past the camera's tour of the zombies
        ExpectApart("a wave on");
        Click("ToolsAc");
        Click("Sword");
        ExpectApart("a wave on, the sword out");
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, HudPanels,
                         ::testing::Combine(::testing::Values(glm::ivec2(960, 720), glm::ivec2(1280, 720),
                                                              glm::ivec2(2400, 1080), glm::ivec2(720, 1280)),
                                            ::testing::Values(kFarmScene, kTownScene, kTutorialScene)),
                         [](const ::testing::TestParamInfo<PanelCase>& p) {
                             glm::ivec2 s = std::get<0>(p.param);
                             return std::to_string(s.x) + "x" + std::to_string(s.y) + "Scene" +
                                    std::to_string(std::get<1>(p.param));
                         });

}  // namespace
}  // namespace ff
