// libFuzzer entry for the fields' loader (crops, saplings and fruit trees): any
// text comes back as the full lists by their codes, or as a message with the
// lists left as they were.
#include "tests/fuzz/FuzzContent.h"

using fuzzkit::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ff::FieldContent fields;
    std::string error;
    if (ff::FieldContent::Parse(fuzzkit::Text(data, size), fields, error)) {
        Check(fields.crops.size() == ff::FieldContent::kCrops);
        Check(fields.saplings.size() == ff::FieldContent::kSaplings);
        Check(fields.fruits.size() == ff::FieldContent::kFruits);
        for (const ff::CropContent& crop : fields.crops) Check(fields.CropNamed(crop.name) == &crop);
    } else {
        Check(!error.empty() && fields.crops.empty() && fields.saplings.empty() && fields.fruits.empty());
    }
    return 0;
}
