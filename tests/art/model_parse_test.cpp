// The model file parser: every fault a hand edit can make gets a message that
// names the file, the part and the fault; good files keep every field; rest
// bounds follow each shape's extent through the part chain.
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "engine/render/ModelData.h"

namespace engine {
namespace {

// "a flat box" -> "AFlatBox", so each case's name reads in the test list.
std::string SentenceName(const char* words) {
    // GoogleTest accepts only letters, digits and underscores in a parameterised test's name, and
    // the names within one suite must differ. Two phrases that differ only in case or punctuation
    // could therefore collide.
    std::string name;
    bool upper = true;
    for (const char* c = words; *c; ++c) {
        // Spaces and hyphens are dropped but start a new word: "a non-hex digit" becomes
        // "ANonHexDigit". Other punctuation is dropped without doing so, so "a tree's trunk"
        // becomes "ATreesTrunk".
        if (*c == ' ' || *c == '-') {
            upper = true;
        } else if (std::isalnum(static_cast<unsigned char>(*c))) {
            // The casts to unsigned char matter because the cctype functions are undefined for
            // negative values, which a plain char may hold. Digits pass through toupper unchanged,
            // so "turned 45 degrees" gives "Turned45Degrees".
            name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(*c))) : *c;
            upper = false;
        }
    }
    return name;
}

// One row of the refusal table. The phrase in fault is both the source of the test's name and the
// label in its failure output, so it has to stay unique once punctuation is gone.
struct BadModel {
    const char* fault;
    const char* text;
    // Fragments rather than whole messages, so wording around them may change while the part's
    // number, its name and the fault stay required.
    std::vector<const char*> expected;  // fragments the message must contain
};

// One good part, for cases whose fault lies elsewhere.
#define PART_A R"({"name": "a", "shape": "box", "size": [1, 1, 1], "color": "#ffffff"})"

// Parts are numbered from 1 in messages. Some rows also fix the order of checks: the part with
// "colour" has no "color" either, so the unknown key must be reported first. Two rows cover
// different overflows: 1e999 is beyond a double and fails while the JSON is read, whereas 1e59
// fits a double but not a float (about 3.4e38) and is caught by the range check on "at". A child
// listed before its parent is blamed on the child, part 1, with a different message from a parent
// that is nowhere in the list.
const BadModel kBadModels[] = {
    {"text that is not JSON", R"({"parts": [)", {"not valid JSON at line 1"}},
    {"a number too large to be finite",
     R"({"parts": [{"name": "a", "shape": "box", "size": [1e999, 1, 1]}]})",
     {"not valid JSON", "number overflow"}},
    {"an offset finite as a double but infinite as a float",
     R"({"parts": [{"name": "a", "shape": "box", "size": [1, 1, 1], "at": [0, 1e59, 0], "color": "#ffffff"}]})",
     {"part 1 \"a\"", "\"at\" must be a list of numbers within -100000..100000"}},
    {"a list at the top", R"([])", {"must be a JSON object"}},
    {"an unknown top-level key", R"({"parts": [)" PART_A R"(], "scale": 2})", {"unknown key \"scale\""}},
    {"no parts list", R"({})", {"needs a \"parts\" list"}},
    {"no parts", R"({"parts": []})", {"has no parts"}},
    {"a part that is not an object", R"({"parts": [3]})", {"part 1: must be an object"}},
    {"a part without a name",
     R"({"parts": [{"shape": "box", "size": [1, 1, 1], "color": "#ffffff"}]})",
     {"part 1: needs a \"name\""}},
    {"an empty name",
     R"({"parts": [{"name": "", "shape": "box", "size": [1, 1, 1], "color": "#ffffff"}]})",
     {"part 1: needs a \"name\""}},
    {"a name used twice",
     R"({"parts": [)" PART_A "," PART_A "]}",
     {"part 2 \"a\"", "used by an earlier part"}},
    {"an unknown part key",
     R"({"parts": [{"name": "a", "shape": "box", "size": [1, 1, 1], "colour": "#ffffff"}]})",
     {"part 1 \"a\"", "unknown key \"colour\""}},
    {"no shape",
     R"({"parts": [{"name": "a", "size": [1, 1, 1], "color": "#ffffff"}]})",
     {"part 1 \"a\"", "no \"shape\""}},
    {"an unknown shape",
     R"({"parts": [{"name": "a", "shape": "cube", "size": [1, 1, 1], "color": "#ffffff"}]})",
     {"part 1 \"a\"", "\"shape\" must be one of box, sphere, cylinder, cone"}},
    {"no size",
     R"({"parts": [{"name": "a", "shape": "box", "color": "#ffffff"}]})",
     {"part 1 \"a\"", "no \"size\""}},
    {"a size of two numbers",
     R"({"parts": [{"name": "a", "shape": "box", "size": [1, 1], "color": "#ffffff"}]})",
     {"part 1 \"a\"", "\"size\" must be a list of three numbers"}},
    {"a size given as text",
     R"({"parts": [{"name": "a", "shape": "box", "size": ["1", 1, 1], "color": "#ffffff"}]})",
     {"part 1 \"a\"", "\"size\" must be a list of three finite numbers"}},
    {"a flat box",
     R"({"parts": [{"name": "a", "shape": "box", "size": [1, 0, 1], "color": "#ffffff"}]})",
     {"part 1 \"a\"", "\"size\" must be above 0 on every axis"}},
    {"a sphere with a negative radius",
     R"({"parts": [{"name": "a", "shape": "sphere", "size": [1, 1, -1], "color": "#ffffff"}]})",
     {"part 1 \"a\"", "\"size\" must be above 0 on every axis"}},
    {"a cylinder without height",
     R"({"parts": [{"name": "a", "shape": "cylinder", "size": [0.2, 0, 0.2], "color": "#ffffff"}]})",
     {"part 1 \"a\"", "radius and height must be above 0"}},
    {"an offset that is not a list",
     R"({"parts": [{"name": "a", "shape": "box", "size": [1, 1, 1], "at": 2, "color": "#ffffff"}]})",
     {"part 1 \"a\"", "\"at\" must be a list of three numbers"}},
    {"a turn with a true in it",
     R"({"parts": [{"name": "a", "shape": "box", "size": [1, 1, 1], "rotate": [0, true, 0], "color": "#ffffff"}]})",
     {"part 1 \"a\"", "\"rotate\" must be a list of three finite numbers"}},
    {"no colour",
     R"({"parts": [{"name": "a", "shape": "box", "size": [1, 1, 1]}]})",
     {"part 1 \"a\"", "no \"color\""}},
    {"a colour by name",
     R"({"parts": [{"name": "a", "shape": "box", "size": [1, 1, 1], "color": "red"}]})",
     {"part 1 \"a\"", "\"color\" must be \"#rrggbb\" or \"#rrggbbaa\""}},
    {"a colour of five digits",
     R"({"parts": [{"name": "a", "shape": "box", "size": [1, 1, 1], "color": "#12345"}]})",
     {"part 1 \"a\"", "\"color\" must be"}},
    {"a colour with a non-hex digit",
     R"({"parts": [{"name": "a", "shape": "box", "size": [1, 1, 1], "color": "#12345g"}]})",
     {"part 1 \"a\"", "\"color\" must be"}},
    {"a parent that does not exist",
     R"({"parts": [)" PART_A
     R"(, {"name": "b", "shape": "box", "size": [1, 1, 1], "color": "#ffffff", "parent": "c"}]})",
     {"part 2 \"b\"", "parent \"c\" is not a part of this model"}},
    {"a parent listed after its child",
     R"({"parts": [{"name": "b", "shape": "box", "size": [1, 1, 1], "color": "#ffffff", "parent": "a"}, )" PART_A
     "]}",
     {"part 1 \"b\"", "parent \"a\" comes after this part"}},
    {"a part that is its own parent",
     R"({"parts": [{"name": "a", "shape": "box", "size": [1, 1, 1], "color": "#ffffff", "parent": "a"}]})",
     {"part 1 \"a\"", "is its own parent"}},
    {"a parent given as a number",
     R"({"parts": [{"name": "a", "shape": "box", "size": [1, 1, 1], "color": "#ffffff", "parent": 0}]})",
     {"part 1 \"a\"", "\"parent\" must be a text"}},
    {"too few sides",
     R"({"parts": [{"name": "leaf", "shape": "sphere", "size": [1, 1, 1], "color": "#ffffff", "sides": 2}]})",
     {"part 1 \"leaf\"", "\"sides\" must be a whole number from 3 to 16"}},
    {"too many sides",
     R"({"parts": [)" PART_A
     R"(, {"name": "stalk", "shape": "cylinder", "size": [1, 1, 0], "color": "#ffffff", "sides": 17}]})",
     {"part 2 \"stalk\"", "\"sides\" must be a whole number from 3 to 16"}},
    {"a fraction of a side",
     R"({"parts": [{"name": "tip", "shape": "cone", "size": [1, 1, 0], "color": "#ffffff", "sides": 4.5}]})",
     {"part 1 \"tip\"", "\"sides\" must be a whole number"}},
    {"sides given as text",
     R"({"parts": [{"name": "tip", "shape": "cone", "size": [1, 1, 0], "color": "#ffffff", "sides": "6"}]})",
     {"part 1 \"tip\"", "\"sides\" must be a whole number"}},
    {"sides on a box",
     R"({"parts": [{"name": "a", "shape": "box", "size": [1, 1, 1], "color": "#ffffff", "sides": 6}]})",
     {"part 1 \"a\"", "\"sides\" is for spheres, cylinders and cones"}},
    {"a role given as a number",
     R"({"parts": [{"name": "a", "shape": "box", "size": [1, 1, 1], "color": "#ffffff", "role": 1}]})",
     {"part 1 \"a\"", "\"role\" must be a text"}},
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to live in the struct's
// namespace. Without it a failing parameter is printed as raw bytes.
void PrintTo(const BadModel& bad, std::ostream* out) { *out << bad.fault; }

// Turns the row's phrase into the test's name, so one fault can be picked with a filter and does
// not depend on its index in the table.
std::string BadModelName(const testing::TestParamInfo<BadModel>& c) { return SentenceName(c.param.fault); }

// Holds no state; it exists to tie the row type to the suite.
class ModelParserRefuses : public testing::TestWithParam<BadModel> {};

// Runs once per row and checks three things about a refusal: the return value, the message and the
// output model.
TEST_P(ModelParserRefuses, WithAMessageNamingTheFileThePartAndTheFault) {
    const BadModel& bad = GetParam();
    ModelData model;
    // A marker set before the call. If the parser wrote the name before finding the fault, the
    // last check would see "crate" here instead.
    model.name = "untouched";
    std::string error;
    EXPECT_FALSE(ParseModel("crate", bad.text, model, error)) << bad.fault;
    // The caller passes the bare name "crate"; the parser itself adds the ".model" ending and the
    // colon that open the message.
    EXPECT_TRUE(error.starts_with("crate.model: ")) << bad.fault << ": " << error;
    // All fragments must appear, in any order, and a miss prints the message actually produced.
    for (const char* fragment : bad.expected) EXPECT_NE(error.find(fragment), std::string::npos) << error;
    EXPECT_EQ(model.name, "untouched") << "a refused file leaves the output alone";
}

// A row added to the table becomes a test with no further code.
INSTANTIATE_TEST_SUITE_P(EveryFault, ModelParserRefuses, testing::ValuesIn(kBadModels), BadModelName);

TEST(ModelParser, ReportsTheLineOfASyntaxError) {
    ModelData model;
    std::string error;
    std::string text = "{\"parts\": [\n  {\"name\": \"a\", \"shape\": \"box\",}\n]}";
    ASSERT_FALSE(ParseModel("crate", text, model, error));
    EXPECT_NE(error.find("line 2"), std::string::npos) << error;
}

TEST(ModelParser, KeepsEveryFieldOfAGoodPart) {
    // The two parts are complementary: the body leaves out rotate, parent and sides to show their
    // defaults, while the hat sets those three and leaves out role.
    const char* text = R"({"parts": [
        {"name": "body", "shape": "box", "size": [0.5, 0.7, 0.3], "at": [0, 1, 0], "color": "#3a6ea5", "role": "body"},
        {"name": "hat", "shape": "cone", "size": [0.2, 0.3, 0], "at": [0, 0.5, 0.1], "rotate": [10, 20, 30],
         "color": "#ff000080", "parent": "body", "sides": 6}]})";
    ModelData model;
    std::string error;
    ASSERT_TRUE(ParseModel("farmer", text, model, error)) << error;
    // The name comes from the first argument; the text holds no model name.
    EXPECT_EQ(model.name, "farmer");
    // Stops the test here on a wrong count, because the lines below index both parts.
    ASSERT_EQ(model.parts.size(), 2u);
    const ModelPart& body = model.parts[0];
    EXPECT_EQ(body.name, "body");
    EXPECT_EQ(body.shape, PrimitiveShape::Box);
    // Exact comparison is intended: sizes are stored as written, with no scaling or halving,
    // although a box reaches only half its size to each side of its centre.
    EXPECT_EQ(body.size, glm::vec3(0.5f, 0.7f, 0.3f));
    EXPECT_EQ(body.position, glm::vec3(0.0f, 1.0f, 0.0f));
    EXPECT_EQ(body.rotation, glm::vec3(0.0f));
    // Each pair of hex digits is divided by 255, so 3a, or 58, becomes about 0.227. Six digits
    // carry no alpha, which then must be fully opaque.
    EXPECT_EQ(body.color, glm::vec4(0x3a / 255.0f, 0x6e / 255.0f, 0xa5 / 255.0f, 1.0f));
    // The index -1 marks a part without a parent, which is why code walking up the chain can stop
    // at a negative value.
    EXPECT_EQ(body.parent, -1);
    EXPECT_EQ(body.role, "body");
    // Leaving "sides" out is not an error, even on a box, where giving it would be refused.
    EXPECT_EQ(body.sides, kDefaultRoundSides);
    const ModelPart& hat = model.parts[1];
    EXPECT_EQ(hat.shape, PrimitiveShape::Cone);
    // Angles stay in degrees in the order x, y, z; nothing is converted at parse time.
    EXPECT_EQ(hat.rotation, glm::vec3(10.0f, 20.0f, 30.0f));
    // The last pair of an eight-digit colour is alpha: 80 hex is 128, and 128 / 255 is about
    // 0.502.
    EXPECT_FLOAT_EQ(hat.color.a, 0x80 / 255.0f);
    // The parent's name has been resolved to its index in the list. As parents must come before
    // their children, this index is smaller than the part's own.
    EXPECT_EQ(hat.parent, 0);
    EXPECT_EQ(hat.role, "");
    EXPECT_EQ(hat.sides, 6);
    // The text has no key for rings, so this value is filled in by the parser for a part of 6
    // sides.
    EXPECT_EQ(hat.rings, 3);
}

// ============================================================================
// Rest bounds
// ============================================================================

struct BoundsCase {
    // Source of the test's name and label in failures, so it must be unique within its table.
    const char* what;
    const char* parts;  // the JSON list of parts
    // Expected corners in the model's own space, after all turns and parent offsets. The rest
    // bounds and the footprint tables both use this struct, each giving these two fields its own
    // meaning.
    glm::vec3 min, max;
};

// Boxes and spheres are centred on their offset, cylinders and cones stand on it. The tipped cone
// shows why a turned bounding box is not enough: its apex (0, 2) goes to (-1.414, 1.414) and its
// rim (1, 0) to (0.707, 0.707), so the top is 1.414, while the box corner (1, 2) would give 2.121.
// In the last row the parent's 90 degree turn sends the child's offset of 2 along z to x, and
// swaps its x and z radii: x reaches 2 + 0.25 = 2.25 and z reaches 1.
const BoundsCase kBoundsCases[] = {
    {"a box around its offset",
     R"([{"name": "a", "shape": "box", "size": [2, 1, 4], "at": [1, 0.5, 0], "color": "#ffffff"}])",
     {0, 0, -2},
     {2, 1, 2}},
    {"a box turned 45 degrees",
     R"([{"name": "a", "shape": "box", "size": [2, 1, 2], "rotate": [0, 45, 0], "color": "#ffffff"}])",
     {-1.41421f, -0.5f, -1.41421f},
     {1.41421f, 0.5f, 1.41421f}},
    {"an ellipsoid by its radii",
     R"([{"name": "a", "shape": "sphere", "size": [1, 2, 3], "at": [0, 1, 0], "color": "#ffffff"}])",
     {-1, -1, -3},
     {1, 3, 3}},
    {"an upright cylinder from its base",
     R"([{"name": "a", "shape": "cylinder", "size": [0.5, 2, 0], "color": "#ffffff"}])",
     {-0.5f, 0, -0.5f},
     {0.5f, 2, 0.5f}},
    {"a cylinder laid on its side",
     R"([{"name": "a", "shape": "cylinder", "size": [0.5, 2, 0], "rotate": [0, 0, 90], "color": "#ffffff"}])",
     {-2, -0.5f, -0.5f},
     {0, 0.5f, 0.5f}},
    {"a cone up to its apex",
     R"([{"name": "a", "shape": "cone", "size": [1, 3, 0], "color": "#ffffff"}])",
     {-1, 0, -1},
     {1, 3, 1}},
    {"a cone tipped over by 45 degrees",
     R"([{"name": "a", "shape": "cone", "size": [1, 2, 0], "rotate": [0, 0, 45], "color": "#ffffff"}])",
     {-1.41421f, -0.70711f, -1},
     {0.70711f, 1.41421f, 1}},
    {"a child moved and turned by its parent",
     R"([{"name": "a", "shape": "box", "size": [1, 1, 1], "at": [0, 1, 0], "rotate": [0, 90, 0], "color": "#ffffff"},
         {"name": "b", "shape": "sphere", "size": [1, 0.5, 0.25], "at": [0, 0, 2], "parent": "a", "color": "#ffffff"}])",
     {-0.5f, 0.5f, -1},
     {2.25f, 1.5f, 1}},
};

// Serves both suites that take a BoundsCase, for the same reason as the overload for BadModel.
void PrintTo(const BoundsCase& c, std::ostream* out) { *out << c.what; }

std::string BoundsCaseName(const testing::TestParamInfo<BoundsCase>& c) { return SentenceName(c.param.what); }

// A class of its own, apart from Footprint, since GoogleTest ties each table to a suite by its
// fixture and the two suites read the same struct differently.
class RestBounds : public testing::TestWithParam<BoundsCase> {};

// Exact means tight as well as enclosing: bounds that are too large fail just as bounds that cut
// into the shape do.
TEST_P(RestBounds, EncloseEachShapeExactly) {
    const BoundsCase& c = GetParam();
    ModelData model;
    std::string error;
    // The rows hold only the list, so the surrounding object is added here. A refused row ends the
    // test at once with the parser's message, because the bounds would then say nothing about the
    // shape.
    ASSERT_TRUE(ParseModel("shape", std::string(R"({"parts": )") + c.parts + "}", model, error)) << error;
    for (int axis = 0; axis < 3; ++axis) {
        // The tolerance covers the table's five decimals for values such as the square root of 2,
        // and float rounding in the turns.
        EXPECT_NEAR(model.boundsMin[axis], c.min[axis], 1e-4f) << c.what << ", axis " << axis;
        EXPECT_NEAR(model.boundsMax[axis], c.max[axis], 1e-4f) << c.what << ", axis " << axis;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryShape, RestBounds, testing::ValuesIn(kBoundsCases), BoundsCaseName);

// ============================================================================
// Footprint: what stands on the ground
// ============================================================================

const BoundsCase kFootprintCases[] = {
    {"a tree's trunk under its wide crown",
     R"([{"name": "trunk", "shape": "cylinder", "size": [0.3, 2, 0], "color": "#ffffff"},
         {"name": "crown", "shape": "sphere", "size": [2, 1, 2], "at": [0, 2.5, 0], "parent": "trunk", "color": "#ffffff"}])",
     {-0.3f, 0, -0.3f},
     {0.3f, 3.5f, 0.3f}},
    {"two posts apart, with the rail between them off the ground",
     R"([{"name": "p1", "shape": "box", "size": [0.1, 1, 0.1], "at": [-0.45, 0.5, 0], "color": "#ffffff"},
         {"name": "p2", "shape": "box", "size": [0.1, 1, 0.1], "at": [0.45, 0.5, 0], "color": "#ffffff"},
         {"name": "rail", "shape": "box", "size": [1.2, 0.1, 0.3], "at": [0, 0.6, 0], "color": "#ffffff"}])",
     {-0.5f, 0, -0.05f},
     {0.5f, 1, 0.05f}},
    {"a rock sunk into the ground, from the ground up",
     R"([{"name": "a", "shape": "box", "size": [1, 1, 2], "at": [0.5, 0.3, 0], "color": "#ffffff"}])",
     {0, 0, -1},
     {1, 0.8f, 1}},
    {"a sign hung above the ground, whole",
     R"([{"name": "a", "shape": "box", "size": [1, 0.5, 0.2], "at": [0, 2, 0], "color": "#ffffff"}])",
     {-0.5f, 0, -0.1f},
     {0.5f, 2.25f, 0.1f}},
};

// Uses the same row type as RestBounds, but the corners describe the ground area a model occupies
// rather than its full extent.
class Footprint : public testing::TestWithParam<BoundsCase> {};

// On x and z only parts that reach the ground count, while y runs from the ground to the top of
// the whole model. The tree keeps its trunk's 0.3 radius although the crown is 2 wide each way,
// yet its height is the crown's 2.5 + 1 = 3.5. The rail is ignored because its underside is at
// 0.55, which leaves the posts' 0.45 + 0.05 = 0.5 on x.
TEST_P(Footprint, SpansThePartsThatReachTheGroundUpToTheTop) {
    const BoundsCase& c = GetParam();
    ModelData model;
    std::string error;
    ASSERT_TRUE(ParseModel("shape", std::string(R"({"parts": )") + c.parts + "}", model, error)) << error;
    for (int axis = 0; axis < 3; ++axis) {
        // The lower y is 0 in every row, even for the sunken rock, whose box runs from -0.2 to
        // 0.8. The hanging sign has no part on the ground, so all its parts count on x and z, and
        // y still starts at 0 instead of at its lower edge of 1.75.
        EXPECT_NEAR(model.footprintMin[axis], c.min[axis], 1e-4f) << c.what << ", axis " << axis;
        EXPECT_NEAR(model.footprintMax[axis], c.max[axis], 1e-4f) << c.what << ", axis " << axis;
    }
}

// Names need to differ only within this table, so the generator is shared with the rest bounds.
INSTANTIATE_TEST_SUITE_P(Shapes, Footprint, testing::ValuesIn(kFootprintCases), BoundsCaseName);

}  // namespace
}  // namespace engine
