// Content files (the item catalogue, scene layouts, ...) are read whole and
// parsed; a fault names the file first and then what its parser found wrong.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace ff {

// Reads `path` and hands its text to `parse`, which fills `error` on a fault.
// False for a file that cannot be read or does not parse; `error` then starts with the path.
bool LoadContentFile(const std::string& path, std::string& error,
                     const std::function<bool(std::string_view text, std::string& error)>& parse);

}  // namespace ff
