// POSIX implementation of whole-file I/O: temporary-file-and-rename writes, the
// single calls a file set is replaced with, and the fault seam in front of them.
#include "engine/core/FileIO.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>

namespace engine {

namespace {

// Reads and writes whole files through POSIX descriptors. The writing, syncing, renaming, linking
// and unlinking helpers ask Allowed before the system call, and a refusal sets errno, so Failed
// words a made-up fault just like a real one. Calls that changed a file return through Changed,
// which moves the counter behind FileChanges. WriteFileAtomically chains these steps in a fixed
// order: write a temporary, flush it, close it, rename it, then flush the folder. The single calls
// do one step each, and their callers choose when to flush.
std::atomic<std::uint64_t> fileChanges{0};

// What a call that changed the folder's files returns: it counts for FileChanges.
WriteResult Changed() {
    // Relaxed order is enough because the counter is only a tally and publishes no other data.
    fileChanges.fetch_add(1, std::memory_order_relaxed);
    return {true, {}};
}

FileFault& Fault() {
    // A local static is built on first use, so the seam also works for calls made during static
    // initialisation.
    static FileFault fault;
    return fault;
}

// False (with errno set) when the seam makes this call fail.
bool Allowed(FileCall call, const std::string& path) {
    // An empty std::function must not be called, as that would throw.
    if (!Fault()) return true;
    int error = Fault()(call, path);
    if (error == 0) return true;
    errno = error;
    return false;
}

// Reads errno, so it must run before any other call that could overwrite it.
std::string Reason(const char* call, const std::string& path) {
    return std::string(call) + " " + path + ": " + std::strerror(errno);
}

WriteResult Failed(const char* call, const std::string& path) { return {false, Reason(call, path)}; }

// write may take fewer bytes than offered: if 4 of 10 go out, the next round offers the other 6.
// The seam is asked on each round, including a retry after EINTR. Empty content succeeds without a
// single call.
bool WriteAll(int fd, const std::string& path, const std::uint8_t* data, std::size_t size) {
    while (size > 0) {
        if (!Allowed(FileCall::Write, path)) return false;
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
    // For "/a" the cut below would give an empty string, which names no folder.
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// Packs the time into one count of nanoseconds: 2 s and 5 ns become 2000000005. The cast comes
// before the multiplication so that it is done in 64 bits.
FileStamp StampFrom(const struct stat& info) {
#ifdef __APPLE__
    const struct timespec& modified = info.st_mtimespec;
#else
    const struct timespec& modified = info.st_mtim;
#endif
    return {static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino),
            static_cast<std::uint64_t>(info.st_size),
            static_cast<std::int64_t>(modified.tv_sec) * 1'000'000'000 + modified.tv_nsec};
}

// Existing content is gone as soon as this succeeds, because of O_TRUNC. A refusal by the seam and
// a failed open both return -1 with errno set.
int OpenForWriting(const std::string& path) {
    if (!Allowed(FileCall::Open, path)) return -1;
    return ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
}

bool SyncDescriptor(int fd, const std::string& path) {
    return Allowed(FileCall::Sync, path) && ::fsync(fd) == 0;
}

}  // namespace

void SetFileFault(FileFault fault) { Fault() = std::move(fault); }

std::uint64_t FileChanges() { return fileChanges.load(std::memory_order_relaxed); }

WriteResult WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes) {
    // The process id keeps two processes writing the same path off each other's temporary, and
    // RemoveStaleTemporaries knows leftovers by this form. It sits beside the target because
    // rename cannot cross file systems.
    std::string temp = path + ".tmp" + std::to_string(::getpid());
    int fd = OpenForWriting(temp);
    if (fd < 0) return Failed("open", temp);
    WriteResult result{true, {}};
    // The flush has to come before the rename, or after a crash the new name could stand for
    // content that never reached the disk.
    if (!WriteAll(fd, temp, bytes.data(), bytes.size()))
        result = Failed("write", temp);
    else if (!SyncDescriptor(fd, temp))
        result = Failed("fsync", temp);
    // The descriptor is closed whatever happened, but a close error is reported only if nothing
    // failed earlier, so the first cause is kept.
    if (::close(fd) != 0 && result.ok) result = Failed("close", temp);
    // RenameFile counts the change, so one replaced file counts once and its temporary not at all.
    if (result.ok) result = RenameFile(temp, path);
    if (!result.ok) {
        ::unlink(temp.c_str());
        return result;
    }
    SyncFolder(FolderOf(path));  // the rename is only durable once the folder entry is on disk
    return result;
}

WriteResult WriteFileAtomically(const std::string& path, std::string_view text) {
    return WriteFileAtomically(
        path, std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

ReadResult ReadWholeFile(const std::string& path, std::size_t maxBytes) {
    // The status starts as Failed, so the early returns below need only set the error.
    ReadResult result;
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // ENOTDIR means that part of the path is a file and not a folder, so nothing can exist at
        // that path.
        result.status = (errno == ENOENT || errno == ENOTDIR) ? ReadStatus::Missing : ReadStatus::Failed;
        if (result.status == ReadStatus::Failed) result.error = Reason("open", path);
        return result;
    }
    struct stat info {};
    // Asks the open descriptor rather than the path, so the checks hold for the very file that is
    // read even if the path is renamed over meanwhile.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        result.error = "not a regular file: " + path;
        ::close(fd);
        return result;
    }
    // Checked before the buffer is sized, so an oversized file costs no memory. A file of exactly
    // maxBytes is accepted.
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
        // Zero means the file ended early, having shrunk since fstat. The length check after the
        // loop turns that into a failure.
        if (got <= 0) break;
        done += static_cast<std::size_t>(got);
    }
    ::close(fd);
    if (done != result.bytes.size()) {
        result.error = "short read: " + path;
        // A caller never gets part of a file, even if it overlooks the status.
        result.bytes.clear();
        return result;
    }
    result.status = ReadStatus::Ok;
    // These details were taken before the first read, so a write during the read that moves the
    // size or time leaves a stamp that no longer matches the file.
    result.stamp = StampFrom(info);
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
        // Needs a name before the marker and something after it: ".tmp12" and "a.tmp" are both
        // left alone.
        if (marker == std::string::npos || marker == 0 || marker + 4 == name.size()) continue;
        // Only digits may follow: "a.tmp12" can be a leftover, "a.tmp12x" cannot.
        if (name.find_first_not_of("0123456789", marker + 4) != std::string::npos) continue;
        // This process's own temporaries are spared, since one of its writes may still be under
        // way.
        if (name.compare(marker, std::string::npos, own) == 0 || !it->is_regular_file(code)) continue;
        if (std::filesystem::remove(it->path(), code)) ++removed;
    }
    // Counts as one change however many files went.
    if (removed > 0) Changed();
    return removed;
}

// Follows symbolic links and is true for folders too. Any failure of stat, not just a missing
// file, gives false.
bool FileExists(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
}

bool MakeDirectories(const std::string& path, std::string* error) {
    if (!Allowed(FileCall::MakeFolder, path)) {
        if (error) *error = Reason("mkdir", path);
        return false;
    }
    std::error_code code;
    std::filesystem::create_directories(path, code);
    if (code && error) *error = "mkdir " + path + ": " + code.message();
    // Judged by the code and not by what create_directories returns, which is false when the
    // folder is already there. That case is a success here.
    return !code;
}

// ---- single file calls -----------------------------------------------------------------

WriteResult WriteNewFile(const std::string& path, std::span<const std::uint8_t> bytes, FileStamp* stamp) {
    int fd = OpenForWriting(path);
    if (fd < 0) return Failed("open", path);
    WriteResult result{true, {}};
    struct stat info {};
    // The stamp is taken from the open descriptor once all bytes are written, so it holds the
    // final size. The caller's stamp is left as it was if the write fails.
    if (!WriteAll(fd, path, bytes.data(), bytes.size()))
        result = Failed("write", path);
    else if (stamp && ::fstat(fd, &info) == 0)
        *stamp = StampFrom(info);
    if (::close(fd) != 0 && result.ok) result = Failed("close", path);
    return result.ok ? Changed() : result;
}

WriteResult RenameFile(const std::string& from, const std::string& to) {
    // An existing target is replaced in one step. The seam is given the target, not the source.
    if (!Allowed(FileCall::Rename, to) || ::rename(from.c_str(), to.c_str()) != 0)
        return Failed("rename", to);
    return Changed();
}

WriteResult LinkFile(const std::string& existing, const std::string& newName) {
    // Unlike a rename, link fails when newName already exists. Afterwards both names share one
    // inode, which FileStamp::SameFile reports as the same file.
    if (!Allowed(FileCall::Link, newName) || ::link(existing.c_str(), newName.c_str()) != 0)
        return Failed("link", newName);
    return Changed();
}

WriteResult RemoveFile(const std::string& path) {
    if (!Allowed(FileCall::Remove, path)) return Failed("unlink", path);
    if (::unlink(path.c_str()) == 0) return Changed();
    if (errno != ENOENT) return Failed("unlink", path);
    // Nothing was removed, so this success does not move the change counter.
    return {true, {}};
}

std::optional<FileStamp> StampOf(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) return std::nullopt;
    return StampFrom(info);
}

std::vector<std::string> FolderEntries(const std::string& folder) {
    std::vector<std::string> names;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return names;
    while (const dirent* entry = ::readdir(dir)) {
        // The name lives in the directory stream's buffer, which the next readdir may overwrite,
        // so emplace_back stores a copy.
        std::string_view name = entry->d_name;
        if (name != "." && name != "..") names.emplace_back(name);
    }
    ::closedir(dir);
    return names;
}

WriteResult SyncFileSystem(const std::string& folder, std::span<const std::string> files) {
#ifdef __linux__
    (void)files;
    // syncfs takes any descriptor on the file system, and the folder itself serves.
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return Failed("open", folder);
    bool ok = Allowed(FileCall::Sync, folder) && ::syncfs(fd) == 0;
    // The result is built before close, which could change errno.
    WriteResult result = ok ? WriteResult{true, {}} : Failed("syncfs", folder);
    ::close(fd);
    return result;
#else
    (void)folder;
    for (const std::string& path : files) {
        int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return Failed("open", path);
        bool ok = SyncDescriptor(fd, path);
        WriteResult result = ok ? WriteResult{true, {}} : Failed("fsync", path);
        ::close(fd);
        // Stops at the first file that cannot be flushed, leaving the rest unflushed.
        if (!result.ok) return result;
    }
    return {true, {}};
#endif
}

WriteResult SyncFolder(const std::string& folder) {
    // A folder can only be opened for reading, and that is enough for fsync.
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return Failed("open", folder);
    WriteResult result = SyncDescriptor(fd, folder) ? WriteResult{true, {}} : Failed("fsync", folder);
    ::close(fd);
    return result;
}

}  // namespace engine
