// Reading a content file and naming it in its errors.
#include "common/ContentFile.h"

#include "engine/core/FileIO.h"

namespace ff {

// Reads the whole file, hands its bytes to `parse` as text, and puts the path before whichever
// message results. The text is a view into a local buffer, so `parse` must copy whatever it keeps.
bool LoadContentFile(const std::string& path, std::string& error,
                     const std::function<bool(std::string_view text, std::string& error)>& parse) {
    engine::ReadResult file = engine::ReadWholeFile(path);
    if (file.status != engine::ReadStatus::Ok) {
        error = path + ": " + (file.status == engine::ReadStatus::Missing ? "no such file" : file.error);
        return false;
    }
    std::string_view text(reinterpret_cast<const char*>(file.bytes.data()), file.bytes.size());
    if (parse(text, error)) return true;
    error = path + ": " + error;
    return false;
}

}  // namespace ff
