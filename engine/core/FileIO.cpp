// POSIX implementation of whole-file I/O with temporary-file-and-rename writes.
#include "engine/core/FileIO.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>

namespace engine {

namespace {

std::atomic<std::uint64_t> filesWritten{0};

std::string Reason(const char* call, const std::string& path) {
    return std::string(call) + " " + path + ": " + std::strerror(errno);
}

bool WriteAll(int fd, const std::uint8_t* data, std::size_t size) {
    while (size > 0) {
        ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

std::string FolderOf(const std::string& path) {
    auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// The rename is only durable once the folder entry itself is on disk.
void SyncFolder(const std::string& path) {
    int dir = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

}  // namespace

WriteResult WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes) {
    std::string temp = path + ".tmp" + std::to_string(::getpid());
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return {false, Reason("open", temp)};
    WriteResult result{true, {}};
    if (!WriteAll(fd, bytes.data(), bytes.size()))
        result = {false, Reason("write", temp)};
    else if (::fsync(fd) != 0)
        result = {false, Reason("fsync", temp)};
    if (::close(fd) != 0 && result.ok) result = {false, Reason("close", temp)};
    if (result.ok && ::rename(temp.c_str(), path.c_str()) != 0) result = {false, Reason("rename", path)};
    if (!result.ok) {
        ::unlink(temp.c_str());
        return result;
    }
    SyncFolder(path);
    filesWritten.fetch_add(1, std::memory_order_relaxed);
    return result;
}

std::uint64_t FilesWritten() { return filesWritten.load(std::memory_order_relaxed); }

WriteResult WriteFileAtomically(const std::string& path, std::string_view text) {
    return WriteFileAtomically(
        path, std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

ReadResult ReadWholeFile(const std::string& path, std::size_t maxBytes) {
    ReadResult result;
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        result.status = (errno == ENOENT || errno == ENOTDIR) ? ReadStatus::Missing : ReadStatus::Failed;
        if (result.status == ReadStatus::Failed) result.error = Reason("open", path);
        return result;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        result.error = "not a regular file: " + path;
        ::close(fd);
        return result;
    }
    if (static_cast<std::uint64_t>(info.st_size) > maxBytes) {
        result.error = "file too large: " + path;
        ::close(fd);
        return result;
    }
    result.bytes.resize(static_cast<std::size_t>(info.st_size));
    std::size_t done = 0;
    while (done < result.bytes.size()) {
        ssize_t got = ::read(fd, result.bytes.data() + done, result.bytes.size() - done);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        done += static_cast<std::size_t>(got);
    }
    ::close(fd);
    if (done != result.bytes.size()) {
        result.error = "short read: " + path;
        result.bytes.clear();
        return result;
    }
    result.status = ReadStatus::Ok;
    return result;
}

int RemoveStaleTemporaries(const std::string& folder) {
    std::error_code code;
    std::filesystem::directory_iterator it(folder, code), end;
    if (code) return 0;
    const std::string own = ".tmp" + std::to_string(::getpid());
    int removed = 0;
    for (; it != end; it.increment(code)) {
        if (code) break;
        std::string name = it->path().filename().string();
        auto marker = name.rfind(".tmp");
        if (marker == std::string::npos || marker == 0 || marker + 4 == name.size()) continue;
        if (name.find_first_not_of("0123456789", marker + 4) != std::string::npos) continue;
        if (name.compare(marker, std::string::npos, own) == 0 || !it->is_regular_file(code)) continue;
        if (std::filesystem::remove(it->path(), code)) ++removed;
    }
    return removed;
}

bool FileExists(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
}

bool MakeDirectories(const std::string& path, std::string* error) {
    std::error_code code;
    std::filesystem::create_directories(path, code);
    if (code && error) *error = "cannot create " + path + ": " + code.message();
    return !code;
}

}  // namespace engine
