// A conversation in the real town, through the headless runner: the farmer
// walks up to the seed seller with the stick and stops at her, talks, waits
// for her greeting and the answers, pushes the stick in vain while they talk,
// leaves, talks again and asks for her shop, walks away and comes back.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "scenes/GameContent.h"
#include "tests/GameScript.h"

namespace ff {
namespace {

using nlohmann::json;

const json& Npc(const json& dump, const std::string& name) {
    static const json kNone;
    for (const json& npc : dump["NPCs"])
        if (npc["name"] == name) return npc;
    return kNone;
}

int Listed(const json& dump, const std::string& control) {
    int count = 0;
    for (const json& c : dump["ui"]) count += c["name"] == control ? 1 : 0;
    return count;
}

const json& Control(const json& dump, const std::string& control) {
    static const json kNone;
    for (const json& c : dump["ui"])
        if (c["name"] == control) return c;
    return kNone;
}

// The stick for a walk along the ground's axes (the stick's up is the camera's forward at 45 degrees).
constexpr const char* kWest = "stick -0.707 -0.707\n";
constexpr const char* kNorth = "stick -0.707 0.707\n";
constexpr const char* kSouth = "stick 0.707 -0.707\n";
constexpr const char* kLetGo = "stick 0 0\n";

TEST(TownConversation, WalkUpTalkWaitForTheAnswersLeaveWalkAwayAndComeBack) {
    std::string script = "frames 5\ndump\n";
    script += std::string(kWest) + "wait 2.4\n" + kNorth + "wait 1.5\n" + kLetGo + "wait 1\ndump\n";  // 1
    script += "press Talk\nwait 0.2\ndump\n";                                                         // 2
    script += "wait 3\ndump\n";                                                                       // 3
    script += std::string(kSouth) + "wait 1\ndump\n";                                                 // 4
    script += std::string(kLetGo) + "press Leave\ndump\n";                                            // 5
    script += "press Talk\nwait 3\npress Shop\nframes 2\ndump\npress ShopClose\nframes 2\n";          // 6
    script += std::string(kSouth) + "wait 1.5\n" + kLetGo + "wait 0.5\ndump\n";                       // 7
    script += std::string(kNorth) + "wait 1.5\n" + kLetGo + "wait 1\ndump\n";                         // 8
    std::vector<json> dumps =
        fftest::RunGameScript(script, "town-conversation", "--start-scene 2 --size 1280x720");
    ASSERT_EQ(dumps.size(), 9u);
    const std::string greeting = Content().shopkeepers.at(0).greeting[0];

    // 0. Everyone idle at the start, and no talk button.
    ASSERT_EQ(dumps[0]["NPCs"].size(), 4u);
    for (const json& npc : dumps[0]["NPCs"]) EXPECT_EQ(npc["state"], "idle") << npc["name"];
    EXPECT_EQ(Listed(dumps[0], "Talk"), 0);

    // 1. At the seed seller: stopped by her, a talking distance out; one talk button, hers.
    const json& at = dumps[1]["player"]["position"];
    EXPECT_NEAR(at[0].get<double>(), -12.0, 0.1);
    EXPECT_NEAR(at[2].get<double>(), 3.35, 0.05) << "walked into the shopkeeper and stopped";
    EXPECT_EQ(Npc(dumps[1], "Ayla")["state"], "near");
    EXPECT_EQ(Npc(dumps[1], "Lorna")["state"], "idle");
    EXPECT_EQ(Listed(dumps[1], "Talk"), 1);

    // 2. Talking: the close-up, no HUD, the greeting coming out letter by letter.
    const json& typing = Npc(dumps[2], "Ayla");
    EXPECT_EQ(typing["state"], "talking");
    std::string typed = typing["typed"];
    EXPECT_FALSE(typed.empty());
    EXPECT_LT(typed.size(), greeting.size());
    EXPECT_EQ(greeting.rfind(typed, 0), 0u) << typed;
    EXPECT_EQ(typing["answersShown"], false);
    EXPECT_EQ(Listed(dumps[2], "ToFarm"), 0) << dumps[2]["ui"].dump();
    EXPECT_EQ(Listed(dumps[2], "Joystick"), 0);
    EXPECT_EQ(Listed(dumps[2], "Talk"), 0);
    EXPECT_EQ(dumps[2]["camera"]["fieldOfView"], 60.0) << "the close-up";

    // 3. The whole greeting, then the answers.
    EXPECT_EQ(Npc(dumps[3], "Ayla")["typed"], greeting);
    EXPECT_EQ(Npc(dumps[3], "Ayla")["answersShown"], true);
    EXPECT_EQ(Listed(dumps[3], "Shop"), 1);
    EXPECT_EQ(Listed(dumps[3], "Leave"), 1);

    // 4. The stick does not walk the farmer away behind the dialogue.
    EXPECT_EQ(dumps[4]["player"]["position"], dumps[3]["player"]["position"]);
    EXPECT_EQ(Npc(dumps[4], "Ayla")["state"], "talking");

    // 5. Leaving: the HUD, the main camera and her talk button again.
    EXPECT_EQ(Npc(dumps[5], "Ayla")["state"], "near");
    EXPECT_EQ(Listed(dumps[5], "ToFarm"), 1);
    EXPECT_EQ(Listed(dumps[5], "Talk"), 1);
    EXPECT_EQ(dumps[5]["camera"]["fieldOfView"], 40.0) << "the view that follows the farmer";

    // 6. Her shop answer ends the conversation and opens her seed shop over the town.
    EXPECT_EQ(Npc(dumps[6], "Ayla")["state"], "near");
    EXPECT_EQ(dumps[6]["Market"][0]["name"], "SeedShop");
    EXPECT_EQ(dumps[6]["Market"][0]["open"], true);
    EXPECT_EQ(Listed(dumps[6], "SatinAl"), 1);
    EXPECT_EQ(Listed(dumps[6], "Talk"), 0) << "the shop covers the HUD";

    // 7. Walked away: idle, and the button shrunk away.
    EXPECT_EQ(Npc(dumps[7], "Ayla")["state"], "idle");
    EXPECT_EQ(Npc(dumps[7], "Ayla")["buttonShown"], false);
    EXPECT_EQ(Listed(dumps[7], "Talk"), 0);

    // 8. Back again: the button at its full size.
    EXPECT_EQ(Npc(dumps[8], "Ayla")["state"], "near");
    const json& talk = Control(dumps[8], "Talk");
    ASSERT_FALSE(talk.is_null()) << dumps[8]["ui"].dump();
    EXPECT_NEAR(talk["rect"][2].get<double>(), 240.0, 0.5);
    EXPECT_NEAR(talk["rect"][3].get<double>(), 72.0, 0.5);
}

// The talk zone reaches out over the square in front of the stall; a tap on
// the ground there is a tap on the ground, as it is anywhere else.
TEST(TownConversation, ATapOnTheGroundInATalkZoneReachesTheGround) {
    std::string script = "frames 5\n" + std::string(kWest) + "wait 2.4\n" + kNorth + "wait 1.5\n" + kLetGo +
                         "wait 1\ntap-ground -10.6 4\nframes 2\ndump\n";
    std::vector<json> dumps = fftest::RunGameScript(script, "town-tap", "--start-scene 2 --size 1280x720");
    ASSERT_EQ(dumps.size(), 1u);
    ASSERT_EQ(Npc(dumps[0], "Ayla")["state"], "near") << "the farmer stands in her zone";
    EXPECT_EQ(dumps[0]["RaycastController"]["SecilenYer"], json({-11.0, 0.0, 4.0}))
        << dumps[0]["RaycastController"].dump();
}

}  // namespace
}  // namespace ff
