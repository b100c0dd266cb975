// The WAV reader: 16-bit PCM in every layout the game may meet, a table of
// damaged and foreign files that must each be refused with a message saying
// why, every truncation of a good file, and loading a whole sound folder.
#include <cmath>

#include "SoundTestSupport.h"
#include "engine/audio/WavFile.h"
#include "engine/core/Log.h"

using namespace soundtest;

namespace {

// ---- good files ------------------------------------------------------------------

TEST(WavReader, ReadsMonoSixteenBitSamplesAsFractionsOfFullScale) {
    engine::WavResult result = engine::DecodeWav(MakeWav(), "Pick");
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(result.clip.name, "Pick");
    EXPECT_EQ(result.clip.sampleRate, 44100);
    // Exact comparison works because dividing a 16-bit value by 32768, a power of two, loses
    // nothing in a float.
    EXPECT_EQ(result.clip.samples,
              (std::vector<float>{1000 / 32768.0f, -2000 / 32768.0f, 3000 / 32768.0f, -4000 / 32768.0f}));
    EXPECT_FLOAT_EQ(result.clip.length, 4.0f / 44100.0f);
}

TEST(WavReader, MixesStereoDownToMonoAndKeepsTheFileRate) {
    // Each left and right pair is averaged: 1000 and 3000 give 2000. The second pair sums to
    // -65536, which does not fit in 16 bits, yet must come out as exactly -1. The length counts
    // frames, not stored values, so four values in two channels last 2 / 22050 s.
    engine::WavResult result = engine::DecodeWav(
        MakeWav({.channels = 2, .rate = 22050, .samples = {1000, 3000, -32768, -32768}}), "x");
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(result.clip.sampleRate, 22050);
    EXPECT_EQ(result.clip.samples, (std::vector<float>{2000 / 32768.0f, -1.0f}));
    EXPECT_FLOAT_EQ(result.clip.length, 2.0f / 22050.0f);
}

TEST(WavReader, SkipsOtherChunksIncludingTheirPadByte) {
    Bytes list;
    PutText(list, "LIST");
    // The size field says 3 and leaves out the pad byte. A reader that trusted it alone would look
    // for the next chunk's name one byte early and miss "data".
    PutLe(list, 3, 4);
    PutText(list, "abc");
    list.push_back(0);  // an odd-sized chunk is followed by one pad byte
    engine::WavResult result = engine::DecodeWav(MakeWav({.chunksBeforeData = list}), "x");
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(result.clip.samples.size(), 4u);
}

TEST(WavReader, AcceptsTheExtensibleHeaderWhenItHoldsPcm) {
    // For format 0xFFFE FmtChunk writes the 16 basic bytes and 24 more, so fmtSize must be 40 or
    // its final resize would cut the extension off. The subformat keeps its default of 1, which
    // marks PCM.
    engine::WavResult result = engine::DecodeWav(MakeWav({.format = 0xFFFE, .fmtSize = 40}), "x");
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(result.clip.samples.size(), 4u);
}

// ---- bad files -------------------------------------------------------------------

Bytes Text(std::string_view text) { return Bytes(text.begin(), text.end()); }

// Takes its own copy, so one good file can serve many damaged rows.
Bytes WithLe32(Bytes bytes, std::size_t at, std::uint32_t value) {
    SetLe32(bytes, at, value);
    return bytes;
}

// The length must not exceed the current size, since resize would then append zeros instead of
// cutting.
Bytes Cut(Bytes bytes, std::size_t length) {
    bytes.resize(length);
    return bytes;
}

// A complete 12-byte header whose size, 4, covers just the form name, so the form is what gets it
// refused and not a wrong length.
Bytes Riff(std::string_view form) {
    Bytes bytes = Text("RIFF");
    PutLe(bytes, 4, 4);
    PutText(bytes, form);
    return bytes;
}

// The fault is matched as a substring, so a message may say more around it. The name becomes part
// of the test's name, so it must be unique and hold only letters and digits.
struct BadWav {
    std::string name;
    Bytes bytes;
    std::string fault;  // part of the error
};

// The file starts with "RIFF", its size at 4 and "WAVE" at 8. "fmt " is at 12, its size at 16 and
// its body at 20 to 35; "data" follows at 36, its size at 40 and the samples from 44. kDataSize
// holds only with a 16-byte fmt chunk and no chunks before the data.
constexpr std::size_t kRiffSize = 4, kFmtSize = 16, kDataSize = 40;  // offsets in MakeWav's layout

// Each row spoils one thing in a file that is otherwise good, so the expected fault is the one to
// be reported. The good file has 52 bytes: a cut at 30 lands inside the fmt body, and one at 49
// inside the samples.
std::vector<BadWav> BadWavs() {
    Bytes good = MakeWav();
    // Some values are worked out. 0x34364652 stored low byte first spells "RF64". A RIFF size of
    // 0xFFFFFFFF plus the 8 bytes of its own header makes 4294967303, which overflows 32 bits, so
    // the reader must add in a wider type. A RIFF size of 2 cannot even hold "WAVE". One 16-bit
    // value in a stereo file is 2 bytes of a 4-byte frame, which leaves no whole frame.
    return {
        {"EmptyFile", {}, "too short"},
        {"TextFile", Text("these are not the sounds you are looking for"), "no RIFF header"},
        {"OtherRiffForm", Riff("AVI "), "not WAVE"},
        {"Rf64File", WithLe32(good, 0, 0x34364652), "RF64"},
        {"HeaderCutShort", Cut(good, 30), "truncated"},
        {"SamplesCutShort", Cut(good, good.size() - 3), "truncated"},
        {"HugeRiffSize", WithLe32(good, kRiffSize, 0xFFFFFFFF), "declares 4294967303 bytes"},
        {"TinyRiffSize", WithLe32(good, kRiffSize, 2), "too few"},
        {"HugeDataSize", WithLe32(good, kDataSize, 0xFFFFFFF0), "chunk 'data' declares 4294967280 bytes"},
        {"HugeFmtSize", WithLe32(good, kFmtSize, 0x7FFFFFFF), "chunk 'fmt ' declares 2147483647 bytes"},
        {"FloatSamples", MakeWav({.format = 3, .bits = 32}), "32-bit float samples are not supported"},
        {"ExtensibleFloat", MakeWav({.format = 0xFFFE, .bits = 32, .fmtSize = 40, .subFormat = 3}),
         "32-bit float samples are not supported"},
        {"ExtensibleCutShort", MakeWav({.format = 0xFFFE, .fmtSize = 18}), "extensible fmt chunk too short"},
        {"EightBitSamples", MakeWav({.bits = 8}), "8-bit samples are not supported"},
        {"TwentyFourBitSamples", MakeWav({.bits = 24}), "24-bit samples are not supported"},
        {"Adpcm", MakeWav({.format = 2, .bits = 4}), "compressed format 2 is not supported"},
        {"ThreeChannels", MakeWav({.channels = 3, .samples = {1, 2, 3}}), "3 channels are not supported"},
        {"NoChannels", MakeWav({.channels = 0}), "0 channels are not supported"},
        {"ZeroRate", MakeWav({.rate = 0}), "sample rate 0 is out of range"},
        {"AbsurdRate", MakeWav({.rate = 4000000}), "sample rate 4000000 is out of range"},
        {"WrongBlockSize", MakeWav({.blockAlign = 4}), "block size 4 does not fit 1 channels"},
        {"ShortFmtChunk", MakeWav({.fmtSize = 14}), "fmt chunk too short (14 bytes)"},
        {"NoFmtChunk", MakeWav({.withFmt = false}), "no fmt chunk"},
        {"NoDataChunk", MakeWav({.withData = false}), "no data chunk"},
        {"NoSamples", MakeWav({.samples = {}}), "holds no samples"},
        {"HalfAStereoFrame", MakeWav({.channels = 2, .samples = {7}}), "holds no samples"},
    };
}

// GoogleTest finds this through the argument's namespace and prints the row's name in place of its
// raw bytes.
void PrintTo(const BadWav& bad, std::ostream* out) { *out << bad.name; }

class BadWavTest : public ::testing::TestWithParam<BadWav> {};

TEST_P(BadWavTest, IsRefusedWithAMessageNamingTheFault) {
    engine::WavResult result = engine::DecodeWav(GetParam().bytes, "x");
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find(GetParam().fault), std::string::npos) << "got: " << result.error;
    // A refused file must not leave half-decoded samples behind in the clip.
    EXPECT_TRUE(result.clip.samples.empty());
}

// The outer param is GoogleTest's description of the case and the inner one the BadWav, so tests
// are named after their rows instead of numbered.
INSTANTIATE_TEST_SUITE_P(Cases, BadWavTest, ::testing::ValuesIn(BadWavs()),
                         [](const auto& param) { return param.param.name; });

TEST(WavReader, RefusesEveryTruncationOfAGoodFileWithoutReadingPastItsEnd) {
    // The explicit length 10 is needed because the size field holds zero bytes, at which a plain
    // literal would end. The extra chunk makes some cuts fall inside a chunk that the reader
    // skips.
    Bytes good = MakeWav({.chunksBeforeData = Text(std::string_view("LIST\x02\x00\x00\x00xy", 10))});
    for (std::size_t length = 0; length < good.size(); ++length) {
        Bytes cut(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(length));
        engine::WavResult result = engine::DecodeWav(cut, "x");  // in its own buffer, so ASan sees overreads
        EXPECT_FALSE(result.ok) << length << " bytes";
        EXPECT_FALSE(result.error.empty()) << length << " bytes";
    }
}

// ---- files and folders -----------------------------------------------------------

TEST(WavReader, NamesAFileClipAfterTheFileAndPrefixesErrorsWithThePath) {
    ScratchFolder folder;
    WriteBytes(folder / "Gold.wav", MakeWav());
    engine::WavResult good = engine::ReadWavFile(folder / "Gold.wav");
    ASSERT_TRUE(good.ok) << good.error;
    EXPECT_EQ(good.clip.name, "Gold");
    engine::WavResult missing = engine::ReadWavFile(folder / "Silver.wav");
    EXPECT_FALSE(missing.ok);
    // The reason is part of the literal joined to the folder, so the whole message is compared:
    // the full path, then why.
    EXPECT_EQ(missing.error, folder / "Silver.wav: no such file");
}

TEST(ClipFolder, AddsEveryReadableWavSkipsTheRestAndLogsEachFailure) {
    ScratchFolder folder;
    WriteBytes(folder / "Ac.wav", MakeWav());
    // The upper-case extension must be recognised too, and is dropped from the clip's name just
    // the same.
    WriteBytes(folder / "Kapa.WAV", MakeWav({.channels = 2}));
    WriteBytes(folder / "Broken.wav", Text("RIFF"));
    WriteBytes(folder / "notes.txt", Text("not a sound"));
    engine::AudioSystem audio;
    std::vector<std::string> errors;
    engine::LogCapture log;
    EXPECT_EQ(engine::LoadClipFolder(folder.Path(), audio, errors), 2);
    EXPECT_EQ(audio.ClipCount(), 2u);
    EXPECT_NE(audio.Clip("Ac"), nullptr);
    EXPECT_NE(audio.Clip("Kapa"), nullptr);
    // Only the broken WAV counts as a failure; notes.txt is passed over without an error because
    // of its extension.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], folder / "Broken.wav: too short for a WAV file (4 bytes)");
    // The failure is reported twice over, to the caller's list and to the log, but only once in
    // each.
    EXPECT_EQ(log.Count("Broken.wav"), 1);
}

TEST(ClipFolder, AMissingFolderAddsNothingAndSaysSo) {
    engine::AudioSystem audio;
    std::vector<std::string> errors;
    engine::LogCapture log;
    EXPECT_EQ(engine::LoadClipFolder("/nonexistent/sounds", audio, errors), 0);
    ASSERT_EQ(errors.size(), 1u);
    // Compared as a part of the message, so further detail after these words is allowed.
    EXPECT_NE(errors[0].find("/nonexistent/sounds: cannot read the sound folder"), std::string::npos)
        << errors[0];
    EXPECT_EQ(log.Count("cannot read the sound folder"), 1);
}

}  // namespace
