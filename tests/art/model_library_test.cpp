// The model library: loading a folder (good files load, each bad one adds a
// logged message, other files are ignored, lookups work whatever the file
// names), and the game's own art kit: every model the game asks for is there,
// loads cleanly and has the parts its animation and scenes rely on.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/ModelData.h"
#include "tests/ScratchFolder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kGoodModel =
    R"({"parts": [{"name": "a", "shape": "box", "size": [1, 1, 1], "color": "#ffffff"}]})";

using fftest::ScratchFolder;

TEST(ModelLibrary, LoadsTheGoodFilesAndReportsEachBadOneByPath) {
    ScratchFolder folder;
    folder.Write("crate.model", kGoodModel);
    folder.Write("broken.model", R"({"parts": []})");
    folder.Write("notes.txt", "not a model");
    ModelLibrary library;
    std::vector<std::string> errors;
    LogCapture log;
    EXPECT_FALSE(library.LoadFolder(folder.Path(), errors));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], (fs::path(folder.Path()) / "broken.model").string() + ": has no parts");
    EXPECT_TRUE(log.Contains(errors[0]));
    EXPECT_EQ(library.Count(), 1u);
    EXPECT_NE(library.Find("crate"), nullptr);
    EXPECT_EQ(library.Find("broken"), nullptr);
    EXPECT_EQ(library.Find("notes"), nullptr);
}

TEST(ModelLibrary, FindsEveryModelWhateverItsNameSortsLike) {
    ScratchFolder folder;
    // As paths "a-b.model" sorts before "a.model"; as names "a" comes first.
    for (const char* name : {"a", "a-b", "a_b", "B", "b"})
        folder.Write(std::string(name) + ".model", kGoodModel);
    ModelLibrary library;
    std::vector<std::string> errors;
    ASSERT_TRUE(library.LoadFolder(folder.Path(), errors));
    for (const char* name : {"a", "a-b", "a_b", "B", "b"}) {
        const ModelData* model = library.Find(name);
        ASSERT_NE(model, nullptr) << name;
        EXPECT_EQ(model->name, name);
    }
}

TEST(ModelLibrary, ReportsAMissingFolder) {
    ModelLibrary library;
    std::vector<std::string> errors;
    LogCapture log;
    EXPECT_FALSE(library.LoadFolder("/no/such/folder", errors));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("/no/such/folder"), std::string::npos) << errors[0];
    EXPECT_EQ(library.Count(), 0u);
}

// ============================================================================
// The game's art kit
// ============================================================================

const char* const kCrops[] = {"wheat", "carrot",   "corn",   "cabbage", "cucumber",
                              "pea",   "eggplant", "pepper", "potato",  "tomato"};
const char* const kFruits[] = {"apple", "orange", "pear", "peach"};
const char* const kTools[] = {"hoe", "axe", "sickle", "sword", "mallet"};
const char* const kCharacters[] = {
    "farmer",     "farmer_green",     "farmer_gold",         "farmer_violet",        "zombie",
    "old_farmer", "shopkeeper_seeds", "shopkeeper_saplings", "shopkeeper_buildings", "shopkeeper_animals"};
const char* const kBuildings[] = {"cannery",      "popcorner", "juicer",   "loom",         "fermenter",
                                  "chicken_coop", "sheep_pen", "cow_barn", "storage_shed", "windmill"};
const char* const kDecor[] = {"scarecrow", "well", "bench", "lamp_post"};
const char* const kAnimals[] = {"chicken", "sheep", "cow"};
const char* const kOthers[] = {"tilled",        "farmhouse",   "fence",          "gate",
                               "bed",           "wardrobe",    "tree_oak",       "tree_pine",
                               "rock",          "rock_small",  "grass",          "flowers",
                               "ground_farm",   "stall_seeds", "stall_saplings", "stall_buildings",
                               "stall_animals", "meadow",      "treeline",       "hills",
                               "mountains"};

std::vector<std::string> RequiredModels() {
    std::vector<std::string> names;
    for (const char* crop : kCrops) {
        for (int stage = 0; stage < 4; ++stage)
            names.push_back(std::string(crop) + "_" + std::to_string(stage));
    }
    for (const char* fruit : kFruits) {
        for (int stage = 0; stage < 3; ++stage) {
            names.push_back("sapling_" + std::string(fruit) + "_" + std::to_string(stage));
            names.push_back("fruittree_" + std::string(fruit) + "_" + std::to_string(stage));
        }
    }
    for (const auto& list : {std::vector<const char*>(std::begin(kTools), std::end(kTools)),
                             std::vector<const char*>(std::begin(kCharacters), std::end(kCharacters)),
                             std::vector<const char*>(std::begin(kBuildings), std::end(kBuildings)),
                             std::vector<const char*>(std::begin(kDecor), std::end(kDecor)),
                             std::vector<const char*>(std::begin(kAnimals), std::end(kAnimals)),
                             std::vector<const char*>(std::begin(kOthers), std::end(kOthers))}) {
        names.insert(names.end(), list.begin(), list.end());
    }
    return names;
}

std::set<std::string> RolesOf(const ModelData& model) {
    std::set<std::string> roles;
    for (const ModelPart& part : model.parts) roles.insert(part.role);
    return roles;
}

bool IsUnder(const ModelData& model, int part, const std::string& ancestorName) {
    for (int p = model.parts[static_cast<std::size_t>(part)].parent; p >= 0;
         p = model.parts[static_cast<std::size_t>(p)].parent) {
        if (model.parts[static_cast<std::size_t>(p)].name == ancestorName) return true;
    }
    return false;
}

class ArtKit : public testing::Test {
   protected:
    static void SetUpTestSuite() {
        library_ = new ModelLibrary;
        loaded_ = library_->LoadFolder(FF_SOURCE_DIR "/assets/models", errors_);
    }
    static void TearDownTestSuite() { delete library_; }

    const ModelData& Model(const std::string& name) {
        const ModelData* model = library_->Find(name);
        if (model == nullptr) throw std::runtime_error("no model " + name);
        return *model;
    }

    static inline ModelLibrary* library_ = nullptr;
    static inline bool loaded_ = false;
    static inline std::vector<std::string> errors_;
};

TEST_F(ArtKit, LoadsWithoutErrors) {
    EXPECT_TRUE(loaded_);
    for (const std::string& error : errors_) ADD_FAILURE() << error;
}

TEST_F(ArtKit, HasEveryModelTheGameAsksFor) {
    std::vector<std::string> required = RequiredModels();
    EXPECT_EQ(required.size(), 117u);
    for (const std::string& name : required) EXPECT_NE(library_->Find(name), nullptr) << name;
}

TEST_F(ArtKit, CharactersHaveEveryLimbTheAnimationMoves) {
    for (const char* name : kCharacters) {
        std::set<std::string> roles = RolesOf(Model(name));
        for (const char* role : {"body", "head", "armL", "armR", "legL", "legR"})
            EXPECT_TRUE(roles.count(role)) << name << " has no part with the role " << role;
    }
}

TEST_F(ArtKit, TheFarmerHoldsToolsInAHandOnTheRightArm) {
    const ModelData& farmer = Model("farmer");
    int hand = -1, rightArm = -1;
    for (std::size_t i = 0; i < farmer.parts.size(); ++i) {
        if (farmer.parts[i].name == "hand") hand = static_cast<int>(i);
        if (farmer.parts[i].role == "armR") rightArm = static_cast<int>(i);
    }
    ASSERT_GE(hand, 0);
    ASSERT_GE(rightArm, 0);
    EXPECT_TRUE(IsUnder(farmer, hand, farmer.parts[static_cast<std::size_t>(rightArm)].name));
}

TEST_F(ArtKit, AnimalsHaveAHeadAndLegsToMove) {
    for (const char* name : kAnimals) {
        std::set<std::string> roles = RolesOf(Model(name));
        for (const char* role : {"head", "legL", "legR"})
            EXPECT_TRUE(roles.count(role)) << name << ": " << role;
    }
}

TEST_F(ArtKit, TheFarmhouseAndTheGateHaveADoorThatSwings) {
    for (const char* name : {"farmhouse", "gate"}) EXPECT_TRUE(RolesOf(Model(name)).count("door")) << name;
}

// Scenes put a model's origin on the ground, so nothing may float above it or
// sink far into it; tools are the exception, their origin is the grip, and so is
// the tutorial's guide arrow, which turns about its middle over the farmer's head.
TEST_F(ArtKit, EveryModelButTheToolsStandsOnTheGround) {
    std::set<std::string> tools(std::begin(kTools), std::end(kTools));
    tools.insert("guide_arrow");
    for (const ModelData& model : library_->All()) {
        if (tools.count(model.name)) continue;
        EXPECT_LE(model.boundsMin.y, 0.02f) << model.name << " floats";
        EXPECT_GE(model.boundsMin.y, -0.2f) << model.name << " sinks";
    }
    EXPECT_NEAR(Model("ground_farm").boundsMax.y, 0.0f, 1e-5f) << "the ground's top is the ground plane";
}

// The backdrop is scattered by the hundred around every scene and drawn in
// every frame that looks at the horizon, so each copy must stay cheap: no
// sphere (a hundred triangles each), a handful of cones and boxes.
// The guide arrow turns its forward axis away from what it points at, so its tip is at -Z.
TEST_F(ArtKit, TheGuideArrowsTipPointsBackAlongItsForwardAxis) {
    const ModelData& arrow = Model("guide_arrow");
    EXPECT_LT(arrow.boundsMin.z, -0.5f);
    EXPECT_LT(arrow.boundsMax.z, -arrow.boundsMin.z) << "the tip reaches further back than the tail forward";
    EXPECT_NEAR(arrow.boundsMin.y + arrow.boundsMax.y, 0.0f, 1e-3f) << "about its middle";
}

TEST_F(ArtKit, TheBackdropIsBuiltOfCheapShapes) {
    for (const char* name : {"meadow", "treeline", "hills", "mountains"}) {
        const ModelData& model = Model(name);
        EXPECT_LE(model.parts.size(), 18u) << name;
        for (const ModelPart& part : model.parts)
            EXPECT_NE(part.shape, PrimitiveShape::Sphere) << name << " " << part.name;
    }
    EXPECT_NEAR(Model("meadow").boundsMax.y, 0.0f, 1e-5f) << "its top is the ground plane, as the field's";
}

// What the fields show by the dozen: a farm of a hundred tiles with a crop on
// each is drawn every frame, so a crop's stage costs no more than a few leaves
// and stays on its one-metre tile; trees are fewer and may cost more.
struct TriangleBudget {
    const char* kinds;  // the model names' pattern, for the message
    std::regex names;
    std::size_t triangles;
    float halfWidth;  // how far from its origin the model may reach on x and z; 0 for any
};

TEST_F(ArtKit, WhatTheFieldsShowByTheDozenStaysWithinItsTriangles) {
    const TriangleBudget budgets[] = {
        {"crop stages",
         std::regex(R"((potato|tomato|wheat|corn|cabbage|pea|cucumber|eggplant|pepper|carrot)_[0-3])"), 150,
         0.45f},
        {"sapling stages", std::regex(R"(sapling_(apple|orange|pear|peach)_[0-2])"), 150, 0.5f},
        {"fruit tree stages", std::regex(R"(fruittree_(apple|orange|pear|peach)_[0-2])"), 600, 0.0f},
        {"wild trees", std::regex(R"(tree_(oak|pine))"), 600, 0.0f},
        {"tilled land", std::regex("tilled"), 60, 0.5f},
    };
    for (const TriangleBudget& budget : budgets) {
        int seen = 0;
        for (const ModelData& model : library_->All()) {
            if (!std::regex_match(model.name, budget.names)) continue;
            ++seen;
            EXPECT_LE(BakeModel(model).TriangleCount(), budget.triangles)
                << budget.kinds << ": " << model.name;
            if (budget.halfWidth <= 0.0f) continue;
            for (float reach : {-model.boundsMin.x, model.boundsMax.x, -model.boundsMin.z, model.boundsMax.z})
                EXPECT_LE(reach, budget.halfWidth + 1e-3f)
                    << budget.kinds << ": " << model.name << " leaves its tile";
        }
        EXPECT_GT(seen, 0) << "no " << budget.kinds;
    }
}

}  // namespace
}  // namespace engine
