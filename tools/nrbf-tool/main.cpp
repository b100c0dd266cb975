// nrbf-tool: the save inspector.
//   nrbf-tool dump FILE...   one JSON line per file: {"file": NAME, "value": V}
//                            or {"file": NAME, "error": TEXT}; exit 1 if any failed
//   nrbf-tool write FILE     reads one V from standard input and saves it as FILE
//                            (a bare integer writes a count file); exit 1 on a bad value
// V is the record in the JSON form of scenes/save/SaveJson.h. Wrong arguments exit 2.
#include <filesystem>
#include <iostream>
#include <iterator>
#include <string>

#include "engine/core/FileIO.h"
#include "scenes/save/Nrbf.h"
#include "scenes/save/SaveFiles.h"
#include "scenes/save/SaveJson.h"

namespace {

using Json = nlohmann::ordered_json;

constexpr int kUsageError = 2;

int Usage() {
    std::cerr << "usage: nrbf-tool dump FILE...\n"
                 "       nrbf-tool write FILE < value.json\n"
                 "dump prints each save file as one JSON line; write saves one JSON value as FILE.\n";
    return kUsageError;
}

std::string Printed(const Json& line) { return line.dump(-1, ' ', false, Json::error_handler_t::replace); }

ff::Decoded<ff::SaveRecord> ReadSaveFile(const std::string& path) {
    engine::ReadResult file = engine::ReadWholeFile(path, ff::kMaxSaveFileBytes);
    if (file.status == engine::ReadStatus::Missing) return {std::nullopt, "no such file"};
    if (file.status == engine::ReadStatus::Failed) return {std::nullopt, file.error};
    return ff::nrbf::Read(file.bytes);
}

int Dump(int count, char** files) {
    int status = 0;
    for (int i = 0; i < count; ++i) {
        ff::Decoded<ff::SaveRecord> record = ReadSaveFile(files[i]);
        Json line = {{"file", std::filesystem::path(files[i]).filename().string()}};
        if (record.ok()) {
            line["value"] = ff::RecordToJson(*record.value);
        } else {
            line["error"] = record.error;
            status = 1;
        }
        std::cout << Printed(line) << '\n';
    }
    return status;
}

int Write(const std::string& path) {
    std::string text{std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()};
    Json value = Json::parse(text, nullptr, false);
    if (value.is_discarded()) {
        std::cerr << "nrbf-tool: standard input is not one JSON value\n";
        return 1;
    }
    ff::Decoded<ff::SaveRecord> record = ff::RecordFromJson(value);
    if (!record.ok()) {
        std::cerr << "nrbf-tool: " << record.error << "; nothing written\n";
        return 1;
    }
    engine::WriteResult written = engine::WriteFileAtomically(path, ff::nrbf::Write(*record.value));
    if (!written.ok) {
        std::cerr << "nrbf-tool: " << written.error << '\n';
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string command = argc > 1 ? argv[1] : "";
    if (command == "dump" && argc > 2) return Dump(argc - 2, argv + 2);
    if (command == "write" && argc == 3) return Write(argv[2]);
    return Usage();
}
