// Date-time conversions between the local wall clock and the ticks the exit
// time is saved as, and the class names of save records.
#include "common/records/SaveRecords.h"

#include <ctime>
#include <optional>

namespace ff {

namespace {

using namespace std::chrono;
using Ticks = duration<std::int64_t, std::ratio<1, DateTime::kTicksPerSecond>>;

// Serves as day zero for local and UTC readings alike: it is used only to count calendar days, so
// no time zone enters.
constexpr sys_days kTickEpoch = sys_days{year{1} / January / 1};
constexpr std::int64_t kSecondsPerDay = 86'400;

bool SameWallClock(const std::tm& a, const std::tm& b) {
    return a.tm_year == b.tm_year && a.tm_mon == b.tm_mon && a.tm_mday == b.tm_mday &&
           a.tm_hour == b.tm_hour && a.tm_min == b.tm_min && a.tm_sec == b.tm_sec;
}

// Seconds east of UTC in force at `t`, or 0 if the conversion fails.
long UtcOffset(std::time_t t) {
    std::tm local{};
    return localtime_r(&t, &local) ? local.tm_gmtoff : 0;
}

bool SameWallClock(std::time_t a, std::time_t b) {
    std::tm first{}, second{};
    return localtime_r(&a, &first) && localtime_r(&b, &second) && SameWallClock(first, second);
}

// Where the clocks go back, one wall-clock hour passes twice. These give the
// other pass of the wall clock shown at `t`, if `t` is the first or the second.
std::optional<std::time_t> LaterPass(std::time_t t) {
    // A positive shift means the offset drops within the next day. With 7200 now and 3600 a day
    // on, shift is 3600, and 02:30 summer time reads 02:30 again an hour later. At noon the day
    // before, the shifted clock reads 13:00, so the comparison rejects it.
    long shift = UtcOffset(t) - UtcOffset(t + kSecondsPerDay);
    if (shift > 0 && SameWallClock(t, t + shift)) return t + shift;
    return std::nullopt;
}

std::optional<std::time_t> EarlierPass(std::time_t t) {
    // Mirrors LaterPass by looking a day back, so only a time in the second pass finds a partner.
    long shift = UtcOffset(t - kSecondsPerDay) - UtcOffset(t);
    if (shift > 0 && SameWallClock(t, t - shift)) return t - shift;
    return std::nullopt;
}

// Counts from the calendar fields alone, ignoring the zone: 0001-01-02 00:00:01 gives 86401.
std::int64_t WallClockSeconds(const std::tm& local) {
    auto date = year{local.tm_year + 1900} / month{static_cast<unsigned>(local.tm_mon + 1)} /
                day{static_cast<unsigned>(local.tm_mday)};
    std::int64_t days = (sys_days{date} - kTickEpoch).count();
    return days * kSecondsPerDay + local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
}

system_clock::time_point ClampedTimePoint(std::int64_t unixSeconds, std::int64_t subSecondTicks) {
    // One second is held back so that adding the sub-second part cannot overflow. Ticks reach year
    // 9999, while a 64-bit nanosecond clock ends in 2262.
    constexpr std::int64_t kLimit = duration_cast<seconds>(system_clock::duration::max()).count() - 1;
    if (unixSeconds > kLimit) return system_clock::time_point::max();
    if (unixSeconds < -kLimit) return system_clock::time_point::min();
    return system_clock::time_point{seconds{unixSeconds}} +
           duration_cast<system_clock::duration>(Ticks{subSecondTicks});
}

}  // namespace

DateTime DateTime::FromLocal(system_clock::time_point when) {
    // Rounds down, not toward zero, so the remainder is never negative: half a second before 1970
    // becomes second -1 plus 5,000,000 ticks.
    auto whole = floor<seconds>(when);
    std::time_t t = static_cast<std::time_t>(whole.time_since_epoch().count());
    std::tm local{};
    if (!localtime_r(&t, &local)) return {0, DateTimeKind::Local};
    std::int64_t ticks =
        WallClockSeconds(local) * kTicksPerSecond + duration_cast<Ticks>(when - whole).count();
    if (ticks < 0) ticks = 0;
    if (ticks > kMaxTicks) ticks = kMaxTicks;
    // Only the summer-time pass is marked; the second pass stays plain Local, which ToTimePoint
    // resolves to the later moment.
    bool ambiguous = local.tm_isdst > 0 && LaterPass(t).has_value();
    return {ticks, ambiguous ? DateTimeKind::LocalAmbiguous : DateTimeKind::Local};
}

system_clock::time_point DateTime::ToTimePoint() const {
    std::int64_t wholeSeconds = ticks / kTicksPerSecond;
    std::int64_t subSecond = ticks % kTicksPerSecond;
    sys_days date = kTickEpoch + days{wholeSeconds / kSecondsPerDay};
    std::int64_t secondOfDay = wholeSeconds % kSecondsPerDay;
    if (kind == DateTimeKind::Utc)
        return ClampedTimePoint(date.time_since_epoch().count() * kSecondsPerDay + secondOfDay, subSecond);
    year_month_day civil{date};
    std::tm local{};
    local.tm_year = static_cast<int>(civil.year()) - 1900;
    local.tm_mon = static_cast<int>(static_cast<unsigned>(civil.month())) - 1;
    local.tm_mday = static_cast<int>(static_cast<unsigned>(civil.day()));
    local.tm_hour = static_cast<int>(secondOfDay / 3600);
    local.tm_min = static_cast<int>(secondOfDay / 60 % 60);
    local.tm_sec = static_cast<int>(secondOfDay % 60);
    // Leaves mktime to decide whether summer time applies. In a repeated hour it may pick either
    // pass, so the result is corrected below.
    local.tm_isdst = -1;
    std::time_t moment = std::mktime(&local);
    // A repeated wall clock is its summer-time pass when marked so, else its winter-time one.
    std::optional<std::time_t> other =
        kind == DateTimeKind::LocalAmbiguous ? EarlierPass(moment) : LaterPass(moment);
    // When mktime already chose the wanted pass, the search finds nothing and `moment` stands.
    return ClampedTimePoint(static_cast<std::int64_t>(other.value_or(moment)), subSecond);
}

std::string_view ClassNameOf(const SaveRecord& record) {
    return std::visit(
        [](const auto& value) -> std::string_view {
            using T = std::decay_t<decltype(value)>;
            // A plain integer has no kClassName, so this must be a compile-time branch. Both
            // branches return views of static text, which outlive the record.
            if constexpr (std::is_same_v<T, std::int32_t>)
                return "System.Int32";
            else
                return T::kClassName;
        },
        record);
}

}  // namespace ff
