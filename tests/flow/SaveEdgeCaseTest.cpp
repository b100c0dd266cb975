// Rules of the save steps at their edges, each on a scene of its own: zombies
// always come back as the first zombie template, and buildings are saved only
// while every building has its machine beside it in the registry.
#include "FlowTestKit.h"
#include "common/WorldRegistry.h"

namespace ff::test {
namespace {

constexpr int kPlotScene = 7;  // loads and saves like the town

int Named(engine::World& world, const std::string& name) {
    int count = 0;
    world.ForEachObject([&](engine::GameObject& o) { count += o.Name() == name ? 1 : 0; });
    return count;
}

TEST_F(FlowTest, EveryZombieRecordComesBackAsTheFirstZombieTemplateWhateverZombieItWas) {
    NewRun();
    engine->scenes.Register(kFarmScene,
                            {"Plot",
                             [](engine::World& w) {
                                 SaveSystem& saves = w.CreateObject("Scripts").AddComponent<SaveSystem>();
                                 for (const char* name : {"Zombie0", "Zombie1"})
                                     saves.ZombieTemplates.push_back({name, [](engine::GameObject&) {}});
                             },
                             {}});
    std::vector<ZombieData> zombies(3);
    zombies[2].position = {7.0f, 0.0f, 1.0f};
    ASSERT_TRUE(SaveList<ZombieData>(folder, kFarmScene, zombies));
    Start(kFarmScene);
    EXPECT_EQ(Named(engine->world, "Zombie0"), 3);
    EXPECT_EQ(Named(engine->world, "Zombie1"), 0);
}

TEST_F(FlowTest, BuildingsAreNotSavedWhileABuildingAndItsMachineAreNotPairedInTheRegistry) {
    NewRun();
    engine->scenes.Register(
        kPlotScene,
        {"Plot", [](engine::World& w) { w.CreateObject("Scripts").AddComponent<SaveSystem>(); }, {}});
    ASSERT_TRUE(SaveList<BuildingData>(folder, kPlotScene, std::vector<BuildingData>(1)));
    const std::vector<std::uint8_t> before = engine::ReadWholeFile(Path("Buildings.buildcount7")).bytes;
    Start(kPlotScene);
    engine::GameObject& first = engine->world.CreateObject("Barn");
    engine::GameObject& second = engine->world.CreateObject("Mill");
    WorldRegistry::binalar = {first.Handle(), second.Handle()};
    WorldRegistry::binaSlots = {first.Handle()};
    Send(engine::AppEvent::Pause);
    EXPECT_TRUE(log->Contains("Not saving buildings: 2 buildings but 1 machines are registered"));
    EXPECT_EQ(engine::ReadWholeFile(Path("Buildings.buildcount7")).bytes, before);
    EXPECT_TRUE(engine::FileExists(Path("Crops.cropcount7"))) << "the rest of the set is saved";
    WorldRegistry::Clear();
}

}  // namespace
}  // namespace ff::test
