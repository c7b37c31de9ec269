// Times the statistics rebuild on a full database beside a floor that makes
// the same file opens, reads and writes with no computation, and prints the
// ratio of the two. Likewise the store part of "&Enter Entry" followed by
// the rebuild, on a full database (the cut-back) and on one a draw short of
// full (the append).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <string>

#include "rtl/DateTime.h"
#include "rtl/Files.h"
#include "store/AddDraw.h"
#include "store/Draws.h"
#include "store/Rebuild.h"

namespace {

void MakeDatabase(const std::string& name, int n) {
    std::ofstream f(name, std::ios::binary | std::ios::trunc);
    for (int i = 0; i < n; ++i) {
        TDrawRecord r;
        r.DrawDate = rtl::EncodeDate(2001, 1, 1) + i;
        r.Digit1 = i % 10;
        r.Digit2 = (i * 3 + 1) % 10;
        r.Digit3 = (i * 7 + 5) % 10;
        f.write(reinterpret_cast<const char*>(&r), sizeof r);
    }
}

void ReadAll(TDrawFile& f, std::int64_t n) {
    TDrawRecord rec;
    for (std::int64_t i = 0; i < n; ++i) f.Read(rec);
}

void TextOut(const char* name, int lines) {
    rtl::TextFile t;
    t.Assign(name);
    t.Rewrite();
    for (int i = 0; i < lines; ++i) t.WriteLn("1  2  3");
    t.Close();
}

template <typename File, typename Rec>
void RecordsOut(const char* name, int count) {
    File f;
    Rec r{};
    f.Assign(name);
    f.Rewrite();
    for (int i = 0; i < count; ++i) f.Write(r);
    f.Close();
}

std::int64_t OpenDb(TDrawFile& f) {
    (void)rtl::FileExists(DataFileName);
    f.Assign(DataFileName);
    f.Reset();
    return f.FileSize();
}

// The file work of one rebuild, phase by phase, without its counting.
void Floor() {
    {  // A
        TDrawFile db;
        TDrawRecord rec;
        std::int64_t n = OpenDb(db);
        TDigitCountsFile freq;
        TDigitCounts fr{};
        freq.Assign("freq.dat");
        freq.Rewrite();
        db.Seek(n - 1);
        db.Read(rec);
        db.Seek(0);
        ReadAll(db, n);
        for (int i = 0; i < 90; ++i) freq.Write(fr);
        freq.Close();
        db.Close();
    }
    {  // B
        (void)rtl::FileExists("freq.dat");
        TDigitCountsFile freq;
        TDigitCounts fr;
        freq.Assign("freq.dat");
        freq.Reset();
        std::int64_t m = freq.FileSize() - 1;
        freq.Seek(m - 14);
        for (int i = 0; i < 15; ++i) freq.Read(fr);
        freq.Close();
        TextOut("hottest.dat", 5);
        TextOut("warm.dat", 4);
        TextOut("wm.dat", 4);
        TextOut("hot.dat", 5);
        TextOut("cold.dat", 5);
    }
    {  // C
        TDrawFile db;
        ReadAll(db, (db.Assign(DataFileName), db.Reset(), db.FileSize()));
        db.Close();
        rtl::TextFile t;
        t.Assign("hottest.dat");
        t.Reset();
        for (int i = 0; i < 5; ++i) t.ReadLn();
        t.Close();
        TextOut("oddeven.dat", 5);
    }
    {  // D, E
        TDrawFile db;
        ReadAll(db, (db.Assign(DataFileName), db.Reset(), db.FileSize()));
        db.Close();
        RecordsOut<TDigitCountsFile, TDigitCounts>("order.dat", 3);
        (void)rtl::FileExists("order.dat");
        TextOut("ordinal.dat", 4);
        for (int g = 0; g < 2; ++g) {
            rtl::TextFile t;
            t.Assign("ordinal.dat");
            t.Append();
            for (int i = 0; i < 4; ++i) t.WriteLn("1");
            t.Close();
        }
    }
    {  // F, G
        TDigitCountsFile pair;
        TDigitCounts pr{};
        (void)rtl::FileExists(DataFileName);
        pair.Assign("pair.dat");
        pair.Rewrite();
        TDrawFile db;
        ReadAll(db, (db.Assign(DataFileName), db.Reset(), db.FileSize()));
        db.Close();
        for (int i = 0; i < 10; ++i) pair.Write(pr);
        pair.Close();
        (void)rtl::FileExists("warm.dat");
        rtl::TextFile t;
        t.Assign("warm.dat");
        t.Reset();
        for (int i = 0; i < 4; ++i) t.ReadLn();
        t.Close();
        TextOut("pr.dat", 4);
    }
    {  // H, I
        TDrawFile db;
        std::int64_t n = OpenDb(db);
        TDigitRatiosFile rep;
        TDigitRatios rr{};
        rep.Assign("repeat.dat");
        rep.Rewrite();
        ReadAll(db, n);
        db.Close();
        rep.Write(rr);
        rep.Close();
        (void)rtl::FileExists("repeat.dat");
        rep.Assign("repeat.dat");
        rep.Reset();
        rep.Read(rr);
        rep.Close();
        TextOut("repeats.dat", 5);
    }
}

struct Workspace {
    std::string dir;
    Workspace() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "dulo3bench.XXXXXX").string();
        dir = ::mkdtemp(tmpl.data());
        if (::chdir(dir.c_str()) != 0) std::abort();
        DataFileName = "bench.d3d";
        MakeDatabase(DataFileName, MaxDraws);
        RebuildStatistics();  // so every file the floor reads exists
    }
    ~Workspace() { std::filesystem::remove_all(dir); }
};

Workspace& Space() {
    static Workspace w;
    return w;
}

void BM_RebuildStatistics(benchmark::State& state) {
    Space();
    for (auto _ : state) RebuildStatistics();
}
BENCHMARK(BM_RebuildStatistics)->Unit(benchmark::kMicrosecond);

void BM_RebuildFloor(benchmark::State& state) {
    Space();
    for (auto _ : state) Floor();
}
BENCHMARK(BM_RebuildFloor)->Unit(benchmark::kMicrosecond);

// ---- adding a draw ----

// The file work of the cut-back without its copying: the database opened
// and sized, "temp.dat" created, 90 records read and 91 written, both
// closed, then renamed over the database.
void CutBackFloor() {
    (void)rtl::FileExists(DataFileName);
    TDrawFile db;
    TDrawRecord rec;
    OpenDb(db);
    TDrawFile temp;
    temp.Assign(TempFileName);
    temp.Rewrite();
    db.Seek(CutBackFirst);
    for (std::int64_t i = 0; i < CutBackKept; ++i) {
        db.Read(rec);
        temp.Write(rec);
    }
    temp.Write(rec);
    (void)temp.FileSize();
    temp.Close();
    db.Close();
    rtl::ReplaceFile(TempFileName, DataFileName);
}

// The file work of an append: the database opened and sized, one record
// written at its end, closed.
void AppendFloor() {
    (void)rtl::FileExists(DataFileName);
    TDrawFile db;
    TDrawRecord rec;
    std::int64_t n = OpenDb(db);
    db.Seek(n);
    db.Write(rec);
    db.Close();
}

// A database of n draws of its own, put back before each iteration; the
// shared name is restored afterwards for the other benchmarks.
class AddFixture {
public:
    AddFixture(const char* name, int n) : saved_(DataFileName) {
        Space();
        DataFileName = name;
        MakeDatabase(name, n);
        bytes_ = ReadBytes(name);
    }
    ~AddFixture() { DataFileName = saved_; }
    void Restore() const {
        std::ofstream f(DataFileName, std::ios::binary | std::ios::trunc);
        f.write(bytes_.data(), static_cast<std::streamsize>(bytes_.size()));
    }

private:
    static std::string ReadBytes(const std::string& name) {
        std::ifstream f(name, std::ios::binary);
        return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    }
    std::string saved_;
    std::string bytes_;
};

TDrawRecord NewDraw() {
    TDrawRecord r;
    r.DrawDate = rtl::EncodeDate(2003, 3, 7);
    r.Digit1 = 1;
    r.Digit2 = 7;
    r.Digit3 = 4;
    return r;
}

template <void (*Store)()>
void RunAdd(benchmark::State& state, const char* name, int stored) {
    AddFixture fixture(name, stored);
    for (auto _ : state) {
        state.PauseTiming();
        fixture.Restore();
        state.ResumeTiming();
        Store();
    }
}

void StoreAndRebuild() {
    StoreDraw(NewDraw());
    RebuildStatistics();
}

template <void (*AddFloor)()>
void AddThenFloor() {
    AddFloor();
    Floor();
}

void BM_AddCutBackAndRebuild(benchmark::State& state) {
    RunAdd<StoreAndRebuild>(state, "full.d3d", MaxDraws);
}
BENCHMARK(BM_AddCutBackAndRebuild)->Unit(benchmark::kMicrosecond);

void BM_AddCutBackFloor(benchmark::State& state) {
    RunAdd<AddThenFloor<CutBackFloor>>(state, "full.d3d", MaxDraws);
}
BENCHMARK(BM_AddCutBackFloor)->Unit(benchmark::kMicrosecond);

void BM_AddAppendAndRebuild(benchmark::State& state) {
    RunAdd<StoreAndRebuild>(state, "short.d3d", MaxDraws - 1);
}
BENCHMARK(BM_AddAppendAndRebuild)->Unit(benchmark::kMicrosecond);

void BM_AddAppendFloor(benchmark::State& state) {
    RunAdd<AddThenFloor<AppendFloor>>(state, "short.d3d", MaxDraws - 1);
}
BENCHMARK(BM_AddAppendFloor)->Unit(benchmark::kMicrosecond);

// Prints the usual table, then each benchmark's ratio to its floor.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const auto& r : runs)
            if (r.run_type == Run::RT_Iteration) times_[r.benchmark_name()] = r.GetAdjustedRealTime();
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        const std::pair<const char*, const char*> pairs[] = {
            {"BM_RebuildStatistics", "BM_RebuildFloor"},
            {"BM_AddCutBackAndRebuild", "BM_AddCutBackFloor"},
            {"BM_AddAppendAndRebuild", "BM_AddAppendFloor"},
        };
        for (auto [work, floor] : pairs) {
            if (times_.count(work) && times_.count(floor) && times_[floor] > 0)
                std::cout << work << " / " << floor << " = " << times_[work] / times_[floor] << "\n";
        }
    }

private:
    std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
}
