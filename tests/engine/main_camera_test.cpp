// Which camera the world is seen through: of the enabled cameras of the
// highest depth, the one tagged "MainCamera", else the first of them enabled;
// a close-up of a higher depth takes over while it is on and gives the view
// back when it goes off.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/render/Camera.h"

namespace {

// Sets up cameras in a fresh engine and checks which one Camera::Main() returns. The table cases
// describe a row of cameras each and compare the answer by name, or expect null when none is
// enabled. A separate test switches one close-up on and off and compares object addresses, to show
// that the answer follows the current state and is not fixed at creation.
struct CameraSetup {
    const char* name;
    int depth;
    bool tagged;
    bool enabled;
};

struct MainCase {
    const char* name;
    std::vector<CameraSetup> cameras;  // enabled in this order
    const char* main;                  // nullptr: none
};

// Found by GoogleTest through the argument's type, so a failing case is reported by its name and
// not as raw bytes.
void PrintTo(const MainCase& c, std::ostream* out) { *out << c.name; }

class MainCamera : public ::testing::TestWithParam<MainCase> {};

TEST_P(MainCamera, IsTheTaggedOrFirstOfTheDeepestEnabled) {
    const MainCase& c = GetParam();
    engine::Engine engine;
    // Keeping the step open lets tag, depth and active state all be set before any camera is
    // enabled. When it ends, objects wake in creation order, which makes the order of the list the
    // order of enabling.
    engine.world.BeginCreation();
    for (const CameraSetup& setup : c.cameras) {
        engine::GameObject& object = engine.world.CreateObject(setup.name);
        if (setup.tagged) object.SetTag("MainCamera");
        object.AddComponent<engine::Camera>().depth = setup.depth;
        object.SetActive(setup.enabled);
    }
    engine.world.EndCreation();
    engine::Camera* main = engine::Camera::Main();
    if (!c.main) {
        EXPECT_EQ(main, nullptr);
        return;
    }
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->gameObject().Name(), c.main);
}

// Depth is decided before the tag. In TheTaggedAmongTheDeepest, "Main" is tagged but drops out at
// depth 0; of the two left at depth 2, the tag picks "B" although "A" was enabled earlier.
INSTANTIATE_TEST_SUITE_P(
    Cameras, MainCamera,
    ::testing::Values(
        MainCase{"TheTaggedOneOverAnEarlierUntagged", {{"A", 0, false, true}, {"B", 0, true, true}}, "B"},
        MainCase{"TheFirstEnabledWhenNoneIsTagged", {{"A", 0, false, true}, {"B", 0, false, true}}, "A"},
        MainCase{"ADeeperUntaggedOverTheTagged",
                 {{"Main", 0, true, true}, {"CloseUp", 1, false, true}},
                 "CloseUp"},
        MainCase{"TheTaggedAmongTheDeepest",
                 {{"Main", 0, true, true}, {"A", 2, false, true}, {"B", 2, true, true}},
                 "B"},
        MainCase{"NotADeeperOneThatIsOff", {{"Main", 0, true, true}, {"CloseUp", 1, false, false}}, "Main"},
        MainCase{"NoneWhenNoneIsOn", {{"Main", 0, true, false}}, nullptr}),
    [](const ::testing::TestParamInfo<MainCase>& c) { return std::string(c.param.name); });

TEST(MainCameraHandOver, ACloseUpTakesTheViewWhileItIsOnAndGivesItBack) {
    engine::Engine engine;
    engine.world.BeginCreation();
    engine::GameObject& main = engine.world.CreateObject("Main");
    main.SetTag("MainCamera");
    main.AddComponent<engine::Camera>();
    engine::GameObject& closeUp = engine.world.CreateObject("CloseUp");
    // Depth 1 against the main camera's default is enough to win without a tag.
    closeUp.AddComponent<engine::Camera>().depth = 1;
    closeUp.SetActive(false);
    engine.world.EndCreation();
    EXPECT_EQ(&engine::Camera::Main()->gameObject(), &main);
    closeUp.SetActive(true);
    EXPECT_EQ(&engine::Camera::Main()->gameObject(), &closeUp);
    closeUp.SetActive(false);
    EXPECT_EQ(&engine::Camera::Main()->gameObject(), &main);
}

}  // namespace
