// A placed pen's animals in its yard, and the gate that opens for the farmer.
#include <cmath>

#include "farming/ChickenPenScript.h"
#include "farming/GateSwing.h"
#include "tests/animals/AnimalTestKit.h"

namespace ff::test {
namespace {

struct PenCase {
    const char* name;
    AnimalKind kind;
    int animals;
};

class PenTest : public AnimalTest, public ::testing::WithParamInterface<PenCase> {};

// True when a point of the pen's frame, with an animal's reach about it, is inside the fence.
bool InsideYard(const YardLayout& yard, glm::vec3 local) {
    // The fence corners are flat points, so their y holds the pen's z. The reach is added on both
    // sides, and an animal that just touches the fence line already counts as outside.
    return local.x - yard.reach > yard.fenceMin.x && local.x + yard.reach < yard.fenceMax.x &&
           local.z - yard.reach > yard.fenceMin.y && local.z + yard.reach < yard.fenceMax.y;
}

TEST_P(PenTest, APenTurnedAndMovedKeepsItsWaypointsAndAnimalsInsideItsYardForAMinuteOfWandering) {
    const PenCase c = GetParam();
    // A fixed seed gives the wander the same random numbers on each run, so a failure can be
    // repeated.
    engine.random.Seed(99);
    engine::GameObject& pen = Pen(c.kind, {12.0f, 0.0f, -7.0f}, 90.0f);
    const YardLayout& yard = YardOf(c.kind);
    std::vector<engine::GameObject*> animals = AnimalsOf(pen);
    ASSERT_EQ(static_cast<int>(animals.size()), c.animals);
    // The waypoints are in the pen's own frame and are compared without any turning. The animals
    // below are read in the world and must first be brought back into that frame.
    for (glm::vec3 w : yard.waypoints) EXPECT_TRUE(InsideYard(yard, w)) << w.x << ", " << w.z;
    glm::vec3 firstAt = animals[0]->transform().Position();
    // Turned by 90 degrees, the pen's +X runs along the world's -Z.
    glm::vec3 local = animals[0]->transform().LocalPosition();
    // With the pen at (12, -7), a local place of x = 1, z = 2 comes out in the world at x = 12 + 2
    // = 14 and z = -7 - 1 = -8.
    EXPECT_NEAR(firstAt.x, 12.0f + local.z, 1e-4f);
    EXPECT_NEAR(firstAt.z, -7.0f - local.x, 1e-4f);

    bool walked = false;
    // The yard is checked after every single frame, so an animal that cuts a corner for a moment
    // is caught even if it comes back.
    for (int i = 0; i < fftest::FramesIn(60.0f); ++i) {
        Frames(1);
        for (engine::GameObject* a : animals) {
            glm::vec3 inPen = pen.transform().InverseTransformPoint(a->transform().Position());
            ASSERT_TRUE(InsideYard(yard, inPen)) << a->Name() << " at " << inPen.x << ", " << inPen.z;
            walked = walked || glm::distance(a->transform().Position(), firstAt) > 0.5f;
        }
    }
    EXPECT_TRUE(walked) << "nobody moved in a minute";
}

TEST_P(PenTest, TheDumpListsEveryAnimalWithItsKindPlaceAndState) {
    const PenCase c = GetParam();
    engine::GameObject& pen = Pen(c.kind, {3.0f, 0.0f, 4.0f}, 30.0f);
    engine.random.Seed(1);
    Frames(fftest::FramesIn(20.0f));
    // DumpAnimals is not told which pen to list, so the count fits only while this pen's animals
    // are the only ones.
    nlohmann::json dump = DumpAnimals();
    ASSERT_EQ(static_cast<int>(dump.size()), c.animals);
    std::vector<engine::GameObject*> animals = AnimalsOf(pen);
    // Entries are matched by index, so the dump must list the animals in the same order as
    // AnimalsOf finds them under the pen.
    for (std::size_t i = 0; i < dump.size(); ++i) {
        EXPECT_EQ(dump[i]["kind"], std::string(YardOf(c.kind).animalModel));
        // An animal whose animator shows none of the three states is expected as "idle" too.
        const char* state = DoingOf(*animals[i]->GetComponent<ChickenScript>()) == Doing::Walking  ? "walking"
                            : DoingOf(*animals[i]->GetComponent<ChickenScript>()) == Doing::Eating ? "eating"
                                                                                                   : "idle";
        EXPECT_EQ(dump[i]["state"], state);
        glm::vec3 at = animals[i]->transform().Position();
        EXPECT_NEAR(dump[i]["position"][0].get<float>(), at.x, 1e-4f);
        EXPECT_NEAR(dump[i]["position"][2].get<float>(), at.z, 1e-4f);
    }
}

INSTANTIATE_TEST_SUITE_P(Pens, PenTest,
                         ::testing::Values(PenCase{"ChickenCoop", AnimalKind::Chicken, 4},
                                           PenCase{"SheepPen", AnimalKind::Sheep, 3},
                                           PenCase{"CowBarn", AnimalKind::Cow, 2}),
                         [](const auto& pen) { return std::string(pen.param.name); });

class GateTest : public AnimalTest {
   protected:
    // These pointers own nothing. They point into the world of this test's engine and are set anew
    // by SetUp for each test.
    engine::GameObject* pen = nullptr;
    engine::GameObject* gate = nullptr;
    engine::Animator* gateAnimator = nullptr;

    void SetUp() override {
        pen = &Pen(AnimalKind::Chicken, {5.0f, 0.0f, 5.0f}, 180.0f);
        gate = pen->FindChild("Gate");
        gateAnimator = gate->GetComponent<engine::Animator>();
        // One frame is stepped here, so no test body starts with a pen that has never been
        // updated.
        Frames(1);
    }
    // A point in front of the gate, in the world: the pen's +Z is outside.
    glm::vec3 InFrontOfGate(float out) const {
        // The offset is added in the pen's frame and then turned with it. This pen is turned by
        // 180 degrees, so a larger `out` gives a smaller world z.
        glm::vec3 hinge = YardOf(AnimalKind::Chicken).gateHinge;
        return pen->transform().TransformPoint(hinge + glm::vec3(0.5f, 0.0f, out));
    }
    // This looks at the clip being played and not at the angle of the gate.
    bool Opening() const { return gateAnimator->CurrentClip() == GateSwing::kSwingClip; }
};

TEST_F(GateTest, TheFarmerWalkingUpOpensTheGateWithItsSoundAndItClosesAgain) {
    engine::GameObject& farmer = Farmer();
    farmer.transform().SetPosition(InFrontOfGate(0.8f));
    Frames(3);
    EXPECT_TRUE(Opening());
    EXPECT_EQ(Heard("Gate"), 1);
    Seconds(1.0f);
    EXPECT_NEAR(gate->GetComponent<GateSwing>()->Angle(), GateSwing::kOpenDegrees, 1e-3f);
    // The wait is built from the swing's own length, so it outlasts the swing even if that length
    // is changed.
    Seconds(GateSwing::kSwingSeconds + 1.0f);
    EXPECT_FALSE(Opening());
    EXPECT_NEAR(gate->GetComponent<GateSwing>()->Angle(), 0.0f, 1e-3f);
}

// The script is called directly while the farmer's body stays far off, so the test alone decides
// when each entry happens.
TEST_F(GateTest, EnteringTwiceWithinASecondOpensTheGateTwiceButCreaksOnce) {
    auto& script = *gate->GetComponent<ChickenPenScript>();
    engine::GameObject& farmer = Farmer();
    script.OnTriggerEnter(farmer);
    EXPECT_TRUE(gateAnimator->IsTriggerSet(kAnimGateOpen));
    Seconds(0.5f);
    // The animator has used up the first trigger by now. Without this check, the trigger found set
    // after the second entry could be left over from the first.
    EXPECT_FALSE(gateAnimator->IsTriggerSet(kAnimGateOpen));
    const float swungFor = gateAnimator->ClipTime();
    script.OnTriggerEnter(farmer);
    EXPECT_TRUE(gateAnimator->IsTriggerSet(kAnimGateOpen)) << "the second entry opens it again";
    Frames(1);
    EXPECT_LT(gateAnimator->ClipTime(), swungFor) << "the swing starts over";
    EXPECT_EQ(Heard("Gate"), 1);
    // A second after the first creak the gate may creak again.
    Seconds(0.6f);
    // The third entry comes about 1.1 s after the first but only 0.6 s after the second. It creaks
    // because the second counts from the last creak, and the silent entry did not start it again.
    script.OnTriggerEnter(farmer);
    EXPECT_EQ(Heard("Gate"), 2);
}

TEST_F(GateTest, OnlyTheFarmerOpensTheGate) {
    auto& script = *gate->GetComponent<ChickenPenScript>();
    // No frame is stepped between the visitors, so a trigger set by one of them would still be set
    // when it is checked.
    for (const char* tag : {kTagBasicEnemy, kTagZemin, kTagBuilding, "Untagged"}) {
        engine::GameObject& other = engine.world.CreateObject(std::string("Visitor ") + tag);
        other.SetTag(tag);
        script.OnTriggerEnter(other);
        EXPECT_FALSE(gateAnimator->IsTriggerSet(kAnimGateOpen)) << tag;
        EXPECT_FALSE(script.isAnimating) << tag;
    }
    // Stepping now would let a wrongly set trigger reach the animator, so the clip and the sound
    // are checked only after it.
    Frames(2);
    EXPECT_FALSE(Opening());
    EXPECT_EQ(Heard("Gate"), 0);
}

TEST_F(GateTest, TheFenceKeepsTheFarmerOutOfTheYard) {
    std::vector<engine::Collider*> colliders;
    pen->FindChild("Fence")->GetComponentsInChildren(colliders);
    ASSERT_EQ(colliders.size(), 4u);
    // The farmer walking straight at the gate from outside is stopped by the fence's front side.
    glm::vec3 from = InFrontOfGate(3.0f) + glm::vec3(0, 0.5f, 0);
    glm::vec3 to = pen->transform().Position() + glm::vec3(0, 0.5f, 0);
    engine::GameObject& farmer = Farmer();
    farmer.transform().SetPosition(from - glm::vec3(0, 0.5f, 0));
    Frames(1);
    // The farmer's capsule reaches down to height 0 (centre 0.9, height 1.8), which is also the
    // top of the ground box. The two touch from the start, so the ground is picked out by its tag
    // to keep it from being taken for the obstacle.
    auto overGround = [](const engine::GameObject& other) { return other.CompareTag(kTagZemin); };
    auto hit = engine.physics.Sweep(*farmer.GetComponent<engine::Collider>(), to - glm::vec3(0, 0.5f, 0),
                                    overGround);
    ASSERT_TRUE(hit.has_value());
    // The name tells a side of the fence from any other collider, so being stopped by something
    // else does not pass.
    EXPECT_EQ(hit->object->Name(), "FenceSide");
}

}  // namespace
}  // namespace ff::test
