/*
 * Implements record files, text files and name and folder helpers over os::File and the os
 * operations. The checks here raise EInOutError with the run-time library's codes: 103 when
 * nothing is open, 104 or 105 for the wrong direction, 100 on a short read and 106 for a bad
 * number. A text file opened for input is read whole into its buffer. One opened for output
 * gathers lines there until 64 KiB or Close.
 */
#include "rtl/Files.h"

#include <algorithm>
#include <cctype>

#include "rtl/Errors.h"

namespace rtl {

// ---- TFile ----

TFile::TFile(std::size_t recordSize) : recordSize_(recordSize) {}

TFile::~TFile() = default;

void TFile::Assign(const std::string& name) { name_ = name; }

void TFile::RequireOpen() const {
    if (!file_.IsOpen()) RaiseInOut(103);
}

void TFile::Reset() { os::Open(file_, name_, os::Mode::ReadWrite); }

void TFile::Rewrite() { os::Open(file_, name_, os::Mode::Replace); }

void TFile::CreateNew() { os::Open(file_, name_, os::Mode::CreateNew); }

void TFile::Close() {
    RequireOpen();
    os::Close(file_);
}

std::int64_t TFile::FilePos() const {
    // Integer division: at byte 20 with 8-byte records the position is record 2. Unlike the other
    // members this makes no open check.
    return file_.Position() / static_cast<std::int64_t>(recordSize_);
}

std::int64_t TFile::FileSize() {
    RequireOpen();
    // Example: 20 bytes of 8-byte records give 2.
    return os::Size(file_) / static_cast<std::int64_t>(recordSize_);
}

void TFile::Seek(std::int64_t record) {
    RequireOpen();
    // A negative position is accepted here; the next read or write fails.
    os::Seek(file_, record * static_cast<std::int64_t>(recordSize_));
}

void TFile::Read(void* record) {
    RequireOpen();
    // A trailing partial record reads as the end of the file.
    if (os::Read(file_, record, recordSize_) != recordSize_) RaiseInOut(100);
}

void TFile::ReadRecords(void* records, std::size_t count) {
    RequireOpen();
    const std::size_t bytes = count * recordSize_;
    if (os::Read(file_, records, bytes) != bytes) RaiseInOut(100);
}

void TFile::Write(const void* record) {
    RequireOpen();
    os::Write(file_, record, recordSize_);
}

// ---- TextFile ----

namespace {
// Text goes to the disk in one write when the file is closed, or in pieces
// of this size.
constexpr std::size_t kTextBufferSize = 64 * 1024;
}  // namespace

TextFile::~TextFile() = default;

void TextFile::Assign(const std::string& name) { name_ = name; }

void TextFile::RequireMode(Mode m) const {
    if (mode_ == Mode::Closed) RaiseInOut(103);
    // Reading a file opened for output raises 104, and writing one opened for input raises 105.
    if (mode_ != m) RaiseInOut(m == Mode::Input ? 104 : 105);
}

void TextFile::OpenForOutput(os::Mode mode) {
    // The object is marked closed and emptied before the open, so a failing open leaves it closed
    // rather than in its old mode with stale text.
    mode_ = Mode::Closed;
    buffer_.clear();
    os::Open(file_, name_, mode);
    mode_ = Mode::Output;
}

void TextFile::Rewrite() { OpenForOutput(os::Mode::Replace); }

void TextFile::CreateNew() { OpenForOutput(os::Mode::CreateNew); }

void TextFile::Append() { OpenForOutput(os::Mode::Append); }

void TextFile::Reset() {
    mode_ = Mode::Closed;
    buffer_.clear();
    readPos_ = 0;
    os::Open(file_, name_, os::Mode::Read);
    mode_ = Mode::Input;
    buffer_ = os::ReadRest(file_);
}

void TextFile::Flush() {
    if (buffer_.empty()) return;
    std::string pending;
    // Swapping first empties buffer_ even when the write raises, so a later Close does not write
    // the same text again.
    pending.swap(buffer_);
    os::Write(file_, pending.data(), pending.size());
}

void TextFile::Close() {
    if (mode_ == Mode::Closed) RaiseInOut(103);
    const Mode was = mode_;
    // The object is marked closed before the flush, so after a flush that raises, a second Close
    // raises 103 instead of writing again.
    mode_ = Mode::Closed;
    if (was == Mode::Output) Flush();  // on failure the file is released by its owner
    buffer_.clear();
    os::Close(file_);
}

void TextFile::WriteLn(const std::string& line) {
    RequireMode(Mode::Output);
    buffer_ += line;
    buffer_ += "\r\n";
    // Output reaches the disk in pieces of at least 64 KiB, or whatever remains at Close.
    if (buffer_.size() >= kTextBufferSize) Flush();
}

bool TextFile::Eof() {
    RequireMode(Mode::Input);
    return readPos_ >= buffer_.size();
}

std::string TextFile::ReadLn() {
    RequireMode(Mode::Input);
    // Example: on "a\r\nb" the first call gives "a" and moves to 3, the second gives "b", and
    // calls at the end give "" without moving.
    std::size_t start = readPos_;
    std::size_t end = buffer_.find_first_of("\r\n", start);
    if (end == std::string::npos) end = buffer_.size();
    std::string line = buffer_.substr(start, end - start);
    readPos_ = end;
    if (readPos_ < buffer_.size() && buffer_[readPos_] == '\r') ++readPos_;
    if (readPos_ < buffer_.size() && buffer_[readPos_] == '\n') ++readPos_;
    return line;
}

std::int32_t TextFile::ReadLnInt() {
    RequireMode(Mode::Input);
    auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (readPos_ < buffer_.size() && isSpace(buffer_[readPos_])) ++readPos_;
    std::size_t start = readPos_;
    while (readPos_ < buffer_.size() && !isSpace(buffer_[readPos_])) ++readPos_;
    std::string token = buffer_.substr(start, readPos_ - start);
    // The token is taken before the rest of the line is skipped. Blank lines before the number are
    // passed over, but anything after it on its line is lost.
    ReadLn();  // the rest of the line
    if (token.empty()) return 0;
    std::size_t i = 0;
    bool negative = false;
    if (token[0] == '+' || token[0] == '-') {
        negative = token[0] == '-';
        i = 1;
    }
    if (i >= token.size()) throw EInOutError(106);
    // value is 64-bit and may reach 2147483648, so "-2147483648" passes while "2147483648" fails
    // only at the check below. A sign alone has already raised 106.
    std::int64_t value = 0;
    for (; i < token.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(token[i]))) throw EInOutError(106);
        value = value * 10 + (token[i] - '0');
        if (value > 2147483648LL) throw EInOutError(106);
    }
    if (negative) value = -value;
    if (value > 2147483647LL) throw EInOutError(106);
    return static_cast<std::int32_t>(value);
}

// ---- names and folders ----

bool FileExists(const std::string& name) {
    if (name.empty()) return false;
    // RaiseInOut does not return, so the default needs no return value.
    switch (os::Probe(name)) {
        case os::Kind::Absent: return false;
        case os::Kind::File: return true;
        default: RaiseInOut(5);  // something is there, but no file to open
    }
}

bool DeleteFile(const std::string& name) {
    // Only EInOutError becomes false; any other exception still propagates.
    try {
        return os::Remove(name);
    } catch (const EInOutError&) {
        return false;
    }
}

void ReplaceFile(const std::string& from, const std::string& to) { os::Rename(from, to); }

std::string FinalName(const std::string& name) {
    // Only a name that is itself a link stands for a file elsewhere: through
    // a linked folder the name reaches the same folder as its target.
    if (os::Probe(name) == os::Kind::Absent || !os::IsLink(name)) return name;
    const std::string target = os::Resolve(name);
    if (target.empty()) RaiseLastInOut();
    return target;
}

void ReplaceContents(const std::string& name, const std::string& bytes) {
    const std::string target = FinalName(name);
    const std::string scratch = target + ".tmp";
    // A scratch file left from an earlier run is removed first, since CreateNew would refuse an
    // existing one.
    os::Remove(scratch);
    try {
        os::File out;
        os::Open(out, scratch, os::Mode::CreateNew);
        os::Write(out, bytes.data(), bytes.size());
        os::Close(out);
        // Read back what the disk holds: a short write shows here, before
        // the old file is given up.
        os::File in;
        os::Open(in, scratch, os::Mode::Read);
        const bool whole = os::ReadRest(in) == bytes;
        os::Close(in);
        if (!whole) RaiseInOut(101);
        os::Rename(scratch, target);
    } catch (...) {
        DeleteFile(scratch);
        throw;
    }
}

std::string GetCurrentDir() { return os::CurrentDir(); }

void ChDir(const std::string& dir) { os::ChDir(dir); }

std::string ExtractFileName(const std::string& path) {
    // "/a/b.txt" gives "b.txt"; a name without '/' comes back as it is.
    auto p = path.find_last_of('/');
    return p == std::string::npos ? path : path.substr(p + 1);
}

std::string ExtractFileDir(const std::string& path) {
    auto p = path.find_last_of('/');
    if (p == std::string::npos) return {};
    // "/x" gives "/", "a/b" gives "a" and a bare name gives "".
    return p == 0 ? std::string("/") : path.substr(0, p);
}

bool DirectoryExists(const std::string& dir) {
    // A probe that raises EInOutError counts as no folder.
    try {
        return os::Probe(dir) == os::Kind::Directory;
    } catch (const EInOutError&) {
        return false;
    }
}

}  // namespace rtl
