// The machines, from assets/buildings/machines.json, checked when it is
// loaded: for each machine code 0..9 (the code of the building that carries
// the machine) its name and its base time. A machine makes one unit in
// maxProcessTime ÷ (level ÷ 10) seconds, so the base time is a tenth of the
// seconds per unit at level 1.
//
//   {"machines": [{"binaKodu": 0, "name": "Cannery", "maxProcessTime": 6}, ...]}
//
// The entries go from code 0 to 9, one each, in order (code 8 has no machine
// but keeps its place).
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace ff {

constexpr const char* kMachinesFile = "buildings/machines.json";  // below the asset folder

struct MachineEntry {
    int binaKodu = 0;
    std::string name;
    float maxProcessTime = 1.0f;  // seconds per unit at level 10
};

struct MachineContent {
    static constexpr int kMachines = 10;
    static constexpr float kLongestBaseTime = 3600.0f;  // ten hours a unit at level 1 is surely a typo

    std::array<MachineEntry, kMachines> machines;

    // The machine of a building code, or nullptr for a code outside 0..9.
    const MachineEntry* Machine(int binaKodu) const;

    // Reads and checks the whole file; on a fault `out` is left untouched and
    // `error` names the file, the entry and what is wrong with it.
    static bool Load(const std::string& path, MachineContent& out, std::string& error);
    static bool Parse(std::string_view text, MachineContent& out, std::string& error);
};

}  // namespace ff
