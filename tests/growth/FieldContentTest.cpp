// The fields content: what a bad entry of fields.json is refused for, named by
// its file and entry; the game refusing to start on fields that name models or
// items it lacks, or seeds and saplings that name no crop or sapling; and the
// objects the shipped content makes, as the farm's touches and paths need them.
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>

#include "GrowthTestKit.h"
#include "economy/ItemHolder.h"
#include "engine/Engine.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "farming/CropScript.h"
#include "farming/FieldContent.h"
#include "farming/FieldTemplates.h"
#include "farming/FruitScript.h"
#include "farming/SaplingScript.h"
#include "scenes/GameContent.h"
#include "tests/FrameStepper.h"
#include "tests/ScratchFolder.h"
#include "tests/ShippedAssets.h"
#include "tests/TestFiles.h"

namespace ff::test {
namespace {

using nlohmann::json;

const std::string kShippedAssets = std::string(FF_SOURCE_DIR) + "/assets";

// Parses the file afresh on each call and hands back its own copy, so a case can spoil it without
// touching what another case sees. The path is taken below the asset folder, as
// "items/items.json". Text that is no JSON makes json::parse throw, so a broken shipped file ends
// the test with an exception, not with a wrong message.
json ShippedFile(const std::string& file) {
    fftest::Bytes bytes = fftest::ReadBytes(kShippedAssets + "/" + file);
    return json::parse(bytes.begin(), bytes.end());
}

// ---- fields.json on its own ----------------------------------------------------------------

struct BadFields {
    // Becomes the last part of the test's name, so it must be unique in its list and hold only
    // letters, digits and underscores.
    const char* name;
    // Edits the parsed file in place; everything it leaves alone stays as shipped.
    std::function<void(json&)> spoil;
    // A piece to be found anywhere in the error, not the whole of it.
    const char* message;
    // GoogleTest finds this by argument lookup and prints the case by its name; without it a
    // failure would show the struct's raw bytes.
    friend void PrintTo(const BadFields& c, std::ostream* os) { *os << c.name; }
};

class BadFieldsTest : public ::testing::TestWithParam<BadFields> {};

TEST_P(BadFieldsTest, IsRefusedNamingTheEntryAndWhatIsWrongWithIt) {
    json fields = ShippedFile(kFieldsFile);
    GetParam().spoil(fields);
    FieldContent loaded;
    // A marker for the check below: one blank crop, where the shipped file holds ten, so a parse
    // that had begun to fill the result before refusing would show in the size.
    loaded.crops.resize(1);
    std::string error;
    EXPECT_FALSE(FieldContent::Parse(fields.dump(), loaded, error));
    EXPECT_NE(error.find(GetParam().message), std::string::npos) << error;
    EXPECT_EQ(loaded.crops.size(), 1u) << "what was there is left as it was";
}

// Most cases break one rule and keep the others. 400 is no multiple of 3, so no whole step time
// can fit it. Erasing crops[9], the last one, leaves codes 0 to 8 at their places, so just the
// count is wrong. A step time of 0 also upsets the 3 × rule, and the expected text fixes that the
// range is what gets reported. A renamed entry is reported under its new name, hence "crops[6]
// (pea)". The places and names follow the order of the shipped file, so reordering it means
// changing these cases.
INSTANTIATE_TEST_SUITE_P(
    Entries, BadFieldsTest,
    ::testing::Values(BadFields{"GrowTimeNotThreeSteps", [](json& f) { f["crops"][3]["growTime"] = 400; },
                                "crops[3] (corn): growTime must be 3 × growTimeBetween"},
                      BadFields{"FruitCycleNotTwoSteps", [](json& f) { f["fruits"][2]["growTime"] = 720; },
                                "fruits[2] (pear): growTime must be 2 × growTimeBetween"},
                      BadFields{"CodeOutOfPlace", [](json& f) { f["crops"][4]["cropKodu"] = 5; },
                                "crops[4] (cabbage): cropKodu is 5 at place 4"},
                      BadFields{"AStageShort", [](json& f) { f["saplings"][1]["stages"].erase(2); },
                                "saplings[1] (orange): \"stages\" must be a list of 3 model names"},
                      BadFields{"NoStepTime", [](json& f) { f["crops"][0]["growTimeBetween"] = 0; },
                                "crops[0] (potato): \"growTimeBetween\" is 0, below 1"},
                      BadFields{"ANameTwice", [](json& f) { f["crops"][6]["name"] = "pea"; },
                                "crops[6] (pea): the name repeats an earlier entry"},
                      BadFields{"AFieldOfNoKind", [](json& f) { f["crops"][2]["colour"] = "gold"; },
                                "crops[2] (wheat): field \"colour\" is not one of"},
                      BadFields{"NoItem", [](json& f) { f["fruits"][0].erase("item"); },
                                "fruits[0] (apple): no \"item\""},
                      BadFields{"ACropMissing", [](json& f) { f["crops"].erase(9); },
                                "crops: 9 entries, but the game has 10 crops (cropKodu 0..9)"},
                      BadFields{"QuickerAfterSlower",
                                [](json& f) {
                                    // Both times change together: 30 = 3 × 10 keeps the growth
                                    // rule, which leaves the order of the crops as the rule that
                                    // is broken.
                                    f["crops"][5]["growTimeBetween"] = 10;
                                    f["crops"][5]["growTime"] = 30;
                                },
                                "crops[5] (pea): grows quicker than crops[4] (cabbage)"},
                      BadFields{"TreeOfNoFruit", [](json& f) { f["saplings"][0]["tree"] = 4; },
                                "saplings[0] (apple): \"tree\" 4 is not the fruitKodu of a fruit tree"}),
    [](const auto& p) { return std::string(p.param.name); });

// The cases above go through Parse, which is given text and no path; Load is given the path and
// puts it in front of the same message.
TEST(FieldsFile, AFaultNamesTheFileBeforeTheEntry) {
    fftest::ScratchFolder scratch;
    json fields = ShippedFile(kFieldsFile);
    fields["crops"][3]["growTime"] = 400;
    std::string path = scratch.Write("fields.json", fields.dump());
    FieldContent loaded;
    std::string error;
    EXPECT_FALSE(FieldContent::Load(path, loaded, error));
    // rfind with position 0 can match only at the very start, so this asks that the error begins
    // with the path, where find would accept it further in.
    EXPECT_EQ(error.rfind(path + ": crops[3] (corn): growTime must be 3 × growTimeBetween", 0), 0u) << error;
}

// ---- against the rest of the content -----------------------------------------------------

class RefusedContent : public ::testing::Test {
   protected:
    // Holds both the spoilt assets and the game's data folder, so each test starts the game on
    // folders of its own.
    fftest::ScratchFolder scratch;

    // The shipped assets with `file` (below the asset folder) spoilt by `spoil`.
    std::string AssetsWith(const std::string& file, const std::function<void(json&)>& spoil) {
        namespace fs = std::filesystem;
        std::string assets = scratch / "assets";
        fftest::LinkShippedAssets(assets, {fs::path(file).parent_path().string()});
        json text = ShippedFile(file);
        spoil(text);
        // create_directories accepts a folder that already exists, so the write below has its
        // folder whatever the linking step left there.
        fs::create_directories(fs::path(assets + "/" + file).parent_path());
        std::string dumped = text.dump();
        fftest::WriteBytes(assets + "/" + file, fftest::Bytes(dumped.begin(), dumped.end()));
        return assets;
    }

    // What the game says when it is started on `assets`, and its exit status.
    int Run(const std::string& assets, std::string& said) {
        // The empty script gives the runner no commands, so a start that is not refused has
        // nothing to carry out. popen reads only standard output, so 2>&1 is needed to catch
        // messages written to standard error as well.
        std::string command = std::string(FF_BINARY_DIR) + "/furrowfield --headless --assets " + assets +
                              " --data-dir " + (scratch / "data") +
                              " --start-scene 1 --script /dev/null 2>&1";
        FILE* run = ::popen(command.c_str(), "r");
        // Reads until fread returns 0 at the end of the output. This has to come before pclose: a
        // game still writing into a full pipe would wait for a reader while pclose waited for the
        // game. The text is appended to what the caller passed in.
        char buffer[4096];
        while (std::size_t n = std::fread(buffer, 1, sizeof buffer, run)) said.append(buffer, n);
        // pclose gives a wait status, not the exit code, so it has to be unpacked. An end without
        // an exit, as by a signal, becomes -1, which no exit code can equal, so it can't pass for
        // the expected 2.
        int status = ::pclose(run);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
};

struct CrossFault {
    const char* name;
    const char* file;
    // Given the parsed form of the file named above, so the indexes it uses are those of that
    // file.
    std::function<void(json&)> spoil;
    const char* message;
    friend void PrintTo(const CrossFault& c, std::ostream* os) { *os << c.name; }
};

class CrossFaultTest : public RefusedContent, public ::testing::WithParamInterface<CrossFault> {};

TEST_P(CrossFaultTest, StopsTheStartNamingTheFileAndTheEntry) {
    const CrossFault& c = GetParam();
    std::string said;
    // The spoilt assets are built first, as the argument, and Run then fills the text that the
    // next two checks search.
    EXPECT_EQ(Run(AssetsWith(c.file, c.spoil), said), 2);
    EXPECT_NE(said.find("bad game content"), std::string::npos) << said;
    EXPECT_NE(said.find(c.message), std::string::npos) << said;
}

// These entries keep the form their own file asks for and fail only when compared with other
// content. Item 20 exists but is of the wrong kind, while item 99 does not exist at all, so the
// two produce cases reach different refusals. Some messages stop short of the full sentence, since
// a part is enough to match.
INSTANTIATE_TEST_SUITE_P(
    Content, CrossFaultTest,
    ::testing::Values(
        CrossFault{
            "AStageModelNotInTheArtKit", kFieldsFile,
            [](json& f) { f["fruits"][0]["stages"][2] = "fruittree_banana_2"; },
            "fields/fields.json: fruits[0] (apple): stage model \"fruittree_banana_2\" is not in the art "
            "kit"},
        CrossFault{"ProduceThatIsNoVegetable", kFieldsFile, [](json& f) { f["crops"][1]["item"] = 20; },
                   "fields/fields.json: crops[1] (tomato): item 20 (\"Canned Tomatoes\") is not a Sebze"},
        CrossFault{"ProduceNotInTheCatalogue", kFieldsFile, [](json& f) { f["fruits"][3]["item"] = 99; },
                   "fields/fields.json: fruits[3] (peach): item 99 is not in the item catalogue"},
        CrossFault{"ASeedOfNoCrop", "items/items.json", [](json& i) { i["items"][0]["Fidesi"] = "potato_3"; },
                   "items/items.json: item 0 (\"Potato Seeds\"): crop template \"potato_3\" (Fidesi)"},
        CrossFault{
            "ASaplingItemOfNoSapling", "items/items.json",
            [](json& i) { i["items"][49]["ghostu"] = "banana"; },
            "items/items.json: item 49 (\"Apple Sapling\"): sapling ghost template \"banana\" (ghostu)"},
        CrossFault{"AShopkeeperOfAModelNotInTheArtKit", kShopkeepersFile,
                   [](json& s) { s["shopkeepers"][2]["model"] = "builder"; },
                   "town/shopkeepers.json: shopkeepers[2] (Kemal): model \"builder\" is not in the art kit"}),
    [](const auto& p) { return std::string(p.param.name); });

// ---- the shipped content's objects --------------------------------------------------------

TEST(ShippedFields, EverySeedPlantsACropAndEverySaplingItemASapling) {
    const ItemDatabase& items = Content().items;
    // With an empty catalogue the loop would check nothing and the test would pass, so it stops
    // here instead.
    ASSERT_FALSE(items.items.empty());
    for (const Item* item : items.items) {
        // The item's class decides which lookup applies; items that are neither seed nor sapling
        // pass through unchecked.
        if (const auto* seed = dynamic_cast<const Tohum*>(item)) {
            EXPECT_NE(CropTemplateNamed(seed->Fidesi), nullptr) << item->ItemName;
        }
        if (const auto* sapling = dynamic_cast<const Sapling*>(item)) {
            EXPECT_NE(SaplingTemplateNamed(sapling->ghostu), nullptr) << item->ItemName;
        }
    }
}

class ShippedObjects : public ::testing::Test {
   protected:
    // Declared before the engine, so it is built first and destroyed last, and the log stays off
    // the console while the engine starts up and shuts down too.
    QuietLog quiet;
    engine::Engine engine;

    // Places the object unturned and steps one frame before handing it back, so first-frame work
    // is done when the checks read it. Nothing made here is removed again, which is why the tests
    // below space their objects out.
    engine::GameObject& Make(const engine::Template& templ, glm::vec3 at) {
        engine::GameObject& object = engine.world.Instantiate(templ, at, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        fftest::StepFrames(engine, 1);
        return object;
    }
    // What a tap from straight above, at `at`, finds first.
    engine::GameObject* TapFromAbove(glm::vec3 at) {
        // The last argument lets the ray stop at triggers too; with false it finds solid colliders
        // only. Starting 20 up with a reach of 100, it goes on to 80 below the point.
        auto hit =
            engine.physics.Raycast(at + glm::vec3(0.0f, 20.0f, 0.0f), {0.0f, -1.0f, 0.0f}, 100.0f, true);
        return hit ? hit->object : nullptr;
    }

    static void ExpectStagesAndPanel(engine::GameObject& object, const Growing& content,
                                     const std::vector<engine::ObjectHandle>& state) {
        // Guards the paired indexing below. A failed ASSERT leaves only this helper, so the
        // calling test carries on with its own checks.
        ASSERT_EQ(state.size(), content.stages.size());
        for (std::size_t i = 0; i < state.size(); ++i) {
            engine::GameObject* model = state[i].Get();
            ASSERT_NE(model, nullptr);
            EXPECT_EQ(model->GetComponent<engine::MeshRenderer>()->model, content.stages[i]);
            EXPECT_EQ(model->ActiveSelf(), i == 0) << "only the first stage shows";
        }
        engine::GameObject* panel = object.FindChild("Panel");
        ASSERT_NE(panel, nullptr);
        EXPECT_FALSE(panel->ActiveSelf()) << "hidden until the object is tapped";
        EXPECT_NE(panel->GetComponent<engine::Canvas>(), nullptr);
    }
};

TEST_F(ShippedObjects, ACropIsTappedOnItsPlantAndLeavesTheRimOfItsTileToTheTile) {
    const FieldContent& fields = Content().fields;
    for (const CropContent& content : fields.crops) {
        SCOPED_TRACE(content.name);
        // Crops stand 3 apart by code, crop 4 at x = 12, so a tap near one can't find its
        // neighbour.
        const glm::vec3 at{3.0f * static_cast<float>(content.code), 0.0f, 0.0f};
        // The templates are indexed by code, which works because a code equals its place in the
        // list.
        engine::GameObject& crop = Make(CropTemplates()[static_cast<std::size_t>(content.code)], at);
        EXPECT_EQ(crop.Name(), "Crop_" + content.name);
        EXPECT_TRUE(crop.CompareTag("Crop"));
        const Item* item = crop.GetComponent<ItemHolder>()->item;
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->ItemKodu, content.item);
        ExpectStagesAndPanel(crop, content, crop.GetComponent<CropScript>()->State);
        EXPECT_EQ(TapFromAbove(at), &crop);
        // This corner point is about 0.424 from the middle, farther than the 0.42 that misses
        // below, so the touch area has to reach into the corners as a box does; a circle could not
        // meet both checks.
        EXPECT_EQ(TapFromAbove(at + glm::vec3(0.3f, 0.0f, 0.3f)), &crop);
        // A miss gives null here because this world has no tile; only the crop could have been
        // hit.
        EXPECT_EQ(TapFromAbove(at + glm::vec3(0.42f, 0.0f, 0.0f)), nullptr) << "the tile's rim";
        EXPECT_EQ(crop.GetComponent<engine::Collider>()->isTrigger, true) << "the farmer walks over fields";
    }
}

TEST_F(ShippedObjects, AFruitTreeStandsOnASolidTrunkAndIsTappedOnItsCrown) {
    const FieldContent& fields = Content().fields;
    for (const FruitContent& content : fields.fruits) {
        SCOPED_TRACE(content.name);
        // At 6 apart, the sideways ray below starts 5 to the left of its tree and so 1 past the
        // tree before it, which it therefore can't hit.
        const glm::vec3 at{6.0f * static_cast<float>(content.code), 0.0f, 10.0f};
        engine::GameObject& tree = Make(FruitTemplates()[static_cast<std::size_t>(content.code)], at);
        EXPECT_EQ(tree.Name(), "FruitTree_" + content.name);
        EXPECT_TRUE(tree.CompareTag("Tree"));
        ASSERT_NE(tree.GetComponent<ItemHolder>()->item, nullptr);
        EXPECT_EQ(tree.GetComponent<ItemHolder>()->item->ItemKodu, content.item);
        ExpectStagesAndPanel(tree, content, tree.GetComponent<FruitScript>()->State);
        EXPECT_NE(tree.GetComponent<engine::NavMeshObstacle>(), nullptr) << "paths go round the trunk";
        // Solid at the trunk, from the side; through the crown only for a tap.
        auto trunk =
            engine.physics.Raycast(at + glm::vec3(-5.0f, 0.5f, 0.0f), {1.0f, 0.0f, 0.0f}, 10.0f, false);
        ASSERT_TRUE(trunk.has_value());
        EXPECT_EQ(trunk->object, &tree);
        EXPECT_EQ(TapFromAbove(at + glm::vec3(0.7f, 0.0f, 0.0f)), &tree) << "the crown, off the trunk";
        // The same downward line as the tap above, now for solid colliders only. Together the two
        // show that the crown is a trigger and that the trunk reaches less than 0.7 from the
        // middle.
        EXPECT_EQ(
            engine.physics.Raycast(at + glm::vec3(0.7f, 20.0f, 0.0f), {0.0f, -1.0f, 0.0f}, 100.0f, false),
            std::nullopt)
            << "nothing solid under the crown but the trunk";
    }
}

TEST_F(ShippedObjects, ASaplingGrowsIntoItsOwnFruitTree) {
    const FieldContent& fields = Content().fields;
    for (const SaplingContent& content : fields.saplings) {
        SCOPED_TRACE(content.name);
        const glm::vec3 at{3.0f * static_cast<float>(content.code), 0.0f, -10.0f};
        engine::GameObject& sapling = Make(SaplingTemplates()[static_cast<std::size_t>(content.code)], at);
        EXPECT_EQ(sapling.Name(), "Sapling_" + content.name);
        EXPECT_TRUE(sapling.CompareTag("Tree")) << "a sapling can be chopped";
        SaplingScript& script = *sapling.GetComponent<SaplingScript>();
        ExpectStagesAndPanel(sapling, content, script.State);
        // Looked up by the content's tree number, not by the sapling's own code, since the two
        // lists need not run in the same order. Only the template names are compared.
        EXPECT_EQ(script.fruitTree.name, FruitTemplates()[static_cast<std::size_t>(content.tree)].name);
        EXPECT_EQ(TapFromAbove(at), &sapling);
    }
}

}  // namespace
}  // namespace ff::test
