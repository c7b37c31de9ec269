/*
 * Shared test helpers. `TempDirTest` gives each test a fresh folder made by mkdtemp and makes it
 * the current directory, so the relative names the tests write land inside it. It points
 * `DULO3_ROOT` at a "root" folder within it and resets the global faults, date format and
 * application title that other tests may have changed. `MessageRecorder` and `FakeMainWindow` each
 * swap a global (the message backend, `Form1`) for their lifetime and put the old one back when
 * destroyed, so nested instances must end in reverse order. The record helpers move `TDrawRecord`s
 * to and from files as their raw in-memory bytes.
 */
#include "support/TestSupport.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "rtl/DateTime.h"
#include "rtl/Faults.h"
#include "rtl/Files.h"

namespace test {

MessageRecorder::MessageRecorder() {
    // The lambda captures `this`, so the recorder must stay alive while it is installed;
    // `previous_` keeps the old backend so the destructor can put it back.
    previous_ = win::SetMessageBackend([this](const win::MessageRequest& r) {
        shown.push_back(r);
        if (!answers.empty()) {
            // Answers are used front first: with {mrYes, mrNo} queued, the first box gets Yes and
            // the second No.
            int a = answers.front();
            answers.pop_front();
            return a;
        }
        // With the queue empty, a Yes/No question gets No and any other box gets OK, so a question
        // no test planned for is declined.
        return r.buttons == win::MsgButtons::YesNo ? int(win::mrNo) : int(win::mrOk);
    });
}

MessageRecorder::~MessageRecorder() { win::SetMessageBackend(previous_); }

// `Form1` points here until destruction, which restores whatever was there before.
FakeMainWindow::FakeMainWindow() : previous_(Form1) { Form1 = this; }

FakeMainWindow::~FakeMainWindow() { Form1 = previous_; }

void TempDirTest::SetUp() {
    oldCwd_ = rtl::GetCurrentDir();
    std::string tmpl = (std::filesystem::temp_directory_path() / "dulo3test.XXXXXX").string();
    // mkdtemp replaces the XXXXXX in the buffer in place, so `tmpl` holds the real name
    // afterwards.
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    dir = tmpl;
    root = dir + "/root";
    std::filesystem::create_directories(root);
    ::setenv("DULO3_ROOT", root.c_str(), 1);
    // The current directory changes only after the folders exist, so every relative name a test
    // uses resolves inside `dir`.
    ASSERT_EQ(::chdir(dir.c_str()), 0);
    rtl::faults::Reset();
    rtl::ShortDateFormat = "m/d/yyyy";
    win::ApplicationTitle() = "Dulo 3";
}

void TempDirTest::TearDown() {
    rtl::faults::Reset();
    // ADD_FAILURE rather than an assertion, so the folder is still removed when the old directory
    // cannot be reached.
    if (::chdir(oldCwd_.c_str()) != 0) ADD_FAILURE() << "cannot return to " << oldCwd_;
    std::error_code ec;
    // Owner permissions are added to every entry first, so files or folders a test made read-only
    // or unsearchable do not stop remove_all; the error_code overloads keep cleanup from throwing.
    for (auto& e : std::filesystem::recursive_directory_iterator(dir, ec))
        std::filesystem::permissions(e.path(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(dir, ec);
}

TDrawRecord MakeRecord(const Draw& d) {
    TDrawRecord r;
    r.DrawDate = rtl::EncodeDate(d.year, d.month, d.day);
    r.Digit1 = d.d1;
    r.Digit2 = d.d2;
    r.Digit3 = d.d3;
    return r;
}

void WriteRecords(const std::string& name, const std::vector<TDrawRecord>& records) {
    std::ofstream f(name, std::ios::binary | std::ios::trunc);
    // Each record is written as its `sizeof r` bytes exactly as laid out in memory, with no
    // conversion.
    for (const auto& r : records) f.write(reinterpret_cast<const char*>(&r), sizeof r);
}

void WriteDatabase(const std::string& name, const std::vector<Draw>& draws) {
    std::vector<TDrawRecord> records;
    for (const auto& d : draws) records.push_back(MakeRecord(d));
    WriteRecords(name, records);
}

std::vector<TDrawRecord> ReadRecords(const std::string& name) {
    std::string bytes = ReadFile(name);
    // Integer division drops a trailing partial record: 2.5 records' worth of bytes gives 2
    // records.
    std::vector<TDrawRecord> out(bytes.size() / sizeof(TDrawRecord));
    if (!out.empty()) std::memcpy(out.data(), bytes.data(), out.size() * sizeof(TDrawRecord));
    return out;
}

std::vector<Draw> SampleDraws(int n) {
    std::vector<Draw> out;
    rtl::TDateTime start = rtl::EncodeDate(2001, 1, 1);
    for (int i = 0; i < n; ++i) {
        int y, m, d;
        // Day i is i days after 1 January 2001; for example, i = 4 gives 5 January with digits (4,
        // 12 % 10 = 2, 28 % 10 = 8).
        rtl::DecodeDate(start + i, y, m, d);
        out.push_back({y, m, d, i % 10, i * 3 % 10, i * 7 % 10});
    }
    return out;
}

std::string ReadFile(const std::string& name) {
    std::ifstream f(name, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

void WriteFile(const std::string& name, const std::string& bytes) {
    std::ofstream f(name, std::ios::binary | std::ios::trunc);
    f << bytes;
}

bool Exists(const std::string& name) { return std::filesystem::exists(name); }

std::vector<std::string> FolderNames(const std::string& dir) {
    std::vector<std::string> names;
    // directory_iterator never lists "." or ".."; sorting makes the order independent of the file
    // system.
    for (const auto& e : std::filesystem::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

bool IsLink(const std::string& name) {
    struct stat st {};
    // lstat does not follow the link, so a link to a missing target still counts; a name that does
    // not exist gives false.
    return ::lstat(name.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
}

std::string Lines(const std::vector<std::string>& lines) {
    std::string out;
    // Every line, the last included, ends in CR LF; an empty list gives an empty string.
    for (const auto& l : lines) out += l + "\r\n";
    return out;
}

std::string CountRecords(const std::vector<TDigitCounts>& records) {
    std::string out;
    // `sizeof r` is the size of the whole `TDigitCounts` value, so each record adds all of its
    // bytes.
    for (const auto& r : records) out.append(reinterpret_cast<const char*>(r.data()), sizeof r);
    return out;
}


std::string Shell(const std::string& command) {
    std::string out;
    // The loop reads until the command closes its output; the exit status is discarded, and a
    // command that cannot be started gives an empty string.
    if (FILE* p = ::popen(command.c_str(), "r")) {
        char buf[4096];
        std::size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
        ::pclose(p);
    }
    return out;
}

}  // namespace test
