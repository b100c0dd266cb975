// The clips the build generates into assets/sounds: every clip the game plays
// is there, in the format the game reads, audible and unclipped; effects start
// and end at rest so they never click; the loops run on from their last sample
// into their first without a jump, and music and ambience do not fade out or in
// at the join.
#include <algorithm>
#include <cmath>

#include "SoundTestSupport.h"
#include "engine/audio/WavFile.h"

using namespace soundtest;

namespace {

// Reads the generated WAV files from the sounds folder and measures their samples. The
// parameterised tests take one expected clip each, load it afresh and check its format, level,
// length and ends, with limits that depend on its kind. The plain tests below them walk the
// numbered clip lists and load the whole folder at once. Small helpers supply the measures: peak,
// root mean square and the usual step between neighbouring samples.
engine::AudioClip Load(const std::string& name) {
    engine::WavResult result = engine::ReadWavFile(SoundsFolder() + "/" + name + ".wav");
    EXPECT_TRUE(result.ok) << result.error;
    return result.clip;
}

// A WAV header keeps its channel count in bytes 22 and 23, low byte first: 01 00 gives 1 | 0 = 1.
// A file too short to hold them gives 0, which fails the mono check instead of reading past the
// end.
int Channels(const Bytes& wav) { return wav.size() >= 24 ? wav[22] | (wav[23] << 8) : 0; }

float Peak(const std::vector<float>& s) {
    float peak = 0.0f;
    for (float x : s) peak = std::max(peak, std::abs(x));
    return peak;
}

// Covers the samples from `from` up to but not including `to`. The range must not be empty, or the
// division is 0 by 0.
double Rms(const std::vector<float>& s, std::size_t from, std::size_t to) {
    double sum = 0.0;
    for (std::size_t i = from; i < to; ++i) sum += double(s[i]) * s[i];
    return std::sqrt(sum / static_cast<double>(to - from));
}

// How far neighbouring samples usually differ: the scale a click stands out against.
double TypicalStep(const std::vector<float>& s) {
    // The root mean square of the differences, so it grows with the clip's loudness and pitch. It
    // needs at least two samples, as the sum is divided by size - 1.
    double sum = 0.0;
    for (std::size_t i = 1; i < s.size(); ++i) sum += double(s[i] - s[i - 1]) * (s[i] - s[i - 1]);
    return std::sqrt(sum / static_cast<double>(s.size() - 1));
}

class GeneratedClip : public ::testing::TestWithParam<ExpectedClip> {};

TEST_P(GeneratedClip, IsAMonoClipAt44100HzThatIsAudibleAndUnclipped) {
    EXPECT_EQ(Channels(ReadBytes(SoundsFolder() + "/" + GetParam().name + ".wav")), 1);
    engine::AudioClip clip = Load(GetParam().name);
    EXPECT_EQ(clip.sampleRate, 44100);
    float peak = Peak(clip.samples);
    EXPECT_GT(peak, 0.2f);
    EXPECT_LT(peak, 0.99f);
}

TEST_P(GeneratedClip, LastsAPlausibleTime) {
    engine::AudioClip clip = Load(GetParam().name);
    auto [shortest, longest] = GetParam().kind == Kind::Music       ? std::pair{30.0f, 120.0f}
                               : GetParam().kind == Kind::Ambience  ? std::pair{10.0f, 60.0f}
                               : GetParam().kind == Kind::Footsteps ? std::pair{0.5f, 5.0f}
                                                                    : std::pair{0.05f, 4.0f};
    EXPECT_GE(clip.length, shortest);
    EXPECT_LE(clip.length, longest);
}

TEST_P(GeneratedClip, JoinsCleanly) {
    engine::AudioClip clip = Load(GetParam().name);
    // Guards everything below: front() and back() need a sample, and 1,001 samples still give a
    // tail of 50.
    ASSERT_GT(clip.samples.size(), 1000u);
    const std::vector<float>& s = clip.samples;
    if (GetParam().kind == Kind::Effect) {
        EXPECT_LT(std::abs(s.front()), 0.01f) << "starts at rest";
        EXPECT_LT(std::abs(s.back()), 0.01f) << "ends at rest";
        return;
    }
    // The limit follows the clip itself: with a typical step of 0.01, the wrap may jump by less
    // than 0.03.
    EXPECT_LT(std::abs(s.front() - s.back()), 3.0 * TypicalStep(s))
        << "the wrap from last to first sample jumps";
    if (GetParam().kind == Kind::Footsteps) return;  // a loop of footfalls is quiet between steps
    // One twentieth of the clip: 30 seconds at 44,100 Hz is 1,323,000 samples, so the tail is
    // 66,150, or 1.5 seconds.
    std::size_t tail = s.size() / 20;
    EXPECT_GT(Rms(s, s.size() - tail, s.size()), 0.3 * Rms(s, 0, s.size()))
        << "the loop fades out at its end";
    EXPECT_GT(Rms(s, 0, tail), 0.3 * Rms(s, 0, s.size())) << "the loop fades in at its start";
}

INSTANTIATE_TEST_SUITE_P(Catalogue, GeneratedClip, ::testing::ValuesIn(ExpectedClips()),
                         [](const auto& param) { return param.param.name; });

TEST(GeneratedClipLists, EveryListHasAtLeastTwoMembersNumberedFromZero) {
    for (const std::string& stem : ClipListStems()) {
        int members = 0;
        // Counting stops at the first gap: with files 0, 1 and 3 present, members is 2 and file 3
        // is not looked at.
        while (std::filesystem::exists(SoundsFolder() + "/" + stem + std::to_string(members) + ".wav"))
            ++members;
        EXPECT_GE(members, 2) << stem;
        for (int i = 0; i < members; ++i) {
            engine::AudioClip clip = Load(stem + std::to_string(i));
            EXPECT_GT(Peak(clip.samples), 0.2f) << clip.name;
            EXPECT_LE(clip.length, 2.0f) << clip.name;
        }
    }
}

TEST(GeneratedClipLists, MembersOfAListAreNotOneSoundRepeated) {
    for (const std::string& stem : ClipListStems())
        EXPECT_NE(ReadBytes(SoundsFolder() + "/" + stem + "0.wav"),
                  ReadBytes(SoundsFolder() + "/" + stem + "1.wav"))
            << stem;
}

TEST(GeneratedClipFolder, LoadsWholeIntoTheAudioSystemWithoutErrors) {
    engine::AudioSystem audio;
    std::vector<std::string> errors;
    int added = engine::LoadClipFolder(SoundsFolder(), audio, errors);
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
    // A lower bound, because a list may hold more than the two members counted for it here.
    EXPECT_GE(added, static_cast<int>(ExpectedClips().size() + 2 * ClipListStems().size()));
    for (const ExpectedClip& expected : ExpectedClips())
        EXPECT_NE(audio.Clip(expected.name), nullptr) << expected.name;
}

}  // namespace
