// The build's ads setting: the shipped file, and what a bad one is told.
#include <gtest/gtest.h>

#include <string>

#include "services/AdsConfig.h"

namespace {

using ff::AdsConfig;

// These tests feed the ads setting to its readers in two ways: LoadAdsConfig takes the build's own
// file, and ParseAdsConfig takes text made here. The text kGood fills all nine fields with values
// that differ from one another, and each bad case is kGood with one piece swapped. A change to
// kGood therefore has to keep the pieces that the bad cases look for.
const std::string kGood =
    R"({"Vantor": true, "BannerID": "b", "InterID": "i", "RewardID1": "r1", "RewardID2": "r2",
  "VTBannerID": "vb", "VTInterID": "vi", "VTRewardID1": "vr1", "VTRewardID2": "vr2"})";

TEST(AdsSetting, TheBuildsFileNamesEightDifferentIdentifiers) {
    AdsConfig config;
    std::string error;
    ASSERT_TRUE(ff::LoadAdsConfig(ff::BuildAdsConfigPath(), config, error)) << error;
    const std::string ids[] = {config.BannerID,   config.InterID,   config.RewardID1,   config.RewardID2,
                               config.VTBannerID, config.VTInterID, config.VTRewardID1, config.VTRewardID2};
    // Starting j at i + 1 compares each pair once and no identifier with itself: 8 * 7 / 2 = 28
    // pairs.
    for (std::size_t i = 0; i < 8; ++i)
        for (std::size_t j = i + 1; j < 8; ++j) EXPECT_NE(ids[i], ids[j]) << i << " and " << j;
}

TEST(AdsSetting, IsReadFieldByField) {
    AdsConfig config;
    std::string error;
    ASSERT_TRUE(ff::ParseAdsConfig(kGood, config, error)) << error;
    EXPECT_TRUE(config.Vantor);
    EXPECT_EQ(config.InterID, "i");
    EXPECT_EQ(config.VTRewardID2, "vr2");
}

struct BadCase {
    const char* name;
    // `from` must stand in the good file letter for letter, or find gives npos and replace throws.
    // An empty `to` cuts the piece out.
    std::string from, to;  // the good file with `from` put as `to`
    const char* message;
};

class BadAdsSetting : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadAdsSetting, IsRefusedNamingTheField) {
    const BadCase& c = GetParam();
    std::string text = kGood;
    text.replace(text.find(c.from), c.from.size(), c.to);
    AdsConfig config;
    // This value differs from the "i" in kGood, so a parser that filled the config before it met
    // the fault would be caught.
    config.InterID = "kept";
    std::string error;
    EXPECT_FALSE(ff::ParseAdsConfig(text, config, error));
    EXPECT_EQ(error, c.message);
    EXPECT_EQ(config.InterID, "kept") << "nothing of a bad file is taken";
}

// MissingIdentifier cuts the comma along with the field, so the text stays valid JSON and only the
// absence is at fault. UnknownField keeps the right "BannerID" beside the misspelt one, so no
// missing field can be reported instead.
INSTANTIATE_TEST_SUITE_P(
    Faults, BadAdsSetting,
    ::testing::Values(BadCase{"NoVantor", R"("Vantor": true, )", "", R"(no "Vantor")"},
                      BadCase{"VantorNotASwitch", R"("Vantor": true)", R"("Vantor": 1)",
                              R"("Vantor" must be true or false)"},
                      BadCase{"EmptyIdentifier", R"("VTInterID": "vi")", R"("VTInterID": "")",
                              R"("VTInterID" must be a text)"},
                      BadCase{"MissingIdentifier", R"("RewardID2": "r2",)", "", R"(no "RewardID2")"},
                      BadCase{"UnknownField", R"("BannerID": "b")", R"("BannerId": "b", "BannerID": "b")",
                              R"("BannerId" is not a field of the ads setting)"},
                      BadCase{"NotAnObject", kGood, "[]", "not a JSON object"}),
    [](const ::testing::TestParamInfo<BadCase>& fault) { return fault.param.name; });

}  // namespace
