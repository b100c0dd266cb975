// libFuzzer entry for the save-file reader. Any input must come back as a
// record or as an error text, without a crash, a hang or undefined behaviour;
// whatever reads as a record must write back and read again to the same bits
// and survive the save inspector's JSON form.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "scenes/save/Nrbf.h"
#include "scenes/save/SaveJson.h"

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

void CheckRecord(const ff::SaveRecord& record, std::span<const std::uint8_t> bytes) {
    std::vector<std::uint8_t> written = ff::nrbf::Write(record);
    ff::nrbf::ReadOutcome again = ff::nrbf::Read(written, record.index());
    Check(again.ok() && ff::nrbf::Write(*again.value) == written);
    Check(ff::nrbf::Read(bytes, record.index()).ok());
    ff::Decoded<ff::SaveRecord> back =
        ff::RecordFromJson(nlohmann::ordered_json::parse(ff::RecordToJson(record).dump()));
    Check(back.ok() && back.value->index() == record.index());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::span<const std::uint8_t> bytes(data, size);
    ff::nrbf::ReadOutcome outcome = ff::nrbf::Read(bytes);
    Check(outcome.ok() != !outcome.error.empty());
    if (outcome.ok()) {
        CheckRecord(*outcome.value, bytes);
    } else {
        // Asking for a particular class must fail just as well.
        std::size_t expected = size % std::variant_size_v<ff::SaveRecord>;
        Check(!ff::nrbf::Read(bytes, expected).ok());
    }
    return 0;
}
