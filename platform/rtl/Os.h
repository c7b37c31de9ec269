// The host boundary: every call the program makes to the host's files and
// folders is one of the operations below, and nothing above this layer
// calls the host for a file itself. The operations reach the host only
// through the table of rtl/HostCalls.h, where the fault hook of
// rtl/Faults.h can fail any single call as the host would.
//
// Failures raise EInOutError with the run-time library's codes. Names are
// host paths; bare names resolve against the current directory.
#pragma once
#include <cstddef>
#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

namespace rtl::os {

// What a name stands for. Links are followed.
enum class Kind { Absent, File, Directory, Other };

enum class Mode {
    Read,       // an existing file, for reading
    ReadWrite,  // an existing file, for reading and writing
    Replace,    // a file created or emptied, for writing and reading
    Append,     // an existing file, for writing at its end
    CreateNew,  // a file that must not exist yet; never follows a link
};

struct Attributes {
    unsigned mode = 0;  // permission bits
    std::timespec accessed{};
    std::timespec modified{};
};

// An open file. Reads come from a cache filled by one large read and
// writes gather into one run written out when needed, so a file of records
// read or written in order costs the disk one or a few calls. A file that
// goes out of scope still open writes out what it gathered, unchecked, and
// closes: what a failing command had written stays written.
class File {
public:
    File() = default;
    ~File();
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    bool IsOpen() const { return fd_ >= 0; }
    const std::string& Name() const { return name_; }
    std::int64_t Position() const { return pos_; }

private:
    friend void Open(File&, const std::string&, Mode);
    friend std::int64_t Size(File&);
    friend void Seek(File&, std::int64_t);
    friend std::size_t Read(File&, void*, std::size_t);
    friend std::string ReadRest(File&);
    friend void Write(File&, const void*, std::size_t);
    friend void Close(File&);
    friend Attributes Stat(File&);
    friend void SetAttributes(File&, const Attributes&);
    bool Begin();  // true when nothing was done to the file since the open
    bool Flush() noexcept;
    void Fill(std::size_t atLeast);
    int fd_ = -1;
    std::string name_;
    std::int64_t pos_ = 0;
    std::string cache_;  // bytes of the file from cacheAt_
    std::int64_t cacheAt_ = 0;
    bool cacheEnds_ = false;  // the cache reaches the end of the file
    std::int64_t sizeHint_ = 0;  // the size last seen: at the open, or after a write-out
    bool justOpened_ = false;  // nothing done to the file since the open
    std::string pending_;  // writes not yet on the disk, from pendingAt_
    std::int64_t pendingAt_ = 0;
};

// ---- names ----
// Absent only when nothing has the name; a test that cannot tell (an I/O
// error, no permission to look) raises.
Kind Probe(const std::string& name);
// Removes a name (a file, a link, never a folder). False when there was
// nothing of that name.
bool Remove(const std::string& name);
// Moves from onto to, replacing a file there in one step.
void Rename(const std::string& from, const std::string& to);
// Gives the file from a second name to; fails when to exists.
void Link(const std::string& from, const std::string& to);

// ---- open files ----
// Only a regular file opens: a folder, a FIFO or a device raises "File
// access denied", and no open waits for another program.
void Open(File& f, const std::string& name, Mode mode);
std::int64_t Size(File& f);  // in bytes, gathered writes included
void Seek(File& f, std::int64_t at);  // a negative place fails the next read or write
// Reads up to n bytes at the position and moves past them; fewer at the end.
std::size_t Read(File& f, void* into, std::size_t n);
// Reads everything from the position to the end of the file.
std::string ReadRest(File& f);
void Write(File& f, const void* from, std::size_t n);
// Writes out what is gathered and closes; the file is closed even when
// that fails.
void Close(File& f);
Attributes Stat(File& f);
void SetAttributes(File& f, const Attributes& a);

// ---- folders ----
struct Entry {
    std::string name;
    Kind kind = Kind::Other;
};
// The entries of a folder, "." and ".." left out, in the host's order.
std::vector<Entry> List(const std::string& dir);
void ChDir(const std::string& dir);
void MkDir(const std::string& dir);
// Removes an empty folder.
void RemoveDir(const std::string& dir);
// Raises "File access denied" (or what the host says) unless the program
// may make and change files in the folder.
void RequireWritable(const std::string& dir);

// ---- look-ups ----
// They find where a name lies and open nothing; a failure is answered as
// each one says.
// The folder the process is in, or empty when the host cannot tell (the
// callers then take a name as given, or say the folder cannot be read).
std::string CurrentDir();
// The entry of folder whose name matches name without regard to letter
// case (the exact name first); empty when there is none or the folder
// cannot be read: the name is then used as given, and the call that uses
// it reports what fails.
std::string MatchName(const std::string& folder, const std::string& name);
// Makes the folder and the folders above it that are missing. A mkdir that
// fails is passed over: the first use of the folder reports it.
void MakeFolders(const std::string& path);
// The file a name finally stands for, links followed, as an absolute path;
// empty when the host cannot tell (errno says why).
std::string Resolve(const std::string& name);
// Whether the name itself is a symbolic link (not followed). False when
// nothing has the name; raises when the host cannot tell.
bool IsLink(const std::string& name);
// The permission bits of what name stands for, or 0 when it cannot be
// seen: a caller that asks whether it may write then refuses.
unsigned ModeOf(const std::string& name);

// How many reads and writes the open files have asked of the disk since the
// program started: what the caches save shows here.
long DiskReads();
long DiskWrites();

// ---- loadable modules ----
// Null when the file is missing or is no loadable module.
void* LoadModule(const std::string& path);
// Null when the module has no such symbol.
void* ModuleSymbol(void* module, const char* name);
bool FreeModule(void* module);

}  // namespace rtl::os
