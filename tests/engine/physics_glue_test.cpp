// Colliders on scene objects: trigger events with their counts, exits when an
// object leaves while inside, ray casts from the camera, shapes that grow with
// their object, and sweeps that name what stops an object.
#include "EngineTestKit.h"
#include "engine/render/Camera.h"

using namespace engine;

namespace {

class PhysicsGlueTest : public testkit::EngineTest {
   protected:
    GameObject& Box(const char* name, glm::vec3 at, glm::vec3 size, bool trigger = false) {
        GameObject& o = engine.world.CreateObject(name);
        o.transform().SetPosition(at);
        Collider& c = o.AddComponent<Collider>();
        c.shape = Collider::Box(size);
        c.isTrigger = trigger;
        return o;
    }
    // A kinematic mover, like a walking character driven by its own code.
    GameObject& Mover(const char* name, glm::vec3 at) {
        GameObject& o = Box(name, at, {1, 1, 1});
        o.AddComponent<Rigidbody>().SetKinematic(true);
        return o;
    }
    void Step(int steps) { Frames(steps, 0.02f); }
};

TEST_F(PhysicsGlueTest, WalkingThroughATriggerGivesOneEnterAStayPerStepAndOneExit) {
    GameObject& gate = Box("gate", {0, 0, 0}, {2, 2, 2}, true);
    AddProbe(gate, "gate");
    GameObject& farmer = Mover("Oyuncu", {-5, 0, 0});
    Step(1);
    for (int i = 0; i < 100; ++i) {
        farmer.transform().Translate({0.1f, 0, 0});  // 10 units over 100 steps
        Step(1);
    }
    EXPECT_EQ(Count("gate.TriggerEnter:Oyuncu"), 1);
    EXPECT_EQ(Count("gate.TriggerExit:Oyuncu"), 1);
    int stays = Count("gate.TriggerStay:Oyuncu");
    EXPECT_GE(stays, 25);  // about 3 units of overlap at 0.1 per step
    EXPECT_LE(stays, 35);
}

TEST_F(PhysicsGlueTest, DestroyingOrHidingAnObjectInsideATriggerSendsTheExitWhileItStillExists) {
    GameObject& zone = Box("zone", {0, 0, 0}, {4, 2, 4}, true);
    AddProbe(zone, "zone");
    GameObject& zombie = Mover("zombie", {0, 0, 0});
    GameObject& crop = Mover("crop", {1, 0, 1});
    Step(2);
    ASSERT_EQ(Count("zone.TriggerEnter:zombie"), 1);
    engine.world.Destroy(zombie);
    crop.SetActive(false);
    EXPECT_EQ(Count("zone.TriggerExit:crop"), 1) << "hidden: at once";
    Frames(1, 0.001f);  // the end of this frame destroys the zombie
    EXPECT_EQ(Count("zone.TriggerExit:zombie"), 1);
    Step(3);
    EXPECT_EQ(Count("zone.TriggerExit:zombie"), 1) << "no second exit from the world's own bookkeeping";
    crop.SetActive(true);
    Step(1);
    EXPECT_EQ(Count("zone.TriggerEnter:crop"), 2) << "shown again inside: a new enter";
}

TEST_F(PhysicsGlueTest, ADynamicBodyFallsOntoTheGroundAndReportsTheContact) {
    Box("Zemin", {0, -0.5f, 0}, {20, 1, 20});
    GameObject& sack = Box("sack", {0, 3, 0}, {1, 1, 1});
    sack.AddComponent<Rigidbody>();
    AddProbe(sack, "sack");
    Step(150);
    EXPECT_NEAR(sack.transform().Position().y, 0.5f, 0.05f);
    EXPECT_EQ(Count("sack.CollisionEnter:Zemin"), 1);
}

TEST_F(PhysicsGlueTest, ARayFromTheCameraThroughAScreenPointHitsTheFirstObject) {
    GameObject& cam = engine.world.CreateObject("cam");
    cam.SetTag("MainCamera");
    Camera& camera = cam.AddComponent<Camera>();
    cam.transform().SetPosition({0, 10, -10});
    cam.transform().LookAt({0, 0, 0});
    Box("Zemin", {0, -0.5f, 0}, {50, 1, 50});
    Box("Crop", {0, 0.5f, 0}, {1, 1, 1});
    Box("hidden behind", {0, 0.5f, 2}, {1, 1, 1});
    Step(1);
    glm::vec3 screen = camera.WorldToScreenPoint({0, 0.5f, 0});
    auto hit = engine.physics.Raycast(camera.ScreenPointToRay({screen.x, screen.y}));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object->Name(), "Crop");
    glm::vec3 ground = camera.WorldToScreenPoint({6, 0, 6});
    auto onGround = engine.physics.Raycast(camera.ScreenPointToRay({ground.x, ground.y}));
    ASSERT_TRUE(onGround);
    EXPECT_EQ(onGround->object->Name(), "Zemin");
    EXPECT_NEAR(onGround->point.x, 6.0f, 0.05f);
    EXPECT_NEAR(onGround->point.z, 6.0f, 0.05f);
}

// A zone that only notices who walks into it (a shopkeeper's talk zone) lets a
// tap through to the ground under it, while another trigger still takes it.
TEST_F(PhysicsGlueTest, ARayPassesThroughAZoneThatIsNoRaycastTarget) {
    Box("Zemin", {0, -0.5f, 0}, {50, 1, 50});
    GameObject& zone = Box("zone", {0, 1, 0}, {4, 2, 4}, true);
    zone.GetComponent<Collider>()->raycastTarget = false;
    Box("field", {6, 1, 0}, {4, 2, 4}, true);
    Step(1);
    auto throughZone = engine.physics.Raycast({0, 10, 0}, {0, -1, 0}, 20.0f, true);
    ASSERT_TRUE(throughZone);
    EXPECT_EQ(throughZone->object->Name(), "Zemin");
    auto onField = engine.physics.Raycast({6, 10, 0}, {0, -1, 0}, 20.0f, true);
    ASSERT_TRUE(onField);
    EXPECT_EQ(onField->object->Name(), "field");
    AddProbe(zone, "zone");
    Mover("Oyuncu", {0, 1, 0});
    Step(2);
    EXPECT_EQ(Count("zone.TriggerEnter:Oyuncu"), 1) << "it still notices who walks in";
}

// A tree scaled up keeps its trunk's box standing on the ground: the box's
// offset grows with it, not only its size.
TEST_F(PhysicsGlueTest, ABoxOnAScaledObjectGrowsAboutTheObjectsOrigin) {
    GameObject& tree = engine.world.CreateObject("tree");
    tree.transform().SetLocalScale(glm::vec3(2.0f));
    tree.AddComponent<Collider>().shape = Collider::Box({0.5f, 4.0f, 0.5f}, {0.0f, 2.0f, 0.0f});
    Step(1);
    auto top = engine.physics.Raycast({0, 20, 0}, {0, -1, 0}, 30.0f);
    ASSERT_TRUE(top);
    EXPECT_NEAR(top->point.y, 8.0f, 1e-3f) << "twice as tall, from the ground up";
    auto foot = engine.physics.Raycast({3, 0.1f, 0}, {-1, 0, 0}, 10.0f);
    ASSERT_TRUE(foot) << "it still reaches down to the ground";
    EXPECT_NEAR(foot->point.x, 0.5f, 1e-3f);
}

bool IsZombie(const GameObject& other) { return other.Name() == "zombie"; }

TEST_F(PhysicsGlueTest, ASweepNamesTheObjectThatStopsAMoveAndPassesThoseItIsToldTo) {
    Box("zombie", {0, 1, 2}, {1, 2, 0.5f});
    Box("wall", {0, 1, 4}, {4, 2, 0.5f});
    GameObject& farmer = engine.world.CreateObject("farmer");
    farmer.AddComponent<Collider>().shape = Collider::Capsule(0.35f, 1.8f, {0, 0.9f, 0});
    farmer.AddComponent<Rigidbody>().useGravity = false;
    Step(1);
    auto first = engine.physics.Sweep(*farmer.GetComponent<Collider>(), {0, 0, 8});
    ASSERT_TRUE(first);
    EXPECT_EQ(first->object->Name(), "zombie");
    auto past = engine.physics.Sweep(*farmer.GetComponent<Collider>(), {0, 0, 8}, IsZombie);
    ASSERT_TRUE(past);
    EXPECT_EQ(past->object->Name(), "wall");
    EXPECT_NEAR(past->fraction * 8.0f, 3.75f - 0.35f, 0.02f);
    farmer.transform().SetPosition({0, 0, -3});  // moved since the last step: swept from here
    auto moved = engine.physics.Sweep(*farmer.GetComponent<Collider>(), {0, 0, 8}, IsZombie);
    ASSERT_TRUE(moved);
    EXPECT_NEAR(-3.0f + moved->fraction * 11.0f, 3.75f - 0.35f, 0.02f);
    EXPECT_FALSE(engine.physics.Sweep(*farmer.GetComponent<Collider>(), {0, 0, -8}));
}

}  // namespace
