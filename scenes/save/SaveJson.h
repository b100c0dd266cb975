// The save inspector's JSON form of a save record, one value per file:
//   {"class": "CropData", "cropKodu": 3, "position": [12.5, 0, -4.25], ...}
// with every member under its own name in file order; a count file is a bare
// integer, a date-time {"ticks": N, "kind": "Local"} (plus "ambiguousDst": true
// for a local time in the repeated summer-time hour), the always-empty
// buildingData null. Floats are written with the fewest digits that read back
// to the same float (7, else 9 significant digits, as the format's reference
// platform prints them); NaN and the infinities, which JSON has no numbers for,
// are the strings "NaN", "Infinity" and "-Infinity" (a NaN's payload is not kept).
#pragma once

#include <nlohmann/json.hpp>

#include "common/records/SaveRecords.h"

namespace ff {

nlohmann::ordered_json RecordToJson(const SaveRecord& record);

// The reverse; a value that does not match its class's members exactly
// (missing, extra or mistyped members, out-of-range numbers) is an error.
Decoded<SaveRecord> RecordFromJson(const nlohmann::ordered_json& value);

}  // namespace ff
