// The ads as a player meets them, through the headless runner with the local
// ads SDK: the first start's interstitial, the cash ad watched to its end (one
// cash orb) or closed early (nothing), the respawn ad on the death screen, the
// waits of failed loads, and a bad preference for the SDK.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "common/records/SaveRecords.h"
#include "economy/Inventory.h"
#include "scenes/save/SaveFiles.h"
#include "tests/GameScript.h"
#include "tests/ScratchFolder.h"

namespace {

using nlohmann::json;

const std::string kAds = "--start-scene 1 --pref TutorBitti=1 --pref AdFillRate=100 --pref AdLoadDelayMs=0";

// The names come in the order of the dump's "ui" list. The dump must have that list, since reading
// a const json by key does not add a missing one.
std::vector<std::string> Names(const json& dump) {
    std::vector<std::string> names;
    for (const json& control : dump["ui"]) names.push_back(control["name"]);
    return names;
}

bool Has(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// A match anywhere inside a log entry is enough, so the entry may carry other text around the
// wanted line.
bool Logged(const json& log, const std::string& line) {
    for (const json& l : log["log"])
        if (l.get<std::string>().find(line) != std::string::npos) return true;
    return false;
}

// Closing the first start's interstitial once its countdown is over.
const char* kPastTheFirstInterstitial =
    "frames 2\n"
    "dump\n"
    "wait 3.2\n"
    "press AdClose\n"
    "wait 0.2\n";

// The same ad is opened twice and differs only in how long it runs before AdClose: 2 s for the
// early close and 5.2 s for the full watch. The 4 s wait after each close comes before the dump,
// which must already show another ad loaded.
TEST(CashAd, WatchedToItsEndPaysOneCashOrbAndClosedEarlyPaysNothing) {
    const auto lines = fftest::RunGameScript(std::string(kPastTheFirstInterstitial) +
                                                 "dump\n"
                                                 "press ShowRewardedAd1\n"
                                                 "wait 2\n"
                                                 "press AdClose\n"
                                                 "wait 4\n"
                                                 "dump\n"
                                                 "press ShowRewardedAd1\n"
                                                 "wait 5.2\n"
                                                 "press AdClose\n"
                                                 "wait 4\n"
                                                 "dump\n"
                                                 "log\n",
                                             "cash-ad", kAds);
    ASSERT_EQ(lines.size(), 5u);
    // The shared opening dumps once and the script three times more, so the log is lines[4]. The
    // references point into `lines`, which has to outlive them.
    const json &interstitial = lines[0], &before = lines[1], &early = lines[2], &watched = lines[3];
    EXPECT_EQ(interstitial["ui"].size(), 0u)
        << "a full-screen ad covers the game: " << interstitial["ui"].dump();
    ASSERT_TRUE(Has(Names(before), "ShowRewardedAd1")) << before["ui"].dump();
    EXPECT_EQ(before["AdManager"]["buttons"]["ReklamButton"], "watch");
    EXPECT_EQ(before["AdManager"]["OdaDegistirmeSayisi"], 1);
    EXPECT_EQ(before["AdManager"]["interZA"], true) << "the next interstitial waits for its start";
    // The starting cash is read from the run instead of being written in here. Both later dumps
    // are measured against it: with 100 at the start, the early close must leave 100 and the full
    // watch 101.
    const int cash = before["CASH"]["currentCASH"];
    EXPECT_EQ(early["CASH"]["currentCASH"], cash) << "closed early";
    EXPECT_EQ(early["AdManager"]["loaded"]["rewarded1"], true) << "a fresh ad in place of the spent one";
    EXPECT_EQ(watched["CASH"]["currentCASH"], cash + 1);
    EXPECT_EQ(watched["AdManager"]["loaded"]["rewarded1"], true);
    EXPECT_TRUE(Logged(lines[4], "Rewarded ad rewarded the user. Type: Reward, amount: 1."));
    EXPECT_TRUE(Logged(lines[4], "YUKLENDI 1"));
}

// A farmer saved dead comes back to the death screen.
std::string DeadFarmerFolder(fftest::ScratchFolder& scratch) {
    // The save goes into the caller's folder and only the path is returned, so the caller keeps
    // the ScratchFolder for the whole run. A failed save is marked with EXPECT because ASSERT
    // cannot be used in a function that returns a value.
    ff::OyuncuData dead;
    // Each inventory slot gets the empty code explicitly, so the record does not lean on what a
    // fresh array holds.
    dead.envanterKodları.fill(ff::kEmptySlotCode);
    dead.Health = 0.0f;
    dead.isDead = true;
    dead.MaxXP = 2;
    dead.Level = 1;
    dead.MaxGOLD = 100;
    EXPECT_TRUE(ff::SaveSingle<ff::OyuncuData>(scratch.Path(), dead));
    return scratch.Path();
}

TEST(RespawnAd, WatchedToItsEndBringsTheFarmerBackWithFullHealthAndKeepsTheCashAd) {
    fftest::ScratchFolder scratch;
    // DeadFarmerFolder is evaluated as an argument, so the save is on disk before the game starts
    // in that folder.
    const auto lines = fftest::RunGameScriptIn(DeadFarmerFolder(scratch),
                                               std::string(kPastTheFirstInterstitial) +
                                                   "dump\n"
                                                   "press ShowRewardedAd2\n"
                                                   "wait 2\n"
                                                   "press AdClose\n"
                                                   "wait 1\n"
                                                   "dump\n"
                                                   "press ShowRewardedAd2\n"
                                                   "wait 5.2\n"
                                                   "press AdClose\n"
                                                   "wait 2.5\n"
                                                   "dump\n",
                                               "respawn-ad", kAds);
    ASSERT_EQ(lines.size(), 4u);
    const json &dead = lines[1], &early = lines[2], &back = lines[3];
    // This one is an ASSERT because the rest depends on it: a farmer who was never dead would pass
    // the later check for being alive without any ad.
    ASSERT_EQ(dead["player"]["isDead"], true);
    EXPECT_TRUE(Has(Names(dead), "ShowRewardedAd2")) << dead["ui"].dump();
    EXPECT_EQ(early["player"]["isDead"], true) << "closed early: still dead";
    EXPECT_EQ(early["AdManager"]["loaded"]["rewarded2"], true);
    EXPECT_EQ(back["player"]["isDead"], false);
    EXPECT_EQ(back["player"]["health"], 100.0);
    // The respawn ad was just spent, so a loaded one here must be a replacement. The cash ad was
    // not opened in this script and must still be loaded.
    EXPECT_EQ(back["AdManager"]["loaded"]["rewarded2"], true) << "a new respawn ad";
    EXPECT_EQ(back["AdManager"]["loaded"]["rewarded1"], true) << "the cash ad stays";
    EXPECT_EQ(back["AdManager"]["buttons"]["ReklamButton"], "watch");
    EXPECT_TRUE(Has(Names(back), "ShowRewardedAd1")) << back["ui"].dump();
}

// With a fill rate of 0 no load succeeds. Each wait in the script is 0.1 s longer than the delay
// shown by the dump before it: after 2.1 s the 2 s retry has failed and the delay reads 4, and
// after 4.1 s more it reads 8.
TEST(AdLoads, ThatFailWaitLongerEachTimeAndSaySo) {
    const auto lines = fftest::RunGameScript(
        "frames 2\ndump\nwait 2.1\ndump\nwait 4.1\ndump\nlog\n", "failed-loads",
        "--start-scene 1 --pref TutorBitti=1 --pref AdFillRate=0 --pref AdLoadDelayMs=0");
    ASSERT_EQ(lines.size(), 4u);
    for (int i = 0; i < 3; ++i) {
        const json& retry = lines[i]["AdManager"]["retryDelay"];
        // The delay doubles from dump to dump, and all four kinds of ad must keep the same pace.
        const double expected = i == 0 ? 2.0 : i == 1 ? 4.0 : 8.0;
        for (const char* kind : {"interstitial", "rewarded1", "rewarded2", "banner"})
            EXPECT_EQ(retry[kind], expected) << kind << " in dump " << i;
        EXPECT_EQ(lines[i]["AdManager"]["buttons"]["ReklamButton"], "hidden");
    }
    // The log comes last, so it holds the failures of all three rounds. The interstitial is looked
    // up by its first failure (2 s) and the banner by its third (8 s).
    EXPECT_TRUE(Logged(lines[3], "YUKLENMEDI HIC 1"));
    EXPECT_TRUE(
        Logged(lines[3], "Ads: the interstitial did not load (No fill: no ad to show); next try in 2 s"));
    EXPECT_TRUE(Logged(lines[3], "Ads: the banner did not load (No fill: no ad to show); next try in 8 s"));
}

TEST(AdPreferences, OutOfTheirRangeStopTheStartSayingWhich) {
    fftest::ScratchFolder scratch;
    const std::string errors = scratch / "errors.txt";
    // Input comes from /dev/null, so the run cannot wait on a terminal, and only the error stream
    // goes to the file. The value 150 lies above the allowed 0..100.
    const std::string command = std::string(FF_BINARY_DIR) +
                                "/furrowfield --headless --start-scene 1 --pref AdFillRate=150 --data-dir " +
                                (scratch / "data") + " </dev/null 2>" + errors;
    const int raw = std::system(command.c_str());
    // std::system returns a wait status and not the exit code itself, so WEXITSTATUS has to take
    // the code out of it.
    EXPECT_EQ(WEXITSTATUS(raw), 2);
    std::ifstream file(errors);
    // The extra parentheses around the first iterator stop the compiler from reading this line as
    // a function declaration.
    const std::string said((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The whole error output is compared, newline included, so any further message on that stream
    // would fail the test.
    EXPECT_EQ(said, "furrowfield: the preference AdFillRate must be 0..100, not 150\n");
}

}  // namespace
