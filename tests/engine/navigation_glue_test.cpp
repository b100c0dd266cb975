// Navigation agents on scene objects: they walk their object there, around
// obstacles that appear while they walk.
#include "EngineTestKit.h"

using namespace engine;

namespace {

// Walks an agent's object across a flat navigation area and watches its position and remaining
// distance. SetUp builds the 40 by 40 area before any object exists, so an obstacle added later
// has to change a finished mesh while the agent is under way.
class NavigationGlueTest : public testkit::EngineTest {
   protected:
    void SetUp() override {
        NavSettings settings;
        settings.boundsMin = {-20, -1, -20};
        settings.boundsMax = {20, 4, 20};
        ASSERT_TRUE(engine.navigation.Build(settings));
    }
};

TEST_F(NavigationGlueTest, AnAgentWalksItsObjectToTheDestinationAndTheRemainingDistanceFalls) {
    GameObject& farmer = engine.world.CreateObject("Oyuncu");
    farmer.transform().SetPosition({-8, 0, 0});
    NavMeshAgent& agent = farmer.AddComponent<NavMeshAgent>();
    agent.speed = 4.0f;
    Frames(1);
    ASSERT_TRUE(agent.SetDestination({8, 0, 0}));
    Frames(2);
    float first = agent.RemainingDistance();
    // The straight way from x = -8 to x = 8 is 16; the tolerance covers the steps already taken.
    EXPECT_NEAR(first, 16.0f, 1.0f);
    Frames(60);
    EXPECT_LT(agent.RemainingDistance(), first - 2.0f);
    EXPECT_GT(farmer.transform().Forward().x, 0.9f) << "the object turns the way it walks";
    Frames(400);
    EXPECT_NEAR(farmer.transform().Position().x, 8.0f, 0.5f);
    EXPECT_LT(agent.RemainingDistance(), 0.5f);
}

TEST_F(NavigationGlueTest, ABuildingPlacedOnThePathIsWalkedAround) {
    GameObject& farmer = engine.world.CreateObject("Oyuncu");
    farmer.transform().SetPosition({-8, 0, 0});
    NavMeshAgent& agent = farmer.AddComponent<NavMeshAgent>();
    Frames(1);
    agent.SetDestination({8, 0, 0});
    Frames(5);
    GameObject& barn = engine.world.CreateObject("Building");
    barn.AddComponent<NavMeshObstacle>().size = {4, 3, 8};
    Frames(10);
    // The barn spans x ±2 and z ±4 about the origin. Going round its corners takes about 7.2 + 4 +
    // 7.2 = 18.4 from the start, so even after a few steps the rest stays above the straight 16.
    EXPECT_GT(agent.RemainingDistance(), 16.5f) << "the path now bends round the barn";
    bool enteredBarn = false;
    for (int i = 0; i < 600; ++i) {
        Frames(1);
        glm::vec3 p = farmer.transform().Position();
        // The limits lie 0.1 inside the barn's half sizes, so brushing a wall does not count, and
        // one frame inside is remembered to the end.
        enteredBarn |= std::abs(p.x) < 1.9f && std::abs(p.z) < 3.9f;
    }
    EXPECT_FALSE(enteredBarn);
    EXPECT_NEAR(farmer.transform().Position().x, 8.0f, 0.5f);
}

}  // namespace
