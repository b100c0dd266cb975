// A look at each pen with its animals from the farm camera's angle, written as
// pictures for a person to look at. It draws only when FF_PEN_SHOTS names a
// folder for the pictures (and a display is there): drawing is slow under a
// software renderer, and a picture is for eyes, not for an assertion.
#include <cstdlib>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "tests/animals/AnimalTestKit.h"
#include "tests/render/RenderKit.h"

namespace ff::test {
namespace {

struct LookCase {
    const char* name;
    const char* model;
    AnimalKind kind;
};

class PenLook : public ::testing::TestWithParam<LookCase>, public rendertest::RenderKit {};

TEST_P(PenLook, DrawsThePenWithItsAnimalsWhenPicturesAreAskedFor) {
    const char* folder = std::getenv("FF_PEN_SHOTS");
    if (!folder) GTEST_SKIP() << "set FF_PEN_SHOTS to a folder to draw the pens";
    OpenWindow(std::string(FF_SOURCE_DIR) + "/assets/models", "pens");
    if (IsSkipped() || HasFatalFailure()) return;
    const LookCase c = GetParam();
    engine.random.Seed(8);
    engine::GameObject& pen = MakePen(engine, c.kind, {0.0f, 0.0f, 0.0f}, 0.0f);
    pen.AddComponent<engine::MeshRenderer>().model = c.model;
    engine::World& world = engine.world;
    world.BeginCreation();
    engine::GameObject& camera = world.CreateObject("Main Camera");
    camera.SetTag(kTagMainCamera);
    // The farm camera's angle and distance (its follow offset), looking at the yard.
    const glm::vec3 yard{0.0f, 0.0f, c.kind == AnimalKind::Cow ? 2.0f : 0.0f};
    camera.transform().SetPosition(yard + glm::vec3(-7.0f, 9.9f, -7.0f) * 0.9f);
    camera.transform().SetEulerAngles({45.0f, 45.0f, 0.0f});
    camera.AddComponent<engine::Camera>().fieldOfView = 40.0f;
    world.CreateObject("Sun").AddComponent<engine::Light>();
    world.EndCreation();
    // Both sides: the yard seen from behind the fence, and in front of the gate.
    for (int shot = 0; shot < 4; ++shot) {
        fftest::StepSeconds(engine, 1.3f);
        std::string error;
        std::string path = std::string(folder) + "/pen_" + c.name + "_" + std::to_string(shot) + ".png";
        EXPECT_TRUE(platform.WritePng(path, error)) << error;
        if (shot == 1) {
            engine::GameObject& farmer = MakeFarmerStandIn(engine);
            farmer.transform().SetPosition(pen.transform().TransformPoint(YardOf(c.kind).gateHinge) +
                                           glm::vec3(0.5f, 0.0f, 0.8f));
            farmer.AddComponent<engine::MeshRenderer>().model = "farmer";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Pens, PenLook,
                         ::testing::Values(LookCase{"ChickenCoop", "chicken_coop", AnimalKind::Chicken},
                                           LookCase{"SheepPen", "sheep_pen", AnimalKind::Sheep},
                                           LookCase{"CowBarn", "cow_barn", AnimalKind::Cow}),
                         [](const auto& look) { return std::string(look.param.name); });

}  // namespace
}  // namespace ff::test
