// WAV files into audio clips (see WavFile.h). The reader walks the RIFF
// chunks, keeps the first "fmt " and "data" chunks and skips the rest (LIST,
// fact, cue...), honouring the pad byte after odd-sized chunks.
#include "engine/audio/WavFile.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "engine/core/FileIO.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// Turns the bytes of a RIFF/WAVE file into a mono float clip. Inspect runs the header, chunk and
// format checks in that order, and each step relies on the sizes the earlier ones have proved. The
// checks report through a string: empty means passed, otherwise it is the message for the user.
// DecodeWav makes the samples at once, while LoadClipFolder only inspects each file and hands its
// bytes to the audio system with a job that calls Samples later. Chunks holds views, so the file's
// bytes must outlive it.
constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;
// Also keeps the rate small enough for the cast to int in Describe.
constexpr std::uint32_t kMaxSampleRate = 768000;

// Puts the low byte first whatever the host's byte order: 44 AC (hex) gives 0xAC44, or 44100.
// There is no bounds check, so the caller must know that at + 1 lies inside b.
std::uint32_t Le16(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at] | (b[at + 1] << 8));
}

std::uint32_t Le32(std::span<const std::uint8_t> b, std::size_t at) {
    return Le16(b, at) | (Le16(b, at + 2) << 16);
}

// A view into b, not a copy. All four characters count, which is why "fmt " is compared with its
// trailing space.
std::string_view FourCc(std::span<const std::uint8_t> b, std::size_t at) {
    return {reinterpret_cast<const char*>(b.data() + at), 4};
}

// Filled by ReadFormat. Samples and Describe divide by blockAlign, so they may run only after
// ReadFormat has succeeded and replaced the zero.
struct Format {
    std::uint32_t channels = 0;
    std::uint32_t rate = 0;
    std::uint32_t blockAlign = 0;
};

// The flags tell a chunk that is absent from one that is present but empty, since both leave an
// empty span.
struct Chunks {
    std::span<const std::uint8_t> fmt;
    std::span<const std::uint8_t> data;
    bool hasFmt = false;
    bool hasData = false;
};

std::string CheckRiffHeader(std::span<const std::uint8_t> bytes) {
    // Has to come first: the checks below read the ids at 0 and 8 and the size at 4.
    if (bytes.size() < 12) return "too short for a WAV file (" + std::to_string(bytes.size()) + " bytes)";
    if (FourCc(bytes, 0) == "RF64") return "RF64 (64-bit) WAV files are not supported";
    if (FourCc(bytes, 0) != "RIFF") return "not a WAV file (no RIFF header)";
    if (FourCc(bytes, 8) != "WAVE") return "a RIFF file, but not WAVE audio";
    // The size field leaves out the first 8 bytes, so a field of 36 means a 44-byte file. Widening
    // before the addition keeps a field near the 32-bit limit from wrapping.
    std::uint64_t declared = std::uint64_t{Le32(bytes, 4)} + 8;
    // A field below 4 would make the subtraction in Inspect wrap round to a huge body size.
    if (declared < 12)
        return "the RIFF header declares " + std::to_string(declared) + " bytes, too few for WAVE";
    // Only a shortage is refused. Bytes after the declared end are accepted and ignored, because
    // Inspect cuts the body to the declared size.
    if (declared > bytes.size())
        return "truncated: the header declares " + std::to_string(declared) + " bytes, the file holds " +
               std::to_string(bytes.size());
    return {};
}

// Finds the fmt and data chunks inside the RIFF body.
std::string FindChunks(std::span<const std::uint8_t> body, Chunks& chunks) {
    std::size_t pos = 0;
    // pos is never past the end here, so the subtraction cannot wrap. A tail of fewer than 8 bytes
    // cannot hold a chunk header and is ignored.
    while (body.size() - pos >= 8) {
        std::string_view id = FourCc(body, pos);
        std::uint64_t size = Le32(body, pos + 4);
        // Compares against what remains after the header, so subspan below stays within the body.
        // Skipped chunks are held to this too.
        if (size > body.size() - pos - 8)
            return "chunk '" + std::string(id) + "' declares " + std::to_string(size) + " bytes, only " +
                   std::to_string(body.size() - pos - 8) + " remain";
        auto content = body.subspan(pos + 8, static_cast<std::size_t>(size));
        if (id == "fmt " && !chunks.hasFmt) {
            chunks.fmt = content;
            chunks.hasFmt = true;
        } else if (id == "data" && !chunks.hasData) {
            chunks.data = content;
            chunks.hasData = true;
        }
        // A chunk of 5 bytes moves pos by 8 + 5 + 1 = 14, one of 16 bytes by 24.
        pos += 8 + static_cast<std::size_t>(size) + (size & 1);
        // An odd-sized last chunk without its pad byte leaves pos one past the end, and the loop
        // condition would then wrap round.
        if (pos >= body.size()) break;
    }
    if (!chunks.hasFmt) return "no fmt chunk";
    if (!chunks.hasData) return "no data chunk";
    return {};
}

// Reads up to offset 15, so fmt must hold 16 bytes, which ReadFormat checks first. The tag is
// judged before the bit depth, so a 32-bit float file is refused as float and not for its 32 bits.
std::string CheckEncoding(std::span<const std::uint8_t> fmt) {
    std::uint32_t tag = Le16(fmt, 0);
    if (tag == kFormatExtensible) {
        if (fmt.size() < 40)
            return "extensible fmt chunk too short (" + std::to_string(fmt.size()) + " bytes)";
        tag = Le16(fmt, 24);  // the first two bytes of the sub-format GUID
    }
    std::uint32_t bits = Le16(fmt, 14);
    if (tag == kFormatFloat)
        return std::to_string(bits) + "-bit float samples are not supported (16-bit PCM only)";
    if (tag != kFormatPcm)
        return "compressed format " + std::to_string(tag) + " is not supported (16-bit PCM only)";
    if (bits != 16) return std::to_string(bits) + "-bit samples are not supported (16-bit PCM only)";
    return {};
}

std::string ReadFormat(std::span<const std::uint8_t> fmt, Format& format) {
    if (fmt.size() < 16) return "fmt chunk too short (" + std::to_string(fmt.size()) + " bytes)";
    if (std::string error = CheckEncoding(fmt); !error.empty()) return error;
    format.channels = Le16(fmt, 2);
    format.rate = Le32(fmt, 4);
    format.blockAlign = Le16(fmt, 12);
    if (format.channels != 1 && format.channels != 2)
        return std::to_string(format.channels) + " channels are not supported (mono or stereo only)";
    // Describe divides by the rate, so zero must not get through.
    if (format.rate == 0 || format.rate > kMaxSampleRate)
        return "sample rate " + std::to_string(format.rate) + " is out of range";
    // Leaves 2 bytes a frame for mono and 4 for stereo, so Samples can step by blockAlign and find
    // the right channel at offset 2.
    if (format.blockAlign != format.channels * 2)
        return "block size " + std::to_string(format.blockAlign) + " does not fit " +
               std::to_string(format.channels) + " channels of 16 bits";
    return {};
}

// The cast to 16 bits brings the sign back: 0x8000 becomes -32768 and gives -1.0, while 0x7FFF
// gives just under 1.0.
float Sample(std::span<const std::uint8_t> data, std::size_t at) {
    return static_cast<float>(static_cast<std::int16_t>(Le16(data, at))) / 32768.0f;
}

std::vector<float> Samples(std::span<const std::uint8_t> data, const Format& format) {
    // Rounds down, dropping a partial last frame: 10 bytes of stereo make 2 frames.
    std::size_t frames = data.size() / format.blockAlign;
    std::vector<float> samples(frames);
    for (std::size_t i = 0; i < frames; ++i) {
        std::size_t at = i * format.blockAlign;
        // Stereo is averaged rather than summed, so two full-scale channels still fit the range of
        // one.
        samples[i] =
            format.channels == 1 ? Sample(data, at) : 0.5f * (Sample(data, at) + Sample(data, at + 2));
    }
    return samples;
}

// The clip's name, rate and length; its samples are made by Samples.
void Describe(std::span<const std::uint8_t> data, const Format& format, AudioClip& clip) {
    // Must count frames as Samples does, or the length would disagree with samples made later.
    // 22050 frames at 44100 give 0.5 seconds.
    std::size_t frames = data.size() / format.blockAlign;
    clip.sampleRate = static_cast<int>(format.rate);
    clip.length = static_cast<float>(static_cast<double>(frames) / format.rate);
}

WavResult Failure(std::string error) { return {false, {}, std::move(error)}; }

// Everything DecodeWav checks, without making the samples: the data chunk and its format.
std::string Inspect(std::span<const std::uint8_t> bytes, Chunks& chunks, Format& format) {
    if (std::string error = CheckRiffHeader(bytes); !error.empty()) return error;
    // The size field counts the "WAVE" id, which is already among the 12 bytes skipped, hence the
    // 4 taken off: a field of 36 leaves a 32-byte body.
    auto body = bytes.subspan(12, Le32(bytes, 4) - 4);
    if (std::string error = FindChunks(body, chunks); !error.empty()) return error;
    if (std::string error = ReadFormat(chunks.fmt, format); !error.empty()) return error;
    // Less than one whole frame, such as 3 bytes of stereo, is refused, so an accepted clip has at
    // least one sample.
    if (chunks.data.size() < format.blockAlign) return "the data chunk holds no samples";
    return {};
}

std::string Lowercase(std::string text) {
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold in non-ASCII names.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

}  // namespace

WavResult DecodeWav(std::span<const std::uint8_t> bytes, std::string_view name) {
    Chunks chunks;
    Format format;
    if (std::string error = Inspect(bytes, chunks, format); !error.empty()) return Failure(error);
    WavResult result{true, {}, {}};
    result.clip.name = std::string(name);
    Describe(chunks.data, format, result.clip);
    result.clip.samples = Samples(chunks.data, format);
    return result;
}

WavResult ReadWavFile(const std::string& path) {
    ReadResult file = ReadWholeFile(path, kMaxWavFileBytes);
    if (file.status == ReadStatus::Missing) return Failure(path + ": no such file");
    if (file.status == ReadStatus::Failed) return Failure(path + ": " + file.error);
    WavResult result = DecodeWav(file.bytes, std::filesystem::path(path).stem().string());
    // DecodeWav sees only bytes, so the path is put in front here.
    if (!result.ok) result.error = path + ": " + result.error;
    return result;
}

namespace {

// Checked now, its samples made later (AudioSystem::AddClipDecodedLater): the
// file's bytes go with the job. The error starts with the path.
std::string AddClipFile(const std::string& path, AudioSystem& audio) {
    ReadResult file = ReadWholeFile(path, kMaxWavFileBytes);
    if (file.status == ReadStatus::Missing) return path + ": no such file";
    if (file.status == ReadStatus::Failed) return path + ": " + file.error;
    Chunks chunks;
    Format format;
    if (std::string error = Inspect(file.bytes, chunks, format); !error.empty()) return path + ": " + error;
    AudioClip clip;
    clip.name = std::filesystem::path(path).stem().string();
    Describe(chunks.data, format, clip);
    // An offset rather than the span goes into the job, since it stays right wherever the bytes
    // end up. It has to be worked out before file.bytes is moved away.
    const auto offset = static_cast<std::size_t>(chunks.data.data() - file.bytes.data());
    const std::size_t size = chunks.data.size();
    // The job owns the bytes because it may run after this function has returned and its locals
    // are gone.
    audio.AddClipDecodedLater(std::move(clip), [bytes = std::move(file.bytes), offset, size, format] {
        return Samples(std::span<const std::uint8_t>(bytes).subspan(offset, size), format);
    });
    return {};
}

}  // namespace

int LoadClipFolder(const std::string& folder, AudioSystem& audio, std::vector<std::string>& errors) {
    std::error_code failure;
    std::vector<std::string> paths;
    // With an error code the iterator does not throw: a folder that cannot be opened sets failure
    // and the loop never runs.
    std::filesystem::directory_iterator it(folder, failure), end;
    for (; !failure && it != end; it.increment(failure)) {
        std::error_code unreadable;  // such an entry is not a regular file, and is passed over
        if (it->is_regular_file(unreadable) && Lowercase(it->path().extension().string()) == ".wav")
            paths.push_back(it->path().string());
    }
    // Also reached when the listing breaks off half way. The paths found so far are then dropped
    // and nothing is added.
    if (failure) {
        errors.push_back(folder + ": cannot read the sound folder: " + failure.message());
        Log::Error(errors.back());
        return 0;
    }
    // Directory iteration has no set order. The comparison is by character code, so "B.wav" comes
    // before "a.wav".
    std::sort(paths.begin(), paths.end());
    int added = 0;
    for (const std::string& path : paths) {
        if (std::string error = AddClipFile(path, audio); !error.empty()) {
            errors.push_back(error);
            Log::Error(error);
            continue;
        }
        ++added;
    }
    // Called once, after the whole folder has been queued.
    audio.DecodeInBackground();
    return added;
}

}  // namespace engine
