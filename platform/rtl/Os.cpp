#include "rtl/Os.h"

#include <strings.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "rtl/Errors.h"
#include "rtl/HostCalls.h"

namespace rtl::os {
namespace {

// One cache fill reads this much at least: a whole database (731 records of
// 24 bytes) or a statistics file in one call.
constexpr std::size_t kCacheSize = 64 * 1024;
// Gathered writes go out once they reach this size, else at the close.
constexpr std::size_t kPendingLimit = 1024 * 1024;

long g_diskReads = 0;
long g_diskWrites = 0;

// An empty name is no folder.
void RequireFolderName(const std::string& dir) {
    if (dir.empty()) RaiseInOut(3);
}

// A call the host says to repeat when a signal came first.
template <typename Call>
auto Retried(Call call) {
    for (;;) {
        auto r = call();
        if (r >= 0 || errno != EINTR) return r;
    }
}

Kind KindOf(mode_t mode) {
    if (S_ISREG(mode)) return Kind::File;
    if (S_ISDIR(mode)) return Kind::Directory;
    return Kind::Other;
}

// An open that found something else than a regular file.
[[noreturn]] void RaiseNotAFile() { RaiseInOut(5); }

}  // namespace

// ---- names ----

Kind Probe(const std::string& name) {
    if (name.empty()) return Kind::Absent;
    struct stat st {};
    if (host::stat(name.c_str(), &st) == 0) return KindOf(st.st_mode);
    if (errno == ENOENT || errno == ENOTDIR) return Kind::Absent;
    RaiseLastInOut();
}

bool Remove(const std::string& name) {
    if (name.empty()) return false;
    if (host::unlink(name.c_str()) == 0) return true;
    if (errno == ENOENT) return false;
    RaiseLastInOut();
}

void Rename(const std::string& from, const std::string& to) {
    if (host::rename(from.c_str(), to.c_str()) != 0) RaiseLastInOut();
}

void Link(const std::string& from, const std::string& to) {
    if (host::link(from.c_str(), to.c_str()) != 0) RaiseLastInOut();
}

// ---- open files ----

File::~File() {
    if (fd_ < 0) return;
    Flush();
    host::close(fd_);
}

bool File::Flush() noexcept {
    std::size_t done = 0;
    bool ok = true;
    while (done < pending_.size()) {
        ++g_diskWrites;
        const ssize_t n = Retried([&] {
            return host::pwrite(fd_, pending_.data() + done, pending_.size() - done,
                                static_cast<off_t>(pendingAt_ + static_cast<std::int64_t>(done)));
        });
        if (n <= 0) {
            if (n == 0) errno = ENOSPC;  // a short write without an error: the disk is full
            ok = false;
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    sizeHint_ = std::max(sizeHint_, pendingAt_ + static_cast<std::int64_t>(done));
    pending_.clear();
    return ok;
}

bool File::Begin() {
    if (fd_ < 0) RaiseInOut(103);
    const bool fresh = justOpened_;
    justOpened_ = false;
    return fresh;
}

void File::Fill(std::size_t atLeast) {
    // The cache starts at a multiple of its size, so a file smaller than the
    // cache comes in one read wherever it is first read (the last record
    // before the first, say).
    cacheAt_ = pos_ - pos_ % static_cast<std::int64_t>(kCacheSize);
    const std::size_t before = static_cast<std::size_t>(pos_ - cacheAt_);
    std::size_t want = before + std::max(atLeast, kCacheSize);
    // No more than the file is known to hold, and a byte over so that the
    // one read also finds the end: a small file costs no 64 KiB buffer.
    // The size is a hint only; a file that has grown meanwhile shows as a
    // full read, and the next read beyond the cache fills it again.
    const std::size_t known = static_cast<std::size_t>(std::max<std::int64_t>(sizeHint_ - cacheAt_, 0)) + 1;
    cache_.resize(std::max(before + atLeast, std::min(want, known)));
    std::size_t got = 0;
    while (got < cache_.size()) {
        ++g_diskReads;
        const std::size_t asked = cache_.size() - got;
        const ssize_t n = Retried([&] {
            return host::pread(fd_, cache_.data() + got, asked,
                               static_cast<off_t>(cacheAt_ + static_cast<std::int64_t>(got)));
        });
        if (n < 0) {
            cache_.clear();
            cacheEnds_ = false;
            RaiseLastInOut();
        }
        got += static_cast<std::size_t>(n);
        // Only regular files open, and for them a short read is the end.
        if (static_cast<std::size_t>(n) < asked) break;
    }
    cacheEnds_ = got < cache_.size();
    cache_.resize(got);
}

void Open(File& f, const std::string& name, Mode mode) {
    if (f.fd_ >= 0) {
        f.Flush();
        host::close(f.fd_);
        f.fd_ = -1;
    }
    if (name.empty()) RaiseInOut(2);
    // O_NONBLOCK: a FIFO must not hold the program until someone writes to
    // it; it is refused below like any other thing that is no file, before
    // anything is written. O_NOCTTY: a terminal never becomes the program's.
    //
    // Replace empties the file in the open itself. Linux truncates only a
    // regular file there (the kernel's open tests for one before it
    // truncates; a FIFO or a terminal ignores O_TRUNC, as POSIX has it, and
    // no other device is truncated), so a FIFO or a device keeps what it
    // holds and is then refused by the test below. Emptying with a separate
    // ftruncate after that test cost one more call for every file written.
    int flags = O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
    switch (mode) {
        case Mode::Read: flags |= O_RDONLY; break;
        case Mode::ReadWrite: flags |= O_RDWR; break;
        case Mode::Replace: flags |= O_RDWR | O_CREAT | O_TRUNC; break;
        case Mode::Append: flags |= O_WRONLY; break;
        case Mode::CreateNew: flags |= O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW; break;
    }
    const int fd = Retried([&] { return host::open(name.c_str(), flags, 0666); });
    if (fd < 0) {
        // ENXIO: a FIFO without a reader; EEXIST: a new file's name is taken.
        if (errno == ENXIO || errno == ELOOP || errno == EEXIST) RaiseNotAFile();
        RaiseLastInOut();
    }
    struct stat st {};
    if (mode == Mode::CreateNew) {
        // O_CREAT with O_EXCL succeeds only by making the file: it is a new,
        // empty regular file, and nothing else needs a look.
        st.st_mode = S_IFREG;
    } else if (host::fstat(fd, &st) != 0) {
        const int err = errno;
        host::close(fd);
        RaiseInOut(ErrnoToInOutCode(err));
    }
    if (!S_ISREG(st.st_mode)) {
        host::close(fd);
        RaiseNotAFile();
    }
    // O_NONBLOCK stays set: it does nothing to a regular file.
    f.fd_ = fd;
    f.name_ = name;
    f.pos_ = mode == Mode::Append ? static_cast<std::int64_t>(st.st_size) : 0;
    f.cache_.clear();
    f.cacheAt_ = 0;
    f.cacheEnds_ = false;
    f.pending_.clear();
    f.pendingAt_ = 0;
    f.sizeHint_ = st.st_size;
    f.justOpened_ = true;
}

std::int64_t Size(File& f) {
    // Asked first thing after the open, the open's own look at the file
    // answers: a database is counted as soon as it is opened.
    if (f.Begin()) return f.sizeHint_;
    struct stat st {};
    if (host::fstat(f.fd_, &st) != 0) RaiseLastInOut();
    std::int64_t size = st.st_size;
    if (!f.pending_.empty())
        size = std::max(size, f.pendingAt_ + static_cast<std::int64_t>(f.pending_.size()));
    return size;
}

void Seek(File& f, std::int64_t at) {
    f.Begin();
    f.pos_ = at;
}

std::size_t Read(File& f, void* into, std::size_t n) {
    f.Begin();
    if (f.pos_ < 0) RaiseInOut(100);
    if (!f.pending_.empty() && !f.Flush()) RaiseLastInOut();
    const std::int64_t end = f.cacheAt_ + static_cast<std::int64_t>(f.cache_.size());
    const bool inside = f.pos_ >= f.cacheAt_ && f.pos_ <= end;
    // A cache that met the end of the file holds all there is to read.
    if (!inside || (f.pos_ + static_cast<std::int64_t>(n) > end && !f.cacheEnds_)) f.Fill(n);
    const std::int64_t offset = f.pos_ - f.cacheAt_;
    const std::size_t have =
        offset < static_cast<std::int64_t>(f.cache_.size()) ? f.cache_.size() - static_cast<std::size_t>(offset) : 0;
    const std::size_t got = std::min(n, have);
    if (got > 0) std::memcpy(into, f.cache_.data() + offset, got);
    f.pos_ += static_cast<std::int64_t>(got);
    return got;
}

std::string ReadRest(File& f) {
    f.Begin();
    if (f.pos_ < 0) RaiseInOut(100);
    if (!f.pending_.empty() && !f.Flush()) RaiseLastInOut();
    // As much as the file is known to hold and a byte over, so that one
    // read finds the end; a short read of a regular file is its end.
    std::string rest;
    std::size_t got = 0;
    for (;;) {
        const std::size_t known = static_cast<std::size_t>(std::max<std::int64_t>(f.sizeHint_ - f.pos_, 0)) + 1;
        // A file that has grown since its size was seen goes on in pieces.
        rest.resize(got + (got == 0 ? known : std::max(known, kCacheSize)));
        const std::size_t asked = rest.size() - got;
        ++g_diskReads;
        const ssize_t n =
            Retried([&] { return host::pread(f.fd_, rest.data() + got, asked, static_cast<off_t>(f.pos_)); });
        if (n < 0) RaiseLastInOut();
        got += static_cast<std::size_t>(n);
        f.pos_ += n;
        if (static_cast<std::size_t>(n) < asked) break;
    }
    rest.resize(got);
    return rest;
}

void Write(File& f, const void* from, std::size_t n) {
    f.Begin();
    if (f.pos_ < 0) RaiseInOut(100);
    if (!f.pending_.empty() && f.pos_ != f.pendingAt_ + static_cast<std::int64_t>(f.pending_.size())) {
        if (!f.Flush()) RaiseLastInOut();
    }
    if (f.pending_.empty()) f.pendingAt_ = f.pos_;
    f.pending_.append(static_cast<const char*>(from), n);
    // What is read after a write comes from the disk again.
    f.cache_.clear();
    f.cacheEnds_ = false;
    f.pos_ += static_cast<std::int64_t>(n);
    if (f.pending_.size() >= kPendingLimit && !f.Flush()) RaiseLastInOut();
}

void Close(File& f) {
    f.Begin();
    const bool written = f.Flush();
    const int err = errno;
    const int fd = f.fd_;
    f.fd_ = -1;
    f.cache_.clear();
    // Not repeated on EINTR: Linux has released the descriptor by then.
    if (host::close(fd) != 0 && written) RaiseLastInOut();
    if (!written) RaiseInOut(ErrnoToInOutCode(err));
}

Attributes Stat(File& f) {
    f.Begin();
    struct stat st {};
    if (host::fstat(f.fd_, &st) != 0) RaiseLastInOut();
    return {static_cast<unsigned>(st.st_mode & 07777), st.st_atim, st.st_mtim};
}

void SetAttributes(File& f, const Attributes& a) {
    f.Begin();
    if (!f.pending_.empty() && !f.Flush()) RaiseLastInOut();
    const struct timespec times[2] = {a.accessed, a.modified};
    if (host::fchmod(f.fd_, static_cast<mode_t>(a.mode)) != 0 || host::futimens(f.fd_, times) != 0) RaiseLastInOut();
}

// ---- folders ----

std::vector<Entry> List(const std::string& dir) {
    DIR* d = host::opendir(dir.empty() ? "." : dir.c_str());
    if (!d) RaiseLastInOut();
    std::vector<Entry> entries;
    int err = 0;
    for (;;) {
        errno = 0;
        const dirent* e = host::readdir(d);
        if (!e) {
            err = errno;  // 0 at the end
            break;
        }
        const std::string name = e->d_name;
        if (name == "." || name == "..") continue;
        Entry entry{name, Kind::Other};
        struct stat st {};
        // Links are followed, as Probe follows them. A dangling link, or an
        // entry removed since the listing, is something that is no file; an
        // entry that cannot be looked at fails the listing, as Probe fails.
        if (host::fstatat(::dirfd(d), e->d_name, &st, 0) == 0) {
            entry.kind = KindOf(st.st_mode);
        } else if (errno != ENOENT) {
            err = errno;
            break;
        }
        entries.push_back(std::move(entry));
    }
    host::closedir(d);
    if (err != 0) RaiseInOut(ErrnoToInOutCode(err));
    return entries;
}

void ChDir(const std::string& dir) {
    RequireFolderName(dir);
    if (host::chdir(dir.c_str()) != 0) RaiseLastInOut();
}

void MkDir(const std::string& dir) {
    RequireFolderName(dir);
    if (host::mkdir(dir.c_str(), 0755) != 0) RaiseLastInOut();
}

void RemoveDir(const std::string& dir) {
    RequireFolderName(dir);
    if (host::rmdir(dir.c_str()) != 0) RaiseLastInOut();
}

void RequireWritable(const std::string& dir) {
    RequireFolderName(dir);
    if (host::access(dir.c_str(), W_OK | X_OK) != 0) RaiseLastInOut();
}

std::string CurrentDir() {
    std::string buf(PATH_MAX, '\0');
    if (host::getcwd(buf.data(), buf.size()) == nullptr) return {};
    buf.resize(std::char_traits<char>::length(buf.c_str()));
    return buf;
}

std::string MatchName(const std::string& folder, const std::string& name) {
    struct stat st {};
    if (host::stat((folder + "/" + name).c_str(), &st) == 0) return name;
    std::string found;
    if (DIR* d = host::opendir(folder.c_str())) {
        while (const dirent* e = host::readdir(d)) {
            if (::strcasecmp(e->d_name, name.c_str()) == 0) {
                found = e->d_name;
                break;
            }
        }
        host::closedir(d);
    }
    return found;
}

void MakeFolders(const std::string& path) {
    for (std::size_t i = 1; i <= path.size(); ++i) {
        if (i == path.size() || path[i] == '/') host::mkdir(path.substr(0, i).c_str(), 0755);
    }
}

std::string Resolve(const std::string& name) {
    char buf[PATH_MAX];
    if (name.empty()) {
        errno = ENOENT;
        return {};
    }
    return host::realpath(name.c_str(), buf) ? std::string(buf) : std::string();
}

bool IsLink(const std::string& name) {
    if (name.empty()) return false;
    struct stat st {};
    if (host::lstat(name.c_str(), &st) == 0) return S_ISLNK(st.st_mode);
    if (errno == ENOENT || errno == ENOTDIR) return false;
    RaiseLastInOut();
}

unsigned ModeOf(const std::string& name) {
    struct stat st {};
    return host::stat(name.c_str(), &st) == 0 ? static_cast<unsigned>(st.st_mode & 07777) : 0;
}

long DiskReads() { return g_diskReads; }
long DiskWrites() { return g_diskWrites; }

// ---- loadable modules ----

void* LoadModule(const std::string& path) {
    if (path.empty()) return nullptr;
    return host::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
}

void* ModuleSymbol(void* module, const char* name) { return module && name ? host::dlsym(module, name) : nullptr; }

bool FreeModule(void* module) { return module && host::dlclose(module) == 0; }

}  // namespace rtl::os
