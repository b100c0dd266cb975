// The records the game keeps in its save files, one record per file.
// Each struct lists its members in the order the file stores them, under the
// names the file stores them by; VisitMembers walks them in that order, so the
// file codec, the save inspector's JSON and the tests all share one layout.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace ff {

// What kind of clock reading a date-time holds: bits 62..63 of its stored form.
// LocalAmbiguous is a local time inside the hour that repeats when daylight
// saving ends, read while the clock was still on summer time.
enum class DateTimeKind : std::uint8_t { Unspecified = 0, Utc = 1, Local = 2, LocalAmbiguous = 3 };

// A wall-clock time in 100-nanosecond ticks since 0001-01-01 00:00 of the same
// clock (local time for Local kinds), proleptic Gregorian calendar.
struct DateTime {
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999

    std::int64_t ticks = 0;  // 0..kMaxTicks
    DateTimeKind kind = DateTimeKind::Unspecified;

    bool operator==(const DateTime&) const = default;

    // The local wall clock at `when`, as the exit time is saved.
    static DateTime FromLocal(std::chrono::system_clock::time_point when);
    static DateTime LocalNow() { return FromLocal(std::chrono::system_clock::now()); }
    // The moment this reading names. Utc ticks are taken as UTC; Local and
    // Unspecified ticks as the local clock (LocalAmbiguous as its summer-time reading).
    std::chrono::system_clock::time_point ToTimePoint() const;
};

// A member the game declares as a reference to another record but always
// leaves empty (BuildingData.buildingData). It carries no value: the file holds
// an object-null for it, and a file that holds anything else there is damaged.
template <class Record>
struct EmptyReference {
    bool operator==(const EmptyReference&) const = default;
};

using Position = std::array<float, 3>;  // world x, y, z
using Rotation = std::array<float, 4>;  // quaternion x, y, z, w
using SlotInts = std::array<std::int32_t, 25>;
using SlotFlags = std::array<bool, 25>;

// ---- world objects, one file each ------------------------------------------

struct CropData {
    static constexpr std::string_view kClassName = "CropData";
    std::int32_t cropKodu = 0;
    Position position{};
    Rotation rotation{};
    std::int32_t CurrentState = 0;
    std::int32_t growTime = 0;  // seconds still shown on the crop's timer

    template <class Self, class Visit>
    static void VisitMembers(Self& self, Visit&& visit) {
        visit("cropKodu", self.cropKodu);
        visit("position", self.position);
        visit("rotation", self.rotation);
        visit("CurrentState", self.CurrentState);
        visit("growTime", self.growTime);
    }
    bool operator==(const CropData&) const = default;
};

// Fruit trees and saplings share one layout; cropKodu holds their own code.
struct FruitData {
    static constexpr std::string_view kClassName = "FruitData";
    Position position{};
    Rotation rotation{};
    std::int32_t cropKodu = 0;
    std::int32_t CurrentState = 0;
    std::int32_t growTime = 0;

    template <class Self, class Visit>
    static void VisitMembers(Self& self, Visit&& visit) {
        visit("position", self.position);
        visit("rotation", self.rotation);
        visit("cropKodu", self.cropKodu);
        visit("CurrentState", self.CurrentState);
        visit("growTime", self.growTime);
    }
    bool operator==(const FruitData&) const = default;
};

struct SaplingData {
    static constexpr std::string_view kClassName = "SaplingData";
    Position position{};
    Rotation rotation{};
    std::int32_t cropKodu = 0;
    std::int32_t CurrentState = 0;
    std::int32_t growTime = 0;

    template <class Self, class Visit>
    static void VisitMembers(Self& self, Visit&& visit) {
        visit("position", self.position);
        visit("rotation", self.rotation);
        visit("cropKodu", self.cropKodu);
        visit("CurrentState", self.CurrentState);
        visit("growTime", self.growTime);
    }
    bool operator==(const SaplingData&) const = default;
};

struct DecorData {
    static constexpr std::string_view kClassName = "DecorData";
    Position position{};
    Rotation rotation{};
    std::int32_t decorKodu = 0;

    template <class Self, class Visit>
    static void VisitMembers(Self& self, Visit&& visit) {
        visit("position", self.position);
        visit("rotation", self.rotation);
        visit("decorKodu", self.decorKodu);
    }
    bool operator==(const DecorData&) const = default;
};

// A building together with the machine standing in it; item codes are
// catalogue codes, 500 for an empty slot.
struct BuildingData {
    static constexpr std::string_view kClassName = "BuildingData";
    std::int32_t binalevel = 0;
    std::int32_t binaKodu = 0;
    Position position{};
    Rotation rotation{};
    std::int32_t inputID = 500;
    std::int32_t outputID = 500;
    std::int32_t inputcount = 0;
    std::int32_t outputcount = 0;
    std::int32_t islemdeID = 500;
    bool isWorking = false;
    EmptyReference<BuildingData> buildingData;

    template <class Self, class Visit>
    static void VisitMembers(Self& self, Visit&& visit) {
        visit("binalevel", self.binalevel);
        visit("binaKodu", self.binaKodu);
        visit("position", self.position);
        visit("rotation", self.rotation);
        visit("inputID", self.inputID);
        visit("outputID", self.outputID);
        visit("inputcount", self.inputcount);
        visit("outputcount", self.outputcount);
        visit("islemdeID", self.islemdeID);
        visit("isWorking", self.isWorking);
        visit("buildingData", self.buildingData);
    }
    bool operator==(const BuildingData&) const = default;
};

struct ZombieData {
    static constexpr std::string_view kClassName = "ZombieData";
    Position position{};
    Rotation rotation{};
    float health = 0;
    float maxhealth = 0;

    template <class Self, class Visit>
    static void VisitMembers(Self& self, Visit&& visit) {
        visit("position", self.position);
        visit("rotation", self.rotation);
        visit("health", self.health);
        visit("maxhealth", self.maxhealth);
    }
    bool operator==(const ZombieData&) const = default;
};

// ---- the farm's own kinds ---------------------------------------------------
// Tilled land and the wild trees of a farm are the game's own additions to the
// kinds above: written the same way, one record per file, so any reader of the
// format reads them too.

// A tile of tilled land. A crop on it is saved as a crop of its own and finds
// its tile again by position when both are loaded.
struct TileData {
    static constexpr std::string_view kClassName = "TileData";
    Position position{};
    Rotation rotation{};

    template <class Self, class Visit>
    static void VisitMembers(Self& self, Visit&& visit) {
        visit("position", self.position);
        visit("rotation", self.rotation);
    }
    bool operator==(const TileData&) const = default;
};

// A wild tree standing on the farm until it is chopped.
struct TreeData {
    static constexpr std::string_view kClassName = "TreeData";
    Position position{};
    Rotation rotation{};
    std::int32_t treeKodu = 0;  // which wild tree: its template index
    float size = 1.0f;          // trees grow to different heights

    template <class Self, class Visit>
    static void VisitMembers(Self& self, Visit&& visit) {
        visit("position", self.position);
        visit("rotation", self.rotation);
        visit("treeKodu", self.treeKodu);
        visit("size", self.size);
    }
    bool operator==(const TreeData&) const = default;
};

// ---- single files ------------------------------------------------------------

// The player: the 25 backpack slots as four parallel arrays, then the counters.
struct OyuncuData {
    static constexpr std::string_view kClassName = "OyuncuData";
    SlotInts envanterKodları{};  // item codes, 500 = empty
    SlotInts envanterLevelleri{};
    SlotInts envanterMiktarlari{};
    SlotFlags envanterDoluMu{};
    std::int32_t XP = 0;
    std::int32_t MaxXP = 0;
    std::int32_t Level = 0;
    std::int32_t GOLD = 0;
    std::int32_t MaxGOLD = 0;
    float Health = 0;
    bool isDead = false;
    std::int32_t skinKodu = 0;
    std::int32_t CASH = 0;

    template <class Self, class Visit>
    static void VisitMembers(Self& self, Visit&& visit) {
        visit("envanterKodları", self.envanterKodları);
        visit("envanterLevelleri", self.envanterLevelleri);
        visit("envanterMiktarlari", self.envanterMiktarlari);
        visit("envanterDoluMu", self.envanterDoluMu);
        visit("XP", self.XP);
        visit("MaxXP", self.MaxXP);
        visit("Level", self.Level);
        visit("GOLD", self.GOLD);
        visit("MaxGOLD", self.MaxGOLD);
        visit("Health", self.Health);
        visit("isDead", self.isDead);
        visit("skinKodu", self.skinKodu);
        visit("CASH", self.CASH);
    }
    bool operator==(const OyuncuData&) const = default;
};

struct PlayerPosData {
    static constexpr std::string_view kClassName = "PlayerPosData";
    Position position{};
    Rotation rotation{};
    std::int32_t zombieTimer = 0;  // seconds left until the next wave

    template <class Self, class Visit>
    static void VisitMembers(Self& self, Visit&& visit) {
        visit("position", self.position);
        visit("rotation", self.rotation);
        visit("zombieTimer", self.zombieTimer);
    }
    bool operator==(const PlayerPosData&) const = default;
};

struct SettingsData {
    static constexpr std::string_view kClassName = "SettingsData";
    float mainSlider = 0;
    float musicSlider = 0;
    float ambientSlider = 0;
    float effectSlider = 0;
    bool ON = false;
    bool HON = false;
    std::int32_t Language = 0;  // 0 English, 1 Turkish, 2 Filipino

    template <class Self, class Visit>
    static void VisitMembers(Self& self, Visit&& visit) {
        visit("mainSlider", self.mainSlider);
        visit("musicSlider", self.musicSlider);
        visit("ambientSlider", self.ambientSlider);
        visit("effectSlider", self.effectSlider);
        visit("ON", self.ON);
        visit("HON", self.HON);
        visit("Language", self.Language);
    }
    bool operator==(const SettingsData&) const = default;
};

struct LastData {
    static constexpr std::string_view kClassName = "LastData";
    std::int32_t lastsession = 0;  // build index of the scene the app was left in
    bool tutorBitti = false;

    template <class Self, class Visit>
    static void VisitMembers(Self& self, Visit&& visit) {
        visit("lastsession", self.lastsession);
        visit("tutorBitti", self.tutorBitti);
    }
    bool operator==(const LastData&) const = default;
};

struct OfflineTimeData {
    static constexpr std::string_view kClassName = "OfflineTimeData";
    DateTime cikisSaati;  // local time the app last left the farm

    template <class Self, class Visit>
    static void VisitMembers(Self& self, Visit&& visit) {
        visit("cikisSaati", self.cikisSaati);
    }
    bool operator==(const OfflineTimeData&) const = default;
};

// ---- any save file -------------------------------------------------------------

// What one save file holds: one of the records, or a count file's number of
// objects of one kind (the last alternative).
using SaveRecord =
    std::variant<CropData, FruitData, SaplingData, DecorData, BuildingData, ZombieData, OyuncuData,
                 PlayerPosData, SettingsData, LastData, OfflineTimeData, TileData, TreeData, std::int32_t>;

// Result of decoding a record from a file or a text: a value, or an error
// naming the fault (never both).
template <class T>
struct Decoded {
    std::optional<T> value;
    std::string error;

    bool ok() const { return value.has_value(); }
};

// The class name a record is stored under; a count file's boxed integer is "System.Int32".
std::string_view ClassNameOf(const SaveRecord& record);

// Position of a record type among the SaveRecord alternatives (kRecordIndex<CropData> == 0).
template <class T, class Variant>
struct AlternativeIndex;
template <class T, class... Alternatives>
struct AlternativeIndex<T, std::variant<Alternatives...>> {
    static constexpr std::size_t value = [] {
        constexpr bool kSame[] = {std::is_same_v<T, Alternatives>...};
        std::size_t index = 0;
        while (index < sizeof...(Alternatives) && !kSame[index]) ++index;
        return index;
    }();
    static_assert(value < sizeof...(Alternatives), "not a save record type");
};
template <class T>
inline constexpr std::size_t kRecordIndex = AlternativeIndex<T, SaveRecord>::value;

}  // namespace ff
