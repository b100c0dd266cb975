// Scene layouts as content: a layout file is refused, naming the file, the
// entry and the fault, for every kind of bad entry; the generated pieces lay
// the closed fence square and the seeded rings they promise; the shipped files
// build the scenery the scenes had when it was written in code, part by part,
// with the solid pieces marked; and the game will not start on a bad layout
// file, leaving the player's saves alone.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/Engine.h"
#include "engine/scene/World.h"
#include "scenes/GameContent.h"
#include "scenes/SceneLayout.h"
#include "tests/ScratchFolder.h"
#include "tests/ShippedAssets.h"
#include "tests/TestFiles.h"

namespace ff::test {
namespace {

using nlohmann::json;

// A small kit of its own, so the parser tests do not depend on the shipped models. It must hold
// each model ValidLayout needs, with fence and gate for the fence square, and must lack "farmhose"
// and "tree_palm".
const ModelNames kArtKit = {"farmhouse", "fence", "gate", "tree_oak", "rock"};

// Two parts: a house and the fence square, then a ring of trees.
json ValidLayout() {
    // The order matters to the tests below, which address entries by index: the house is part 0
    // entry 0, the fence part 0 entry 1, the trees part 1 entry 0.
    json house = {{"kind", "model"},        {"name", "Farmhouse"}, {"model", "farmhouse"},
                  {"position", {0, 0, 16}}, {"yaw", 180},          {"obstacle", {8, 5, 6}}};
    json fence = {{"kind", "fenceSquare"}, {"half", 24}};
    json trees = {{"kind", "scatterRing"}, {"model", "tree_oak"}, {"count", 22},        {"inner", 25.5},
                  {"outer", 29},           {"seed", 101},         {"sizes", {0.8, 1.4}}};
    // json::array spells out that these are lists. With plain braces the library decides by itself
    // between an array and an object, and a single element in braces may not become a list at all.
    return {{"parts", json::array({json::array({house, fence}), json::array({trees})})}};
}

// ---- bad entries ------------------------------------------------------------------------

struct BadEntry {
    // Becomes the end of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* fault;
    // Indexes into ValidLayout, both from 0; the test also builds the expected label from them.
    int part, entry;
    // Changes the chosen entry in place, and should break one rule only, or the parser may report
    // another fault than the one expected.
    std::function<void(json&)> spoil;
    const char* message;  // what the error must say, after the entry's label
};

void PrintTo(const BadEntry& entry, std::ostream* out) { *out << entry.fault; }

// Each row takes the valid layout, spoils one entry and expects the parser to refuse the whole
// text.
class BadLayout : public ::testing::TestWithParam<BadEntry> {};

TEST_P(BadLayout, StopsTheLoadNamingTheEntryAndTheFaultAndKeepsWhatWasThere) {
    const BadEntry& c = GetParam();
    json text = ValidLayout();
    // The indexing yields references into the document, so the change made by spoil is in the text
    // dumped below.
    c.spoil(text["parts"][c.part][c.entry]);
    // Three parts, where the valid layout has two: a parser that wrote its result would leave
    // another size, and so would one that cleared the list first.
    std::vector<LayoutPart> out(3);  // a layout already there stays as it was
    std::string error;
    EXPECT_FALSE(SceneLayout::Parse(text.dump(), kArtKit, out, error));
    // For part 0 entry 1 this gives "part 0 entry 1". The label and the fault are looked for
    // separately, so the wording between them is free except where a row spells it out.
    std::string label = "part " + std::to_string(c.part) + " entry " + std::to_string(c.entry);
    EXPECT_NE(error.find(label), std::string::npos) << error;
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
    EXPECT_EQ(out.size(), 3u);
}

// The rows cover models, missing fields, wrong types, ranges and fields of the wrong kind. The
// huge numbers also catch narrowing: 1 << 40 as a count and 1 << 33 as a seed would both become 0
// if cut to 32 bits before the check, and would pass as valid.
INSTANTIATE_TEST_SUITE_P(
    Faults, BadLayout,
    ::testing::
        Values(
            BadEntry{"UnknownModel", 0, 0, [](json& e) { e["model"] = "farmhose"; },
                     "(model \"Farmhouse\"): model \"farmhose\" is not in the art kit"},
            BadEntry{"UnknownRingModel", 1, 0, [](json& e) { e["model"] = "tree_palm"; },
                     "model \"tree_palm\" is not in the art kit"},
            BadEntry{"NoPosition", 0, 0, [](json& e) { e.erase("position"); }, "no \"position\""},
            BadEntry{"NoName", 0, 0, [](json& e) { e.erase("name"); }, "no \"name\""},
            BadEntry{"EmptyName", 0, 0, [](json& e) { e["name"] = ""; }, "\"name\" must be a text"},
            BadEntry{"NoRingSeed", 1, 0, [](json& e) { e.erase("seed"); }, "no \"seed\""},
            BadEntry{"NoFenceHalf", 0, 1, [](json& e) { e.erase("half"); }, "no \"half\""},
            BadEntry{"PositionAsText", 0, 0, [](json& e) { e["position"] = "by the gate"; },
                     "\"position\" must be a list of 3 numbers"},
            BadEntry{"PositionTooShort", 0, 0,
                     [](json& e) {
                         // Two numbers make a JSON list, so only the length is wrong here.
                         e["position"] = {0, 16};
                     },
                     "\"position\" must be a list of 3 numbers"},
            BadEntry{"PositionHoldingText", 0, 0,
                     [](json& e) {
                         // The length is right and one element is not a number, hence a different
                         // message from the row above.
                         e["position"] = {0, "up", 16};
                     },
                     "\"position\" must be a number"},
            BadEntry{"YawAsText", 0, 0, [](json& e) { e["yaw"] = "north"; }, "\"yaw\" must be a number"},
            BadEntry{"HalfAsSwitch", 0, 1, [](json& e) { e["half"] = true; }, "\"half\" must be a number"},
            BadEntry{"YawBeyondAFloat", 0, 0, [](json& e) { e["yaw"] = 1e39; },
                     "\"yaw\" holds a number that is not finite"},
            BadEntry{"PositionBeyondAFloat", 0, 0,
                     [](json& e) {
                         // -1e39 fits a double, so the JSON is valid, but a float ends near 3.4e38
                         // and the value would turn into an infinity when narrowed.
                         e["position"] = {0, -1e39, 16};
                     },
                     "\"position\" holds a number that is not finite"},
            BadEntry{"SizeBeyondAFloat", 1, 0,
                     [](json& e) {
                         // The product is worked out in double as 3e39, still finite. An infinity
                         // would not do here, as the library dumps it as null and the parser would
                         // never see a number.
                         e["sizes"] = {0.8, 3e38 * 10};
                     },
                     "\"sizes\" holds a number that is not finite"},
            BadEntry{"UnknownKind", 0, 1, [](json& e) { e["kind"] = "tower"; }, "unknown kind \"tower\""},
            BadEntry{"NoKind", 0, 1, [](json& e) { e.erase("kind"); }, "no \"kind\""},
            BadEntry{"KindAsNumber", 0, 1, [](json& e) { e["kind"] = 2; }, "no \"kind\""},
            BadEntry{"NotAnObject", 1, 0, [](json& e) { e = 7; }, "not an object"},
            BadEntry{
                "MisspeltField",
                0,
                0,
                [](json& e) {
                    // The correct "position" is still in the entry, so nothing is missing; the
                    // unknown key alone has to stop the load.
                    e["postion"] = {0, 0, 0};
                },
                "field \"postion\" does not belong to a model entry"},
            BadEntry{"FieldOfAnotherKind", 0, 1, [](json& e) { e["count"] = 4; },
                     "field \"count\" does not belong to a fenceSquare entry"},
            BadEntry{"FlatScale", 0, 0, [](json& e) { e["scale"] = {1, 0, 1}; },
                     "\"scale\" must be above zero"},
            BadEntry{"NegativeObstacle", 0, 0, [](json& e) { e["obstacle"] = {8, -5, 6}; },
                     "\"obstacle\" cannot be negative"},
            BadEntry{"FenceWithoutSize", 0, 1, [](json& e) { e["half"] = 0; }, "\"half\" must be above zero"},
            BadEntry{"CountNotWhole", 1, 0, [](json& e) { e["count"] = 2.5; },
                     "\"count\" must be a whole number"},
            BadEntry{"CountNegative", 1, 0, [](json& e) { e["count"] = -1; }, "\"count\" is -1, below 0"},
            BadEntry{"CountHuge", 1, 0, [](json& e) { e["count"] = 1ull << 40; }, "\"count\" is above 1000"},
            BadEntry{"SeedNegative", 1, 0, [](json& e) { e["seed"] = -5; }, "\"seed\" is -5, below 0"},
            BadEntry{"SeedBeyond32Bits", 1, 0, [](json& e) { e["seed"] = 1ull << 33; },
                     "\"seed\" is above 4294967295"},
            BadEntry{"RingInsideOut", 1, 0, [](json& e) { e["inner"] = 30; },
                     "\"inner\" and \"outer\" must not be negative, the inner first"},
            BadEntry{"SizesBackwards", 1, 0, [](json& e) { e["sizes"] = {1.4, 0.8}; },
                     "\"sizes\" must be above zero, the smaller first"},
            BadEntry{"OneSize", 1, 0, [](json& e) { e["sizes"] = json::array({1.0}); },
                     "\"sizes\" must be a list of 2 numbers"},
            BadEntry{"UnknownSolid", 0, 0, [](json& e) { e["solid"] = "wall"; },
                     "\"solid\" must be one of prop, tree, building"},
            BadEntry{"SolidAsSwitch", 1, 0, [](json& e) { e["solid"] = true; },
                     "\"solid\" must be one of prop, tree, building"},
            BadEntry{"ColliderOfAPieceWalkedThrough", 0, 0, [](json& e) { e["collider"] = {5, 5, 4}; },
                     "\"collider\" needs a \"solid\""},
            BadEntry{"FlatCollider", 1, 0,
                     [](json& e) {
                         // A collider without "solid" is a fault of its own, so the entry is made
                         // solid first and only the height of 0 is left to complain about.
                         e["solid"] = "tree";
                         e["collider"] = {0.5, 0, 0.5};
                     },
                     "\"collider\" must be above zero"},
            BadEntry{"ColliderTooShort", 0, 0,
                     [](json& e) {
                         // Solid for the same reason as in the row above; the fault is the list of
                         // two.
                         e["solid"] = "building";
                         e["collider"] = {5, 4};
                     },
                     "\"collider\" must be a list of 3 numbers"},
            BadEntry{"ShadowAsText", 0, 0, [](json& e) { e["shadow"] = "no"; },
                     "\"shadow\" must be true or false"},
            BadEntry{"SolidFence", 0, 1, [](json& e) { e["solid"] = "prop"; },
                     "field \"solid\" does not belong to a fenceSquare entry"}),
    [](const ::testing::TestParamInfo<BadEntry>& entry) { return std::string(entry.param.fault); });

TEST(LayoutFile, ThatIsNotJsonHasNoPartsOrAPartThatIsNoListIsRefused) {
    // Text cut short, an object without parts, a list at the top level, and a lone object where a
    // part should be. In the last text part 0 is an empty list and the error names part 1, so an
    // empty part is no fault.
    const std::pair<const char*, const char*> cases[] = {
        {"{\"parts\": [", "not valid JSON"},
        {"{\"scenery\": []}", "no \"parts\" list"},
        {"[[]]", "no \"parts\" list"},
        {"{\"parts\": [[], {\"kind\": \"model\"}]}", "part 1 is not a list of entries"}};
    for (const auto& [text, message] : cases) {
        std::vector<LayoutPart> out;
        std::string error;
        EXPECT_FALSE(SceneLayout::Parse(text, kArtKit, out, error)) << text;
        EXPECT_NE(error.find(message), std::string::npos) << text << ": " << error;
    }
}

TEST(LayoutFile, ThatIsMissingIsNamedInTheMessage) {
    std::vector<LayoutPart> out;
    std::string error;
    EXPECT_FALSE(SceneLayout::Load("/nonexistent/farm.json", kArtKit, out, error));
    // The message must carry the path as it was given, followed by the reason.
    EXPECT_NE(error.find("/nonexistent/farm.json: no such file"), std::string::npos) << error;
}

TEST(LayoutFile, WithAFenceSquareNeedsTheFenceAndTheGateInTheArtKit) {
    std::vector<LayoutPart> out;
    std::string error;
    // Only the gate is missing from this kit. The fence entry names no model itself, so the parser
    // has to check the models that LayFenceSquare will lay, before anything is built.
    EXPECT_FALSE(SceneLayout::Parse(ValidLayout().dump(), {"farmhouse", "fence", "tree_oak"}, out, error));
    EXPECT_NE(error.find("part 0 entry 1 (fenceSquare): model \"gate\" is not in the art kit"),
              std::string::npos)
        << error;
}

TEST(LayoutFile, ThatIsValidGivesItsPartsAndTheirPiecesWithTheDefaultsLeftOut) {
    json text = ValidLayout();
    // The only optional field tested for its default that ValidLayout sets; scale, solid, collider
    // and shadow are absent from it already.
    text["parts"][0][0].erase("obstacle");
    std::vector<LayoutPart> out;
    std::string error;
    // The lines below index into the result, so a failed parse has to end the test.
    ASSERT_TRUE(SceneLayout::Parse(text.dump(), kArtKit, out, error)) << error;
    ASSERT_EQ(out.size(), 2u);
    ASSERT_EQ(out[0].size(), 2u);
    // std::get throws if the entry holds another kind, so this also checks that "model" became a
    // Placement. The same goes for the fence and the ring below.
    const Placement& house = std::get<Placement>(out[0][0]);
    EXPECT_EQ(house.position, glm::vec3(0.0f, 0.0f, 16.0f));
    EXPECT_EQ(house.yaw, 180.0f);
    EXPECT_EQ(house.scale, glm::vec3(1.0f));
    EXPECT_EQ(house.obstacle, glm::vec3(0.0f)) << "no obstacle";
    EXPECT_EQ(house.solid, Solid::None) << "walked through";
    EXPECT_EQ(house.collider, glm::vec3(0.0f)) << "fitted to the model, were it solid";
    EXPECT_TRUE(house.shadow);
    EXPECT_EQ(std::get<FenceSquare>(out[0][1]).half, 24.0f);
    const ScatterRing& trees = std::get<ScatterRing>(out[1][0]);
    EXPECT_EQ(trees.count, 22);
    EXPECT_EQ(trees.seed, 101u);
    EXPECT_EQ(trees.inner, 25.5f);
    // 1.4 has no exact float, so the check asks that the number from the file narrow to the same
    // float as the literal.
    EXPECT_EQ(trees.maxScale, 1.4f);
}

TEST(LayoutFile, GivesWhatIsSolidItsBoxAndWhatCastsNoShadow) {
    // The house gets both a solid kind and a box, the ring a solid kind and no shadow, so both
    // kinds of entry are seen to carry these fields.
    json text = ValidLayout();
    text["parts"][0][0]["solid"] = "building";
    text["parts"][0][0]["collider"] = {5.2, 5.4, 4.2};
    text["parts"][1][0]["solid"] = "tree";
    text["parts"][1][0]["shadow"] = false;
    std::vector<LayoutPart> out;
    std::string error;
    ASSERT_TRUE(SceneLayout::Parse(text.dump(), kArtKit, out, error)) << error;
    const Placement& house = std::get<Placement>(out[0][0]);
    EXPECT_EQ(house.solid, Solid::Building);
    EXPECT_EQ(house.collider, glm::vec3(5.2f, 5.4f, 4.2f));
    const ScatterRing& trees = std::get<ScatterRing>(out[1][0]);
    EXPECT_EQ(trees.solid, Solid::Tree);
    EXPECT_FALSE(trees.shadow);
    // Parsing sets the fields on the ring alone; laying it has to hand them on to each copy.
    std::vector<Placement> laid;
    LayScatterRing(laid, trees);
    for (const Placement& tree : laid) {
        EXPECT_EQ(tree.solid, Solid::Tree) << tree.name << ": every copy is as solid as its ring says";
        EXPECT_FALSE(tree.shadow) << tree.name;
    }
}

// ---- the generated pieces ------------------------------------------------------------------

// Along each side the pieces lie end to end from corner to corner, so nothing
// walks through between them; on the near side the gate's two leaves take the middle.
struct FenceCase {
    const char* name;
    // Half the length of a side: the square runs from -half to half on x and z.
    float half;
    // The number of pieces expected on each side, a gate leaf counting as one.
    int segmentsPerSide;
};

void PrintTo(const FenceCase& c, std::ostream* out) { *out << c.name; }

class FenceSquares : public ::testing::TestWithParam<FenceCase> {};

// Turns each piece into the stretch of its side that it covers, then checks that the sorted
// stretches run from corner to corner without a break.
TEST_P(FenceSquares, CloseEverySideEndToEndWithTheGateInTheMiddleOfTheNearOne) {
    const FenceCase& c = GetParam();
    // One piece is in the part already, to show that the fence is added after it and numbered on
    // from there.
    std::vector<Placement> out = {{"Farmhouse", "farmhouse"}};
    LayFenceSquare(out, c.half);
    // With 12 segments a side this is 1 + 48 = 49: the house, 46 fence pieces and the two leaves.
    ASSERT_EQ(out.size(), 1u + 4u * static_cast<std::size_t>(c.segmentsPerSide))
        << "two leaves for two segments";
    EXPECT_EQ(out[1].name, "Fence1") << "numbered by the place in the part";
    // A half of 6 gives 12 / 12 = 1, a half of 6.3 gives 12.6 / 12 = 1.05, and a half of 0.4 gives
    // 0.8 / 2 = 0.4.
    const float length = 2.0f * c.half / static_cast<float>(c.segmentsPerSide);
    std::map<std::string, std::vector<std::pair<float, float>>>
        sides;  // the stretches each side's pieces cover
    // Starts at 1 to pass over the house.
    for (std::size_t i = 1; i < out.size(); ++i) {
        const Placement& p = out[i];
        EXPECT_EQ(p.solid, Solid::Prop) << p.name;
        EXPECT_NEAR(p.scale.x, length, 1e-5f) << p.name << ": the kit's 1 m piece stretched to fit";
        // A piece lies on a side running along X when its z is at the edge. No piece counts for
        // two sides, as the middles stop half a length short of the corner: 5.5 for a half of 6.
        bool alongX = std::fabs(std::fabs(p.position.z) - c.half) < 1e-4f;
        bool alongZ = std::fabs(std::fabs(p.position.x) - c.half) < 1e-4f;
        ASSERT_TRUE(alongX || alongZ) << p.name << " is off the square";
        // Rounding to the nearest multiple of 180 gives the yaw back only if it is one already, so
        // 0 and 180 both pass along X. Along Z it must be exactly 90.
        EXPECT_EQ(p.yaw, alongX ? std::round(p.yaw / 180.0f) * 180.0f : 90.0f)
            << p.name << ": the kit builds both along X";
        std::string side =
            alongX ? (p.position.z > 0 ? "far" : "near") : (p.position.x > 0 ? "right" : "left");
        float along = alongX ? p.position.x : p.position.z;
        // The position is the middle of the piece, so a piece of length 1 at -5.5 covers -6 to -5.
        sides[side].push_back({along - length * 0.5f, along + length * 0.5f});
    }
    // A side without any piece would not be in the map, and the loop below would not miss it.
    ASSERT_EQ(sides.size(), 4u);
    for (auto& [side, stretches] : sides) {
        // Sorted by where they begin, so the order in which the pieces were laid does not matter.
        std::sort(stretches.begin(), stretches.end());
        EXPECT_NEAR(stretches.front().first, -c.half, 1e-4f) << side << " reaches its first corner";
        EXPECT_NEAR(stretches.back().second, c.half, 1e-4f) << side << " reaches its second corner";
        // Each stretch must begin where the one before it ends. A piece left out shows as a gap, a
        // piece laid twice as an overlap.
        for (std::size_t i = 1; i < stretches.size(); ++i)
            EXPECT_NEAR(stretches[i].first, stretches[i - 1].second, 1e-4f)
                << side << ": a gap or an overlap";
    }
    // The leaves come last in the part, left before right; code that looks them up by place
    // depends on this.
    const Placement& left = out[out.size() - 2];
    const Placement& right = out.back();
    EXPECT_EQ(left.name, "GateLeft");
    EXPECT_EQ(right.name, "GateRight");
    EXPECT_EQ(left.model, kGateModel);
    EXPECT_EQ(right.model, kGateModel);
    // The leaves sit half a length to either side of x 0, so they meet there. For a half of 6 they
    // stand at -0.5 and 0.5 and fill -1 to 1.
    EXPECT_NEAR(left.position.x, -length * 0.5f, 1e-5f);
    EXPECT_NEAR(right.position.x, length * 0.5f, 1e-5f);
    EXPECT_EQ(left.yaw, 0.0f);
    EXPECT_EQ(right.yaw, 180.0f) << "turned, so both leaves hang on the gate's outer posts";
}

// A side that is whole metres, one whose pieces must stretch, and the smallest case, where the two
// leaves take the whole near side. Each count is even, which puts a joint at x 0 for the leaves to
// meet.
INSTANTIATE_TEST_SUITE_P(Sizes, FenceSquares,
                         ::testing::Values(FenceCase{"WholeMetres", 6.0f, 12},
                                           FenceCase{"BetweenMetres", 6.3f, 12}, FenceCase{"Tiny", 0.4f, 2}),
                         [](const ::testing::TestParamInfo<FenceCase>& c) {
                             return std::string(c.param.name);
                         });

TEST(GeneratedPieces, AScatterRingStaysInItsRingAndTheSameSeedScattersTheSameWay) {
    // In order: model, count, inner, outer, seed, smallest and largest scale.
    ScatterRing ring{"rock", 60, 10.0f, 14.0f, 7u, 0.6f, 1.2f};
    std::vector<Placement> first, again, other;
    LayScatterRing(first, ring);
    LayScatterRing(again, ring);
    // Only the seed changes, so a difference in the third ring can come from nothing else.
    ring.seed = 8u;
    LayScatterRing(other, ring);
    ASSERT_EQ(first.size(), 60u);
    // Numbered from 0 in an empty part, so the name matches the index.
    EXPECT_EQ(first[7].name, "rock7");
    bool differs = false;
    for (std::size_t i = 0; i < first.size(); ++i) {
        const Placement& p = first[i];
        // The ring is square: its distance is the larger of |x| and |z|, not the length of the
        // vector. A piece at (12, -3) is 12 out, and one at (13, 13) is inside the ring though it
        // is about 18.4 from the middle.
        float out = std::max(std::fabs(p.position.x), std::fabs(p.position.z));
        float in = std::min(std::fabs(p.position.x), std::fabs(p.position.z));
        EXPECT_GE(out, 10.0f) << p.name;
        EXPECT_LE(out, 14.0f) << p.name;
        EXPECT_LE(in, 14.0f) << p.name;
        EXPECT_GE(p.scale.x, 0.6f);
        EXPECT_LE(p.scale.x, 1.2f);
        EXPECT_EQ(p.scale.x, p.scale.z) << "scaled evenly";
        // A full turn is left out, so 0 and 360 never stand for the same direction.
        EXPECT_GE(p.yaw, 0.0f);
        EXPECT_LT(p.yaw, 360.0f);
        // Compared exactly, not within a tolerance: the same seed must repeat the same numbers.
        EXPECT_EQ(p.position, again[i].position);
        EXPECT_EQ(p.yaw, again[i].yaw);
        // One piece in another place is enough; single pieces may fall on the same spot under two
        // seeds.
        differs = differs || p.position != other[i].position;
    }
    EXPECT_TRUE(differs) << "another seed, another ring";
}

// ---- the shipped layouts --------------------------------------------------------------------

void ExpectSame(const std::vector<Placement>& built, const std::vector<Placement>& recipe, const char* what) {
    // Keeps the loop from reading past the shorter list. An ASSERT leaves only this function, so
    // the caller still goes on to the next part.
    ASSERT_EQ(built.size(), recipe.size()) << what;
    for (std::size_t i = 0; i < recipe.size(); ++i) {
        // Both lists are walked by index, so a piece laid in another order fails even if the set
        // of pieces is the same.
        const Placement &b = built[i], &r = recipe[i];
        EXPECT_EQ(b.name, r.name) << what;
        EXPECT_EQ(b.model, r.model) << what << " " << r.name;
        EXPECT_EQ(b.position, r.position) << what << " " << r.name;  // to the bit
        EXPECT_EQ(b.yaw, r.yaw) << what << " " << r.name;
        EXPECT_EQ(b.scale, r.scale) << what << " " << r.name;
        EXPECT_EQ(b.obstacle, r.obstacle) << what << " " << r.name;
        EXPECT_EQ(b.solid, r.solid) << what << " " << r.name;
        EXPECT_EQ(b.collider, r.collider) << what << " " << r.name;
        EXPECT_EQ(b.shadow, r.shadow) << what << " " << r.name;
    }
}

// Each scene's scenery as its code laid it out before it became a file: per
// part, the single placements and the generated pieces with their numbers.
struct ShippedLayout {
    // Looks up the layout in the game's content and also names the test.
    const char* name;
    // One function per part, in the order of the file; each adds its pieces to the list it is
    // given.
    std::vector<std::function<void(std::vector<Placement>&)>> recipe;
};

void PrintTo(const ShippedLayout& c, std::ostream* out) { *out << c.name; }

// The footprints go into a piece's obstacle, the walls below into its collider. The house's
// obstacle is wider than its walls, 8 by 6 against 5.2 by 4.2.
const glm::vec3 kHouseFootprint{8.0f, 5.0f, 6.0f};
const glm::vec3 kStallFootprint{4.0f, 3.0f, 3.0f};
const glm::vec3 kHouseWalls{5.2f, 5.4f, 4.2f};  // the foundation, up past the chimney

// Takes the piece by value and returns the changed copy, so it can wrap a braced list inside the
// table. A collider left at zero stands for a box fitted to the model.
Placement Solidly(Placement p, Solid solid, glm::vec3 collider = glm::vec3(0.0f)) {
    p.solid = solid;
    p.collider = collider;
    return p;
}

Placement Shadowless(Placement p) {
    p.shadow = false;
    return p;
}

auto Single(Placement p) {
    // Holds its own copy of the piece, as the recipe runs long after the table's temporaries are
    // gone.
    return [p](std::vector<Placement>& out) { out.push_back(p); };
}
auto Ring(const char* model, int count, float inner, float outer, unsigned seed, float low, float high,
          Solid solid = Solid::None) {
    return [=](std::vector<Placement>& out) {
        ScatterRing ring{model, count, inner, outer, seed, low, high};
        // Set by itself, since the braces above stop at the scales and leave the ring's other
        // fields at their defaults.
        ring.solid = solid;
        LayScatterRing(out, ring);
    };
}
auto Fence(float half) {
    // The generator names pieces by their place in the list, so what comes before the fence in a
    // part changes the names expected.
    return [half](std::vector<Placement>& out) { LayFenceSquare(out, half); };
}
// The ground out to the horizon and what stands on it far off, without shadows.
auto Backdrop(unsigned seed) {
    return [seed](std::vector<Placement>& out) {
        // Laid a little below height 0, so that it does not share a plane with ground at that
        // height.
        Placement meadow{"Meadow", "meadow", {0.0f, -0.02f, 0.0f}, 0.0f, {2400.0f, 1.0f, 2400.0f}};
        meadow.shadow = false;
        out.push_back(meadow);
        // Each ring has its own seed, counted up from the one given: 1000 gives 1001, 1002 and
        // 1003. The order is part of what is compared.
        for (ScatterRing ring : {ScatterRing{"treeline", 48, 46.0f, 66.0f, seed + 1, 0.7f, 1.1f},
                                 ScatterRing{"hills", 22, 150.0f, 240.0f, seed + 2, 0.7f, 1.4f},
                                 ScatterRing{"mountains", 14, 420.0f, 560.0f, seed + 3, 0.8f, 1.3f}}) {
            ring.shadow = false;
            LayScatterRing(out, ring);
        }
    };
}
// Joins several steps into one part. The comma fold runs them from left to right on the same list,
// so later pieces are numbered after the earlier ones.
template <typename... Steps>
auto Part(Steps... steps) {
    return [=](std::vector<Placement>& out) { (steps(out), ...); };
}

class ShippedLayouts : public ::testing::TestWithParam<ShippedLayout> {};

// The recipes call the same generators as the layouts, so this test pins the numbers in the files;
// whether the generators lay their pieces rightly is for the fence and ring tests above.
TEST_P(ShippedLayouts, BuildTheSceneryTheScenesHadPartForPart) {
    const ShippedLayout& c = GetParam();
    const std::vector<LayoutPart>& parts = Content().Layout(c.name);
    // Ends the test on a difference, as the loop indexes the recipe by the file's parts.
    ASSERT_EQ(parts.size(), c.recipe.size()) << "one loader step per part";
    SceneLayout layout(parts, Content().models);
    for (std::size_t part = 0; part < parts.size(); ++part) {
        // A new list for each part, so numbering begins again at 0 with each one.
        std::vector<Placement> recipe;
        c.recipe[part](recipe);
        ExpectSame(layout.Placements(part), recipe, c.name);
    }
}

// Where a piece is grouped matters as well as its numbers. The farm's fence is a part of its own
// and starts at Fence0, while the tutorial's shares a part with the house and starts at Fence1. A
// change to a shipped layout file has to be made here too.
INSTANTIATE_TEST_SUITE_P(
    Scenes, ShippedLayouts,
    ::testing::Values(
        ShippedLayout{
            kFarmLayout,
            {Part(Single(Solidly({"Farmhouse",
                                  "farmhouse",
                                  {0.0f, 0.0f, 16.0f},
                                  180.0f,
                                  glm::vec3(1.0f),
                                  kHouseFootprint},
                                 Solid::Building, kHouseWalls)),
                  Single(Shadowless({"Porch", "porch", {-5.9f, 0.0f, 17.0f}})),
                  Single(Solidly({"Bed", "bed", {-5.6f, 0.0f, 16.0f}, 180.0f}, Solid::Prop)),
                  Single(Solidly({"Wardrobe", "wardrobe", {-5.6f, 0.0f, 18.6f}, -90.0f}, Solid::Prop))),
             Fence(24.0f), Ring("tree_oak", 22, 25.5f, 29.0f, 101u, 0.8f, 1.4f, Solid::Tree),
             Part(Ring("rock", 12, 25.0f, 29.5f, 202u, 0.6f, 1.2f, Solid::Prop),
                  Ring("grass", 40, 24.8f, 29.8f, 303u, 0.8f, 1.2f)),
             Backdrop(1000u)}},
        ShippedLayout{kTownLayout,
                      {Part(Single(Solidly({"SeedStall",
                                            "stall_seeds",
                                            {-12.0f, 0.0f, 6.0f},
                                            180.0f,
                                            glm::vec3(1.0f),
                                            kStallFootprint},
                                           Solid::Building)),
                            Single(Solidly({"SaplingStall",
                                            "stall_saplings",
                                            {-4.0f, 0.0f, 6.0f},
                                            180.0f,
                                            glm::vec3(1.0f),
                                            kStallFootprint},
                                           Solid::Building)),
                            Single(Solidly({"BuildingStall",
                                            "stall_buildings",
                                            {4.0f, 0.0f, 6.0f},
                                            180.0f,
                                            glm::vec3(1.0f),
                                            kStallFootprint},
                                           Solid::Building)),
                            Single(Solidly({"AnimalStall",
                                            "stall_animals",
                                            {12.0f, 0.0f, 6.0f},
                                            180.0f,
                                            glm::vec3(1.0f),
                                            kStallFootprint},
                                           Solid::Building))),
                       Part(Ring("tree_oak", 18, 20.0f, 29.0f, 404u, 0.8f, 1.4f, Solid::Tree),
                            Ring("rock", 8, 18.0f, 29.0f, 505u, 0.6f, 1.1f, Solid::Prop),
                            Ring("grass", 24, 14.0f, 29.5f, 606u, 0.8f, 1.2f)),
                       Backdrop(2000u)}},
        ShippedLayout{
            kTutorialLayout,
            {Part(
                 Single(Solidly(
                     {"Farmhouse", "farmhouse", {0.0f, 0.0f, 9.0f}, 180.0f, glm::vec3(1.0f), kHouseFootprint},
                     Solid::Building, kHouseWalls)),
                 Fence(14.0f)),
             Part(Ring("tree_oak", 16, 15.5f, 26.0f, 707u, 0.8f, 1.4f, Solid::Tree),
                  Ring("grass", 20, 15.0f, 26.0f, 808u, 0.8f, 1.2f)),
             Backdrop(4000u)}},
        ShippedLayout{kLoaderLayout,
                      {Single({"Farmhouse", "farmhouse", {0.0f, 0.0f, 10.0f}, 180.0f}),
                       Ring("tree_oak", 8, 8.0f, 14.0f, 11u, 0.9f, 1.3f), Backdrop(5000u)}},
        ShippedLayout{kFirstRunLayout,
                      {Single({"Farmhouse", "farmhouse", {6.0f, 0.0f, 10.0f}, 200.0f}),
                       Ring("tree_oak", 10, 9.0f, 16.0f, 909u, 0.9f, 1.3f), Backdrop(6000u)}}),
    [](const ::testing::TestParamInfo<ShippedLayout>& c) { return std::string(c.param.name); });

// A layout prepared step by step (as the loader does, one part a frame) builds
// the same objects, in the same order, as one built all at once; a build forgets
// what was prepared, so the next load starts afresh.
TEST(LayoutPreparation, StepByStepBuildsWhatABuildAtOnceDoes) {
    // One layout serves both runs below, so anything left over from the first would show in the
    // second.
    SceneLayout layout(Content().Layout(kFarmLayout), Content().models);
    auto names = [&layout](bool stepped) {
        // A new engine for each run, so the world holds only what this build made.
        engine::Engine engine;
        engine::World& world = engine.world;
        std::vector<std::function<void()>> steps = layout.PreparationSteps();
        // When not stepped the loop never runs and Build has to lay out each part by itself.
        for (std::size_t i = 0; stepped && i < steps.size(); ++i) {
            steps[i]();
            // Each step prepares exactly one part, so after step 0 the count is 1.
            EXPECT_EQ(layout.PreparedParts(), i + 1);
        }
        layout.Build(world);
        // Build must drop the prepared parts, or the count in the second run would not start from
        // 0.
        EXPECT_EQ(layout.PreparedParts(), 0u);
        std::vector<std::string> built;
        world.ForEachObject([&built](engine::GameObject& o) { built.push_back(o.Name()); });
        return built;
    };
    std::vector<std::string> stepped = names(true);
    EXPECT_EQ(stepped, names(false));
    EXPECT_EQ(stepped.front(), "Farmhouse");
    // The farm's parts in order: 4 single pieces, 48 fence pieces on each of 4 sides, 22 trees, 12
    // rocks, 40 grass, then the meadow with its three far rings. That makes 4 + 192 + 74 + 85 =
    // 355, one object per placement.
    EXPECT_EQ(stepped.size(), 4u + 4u * 48u + 22u + 12u + 40u + (1u + 48u + 22u + 14u));
}

// ---- the game refuses a bad layout ------------------------------------------------------------

class RefusedStart : public ::testing::Test {
   protected:
    // Each test works in its own folder, so neither the assets nor the player data of one can
    // reach another.
    fftest::ScratchFolder scratch;

    // The shipped assets with `layout` replaced by `text` (or removed when empty).
    std::string AssetsWith(const std::string& layout, const std::string& text) {
        namespace fs = std::filesystem;
        std::string assets = scratch / "assets";
        fftest::LinkShippedAssets(assets, {"layouts"});
        // The layouts are copied, not linked, because the lines below overwrite or remove one of
        // them and must not touch the source tree. The copy creates only the last folder of the
        // path, so the assets folder has to be there first.
        fs::copy(std::string(FF_SOURCE_DIR) + "/assets/layouts", assets + "/layouts");
        std::string file = assets + "/layouts/" + layout + ".json";
        // Empty text means no file at all, not an empty file; the two would give different errors.
        if (text.empty())
            fs::remove(file);
        else
            fftest::WriteBytes(file, fftest::Bytes(text.begin(), text.end()));
        return assets;
    }
    // Runs the game headless on those assets; its exit status and what it said.
    int Run(const std::string& assets, const std::string& data, std::string& said) {
        // 2>&1 sends the error output down the same pipe, so the message is caught whichever
        // stream the game writes it to.
        std::string command = std::string(FF_BINARY_DIR) + "/furrowfield --headless --assets " + assets +
                              " --data-dir " + data + " --start-scene 1 --script /dev/null 2>&1";
        FILE* run = ::popen(command.c_str(), "r");
        char buffer[4096];
        while (std::size_t n = std::fread(buffer, 1, sizeof buffer, run)) said.append(buffer, n);
        // Comes after reading to the end: closing the pipe earlier could cut the game off in the
        // middle of its output and change its exit status.
        int status = ::pclose(run);
        // The raw status packs more than the exit code. An end that was no normal exit gives -1,
        // which matches neither the 0 nor the 2 the tests expect.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
};

TEST_F(RefusedStart, ABadLayoutStopsTheGameNamingTheFileAndTheEntryAndLeavesTheSavesAlone) {
    json farm = json::parse(fftest::ReadBytes(std::string(FF_SOURCE_DIR) + "/assets/layouts/farm.json"));
    // Part 2 entry 0 of the farm is its ring of oaks, so this test follows the order of parts in
    // the shipped file.
    farm["parts"][2][0]["model"] = "tree_palm";
    std::string assets = AssetsWith("farm", farm.dump());
    std::string data = scratch / "data";
    // The folder and the save are in place before the game runs, so there is something it could
    // damage.
    std::filesystem::create_directories(data);
    const fftest::Bytes saved = {0x00, 0x01, 0x02, 0x03};  // whatever the player had: it must stay
    fftest::WriteBytes(data + "/Player.player", saved);
    std::string said;
    // A refused layout ends the game with status 2, which scripts can tell from a normal end with
    // 0.
    EXPECT_EQ(Run(assets, data, said), 2);
    EXPECT_NE(said.find("bad game content"), std::string::npos) << said;
    EXPECT_NE(
        said.find("layouts/farm.json: part 2 entry 0 (scatterRing \"tree_palm\"): model \"tree_palm\" is "
                  "not in the art kit"),
        std::string::npos)
        << said;
    // Compared byte for byte, so a save read and written again in another form would fail too.
    EXPECT_EQ(fftest::ReadBytes(data + "/Player.player"), saved);
    // The planted file must be the only entry, so the refused start may not leave a new save, log
    // or settings file beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(data), std::filesystem::directory_iterator()),
              1);
}

TEST_F(RefusedStart, AMissingLayoutStopsTheGameNamingTheFile) {
    std::string said;
    std::string data = scratch / "data";
    // The empty text removes town.json. The run starts in scene 1 like the others, and the whole
    // set of layouts has to be present even so.
    EXPECT_EQ(Run(AssetsWith("town", ""), data, said), 2);
    EXPECT_NE(said.find("layouts/town.json: no such file"), std::string::npos) << said;
}

// The counterpart to the two tests above: the same command with untouched assets ends with 0, so
// their status 2 comes from the changed layouts and not from the way the game is run.
TEST_F(RefusedStart, TheShippedAssetsStartTheGame) {
    std::string said;
    EXPECT_EQ(Run(std::string(FF_SOURCE_DIR) + "/assets", scratch / "data", said), 0) << said;
}

}  // namespace
}  // namespace ff::test
