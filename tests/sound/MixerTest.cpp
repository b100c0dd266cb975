// The SDL output's mixer, driven directly without a device: voices sum, their
// volumes scale and glide, a stopped voice fades and falls silent, loops wrap,
// one-shots end, other rates are resampled and the mix never leaves -1..1.
#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/SdlAudioOutput.h"

namespace {

using engine::AudioMixer;

engine::AudioClip Clip(std::vector<float> samples, int rate = 44100) {
    engine::AudioClip clip{"test", rate, std::move(samples), 0.0f};
    // Counted from clip.samples because the parameter has been moved from by now. The length is in
    // seconds: 4 samples at rate 4 give 1.0.
    clip.length = static_cast<float>(clip.samples.size()) / static_cast<float>(rate);
    return clip;
}

engine::AudioClip Constant(float value, std::size_t frames) {
    return Clip(std::vector<float>(frames, value));
}

// Mixes `frames` frames and returns the left channel, checking the right matches it.
std::vector<float> MixLeft(AudioMixer& mixer, std::size_t frames) {
    // Frames are interleaved, so frame f sits at 2f (left) and 2f + 1 (right). Each call moves the
    // mixer's voices on, so successive calls in a test hear successive blocks.
    std::vector<float> stereo(frames * 2);
    mixer.Mix(stereo);
    std::vector<float> left(frames);
    for (std::size_t f = 0; f < frames; ++f) {
        left[f] = stereo[2 * f];
        EXPECT_EQ(stereo[2 * f], stereo[2 * f + 1]) << "mono voices play equally on both sides";
    }
    return left;
}

// The tolerance absorbs float rounding in sums such as 0.1f + 0.2f. The size check guards the
// indexing below; its failure leaves only this helper, not the calling test.
void ExpectNear(const std::vector<float>& actual, const std::vector<float>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-6f) << "frame " << i;
}

TEST(AudioMixer, TwoOverlappingOneShotsSum) {
    AudioMixer mixer;
    engine::AudioClip a = Constant(0.1f, 6), b = Constant(0.2f, 3);
    ASSERT_TRUE(mixer.Add(1, a, 1.0f, false));
    ASSERT_TRUE(mixer.Add(2, b, 1.0f, false));
    ExpectNear(MixLeft(mixer, 6), {0.3f, 0.3f, 0.3f, 0.1f, 0.1f, 0.1f});
}

TEST(AudioMixer, AVoicesVolumeScalesItAndAChangeGlidesOverTheNextBlock) {
    AudioMixer mixer;
    engine::AudioClip clip = Constant(0.4f, 100);
    mixer.Add(1, clip, 0.5f, false);
    // A new voice starts at its own volume with no glide: 0.4 x 0.5 = 0.2 from the first frame.
    ExpectNear(MixLeft(mixer, 2), {0.2f, 0.2f});
    mixer.SetVolume(1, 1.0f);
    // The gain climbs from 0.5 to 1.0 in four steps of 0.125 and arrives on the block's last
    // frame: 0.4 x 0.625 = 0.25, then 0.3, 0.35 and 0.4. The next block stays there.
    ExpectNear(MixLeft(mixer, 4), {0.25f, 0.3f, 0.35f, 0.4f});
    ExpectNear(MixLeft(mixer, 2), {0.4f, 0.4f});
}

TEST(AudioMixer, AStoppedVoiceFadesOutThenIsSilentAndFreesItsSlot) {
    AudioMixer mixer;
    engine::AudioClip clip = Constant(0.5f, 10);
    // Looping, so that the end of the ten-frame clip cannot be what silences the voice, however
    // long the fade is.
    mixer.Add(7, clip, 1.0f, true);
    mixer.Stop(7);
    std::vector<float> fade = MixLeft(mixer, AudioMixer::kStopFadeFrames);
    // The fade's first frame is still at full volume and its last is still above zero, so silence
    // starts on the frame after the fade, with no repeated level in between.
    EXPECT_NEAR(fade.front(), 0.5f, 1e-6f);
    for (std::size_t i = 1; i < fade.size(); ++i) EXPECT_LT(fade[i], fade[i - 1]) << "frame " << i;
    EXPECT_GT(fade.back(), 0.0f);
    ExpectNear(MixLeft(mixer, 3), {0.0f, 0.0f, 0.0f});
    EXPECT_EQ(mixer.ActiveCount(), 0);
}

TEST(AudioMixer, StoppingOneVoiceLeavesTheOthersPlaying) {
    AudioMixer mixer;
    engine::AudioClip a = Constant(0.1f, 1000), b = Constant(0.2f, 1000);
    mixer.Add(1, a, 1.0f, true);
    mixer.Add(2, b, 1.0f, true);
    mixer.Stop(1);
    // Run only to use up voice 1's fade; the block after it must hold voice 2 alone.
    MixLeft(mixer, AudioMixer::kStopFadeFrames);
    ExpectNear(MixLeft(mixer, 2), {0.2f, 0.2f});
    EXPECT_EQ(mixer.ActiveCount(), 1);
}

TEST(AudioMixer, ALoopingVoiceWrapsToItsStart) {
    AudioMixer mixer;
    engine::AudioClip clip = Clip({0.1f, 0.2f, 0.3f});
    mixer.Add(1, clip, 1.0f, true);
    ExpectNear(MixLeft(mixer, 7), {0.1f, 0.2f, 0.3f, 0.1f, 0.2f, 0.3f, 0.1f});
    EXPECT_EQ(mixer.ActiveCount(), 1);
}

TEST(AudioMixer, AOneShotEndsWithItsLastSampleAndFreesItsSlot) {
    AudioMixer mixer;
    engine::AudioClip clip = Clip({0.1f, 0.2f, 0.3f});
    mixer.Add(1, clip, 1.0f, false);
    ExpectNear(MixLeft(mixer, 5), {0.1f, 0.2f, 0.3f, 0.0f, 0.0f});
    EXPECT_EQ(mixer.ActiveCount(), 0);
}

TEST(AudioMixer, AVoiceCanStartPartWayIntoItsClip) {
    AudioMixer mixer;
    engine::AudioClip clip = Clip({0.1f, 0.2f, 0.3f, 0.4f}, 4);  // four samples a second
    // The start is given in seconds: 0.5 s at four samples a second is sample 2, which holds 0.3.
    // For the next voice 1.0 s is sample 4, one past the last, so it is refused.
    mixer.Add(1, clip, 1.0f, false, 0.5f);
    EXPECT_FALSE(mixer.Add(2, clip, 1.0f, false, 1.0f)) << "a one-shot past its end has nothing to play";
    ExpectNear(MixLeft(mixer, 1), {0.3f});
}

TEST(AudioMixer, AClipAtHalfTheRateIsStretchedBetweenItsSamples) {
    AudioMixer mixer(44100);
    engine::AudioClip clip = Clip({0.0f, 1.0f, 0.0f, -1.0f}, 22050);
    mixer.Add(1, clip, 1.0f, false);
    // Each output frame advances half a source sample, so odd frames fall midway between two
    // neighbours. Frame 7 is at 3.5, between the last sample, -1, and silence, which gives -0.5;
    // frame 8 is past the end.
    ExpectNear(MixLeft(mixer, 9), {0.0f, 0.5f, 1.0f, 0.5f, 0.0f, -0.5f, -1.0f, -0.5f, 0.0f});
    EXPECT_EQ(mixer.ActiveCount(), 0);
}

TEST(AudioMixer, TheMixIsClampedToFullScale) {
    AudioMixer mixer;
    engine::AudioClip up = Constant(0.8f, 2), down = Constant(-0.8f, 2);
    mixer.Add(1, up, 1.0f, false);
    mixer.Add(2, up, 1.0f, false);
    // The sum is 1.6 before clamping. Both voices are two frames long and end with this block, so
    // the three added next sum to -2.4 alone; had these still played, the total would be -0.8 and
    // the lower clamp would go untested.
    ExpectNear(MixLeft(mixer, 2), {1.0f, 1.0f});
    mixer.Add(3, down, 1.0f, false);
    mixer.Add(4, down, 1.0f, false);
    mixer.Add(5, down, 1.0f, false);
    ExpectNear(MixLeft(mixer, 2), {-1.0f, -1.0f});
}

TEST(AudioMixer, RefusesClipsWithoutSamplesAndVoicesBeyondItsCapacity) {
    AudioMixer mixer;
    engine::AudioClip empty = Clip({}), clip = Constant(0.0f, 10);
    EXPECT_FALSE(mixer.Add(1, empty, 1.0f, false)) << "headless clips carry only a length";
    // Looping voices never give up their slots by ending, so the mixer stays full for the refusal
    // below.
    for (int i = 0; i < AudioMixer::kMaxVoices; ++i) EXPECT_TRUE(mixer.Add(10 + i, clip, 1.0f, true));
    EXPECT_FALSE(mixer.Add(999, clip, 1.0f, true));
    EXPECT_EQ(mixer.ActiveCount(), AudioMixer::kMaxVoices);
}

}  // namespace
