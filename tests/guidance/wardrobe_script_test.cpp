// The wardrobe through the real game and its headless runner: the farmer walks
// to the wardrobe on the porch, opens its display, drags the scrollbar to the
// last look (the turntable settles on it) and selects it; closed, the game
// starts again on the same data folder with the farmer in that look.
#include <gtest/gtest.h>

#include "tests/GameScript.h"
#include "tests/ScratchFolder.h"

namespace {

// From the middle of the farm along the porch's west side to the wardrobe's doors.
constexpr const char* kToTheWardrobe =
    "frames 5\nstick -0.966 0.26\nwait 2.9\nstick -0.707 0.707\nwait 1.25\nstick 0 0\nwait 1\n";

TEST(WardrobeScript, ALookSelectedOnTheDisplayIsTheFarmersFromTheNextStartOn) {
    fftest::ScratchFolder scratch;
    const std::string data = scratch / "wardrobe-data";
    const std::string script = std::string(kToTheWardrobe) +
                               "press WardrobeButton\nwait 0.5\nslide WardrobeScroll 0.9\ndump\n"
                               "press Select\npress WardrobeClose\nframes 2\ndump\n";
    auto first = fftest::RunGameScriptIn(data, script, "wardrobe-first", "--start-scene 1");
    ASSERT_EQ(first.size(), 2u);
    const auto& display = first[0]["Wardrobe"];
    EXPECT_EQ(display["open"], true);
    EXPECT_NEAR(display["turn"].get<double>(), 270.0, 1e-3) << "0.9 of the bar settles on the last look";
    EXPECT_EQ(display["facing"], 3);
    EXPECT_EQ(first[1]["Wardrobe"]["open"], false);
    EXPECT_EQ(first[1]["Wardrobe"]["SecilenSkin"], 3);
    EXPECT_EQ(first[1]["Wardrobe"]["wearing"], 3) << "dressed at once";

    auto second = fftest::RunGameScriptIn(data, "frames 2\ndump\n", "wardrobe-second", "--start-scene 1");
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0]["Wardrobe"]["wearing"], 3) << "the stored look is the one he wears";
    EXPECT_EQ(second[0]["Wardrobe"]["SecilenSkin"], 3);
}

}  // namespace
