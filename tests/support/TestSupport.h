// Shared helpers of the tests: each test runs in its own temporary folder
// with its own virtual drive, and message boxes are answered and recorded.
#pragma once
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "store/Draws.h"
#include "store/MainPort.h"
#include "win/Host.h"

namespace test {

struct Draw {
    int year, month, day;
    std::int32_t d1, d2, d3;
};

// Records every box shown and answers from a queue (OK or No when empty).
class MessageRecorder {
public:
    MessageRecorder();
    ~MessageRecorder();
    std::vector<win::MessageRequest> shown;
    std::deque<int> answers;

private:
    win::MessageBackend previous_;
};

// A stand-in for the main window that keeps what was written to it.
class FakeMainWindow : public TMainWindowPort {
public:
    FakeMainWindow();
    ~FakeMainWindow() override;
    void SetStatusPanel(int index, const std::string& text) override { panels[index] = text; }
    void SetCaptionText(const std::string& c) override { caption = c; }
    void SetDatabaseMenusEnabled(bool e) override { menusEnabled = e; }
    std::map<int, std::string> panels;
    std::string caption;
    bool menusEnabled = false;

private:
    TMainWindowPort* previous_;
};

// Runs each test in a fresh temporary folder (the current directory) with
// DULO3_ROOT pointing at a "root" folder inside it.
class TempDirTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    std::string dir;   // the temporary folder
    std::string root;  // the virtual drive's root
    MessageRecorder messages;

private:
    std::string oldCwd_;
};

TDrawRecord MakeRecord(const Draw& d);
void WriteDatabase(const std::string& name, const std::vector<Draw>& draws);
void WriteRecords(const std::string& name, const std::vector<TDrawRecord>& records);
std::vector<TDrawRecord> ReadRecords(const std::string& name);
// n draws with the digits (i % 10, i * 3 % 10, i * 7 % 10), a day apart.
std::vector<Draw> SampleDraws(int n);

std::string ReadFile(const std::string& name);
void WriteFile(const std::string& name, const std::string& bytes);
bool Exists(const std::string& name);
// The names in a folder, sorted; links and files alike.
std::vector<std::string> FolderNames(const std::string& dir = ".");
// Whether the name itself is a symbolic link.
bool IsLink(const std::string& name);
// The bytes of text lines ended by CR LF.
std::string Lines(const std::vector<std::string>& lines);
// The bytes of TDigitCounts records.
std::string CountRecords(const std::vector<TDigitCounts>& records);

// What a shell command writes to its standard output.
std::string Shell(const std::string& command);

}  // namespace test
