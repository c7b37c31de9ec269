#include <gtest/gtest.h>

#include "rtl/Errors.h"
#include "rtl/Faults.h"
#include "rtl/Files.h"
#include "support/TestSupport.h"

namespace {

class FilesTest : public test::TempDirTest {};

int ErrorCodeOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const rtl::EInOutError& e) {
        return e.ErrorCode;
    }
    return 0;
}

TEST_F(FilesTest, TypedFileCountsWholeRecordsAndAppendsAfterThem) {
    test::WriteFile("a.bin", std::string(50, 'x'));
    rtl::TFile f(24);
    f.Assign("a.bin");
    f.Reset();
    EXPECT_EQ(f.FileSize(), 2);
    char rec[24] = {1, 2, 3};
    f.Seek(f.FileSize());
    f.Write(rec);
    f.Close();
    std::string bytes = test::ReadFile("a.bin");
    ASSERT_EQ(bytes.size(), 72u);
    EXPECT_EQ(bytes[48], 1);
    EXPECT_EQ(bytes[50], 3);
}

TEST_F(FilesTest, ErrorsCarryTheRunTimeCodes) {
    rtl::TFile f(24);
    char rec[24] = {};
    f.Assign("missing.bin");
    EXPECT_EQ(ErrorCodeOf([&] { f.Reset(); }), 2);
    test::WriteFile("short.bin", std::string(30, 'x'));
    f.Assign("short.bin");
    f.Reset();
    f.Read(rec);
    EXPECT_EQ(ErrorCodeOf([&] { f.Read(rec); }), 100);  // the partial record is never read
    f.Seek(-1);
    EXPECT_EQ(ErrorCodeOf([&] { f.Read(rec); }), 100);
    f.Close();
    EXPECT_EQ(ErrorCodeOf([&] { f.Read(rec); }), 103);
    rtl::faults::FailOpen("short.bin", 5);
    EXPECT_EQ(ErrorCodeOf([&] { f.Reset(); }), 5);
}

TEST_F(FilesTest, MessagesByCode) {
    const std::pair<int, const char*> cases[] = {
        {2, "File not found"},   {3, "Invalid filename"},        {4, "Too many open files"},
        {5, "File access denied"}, {100, "Read beyond end of file"}, {101, "Disk full"},
        {106, "Invalid numeric input"}, {103, "I/O error 103"}};
    for (auto [code, text] : cases) EXPECT_EQ(rtl::EInOutError(code).what(), std::string(text));
}

TEST_F(FilesTest, TextFileLinesAndNumbers) {
    rtl::TextFile t;
    t.Assign("t.txt");
    t.Rewrite();
    t.WriteLn("one");
    t.WriteLn("  7 rest");
    t.Close();
    EXPECT_EQ(test::ReadFile("t.txt"), "one\r\n  7 rest\r\n");

    test::WriteFile("n.txt", "3\n\n  -4\r\nx9\n");
    t.Assign("n.txt");
    t.Reset();
    EXPECT_EQ(t.ReadLnInt(), 3);
    EXPECT_EQ(t.ReadLnInt(), -4);  // blank lines are skipped
    EXPECT_EQ(ErrorCodeOf([&] { t.ReadLnInt(); }), 106);
    EXPECT_EQ(t.ReadLnInt(), 0);  // at the end of the file
    EXPECT_EQ(t.ReadLn(), "");
    t.Close();

    t.Assign("t.txt");
    t.Append();
    t.WriteLn("two");
    t.Close();
    EXPECT_EQ(test::ReadFile("t.txt"), "one\r\n  7 rest\r\ntwo\r\n");
}

TEST_F(FilesTest, InjectedFaultFailsTheChosenOperationOnly) {
    rtl::faults::FailNth(2, 101);
    rtl::TextFile t;
    t.Assign("f.txt");
    t.Rewrite();  // operation 1
    t.WriteLn("x");
    EXPECT_EQ(ErrorCodeOf([&] { t.Close(); }), 101);  // the flush is operation 2
    EXPECT_EQ(test::ReadFile("f.txt"), "");
}

}  // namespace
