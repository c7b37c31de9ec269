#include "rtl/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cctype>
#include <cstdio>

#include "rtl/Errors.h"
#include "rtl/Faults.h"

namespace rtl {
namespace {

// Writes all of data; a short write without errno means the disk is full.
void WriteAll(int fd, const char* data, std::size_t size, off_t at, bool positioned) {
    std::size_t done = 0;
    while (done < size) {
        ssize_t n = positioned ? ::pwrite(fd, data + done, size - done, at + static_cast<off_t>(done))
                               : ::write(fd, data + done, size - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            RaiseLastInOut();
        }
        if (n == 0) RaiseInOut(101);
        done += static_cast<std::size_t>(n);
    }
}

int OpenChecked(const std::string& name, int flags) {
    faults::Check();
    faults::CheckOpen(name);
    if (name.empty()) RaiseInOut(2);
    int fd = ::open(name.c_str(), flags | O_CLOEXEC, 0666);
    if (fd < 0) RaiseLastInOut();
    return fd;
}

void CloseChecked(int& fd) {
    faults::Check();  // on a fault the owner still closes the descriptor
    int f = fd;
    fd = -1;
    if (::close(f) != 0) RaiseLastInOut();
}

}  // namespace

// ---- TFile ----

TFile::TFile(std::size_t recordSize) : recordSize_(recordSize) {}

TFile::~TFile() {
    if (fd_ >= 0) ::close(fd_);
}

void TFile::Assign(const std::string& name) { name_ = name; }

void TFile::RequireOpen() const {
    if (fd_ < 0) RaiseInOut(103);
}

void TFile::Reset() {
    if (fd_ >= 0) ::close(fd_), fd_ = -1;
    fd_ = OpenChecked(name_, O_RDWR);
    pos_ = 0;
}

void TFile::Rewrite() {
    if (fd_ >= 0) ::close(fd_), fd_ = -1;
    fd_ = OpenChecked(name_, O_RDWR | O_CREAT | O_TRUNC);
    pos_ = 0;
}

void TFile::Close() {
    RequireOpen();
    CloseChecked(fd_);
}

std::int64_t TFile::FileSize() {
    RequireOpen();
    faults::Check();
    struct stat st {};
    if (::fstat(fd_, &st) != 0) RaiseLastInOut();
    return static_cast<std::int64_t>(st.st_size) / static_cast<std::int64_t>(recordSize_);
}

void TFile::Seek(std::int64_t record) {
    RequireOpen();
    faults::Check();
    // A negative position is accepted here; the next read or write fails.
    pos_ = record;
}

void TFile::Read(void* record) {
    RequireOpen();
    faults::Check();
    if (pos_ < 0) RaiseInOut(100);
    auto* out = static_cast<char*>(record);
    off_t at = static_cast<off_t>(pos_) * static_cast<off_t>(recordSize_);
    std::size_t done = 0;
    while (done < recordSize_) {
        ssize_t n = ::pread(fd_, out + done, recordSize_ - done, at + static_cast<off_t>(done));
        if (n < 0) {
            if (errno == EINTR) continue;
            RaiseLastInOut();
        }
        if (n == 0) RaiseInOut(100);
        done += static_cast<std::size_t>(n);
    }
    ++pos_;
}

void TFile::Write(const void* record) {
    RequireOpen();
    faults::Check();
    if (pos_ < 0) RaiseInOut(100);
    off_t at = static_cast<off_t>(pos_) * static_cast<off_t>(recordSize_);
    WriteAll(fd_, static_cast<const char*>(record), recordSize_, at, true);
    ++pos_;
}

// ---- TextFile ----

TextFile::~TextFile() {
    if (fd_ >= 0) ::close(fd_);
}

void TextFile::Assign(const std::string& name) { name_ = name; }

void TextFile::RequireMode(Mode m) const {
    if (mode_ == Mode::Closed) RaiseInOut(103);
    if (mode_ != m) RaiseInOut(m == Mode::Input ? 104 : 105);
}

void TextFile::OpenForOutput(int flags) {
    if (fd_ >= 0) ::close(fd_), fd_ = -1;
    fd_ = OpenChecked(name_, flags);
    mode_ = Mode::Output;
    buffer_.clear();
}

void TextFile::Rewrite() { OpenForOutput(O_WRONLY | O_CREAT | O_TRUNC); }

void TextFile::Append() { OpenForOutput(O_WRONLY | O_APPEND); }

void TextFile::Reset() {
    if (fd_ >= 0) ::close(fd_), fd_ = -1;
    fd_ = OpenChecked(name_, O_RDONLY);
    mode_ = Mode::Input;
    buffer_.clear();
    readPos_ = 0;
    faults::Check();
    char chunk[4096];
    for (;;) {
        ssize_t n = ::read(fd_, chunk, sizeof chunk);
        if (n < 0) {
            if (errno == EINTR) continue;
            RaiseLastInOut();
        }
        if (n == 0) break;
        buffer_.append(chunk, static_cast<std::size_t>(n));
    }
}

void TextFile::Flush() {
    if (buffer_.empty()) return;
    faults::Check();
    std::string pending;
    pending.swap(buffer_);
    WriteAll(fd_, pending.data(), pending.size(), 0, false);
}

void TextFile::Close() {
    if (mode_ == Mode::Closed) RaiseInOut(103);
    Mode was = mode_;
    mode_ = Mode::Closed;
    if (was == Mode::Output) {
        try {
            Flush();
        } catch (...) {
            ::close(fd_);
            fd_ = -1;
            throw;
        }
    }
    buffer_.clear();
    CloseChecked(fd_);
}

void TextFile::Write(const std::string& text) {
    RequireMode(Mode::Output);
    buffer_ += text;
    if (buffer_.size() >= 4096) Flush();
}

void TextFile::WriteLn(const std::string& line) {
    RequireMode(Mode::Output);
    buffer_ += line;
    buffer_ += "\r\n";
    if (buffer_.size() >= 4096) Flush();
}

bool TextFile::Eof() {
    RequireMode(Mode::Input);
    return readPos_ >= buffer_.size();
}

std::string TextFile::ReadLn() {
    RequireMode(Mode::Input);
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
    ReadLn();  // the rest of the line
    if (token.empty()) return 0;
    std::size_t i = 0;
    bool negative = false;
    if (token[0] == '+' || token[0] == '-') {
        negative = token[0] == '-';
        i = 1;
    }
    if (i >= token.size()) throw EInOutError(106);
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
    struct stat st {};
    return ::stat(name.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool DeleteFile(const std::string& name) { return ::unlink(name.c_str()) == 0; }

bool RenameFile(const std::string& from, const std::string& to) {
    if (FileExists(to)) return false;  // the host refuses to rename over a file
    return ::rename(from.c_str(), to.c_str()) == 0;
}

void ReplaceFile(const std::string& from, const std::string& to) {
    faults::Check();
    if (::rename(from.c_str(), to.c_str()) != 0) RaiseLastInOut();
}

std::string GetCurrentDir() {
    std::string buf(4096, '\0');
    if (::getcwd(buf.data(), buf.size()) == nullptr) return {};
    buf.resize(std::char_traits<char>::length(buf.c_str()));
    return buf;
}

void ChDir(const std::string& dir) {
    faults::Check();
    if (::chdir(dir.c_str()) != 0) RaiseLastInOut();
}

std::string ExtractFileName(const std::string& path) {
    auto p = path.find_last_of('/');
    return p == std::string::npos ? path : path.substr(p + 1);
}

std::string ExtractFileDir(const std::string& path) {
    auto p = path.find_last_of('/');
    if (p == std::string::npos) return {};
    return p == 0 ? std::string("/") : path.substr(0, p);
}

bool DirectoryExists(const std::string& dir) {
    struct stat st {};
    return ::stat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace rtl
