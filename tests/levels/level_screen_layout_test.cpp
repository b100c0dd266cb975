// The level-up screen holds on every screen shape a player has (4:3, 16:9 and
// 21:9 landscape, an upright phone): with one to nine pictures, every piece of
// the card lies inside the screen less its 2% margin and clear of every other
// piece, the pictures stand in centred rows of three in their order, and the
// card is no taller than its rows need.
#include <tuple>

#include "LevelTestKit.h"
#include "engine/core/Screen.h"
#include "engine/ui/UiRect.h"

namespace leveltest {
namespace {

// A screen shape to lay the card out on. Its name and the number of pictures make up the test's
// name, as in "Upright4Pictures".
struct ScreenSize {
    const char* name;
    glm::ivec2 pixels;
};

constexpr ScreenSize kSizes[] = {{"FourByThree", {960, 720}},
                                 {"Wide", {1280, 720}},
                                 {"UltraWide", {2400, 1080}},
                                 {"Upright", {720, 1280}}};

using LayoutCase = std::tuple<ScreenSize, int>;  // the screen and how many pictures level 2 shows

// A rectangle kept with its name, so that a failed check can say which two pieces are in each
// other's way.
struct Piece {
    std::string name;
    engine::UiRectArea area;
};

class LevelScreenLayout : public LevelTest, public ::testing::WithParamInterface<LayoutCase> {
   protected:
    // The size has to be set before the scene is built and the card laid out, since both happen
    // inside the test's body.
    void SetUp() override { engine::Screen::SetPixelSize(std::get<0>(GetParam()).pixels); }
    // The screen size is shared by the whole process; left as it is, it would give later tests
    // this case's shape.
    void TearDown() override { engine::Screen::SetSize(engine::Screen::kReferenceSize); }

    static engine::UiRectArea AreaOf(engine::GameObject& object) {
        return object.GetComponent<engine::RectTransform>()->CanvasRect();
    }
};

bool Overlap(const engine::UiRectArea& a, const engine::UiRectArea& b) {
    // Two pieces overlap only when they share more than half a unit both across and upwards. One
    // ending at x = 100.3 beside one starting at 100 shares 0.3 and passes as a touching edge.
    constexpr float kSlack = 0.5f;
    return std::min(a.max.x, b.max.x) - std::max(a.min.x, b.min.x) > kSlack &&
           std::min(a.max.y, b.max.y) - std::max(a.min.y, b.min.y) > kSlack;
}

TEST_P(LevelScreenLayout, EveryPieceOfTheCardIsInsideTheMarginAndApart) {
    const int count = std::get<1>(GetParam());
    ff::LevelContent::Announced list;
    // The codes start at 2, so nine pictures use 2 to 10. With a count of 0 the list stays empty
    // and the card is measured without pictures.
    for (int code = 0; code < count; ++code) list.push_back(code + 2);
    Announce(2, list);
    Build();
    Frames(1);
    CreditUpTo(2);
    Frames(1);

    std::vector<Piece> pieces;
    for (const char* name : {"LevelUpBadge", "LevelUpTitle", "LevelClose"})
        pieces.push_back({name, AreaOf(*engine.world.Find(name))});
    std::vector<engine::UiRectArea> pictures;
    // Only the first count slots are measured, as the others have nothing to show in this case.
    // Each name is a piece of its own, so it is also held against the picture in the row below.
    for (int i = 0; i < count; ++i) {
        engine::GameObject& picture = Screen().Unlockeds[static_cast<std::size_t>(i)]->gameObject();
        pieces.push_back({picture.Name(), AreaOf(picture)});
        pictures.push_back(AreaOf(picture));
        pieces.push_back({"UnlockedName" + std::to_string(i),
                          AreaOf(Screen().UnlockedNames[static_cast<std::size_t>(i)]->gameObject())});
    }

    const glm::vec2 screen = engine::Screen::Size();
    // The margin is a share of each side, so on a wide screen it is broader at the left and right
    // than at the top and bottom.
    const glm::vec2 margin = screen * ff::kSafeMargin;
    const engine::UiRectArea card = AreaOf(*engine.world.Find("LevelCard"));
    EXPECT_GE(card.min.x, margin.x);
    EXPECT_GE(card.min.y, margin.y);
    EXPECT_LE(card.max.x, screen.x - margin.x);
    EXPECT_LE(card.max.y, screen.y - margin.y);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const Piece& p = pieces[i];
        EXPECT_TRUE(p.area.min.x >= card.min.x && p.area.max.x <= card.max.x && p.area.min.y >= card.min.y &&
                    p.area.max.y <= card.max.y)
            << p.name << " stands out of the card";
        // Starting behind i compares each pair once and no piece with itself. Nine pictures make 3
        // + 18 = 21 pieces and so 210 pairs.
        for (std::size_t j = i + 1; j < pieces.size(); ++j)
            EXPECT_FALSE(Overlap(p.area, pieces[j].area)) << p.name << " overlaps " << pieces[j].name;
    }

    // Rows of three from the top, in order, each centred on the card.
    const float middle = card.Center().x;
    for (int row = 0; row * 3 < count; ++row) {
        // The last row may be short. With 4 pictures, row 1 has first = 3 and last = min(4, 6) - 1
        // = 3, so the single picture itself has to stand in the middle.
        const int first = row * 3, last = std::min(count, first + 3) - 1;
        // The middle of a row lies halfway between the left edge of its first picture and the
        // right edge of its last, however many stand between them.
        EXPECT_NEAR((pictures[static_cast<std::size_t>(first)].min.x +
                     pictures[static_cast<std::size_t>(last)].max.x) /
                        2.0f,
                    middle, 0.5f)
            << "row " << row;
        for (int i = first + 1; i <= last; ++i)
            EXPECT_GT(pictures[static_cast<std::size_t>(i)].min.x,
                      pictures[static_cast<std::size_t>(i - 1)].max.x);
        if (row > 0) {
            // Here y grows upwards, so a lower row has smaller values: its top edge must lie under
            // the bottom edge of the picture three places earlier, the one that starts the row
            // before.
            EXPECT_LT(pictures[static_cast<std::size_t>(first)].max.y,
                      pictures[static_cast<std::size_t>(first - 3)].min.y)
                << "row " << row << " under the row before";
        }
    }
    if (count > 0) {
        EXPECT_LT(card.min.y, pictures.back().min.y - 10.0f) << "the last row's names stay on the card";
    }
    // The lowest thing on the card is the last picture's name or, when there are no pictures, the
    // badge.
    const float lowest =
        count > 0 ? AreaOf(Screen().UnlockedNames[static_cast<std::size_t>(count - 1)]->gameObject()).min.y
                  : AreaOf(*engine.world.Find("LevelUpBadge")).min.y;
    // An upper limit on the empty space: a card that kept the height of three rows for a single
    // picture would fail here.
    EXPECT_LT(lowest - card.min.y, 40.0f) << "the card ends under its last row";
}

// Four shapes by four counts make 16 cases: no row at all, a row of one, a second row just begun,
// and three full rows.
INSTANTIATE_TEST_SUITE_P(Screens, LevelScreenLayout,
                         ::testing::Combine(::testing::ValuesIn(kSizes), ::testing::Values(0, 1, 4, 9)),
                         [](const ::testing::TestParamInfo<LayoutCase>& p) {
                             return std::string(std::get<0>(p.param).name) +
                                    std::to_string(std::get<1>(p.param)) + "Pictures";
                         });

}  // namespace
}  // namespace leveltest
