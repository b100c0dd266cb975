// Every text the game shows reads at a contrast of at least 4.5:1 (relative
// luminance, as the web's accessibility guidelines measure it) against what is
// behind it: at points across the text, the panels, buttons and bar fills
// under it laid one over the other, on a black and on a white world (the worst
// the scene behind could be). A text with nothing but the world behind it
// fails. Checked in the real scenes, with the HUD in each of its states, the
// toast, the backpack, the shops, the cash panel, the level-up screen and the death screen up.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "common/Toast.h"
#include "economy/Envanter.h"
#include "economy/GOLD.h"
#include "economy/XP.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/runner/StateDump.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiRect.h"
#include "player/ButtonController.h"
#include "player/PlayerController.h"
#include "scenes/GameContent.h"
#include "scenes/GameScenes.h"
#include "scenes/MarketScene.h"
#include "tests/FrameStepper.h"
#include "tests/ScratchFolder.h"
#include "tests/hud/HudGame.h"

namespace ff {
namespace {

// ---- the measure ---------------------------------------------------------------------------

double Channel(double c) { return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }

double Luminance(glm::vec3 c) {
    return 0.2126 * Channel(c.r) + 0.7152 * Channel(c.g) + 0.0722 * Channel(c.b);
}

double Contrast(glm::vec3 a, glm::vec3 b) {
    double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(ContrastMeasure, MatchesTheGuidelinesKnownPairs) {
    EXPECT_NEAR(Contrast({0, 0, 0}, {1, 1, 1}), 21.0, 1e-9);
    EXPECT_NEAR(Contrast({1, 1, 1}, {1, 1, 1}), 1.0, 1e-9);
    // #777777 on white is the guidelines' example of just under 4.5:1.
    EXPECT_NEAR(Contrast(glm::vec3(119.0 / 255.0), {1, 1, 1}), 4.48, 0.01);
    EXPECT_NEAR(Contrast({1, 0, 0}, {1, 1, 1}), 4.0, 0.01);
}

// ---- what is drawn, in the painter's order -------------------------------------------------

struct Drawn {
    engine::GameObject* object;
    glm::vec4 rect;   // x0, y0, x1, y1 on screen; an image's only as far as it has filled
    glm::vec4 color;  // alpha includes the canvas groups'
    bool text;
    std::string words;
};

bool ScreenBox(const engine::Canvas& canvas, const engine::UiRectArea& area, glm::vec4& out) {
    glm::vec2 lo(1e30f), hi(-1e30f);
    for (glm::vec2 corner :
         {area.min, area.max, glm::vec2(area.min.x, area.max.y), glm::vec2(area.max.x, area.min.y)}) {
        glm::vec2 screen;
        float scale;
        if (!engine::CanvasToScreen(canvas, corner, screen, scale)) return false;
        lo = glm::min(lo, screen);
        hi = glm::max(hi, screen);
    }
    out = {lo.x, lo.y, hi.x, hi.y};
    return true;
}

void Collect(const engine::Canvas& canvas, engine::GameObject& object, std::vector<Drawn>& out) {
    if (!object.ActiveInHierarchy()) return;
    auto* rect = object.GetComponent<engine::RectTransform>();
    glm::vec4 box;
    if (rect && ScreenBox(canvas, rect->CanvasRect(), box)) {
        float alpha = engine::EffectiveAlpha(object);
        auto* image = object.GetComponent<engine::Image>();
        if (image && image->IsActiveAndEnabled() && !image->arrow) {
            glm::vec4 filled = box;
            filled.z = box.x + (box.z - box.x) * std::clamp(image->fillAmount, 0.0f, 1.0f);
            glm::vec4 color = image->color;
            color.a *= alpha;
            out.push_back({&object, filled, color, false, {}});
        }
        auto* text = object.GetComponent<engine::Text>();
        if (text && text->IsActiveAndEnabled() && !text->text.empty())
            out.push_back({&object, box, {glm::vec3(text->color), text->color.a * alpha}, true, text->text});
        auto* field = object.GetComponent<engine::InputField>();
        if (field && !field->text.empty()) out.push_back({&object, box, field->textColor, true, field->text});
    }
    for (engine::Transform* child : object.transform().Children()) Collect(canvas, child->gameObject(), out);
}

std::vector<Drawn> DrawnNow() {
    std::vector<engine::EventSystem::CanvasEntry> canvases;
    engine::CollectCanvases(canvases);
    std::vector<Drawn> drawn;
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it)
        Collect(*it->canvas, it->canvas->gameObject(), drawn);
    return drawn;
}

bool Inside(const glm::vec4& r, glm::vec2 p) { return p.x >= r.x && p.x <= r.z && p.y >= r.y && p.y <= r.w; }

constexpr double kLeast = 4.5;
constexpr int kAcross = 9, kDown = 3;  // points of a text's rect where what is behind it is worked out

// Every text against the colour behind it at points across its rect: the
// images drawn before it that hold the point, laid one over the other on a
// black and on a white world. A failure names the text and the topmost image there.
void ExpectReadable(const std::string& where) {
    std::vector<Drawn> drawn = DrawnNow();
    int texts = 0;
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        const Drawn& t = drawn[i];
        if (!t.text || t.color.a <= 0.01f) continue;
        ++texts;
        const glm::vec3 ink(t.color);
        bool alone = false;
        for (int u = 0; u < kAcross; ++u)
            for (int v = 0; v < kDown; ++v) {
                glm::vec2 p{t.rect.x + (t.rect.z - t.rect.x) * (u + 0.5f) / kAcross,
                            t.rect.y + (t.rect.w - t.rect.y) * (v + 0.5f) / kDown};
                glm::vec3 overBlack(0.0f), overWhite(1.0f);
                const Drawn* top = nullptr;
                for (std::size_t j = 0; j < i; ++j) {
                    const Drawn& layer = drawn[j];
                    if (layer.text || layer.color.a <= 0.01f || !Inside(layer.rect, p)) continue;
                    const glm::vec3 paint(layer.color);
                    const float a = std::min(layer.color.a, 1.0f);
                    overBlack = paint * a + overBlack * (1.0f - a);
                    overWhite = paint * a + overWhite * (1.0f - a);
                    top = &layer;
                }
                if (!top) {
                    alone = true;
                    continue;
                }
                std::ostringstream what;
                what << "\"" << t.words << "\" (" << t.object->Name() << ") on " << top->object->Name()
                     << " at (" << p.x << ", " << p.y << "), " << where;
                EXPECT_GE(Contrast(ink, overBlack), kLeast) << what.str() << ", over a black world";
                EXPECT_GE(Contrast(ink, overWhite), kLeast) << what.str() << ", over a white world";
            }
        EXPECT_FALSE(alone) << "\"" << t.words << "\" (" << t.object->Name()
                            << ") stands partly on the world alone, " << where;
    }
    EXPECT_GT(texts, 0) << where;
}

// ---- the scenes ----------------------------------------------------------------------------

class HudContrast : public ::testing::Test, protected test::HudGame {
   protected:
    void SetUp() override { MakeGame(); }
    void Open(int scene) {
        ASSERT_TRUE(engine->Start(scene));
        fftest::StepFrames(*engine, 5);
        FreeTheTutorialsTools();
    }
    void Click(const char* name) {
        engine::GameObject* control = engine->world.Find(name);
        ASSERT_NE(control, nullptr) << name;
        control->GetComponent<engine::Button>()->Click();
        fftest::StepFrames(*engine, 2);
    }
};

struct SceneCase {
    const char* name;
    int index;
    friend void PrintTo(const SceneCase& c, std::ostream* os) { *os << c.name; }
};

class PlayingSceneContrast : public HudContrast, public ::testing::WithParamInterface<SceneCase> {};

TEST_P(PlayingSceneContrast, EveryTextOfEveryHudStateReadsAgainstWhatIsBehindIt) {
    Open(GetParam().index);
    const std::string scene = GetParam().name;
    ExpectReadable("the standard bar in the " + scene);
    // The bars with something in them, a message and the backpack with a stack in it.
    if (Envanter::Instance) Envanter::Instance->AddItem(*Content().items.ByCode(9), 7);
    Toast::Show("Progress can't be saved: Not a directory");
    Click("DevPanel");
    Click("InventoryButton");
    ExpectReadable("the developer panel, the toast and the backpack in the " + scene);
    Click("EnvanterKapat");
    Click("ToolsAc");
    ExpectReadable("the tool bar in the " + scene);
    Click("Hoe");
    ExpectReadable("the hoe in hand in the " + scene);
    Click("Sword");
    Click("Attack2");
    fftest::StepSeconds(*engine, 1.5f);
    ExpectReadable("the sword bar with a skill cooling down in the " + scene);
    XP::instance->XPKazan(XP::instance->MaxXP - XP::instance->currentXP);
    fftest::StepFrames(*engine, 2);
    ExpectReadable("the level-up screen in the " + scene);
    Click("LevelClose");
    PlayerController::instance->DeathEkrani.Get()->SetActive(true);
    fftest::StepSeconds(*engine, 2.5f);
    ExpectReadable("the death screen in the " + scene);
}

INSTANTIATE_TEST_SUITE_P(Scenes, PlayingSceneContrast,
                         ::testing::Values(SceneCase{"Farm", kFarmScene}, SceneCase{"Town", kTownScene},
                                           SceneCase{"Tutorial", kTutorialScene}),
                         [](const ::testing::TestParamInfo<SceneCase>& p) {
                             return std::string(p.param.name);
                         });

TEST_F(HudContrast, TheShopsWithAWarningUpAndTheCashPanelRead) {
    Open(kTownScene);
    GOLD::instance->currentGOLD = 0;
    XP::instance->currentLevel = 20;  // every shop's first product open, so its purchase can fail for gold
    for (const char* shop : kShopPanels) {
        OpenShop(*ShopPanel(shop));
        fftest::StepFrames(*engine, 1);
        Click("SatinAl");
        ASSERT_TRUE(engine->world.Find("AltinYok")) << shop;
        ExpectReadable(std::string("the ") + shop + " with its warning up");
        Click("ShopClose");
    }
    Click("CashButton");
    ExpectReadable("the cash panel");
}

TEST_F(HudContrast, TheTownsConversationReadsFromTheTalkButtonToTheAnswers) {
    Open(kTownScene);
    PlayerController::instance->transform().SetPosition({-12.0f, 0.0f, 3.4f});  // by the seed seller
    fftest::StepSeconds(*engine, 1.0f);
    ASSERT_NE(engine->world.Find("Talk"), nullptr);
    ExpectReadable("the talk button in the town");
    Click("Talk");
    fftest::StepSeconds(*engine, 3.0f);
    ASSERT_NE(engine->world.Find("Leave"), nullptr) << "the answers are up";
    ExpectReadable("the seed seller's dialogue");
}

TEST_F(HudContrast, TheFirstRunScreenReadsWithAChoiceMade) {
    Open(kFirstRunScene);
    Click("Lang1");
    Click("Skin2");
    ExpectReadable("the first-run screen");
}

TEST_F(HudContrast, TheHelpPagesReadOnAPageWithAPictureAndAtTheStartAfterTheLast) {
    Open(kFirstRunScene);
    Click("Help");
    Click("Next");
    Click("Next");
    ExpectReadable("the help's page of the hoe, its picture and its drawn button");
    for (int page = 2; page <= 12; ++page) Click("Next");
    ExpectReadable("the start after the last help page");
}

TEST_F(HudContrast, TheLoaderReadsWithAMessageUp) {
    Toast::Show("Progress can't be saved: Not a directory");
    ASSERT_TRUE(engine->Start(kLoaderScene));
    fftest::StepFrames(*engine, 2);
    ExpectReadable("the loader");
}

}  // namespace
}  // namespace ff
