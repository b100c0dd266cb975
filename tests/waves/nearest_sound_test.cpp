// Only the nearest zombie is heard, and the arrow points at it.
#include <gtest/gtest.h>

#include "tests/waves/WaveTestKit.h"

namespace ff::test {
namespace {

// Zombies are set along the x axis at known distances from the farmer, a frame is stepped, and the
// mute flag of each audio source is read. The farmer's position is taken after two frames of the
// running scene, and the zombies are created from it. Creation order matters as well as distance,
// because it settles a tie when nobody is heard yet.
struct Nearest {
    const char* name;
    std::vector<float> distances;  // from the farmer, in the list's order
    int heardFirst;                // the one heard after the first frame
};

// WaveTest already derives from ::testing::Test, so the parameter comes through
// WithParamInterface; TestWithParam would bring in a second Test base.
class NearestSound : public WaveTest, public ::testing::WithParamInterface<Nearest> {};

TEST_P(NearestSound, TheNearestInListOrderIsHeardAndTheOthersStayMuted) {
    Begin();
    Frames(2);
    glm::vec3 farmer = PlayerController::Oyuncu.Get()->transform().Position();
    std::vector<engine::GameObject*> zombies;
    for (float d : GetParam().distances)
        zombies.push_back(
            &engine.world.Instantiate(ZombieTemplate(), farmer + glm::vec3(d, 0, 0), {1, 0, 0, 0}));
    Frames(1);
    auto& selector = *engine.world.Find("ZombieSpawner")->GetComponent<ZombiSesKontrolcusu>();
    // Checks every zombie, so a second audible one fails the test just as a silent nearest one
    // does.
    for (std::size_t i = 0; i < zombies.size(); ++i) {
        bool heard = static_cast<int>(i) == GetParam().heardFirst;
        EXPECT_EQ(!zombies[i]->GetComponent<engine::AudioSource>()->Mute(), heard) << "zombie " << i;
    }
    EXPECT_EQ(selector.b->target, zombies[static_cast<std::size_t>(GetParam().heardFirst)]->Handle());
}

INSTANTIATE_TEST_SUITE_P(Cases, NearestSound,
                         ::testing::Values(Nearest{"NearerLater", {8, 3, 5}, 1},
                                           Nearest{"FirstNearest", {2, 6, 9}, 0},
                                           Nearest{"EqualTakesTheEarlier", {4, 4}, 0},
                                           Nearest{"LastNearest", {9, 7, 1}, 2}),
                         [](const auto& c) { return std::string(c.param.name); });

// The second zombie, at 4 m, is heard before the first, at 6 m. The first then moves to 4 m on the
// other side. List order would favour it in a fresh choice, but a tie must not take the sound from
// the one already heard.
TEST_F(WaveTest, TheHeardZombieKeepsTheSoundAgainstOneAsNear) {
    Begin();
    Frames(2);
    glm::vec3 farmer = PlayerController::Oyuncu.Get()->transform().Position();
    auto& first = engine.world.Instantiate(ZombieTemplate(), farmer + glm::vec3(6, 0, 0), {1, 0, 0, 0});
    auto& second = engine.world.Instantiate(ZombieTemplate(), farmer + glm::vec3(4, 0, 0), {1, 0, 0, 0});
    Frames(1);
    ASSERT_FALSE(second.GetComponent<engine::AudioSource>()->Mute());
    first.transform().SetPosition(farmer + glm::vec3(-4, 0, 0));  // now just as near
    Frames(1);
    EXPECT_FALSE(second.GetComponent<engine::AudioSource>()->Mute());
    EXPECT_TRUE(first.GetComponent<engine::AudioSource>()->Mute());
}

TEST_F(WaveTest, WhenTheHeardZombieGoesTheNextNearestIsHeard) {
    Begin();
    Frames(2);
    glm::vec3 farmer = PlayerController::Oyuncu.Get()->transform().Position();
    auto& near = engine.world.Instantiate(ZombieTemplate(), farmer + glm::vec3(2, 0, 0), {1, 0, 0, 0});
    auto& far = engine.world.Instantiate(ZombieTemplate(), farmer + glm::vec3(9, 0, 0), {1, 0, 0, 0});
    Frames(1);
    engine.world.Destroy(near);
    // Destruction takes effect at the end of a frame, so the second frame is the first one that
    // runs entirely without the near zombie.
    Frames(2);
    EXPECT_FALSE(far.GetComponent<engine::AudioSource>()->Mute());
    EXPECT_EQ(ZombiSesKontrolcusu::zombieSources.size(), 1u);
}

}  // namespace
}  // namespace ff::test
