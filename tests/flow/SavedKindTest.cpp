// A saved kind registered from its own folder: the save manager writes the
// registry's objects through the kind's description and gives the re-created
// objects their state back, without knowing the kind's classes.
#include "FlowTestKit.h"
#include "common/WorldRegistry.h"
#include "common/records/RecordTransform.h"

namespace ff::test {
namespace {

// Wires a tiny crop class into the save system as the kind for CropData, then checks saving and
// loading through that wiring alone. On a pause the first function turns each object in
// WorldRegistry::crops into a record; on the next start the template for the record's code builds
// the object and the second function gives it its stage. The wiring and the registry are static
// and outlast a run, so tear-down must reset both.
constexpr int kPlotScene = 7;  // loads and saves like the town

// The smallest saveable object: joins the crop list while it lives.
class TestCrop : public engine::Component {
   public:
    // Picks the template that re-creates the crop, so it must be 0 to 2 to come back in the plot
    // scene.
    int code = 0;
    int stage = 0;
    // Adds to the end, so the list follows creation order; the tests index it on that basis.
    void Awake() override { WorldRegistry::crops.push_back(gameObject().Handle()); }
    void OnDestroy() override { std::erase(WorldRegistry::crops, gameObject().Handle()); }
};

class SavedKindTest : public FlowTest {
   protected:
    // The base set-up runs first; the wiring needs no scene and stays in place for each run the
    // test starts.
    void SetUp() override {
        FlowTest::SetUp();
        SavedKindOf<CropData>() = {[](engine::GameObject& object, std::size_t) -> std::optional<CropData> {
                                       TestCrop* crop = object.GetComponent<TestCrop>();
                                       // Having no record to give makes the save leave the crop
                                       // files alone, rather than write the list with a gap.
                                       if (!crop) return std::nullopt;
                                       CropData r;
                                       r.cropKodu = crop->code;
                                       r.position = RecordPosition(object.transform().Position());
                                       r.CurrentState = crop->stage;
                                       return r;
                                   },
                                   [](engine::GameObject& object, const CropData& r) {
                                       // Only the stage is restored here: the template has set the
                                       // code, and the load has placed the object. The template
                                       // must have added a TestCrop, since the result is used
                                       // without a check.
                                       object.GetComponent<TestCrop>()->stage = r.CurrentState;
                                   }};
    }
    void TearDown() override {
        FlowTest::TearDown();
        SavedKindOf<CropData>() = {};  // wiring outlives runs: leave none behind for other tests
        WorldRegistry::Clear();
    }

    void NewPlotRun() {
        NewRun();
        engine->scenes.Register(kPlotScene,
                                {"Plot",
                                 [](engine::World& w) {
                                     SaveSystem& saves = w.CreateObject("Scripts").AddComponent<SaveSystem>();
                                     // A template's position in the list is its code, so code 2
                                     // finds the third entry, Crop2. The lambda captures the code
                                     // by value because it runs after the loop has ended.
                                     for (int code = 0; code < 3; ++code)
                                         saves.CropTemplates.push_back(
                                             {"Crop" + std::to_string(code), [code](engine::GameObject& o) {
                                                  o.AddComponent<TestCrop>().code = code;
                                              }});
                                 },
                                 {}});
        Start(kPlotScene);
    }

    TestCrop& Plant(int code, int stage, glm::vec3 at) {
        engine::GameObject& object = engine->world.CreateObject("Crop" + std::to_string(code));
        object.transform().SetPosition(at);
        TestCrop& crop = object.AddComponent<TestCrop>();
        crop.code = code;
        crop.stage = stage;
        return crop;
    }
};

TEST_F(SavedKindTest, RegisteredObjectsAreWrittenAndComeBackWithTheirStateAtTheirPlaces) {
    NewPlotRun();
    Plant(1, 2, {3.0f, 0.0f, 4.0f});
    Plant(2, 3, {-5.0f, 0.0f, 1.0f});
    Frames(1);
    Send(engine::AppEvent::Pause);
    // The file name ends in the scene number and then the index: 7 and 1 for the second crop.
    ASSERT_EQ(SaveFiles().count("Crops.crop71"), 1u);

    NewPlotRun();
    ASSERT_EQ(WorldRegistry::crops.size(), 2u) << "each re-created object registered itself";
    // The crop planted second is again second in the list, so the records keep their order through
    // a save and a load.
    engine::GameObject* second = WorldRegistry::crops[1].Get();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->Name(), "Crop2");
    EXPECT_EQ(second->transform().Position(), glm::vec3(-5.0f, 0.0f, 1.0f));
    EXPECT_EQ(second->GetComponent<TestCrop>()->stage, 3);
    EXPECT_EQ(WorldRegistry::crops[0].Get()->GetComponent<TestCrop>()->stage, 2);
}

TEST_F(SavedKindTest, AnObjectItsKindCannotDescribeKeepsTheFilesOnDisk) {
    NewPlotRun();
    Plant(1, 2, {3.0f, 0.0f, 4.0f});
    Frames(1);
    Send(engine::AppEvent::Pause);
    const std::vector<std::uint8_t> before = engine::ReadWholeFile(Path("Crops.crop70")).bytes;
    // Without this, two failed reads would compare as equal below.
    ASSERT_FALSE(before.empty());

    engine::GameObject& stranger = engine->world.CreateObject("Stranger");
    // Put at the front, the stranger takes index 0 and the real crop moves to index 1. Had the
    // save gone ahead with what it could describe, Crops.crop70 would change or Crops.crop71 would
    // appear.
    WorldRegistry::crops.insert(WorldRegistry::crops.begin(), stranger.Handle());
    Send(engine::AppEvent::Pause);
    EXPECT_EQ(engine::ReadWholeFile(Path("Crops.crop70")).bytes, before);
    EXPECT_EQ(SaveFiles().count("Crops.crop71"), 0u);
    EXPECT_TRUE(log->Contains("Crops.cropcount7")) << "the skipped save is logged";
}

}  // namespace
}  // namespace ff::test
