// Colliders on scene objects: trigger events with their counts, exits when an
// object leaves while inside, and ray casts from the camera.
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

}  // namespace
