// Times the statistics rebuild on a full database, and "&Enter Entry" (the
// store and the rebuild) on a database a draw short of full (the append) and
// on a full one (the cut-back), each beside its floor: the least file work
// the job needs, made with plain system calls and nothing computed. The
// rebuild's floor opens the database once, reads it in one read, and writes
// each of the thirteen statistics files in one write; the adds' floors add
// the draw's own write (one record, or the scratch copy in one write and its
// rename). The adds' floors hold the database with an advisory lock from
// the read to the close or the rename, and have the disk keep what they
// stored before they end: the draw's file, and after a rename the folder.
// Every benchmark runs in repetitions, and the program ends with the
// median over the repetitions of each job's time to its floor's.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "BenchDatabase.h"
#include "rtl/DateTime.h"
#include "store/AddDraw.h"
#include "store/Draws.h"
#include "store/Rebuild.h"

namespace {

constexpr int kRepetitions = 15;

std::string ReadBytes(const std::string& name) {
    std::ifstream f(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::string& name, const std::string& bytes) {
    std::ofstream f(name, std::ios::binary | std::ios::trunc);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void Check(bool ok) {
    if (!ok) {
        std::perror("bench");
        std::abort();
    }
}

// ---- the floors: plain system calls ----

// Creates or truncates name and writes bytes to it in one write.
void WriteOnce(const std::string& name, const std::string& bytes) {
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    Check(fd >= 0);
    Check(::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()));
    Check(::close(fd) == 0);
}

// Opens the database and reads it whole in one read into buffer; returns
// the open descriptor.
int OpenAndReadOnce(const std::string& name, std::vector<char>& buffer, int flags) {
    const int fd = ::open(name.c_str(), flags | O_CLOEXEC);
    Check(fd >= 0);
    Check(::read(fd, buffer.data(), buffer.size()) >= 0);
    return fd;
}

// The same, the database held for this process alone before it is read.
int OpenLockAndReadOnce(const std::string& name, std::vector<char>& buffer, int flags) {
    const int fd = ::open(name.c_str(), flags | O_CLOEXEC);
    Check(fd >= 0);
    Check(::flock(fd, LOCK_EX) == 0);
    Check(::read(fd, buffer.data(), buffer.size()) >= 0);
    return fd;
}

// Creates name new and writes bytes to it in one write; on the disk when
// it returns.
void WriteOnceSynced(const std::string& name, const std::string& bytes) {
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    Check(fd >= 0);
    Check(::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()));
    Check(::fsync(fd) == 0);
    Check(::close(fd) == 0);
}

void SyncCurrentFolder() {
    const int fd = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    Check(fd >= 0);
    Check(::fsync(fd) == 0);
    Check(::close(fd) == 0);
}

struct Workspace {
    std::string dir;
    std::map<std::string, std::string> statistics;  // what a rebuild writes
    std::vector<char> buffer = std::vector<char>((MaxDraws + 1) * sizeof(TDrawRecord));

    Workspace() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "dulo3bench.XXXXXX").string();
        dir = ::mkdtemp(tmpl.data());
        Check(::chdir(dir.c_str()) == 0);
        DataFileName = "bench.d3d";
        WriteBytes(DataFileName, MakeDatabase(MaxDraws));
        RebuildStatistics();
        for (const char* f : StatisticsFiles) statistics[f] = ReadBytes(f);
    }
    ~Workspace() { std::filesystem::remove_all(dir); }

    // The rebuild's file work: the database read once, each file written once.
    void RebuildFloor() {
        Check(::close(OpenAndReadOnce(DataFileName, buffer, O_RDONLY)) == 0);
        WriteStatistics();
    }
    void WriteStatistics() const {
        for (const auto& [name, bytes] : statistics) WriteOnce(name, bytes);
    }
};

Workspace& Space() {
    static Workspace w;
    return w;
}

void BM_RebuildStatistics(benchmark::State& state) {
    Space();
    DataFileName = "bench.d3d";
    for (auto _ : state) RebuildStatistics();
}
BENCHMARK(BM_RebuildStatistics)->Unit(benchmark::kMicrosecond)->Repetitions(kRepetitions);

void BM_RebuildFloor(benchmark::State& state) {
    Workspace& w = Space();
    DataFileName = "bench.d3d";
    for (auto _ : state) w.RebuildFloor();
}
BENCHMARK(BM_RebuildFloor)->Unit(benchmark::kMicrosecond)->Repetitions(kRepetitions);

// ---- "&Enter Entry" ----

const TDrawEntry kEntry = {2003, 3, 7, 1, 7, 4, false};

TDrawRecord NewDraw() {
    TDrawRecord r;
    r.DrawDate = rtl::EncodeDate(kEntry.Year, kEntry.Month, kEntry.Day);
    r.Digit1 = kEntry.Digit1;
    r.Digit2 = kEntry.Digit2;
    r.Digit3 = kEntry.Digit3;
    return r;
}

// The append's file work beyond the rebuild's: the new record written in
// place, in the same opening that reads the database, and synced.
void AppendFloor(Workspace& w) {
    const int fd = OpenLockAndReadOnce(DataFileName, w.buffer, O_RDWR);
    const TDrawRecord r = NewDraw();
    Check(::pwrite(fd, &r, sizeof r, (MaxDraws - 1) * sizeof r) == sizeof r);
    Check(::fsync(fd) == 0);
    Check(::close(fd) == 0);
    w.WriteStatistics();
}

// The cut-back's: the database read once, the scratch copy of the 90
// latest draws and the new one written in one write, synced and renamed
// over it, the folder synced, and only then the database let go.
void CutBackFloor(Workspace& w) {
    const int fd = OpenLockAndReadOnce(DataFileName, w.buffer, O_RDONLY);
    std::string copy(w.buffer.data() + CutBackFirst * sizeof(TDrawRecord), CutBackKept * sizeof(TDrawRecord));
    const TDrawRecord r = NewDraw();
    copy.append(reinterpret_cast<const char*>(&r), sizeof r);
    WriteOnceSynced(TempFileName, copy);
    Check(::rename(TempFileName, DataFileName.c_str()) == 0);
    SyncCurrentFolder();
    Check(::close(fd) == 0);
    w.WriteStatistics();
}

// Each iteration starts from a database of `stored` draws of its own.
template <typename Job>
void RunAdd(benchmark::State& state, const char* name, int stored, Job job) {
    Workspace& w = Space();
    DataFileName = name;
    const std::string bytes = MakeDatabase(stored);
    for (auto _ : state) {
        state.PauseTiming();
        WriteBytes(DataFileName, bytes);
        state.ResumeTiming();
        job(w);
    }
    DataFileName = "bench.d3d";
}

void Enter(Workspace&) { EnterDraw(kEntry); }

void BM_EnterEntryAppend(benchmark::State& state) { RunAdd(state, "short.d3d", MaxDraws - 1, Enter); }
BENCHMARK(BM_EnterEntryAppend)->Unit(benchmark::kMicrosecond)->Repetitions(kRepetitions);

void BM_EnterEntryAppendFloor(benchmark::State& state) { RunAdd(state, "short.d3d", MaxDraws - 1, AppendFloor); }
BENCHMARK(BM_EnterEntryAppendFloor)->Unit(benchmark::kMicrosecond)->Repetitions(kRepetitions);

void BM_EnterEntryCutBack(benchmark::State& state) { RunAdd(state, "full.d3d", MaxDraws, Enter); }
BENCHMARK(BM_EnterEntryCutBack)->Unit(benchmark::kMicrosecond)->Repetitions(kRepetitions);

void BM_EnterEntryCutBackFloor(benchmark::State& state) { RunAdd(state, "full.d3d", MaxDraws, CutBackFloor); }
BENCHMARK(BM_EnterEntryCutBackFloor)->Unit(benchmark::kMicrosecond)->Repetitions(kRepetitions);

// Prints the usual table, then for each job the median over the
// repetitions of its time to its floor's time in the same repetition.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const auto& r : runs)
            if (r.run_type == Run::RT_Iteration)
                times_[r.run_name.function_name][r.repetition_index] = r.GetAdjustedRealTime();
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        const std::pair<const char*, const char*> pairs[] = {
            {"BM_RebuildStatistics", "BM_RebuildFloor"},
            {"BM_EnterEntryAppend", "BM_EnterEntryAppendFloor"},
            {"BM_EnterEntryCutBack", "BM_EnterEntryCutBackFloor"},
        };
        for (auto [job, floor] : pairs) {
            std::vector<double> ratios;
            for (auto [rep, t] : times_[job])
                if (auto f = times_[floor].find(rep); f != times_[floor].end() && f->second > 0)
                    ratios.push_back(t / f->second);
            if (ratios.empty()) continue;
            std::sort(ratios.begin(), ratios.end());
            const std::size_t n = ratios.size();
            const double median = n % 2 ? ratios[n / 2] : (ratios[n / 2 - 1] + ratios[n / 2]) / 2;
            std::cout << job << " / " << floor << ": median " << median << " over " << n << " repetitions\n";
        }
    }

private:
    std::map<std::string, std::map<std::int64_t, double>> times_;
};

}  // namespace

int main(int argc, char** argv) {
    // Repetitions of the jobs and their floors interleave, so a repetition
    // pairs a job with its floor measured under the same load.
    std::vector<char*> args(argv, argv + argc);
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, interleave.data());
    int n = static_cast<int>(args.size());
    benchmark::Initialize(&n, args.data());
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
}
