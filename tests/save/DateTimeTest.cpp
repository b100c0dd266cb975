// The exit time's date-time: the local wall clock in ticks since year 1, the
// repeated summer-time hour, and the way back to a moment.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "common/records/SaveRecords.h"

namespace ff {
namespace {

using namespace std::chrono;

// Sets the process's local time zone for one test and restores it afterwards.
class LocalZone {
   public:
    explicit LocalZone(const char* zone) {
        // The value is copied before setenv runs, because the pointer from getenv may not stay
        // valid once the environment changes.
        if (const char* old = std::getenv("TZ")) old_ = old;
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    // Needs its own tzset, or the C library could go on using the test's zone after TZ is put
    // back.
    ~LocalZone() {
        if (old_)
            ::setenv("TZ", old_->c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }
    LocalZone(const LocalZone&) = delete;
    LocalZone& operator=(const LocalZone&) = delete;

   private:
    // Empty when TZ was not set at all, which differs from set to an empty text: the destructor
    // then removes the variable.
    std::optional<std::string> old_;
};

// A POSIX rule counts hours west of Greenwich, so CET-1 is one hour ahead of UTC. Summer time runs
// from the last Sunday of March to the last Sunday of October, ending at 03:00 summer time.
constexpr const char* kCentralEurope = "CET-1CEST,M3.5.0,M10.5.0/3";
constexpr std::int64_t kEveningTicks = 639'336'474'152'500'000;  // 2026-12-23 18:30:15.250 on the wall clock

// Takes a wall-clock reading held in a sys_time only for its calendar arithmetic; no zone is
// applied. A tick is 100 ns, so one second gives 10,000,000.
std::int64_t WallClockTicks(sys_time<milliseconds> wallClock) {
    return duration_cast<duration<std::int64_t, std::ratio<1, 10'000'000>>>(wallClock -
                                                                            sys_days{year{1} / 1 / 1})
        .count();
}

struct Zone {
    const char* name;
    const char* rule;
    // Positive to the east, the opposite sign to the rule: EST5 goes with -5h.
    hours utcOffset;
    friend void PrintTo(const Zone& c, std::ostream* os) { *os << c.name; }
};

class LocalWallClockTest : public testing::TestWithParam<Zone> {};

TEST_P(LocalWallClockTest, FromLocalGivesTheZonesWallClockInTicksSinceYearOne) {
    LocalZone zone(GetParam().rule);
    auto wallClock = sys_days{2026y / December / 23} + 18h + 30min + 15s + 250ms;
    // With EST5 the moment is 23:30:15.250 UTC, so each zone must give the same ticks from a
    // different moment.
    auto moment = wallClock - GetParam().utcOffset;
    EXPECT_EQ(DateTime::FromLocal(moment), (DateTime{kEveningTicks, DateTimeKind::Local}));
}

TEST_P(LocalWallClockTest, ToTimePointGivesBackTheMoment) {
    LocalZone zone(GetParam().rule);
    // The added 1234500 ns are exactly 12345 ticks, so the round trip loses nothing to rounding.
    auto moment = sys_days{2026y / December / 23} + 18h + 30min + 15s + 250ms + 1234500ns;
    EXPECT_EQ(DateTime::FromLocal(moment).ToTimePoint(), moment);
}

INSTANTIATE_TEST_SUITE_P(Zones, LocalWallClockTest,
                         testing::Values(Zone{"Utc", "UTC0", 0h}, Zone{"FiveHoursBehind", "EST5", -5h},
                                         Zone{"NineHoursAhead", "JST-9", 9h},
                                         Zone{"CentralEuropeInWinter", kCentralEurope, 1h}),
                         [](const testing::TestParamInfo<Zone>& p) { return std::string(p.param.name); });

TEST(DateTime, RepeatedSummerHourIsAmbiguousOnItsFirstPassOnly) {
    LocalZone zone(kCentralEurope);
    // The clocks go back at 01:00 UTC: 00:30 UTC plus two hours and 01:30 UTC plus one hour both
    // read 02:30.
    auto firstPass = sys_days{2026y / October / 25} + 30min;  // 02:30 summer time
    auto secondPass = firstPass + 1h;                         // 02:30 winter time
    std::int64_t wallClock = WallClockTicks(sys_days{2026y / October / 25} + 2h + 30min);
    EXPECT_EQ(DateTime::FromLocal(firstPass), (DateTime{wallClock, DateTimeKind::LocalAmbiguous}));
    EXPECT_EQ(DateTime::FromLocal(secondPass), (DateTime{wallClock, DateTimeKind::Local}));
    EXPECT_EQ(DateTime::FromLocal(firstPass).ToTimePoint(), firstPass);
    EXPECT_EQ(DateTime::FromLocal(secondPass).ToTimePoint(), secondPass);
    EXPECT_EQ(DateTime::FromLocal(sys_days{2026y / July / 1} + 12h).kind, DateTimeKind::Local);
}

TEST(DateTime, UtcTicksNameTheUtcMomentInAnyZone) {
    // A zone nine hours off shows up any local offset wrongly applied to UTC ticks.
    LocalZone zone("JST-9");
    auto moment = sys_days{2026y / December / 23} + 18h + 30min + 15s + 250ms;
    EXPECT_EQ((DateTime{kEveningTicks, DateTimeKind::Utc}).ToTimePoint(), moment);
}

TEST(DateTime, TicksBeyondTheClocksRangeGiveItsEnds) {
    LocalZone zone("UTC0");
    // Years 1 and 9999 lie outside a 64-bit nanosecond clock, so the result must stop at its ends
    // instead of wrapping.
    EXPECT_EQ((DateTime{DateTime::kMaxTicks, DateTimeKind::Local}).ToTimePoint(),
              system_clock::time_point::max());
    EXPECT_EQ((DateTime{0, DateTimeKind::Utc}).ToTimePoint(), system_clock::time_point::min());
}

}  // namespace
}  // namespace ff
