// A script given to the game in a window, without a screenshot: it plays in
// the window, its dumps reach standard output, and the game quits at its end.
#include <gtest/gtest.h>

#include "tests/GameScript.h"

namespace {

TEST(WindowedScript, PlaysPrintsItsDumpsAndQuitsWithoutAScreenshot) {
    auto dumps = fftest::RunGameScript("frames 3\ndump\nstick 1 0\nframes 30\ndump\n", "window",
                                       "--start-scene 1 --size 640x360", true);
    ASSERT_EQ(dumps.size(), 2u) << "both dumps, then the game quit by itself";
    EXPECT_EQ(dumps[0]["scene"], 1);
    EXPECT_GT(dumps[1]["player"]["position"][0].get<double>(), dumps[0]["player"]["position"][0].get<double>())
        << "the script drove the game in the window";
}

}  // namespace
