// Every shop panel and the cash panel on every screen shape a player has (4:3,
// 16:9 and 21:9 landscape, an upright phone): open, each lists only its own
// controls, all inside the screen less its 2% margin and apart from each other,
// and its window and every piece drawn in it keep inside that margin too.
#include <algorithm>
#include <tuple>

#include "common/SceneIds.h"
#include "engine/core/Screen.h"
#include "engine/ui/UiRect.h"
#include "tests/market/TownMarket.h"

namespace markettest {
namespace {

struct Size {
    const char* name;
    glm::ivec2 pixels;
};

constexpr Size kSizes[] = {{"FourByThree", {960, 720}},
                           {"Wide", {1280, 720}},
                           {"UltraWide", {2400, 1080}},
                           {"Upright", {720, 1280}}};
constexpr const char* kPanels[] = {"SeedShop", "SaplingShop", "BuildingShop", "AnimalShop", "CashPanel"};

using LayoutCase = std::tuple<Size, const char*>;

class PanelLayout : public ::testing::TestWithParam<LayoutCase>, protected TownMarket {
   protected:
    void SetUp() override {
        Start(std::get<0>(GetParam()).pixels, ff::kTownScene);
        ReachEveryLevel();  // the layout of every product, none under its lock
    }
};

// Every piece drawn inside the window lies inside it.
void ExpectWithin(engine::GameObject& object, const engine::UiRectArea& window) {
    for (engine::Transform* child : object.transform().Children()) {
        engine::GameObject& piece = child->gameObject();
        engine::UiRectArea r = piece.GetComponent<engine::RectTransform>()->CanvasRect();
        EXPECT_TRUE(r.min.x >= window.min.x && r.min.y >= window.min.y && r.max.x <= window.max.x &&
                    r.max.y <= window.max.y)
            << piece.Name() << " reaches out of the window";
        ExpectWithin(piece, window);
    }
}

// Pixels a rect may stray, for the rounding of a layout scaled to the screen.
constexpr double kSlack = 0.5;

TEST_P(PanelLayout, KeepsItsControlsInsideTheMarginApartAndOverTheHud) {
    const auto& [size, panel] = GetParam();
    if (std::string(panel) == "CashPanel")
        Press("CashButton");
    else
        Open(panel);
    nlohmann::json dump = Dump();
    const double w = size.pixels.x, h = size.pixels.y, mx = 0.02 * w, my = 0.02 * h;
    struct Rect {
        std::string name;
        double x, y, w, h;
    };
    std::vector<Rect> rects;
    for (const auto& c : dump["ui"]) {
        const auto& r = c["rect"];
        rects.push_back({c["name"], r[0], r[1], r[2], r[3]});
    }
    ASSERT_GE(rects.size(), 5u) << dump["ui"].dump();
    engine::GameObject* window = engine->world.Find(panel)->FindChild("Window");
    for (const Rect& r : rects) {
        engine::GameObject* control = engine->world.Find(r.name);
        EXPECT_TRUE(control && control->transform().IsChildOf(&window->transform()))
            << r.name << " is not the panel's: the panel must cover the HUD";
        EXPECT_GE(r.x, mx - kSlack) << r.name;
        EXPECT_GE(r.y, my - kSlack) << r.name;
        EXPECT_LE(r.x + r.w, w - mx + kSlack) << r.name;
        EXPECT_LE(r.y + r.h, h - my + kSlack) << r.name;
    }
    for (std::size_t i = 0; i < rects.size(); ++i)
        for (std::size_t j = i + 1; j < rects.size(); ++j) {
            const Rect &a = rects[i], &b = rects[j];
            double across = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
            double down = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
            EXPECT_FALSE(across > kSlack && down > kSlack) << a.name << " overlaps " << b.name;
        }
    // The window itself, in canvas pixels, inside the safe margin.
    engine::UiRectArea area = window->GetComponent<engine::RectTransform>()->CanvasRect();
    glm::vec2 screen = engine::Screen::Size(), margin = screen * ff::kSafeMargin;
    EXPECT_GE(area.min.x, margin.x);
    EXPECT_GE(area.min.y, margin.y);
    EXPECT_LE(area.max.x, screen.x - margin.x);
    EXPECT_LE(area.max.y, screen.y - margin.y);
    ExpectWithin(*window, area);
}

INSTANTIATE_TEST_SUITE_P(Screens, PanelLayout,
                         ::testing::Combine(::testing::ValuesIn(kSizes), ::testing::ValuesIn(kPanels)),
                         [](const ::testing::TestParamInfo<LayoutCase>& p) {
                             return std::string(std::get<0>(p.param).name) + std::get<1>(p.param);
                         });

}  // namespace
}  // namespace markettest
