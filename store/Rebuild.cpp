#include "store/Rebuild.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "rtl/Errors.h"
#include "rtl/Files.h"
#include "rtl/SysUtils.h"
#include "store/Draws.h"
#include "store/MainPort.h"
#include "win/Host.h"

std::array<std::int32_t, 4> WarmDigits{};

void RankSort(std::array<std::int32_t, 10>& V, std::array<std::int32_t, 10>& D) {
    for (int i = 0; i <= 8; ++i) {
        int m = i;
        for (int j = i + 1; j <= 9; ++j)
            if (V[j] > V[m]) m = j;
        if (m != i) {
            std::swap(V[i], V[m]);
            std::swap(D[i], D[m]);
        }
    }
}

std::string PickLine(std::int32_t a, std::int32_t b, std::int32_t c) {
    return std::to_string(a) + "  " + std::to_string(b) + "  " + std::to_string(c);
}

std::int32_t RepeatPercent(float ratio) {
    const float product = ratio * 100.0f;
    return static_cast<std::int32_t>(std::nearbyint(product));
}

TDigitRatios ReadRepeatRatios() {
    TDigitRatiosFile RepeatFile;
    TDigitRatios RepeatRec{};
    RepeatFile.Assign("repeat.dat");
    RepeatFile.Reset();
    RepeatFile.Read(RepeatRec);
    RepeatFile.Close();
    for (int d = 0; d < 10; ++d)
        // Written this way round, a NaN fails the test too.
        if (!(RepeatRec[d] >= 0.0f && RepeatRec[d] <= 1.0f))
            throw rtl::EInOutError(0, "The file repeat.dat holds an invalid ratio for digit " + std::to_string(d));
    return RepeatRec;
}

namespace {

using Digits10 = std::array<std::int32_t, 10>;

constexpr Digits10 kIdentity = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

bool IsDigit(std::int32_t v) { return v >= 0 && v <= 9; }

// The pick lines of a file, as triples of places in an order.
using PlaceTriple = std::array<int, 3>;

void WritePickLines(const char* name, const Digits10& order, std::initializer_list<PlaceTriple> places) {
    rtl::TextFile f;
    f.Assign(name);
    f.Rewrite();
    for (const auto& p : places) f.WriteLn(PickLine(order[p[0]], order[p[1]], order[p[2]]));
    f.Close();
}

void WriteDigitLines(rtl::TextFile& f, const Digits10& order, int from, int to) {
    for (int k = from; k <= to; ++k) f.WriteLn(std::to_string(order[k]));
}

// The pattern shared by "hot.dat" and "repeats.dat".
constexpr std::initializer_list<PlaceTriple> kHotPattern = {
    {0, 1, 2}, {0, 1, 3}, {1, 2, 3}, {0, 2, 3}, {0, 1, 4}};

// What phases C, D, F and H count over all the draws, in one pass.
struct Tally {
    std::int64_t odd = 0, even = 0;    // digits of each parity (C)
    Digits10 position[3]{};            // digits by position (D)
    std::array<Digits10, 10> pairs{};  // [y][x]: y and x in one draw (F)
    Digits10 repeats{};                // digits that came again next draw (H)
    TDigitRatios totals{};             // digits that had a next draw (H)
};

// Working storage of one rebuild. A phase that needs what an earlier phase
// wrote takes it from here rather than reading the file back; the database
// is read once, by the first phase that needs it, unless the caller has its
// records already; and the draws are counted in one pass. A guard on a file
// that this rebuild has just read or written holds without a look at the
// disk.
struct Rebuild {
    const TDraws* draws = nullptr;  // the database's records, once known
    TDraws read;                    // those records when this rebuild read them
    std::optional<Tally> tally;
    Digits10 positionCounts[3]{};
    std::vector<TDigitCounts> freq;             // written by A
    std::optional<Digits10> hotOrder;           // B's ranking, its files written
    std::optional<TDigitRatios> repeatRatios;   // written by H

    const TDraws& Draws() {
        if (!draws) {
            read = ReadDraws();
            draws = &read;
        }
        return *draws;
    }
    const Tally& Counts();

    bool PhaseA();
    void PhaseB();
    void PhaseC();
    void PhaseD();
    void PhaseE();
    bool PhaseF();
    void PhaseG();
    bool PhaseH();
    void PhaseI();
};

const Tally& Rebuild::Counts() {
    if (tally) return *tally;
    Tally& t = tally.emplace();
    const TDraws& all = Draws();
    const std::size_t n = all.size();
    // Whole counts of the digits that had a next draw; as floats they are
    // the same sums, exact well beyond 3 * MaxDraws.
    Digits10 had{};
    for (std::size_t i = 0; i < n; ++i) {
        const std::int32_t d[3] = {all[i].Digit1, all[i].Digit2, all[i].Digit3};
        const bool valid[3] = {IsDigit(d[0]), IsDigit(d[1]), IsDigit(d[2])};
        const TDrawRecord* next = i + 1 < n ? &all[i + 1] : nullptr;
        for (int p = 0; p < 3; ++p) {
            if (!valid[p]) continue;  // an odd number out of range counts as even
            const std::int32_t v = d[p];
            t.odd += v & 1;
            ++t.position[p][v];
            const int q = p == 0 ? 1 : 0, r = p == 2 ? 1 : 2;  // the other two places
            if (valid[q]) ++t.pairs[d[q]][v];
            if (valid[r]) ++t.pairs[d[r]][v];
            if (next) {
                t.repeats[v] += v == next->Digit1 || v == next->Digit2 || v == next->Digit3;
                ++had[v];
            }
        }
    }
    t.even = 3 * static_cast<std::int64_t>(n) - t.odd;
    for (int d = 0; d < 10; ++d) t.totals[d] = static_cast<float>(had[d]);
    // Ordered pairs counted each pair of equal digits twice.
    for (int d = 0; d < 10; ++d) t.pairs[d][d] /= 2;
    return t;
}

// "freq.dat" and panels 0 and 1. False when there is no database.
bool Rebuild::PhaseA() {
    std::optional<TDrawDatabase> db;
    if (!draws) {
        if (!DatabaseExists()) return false;
        db.emplace();
    }
    const std::int64_t N = db ? db->Count() : static_cast<std::int64_t>(draws->size());
    SetStatusPanel(0, "Total Draws: " + std::to_string(N));

    TDigitCountsFile FreqFile;
    FreqFile.Assign("freq.dat");
    FreqFile.Rewrite();

    SetStatusPanel(1, "Last Draw Date: " + rtl::DateToStr(db ? db->ReadLast().DrawDate : draws->back().DrawDate));

    if (db) {
        read = db->ReadAll();
        draws = &read;
    }

    // The frequency window: all draws up to 89, then the last 90 (at
    // exactly 90 draws the first is left out).
    const std::int64_t L = N - 1;
    std::int64_t S = 0;
    if (L > 89) S = L - 89;
    if (L == 89) S = 1;
    if (L < 89) S = 0;
    freq.reserve(static_cast<std::size_t>(L - S + 1));
    for (std::int64_t i = S; i <= L; ++i) {
        // How often each digit stands in draw i.
        TDigitCounts FreqRec{};
        const TDrawRecord& DrawRec = (*draws)[static_cast<std::size_t>(i)];
        for (std::int32_t v : {DrawRec.Digit1, DrawRec.Digit2, DrawRec.Digit3})
            if (IsDigit(v)) ++FreqRec[v];
        FreqFile.Write(FreqRec);
        freq.push_back(FreqRec);
    }
    FreqFile.Close();
    if (db) db->Close();
    return true;
}

// Hot, warm and cold picks; panels 2 and 3. Runs only after phase A, from
// the records A wrote to "freq.dat".
void Rebuild::PhaseB() {
    Digits10 hot{};
    const std::size_t M = freq.size() - 1;
    for (std::size_t r = M >= 14 ? M - 14 : 0; r <= M; ++r)
        for (int d = 0; d < 10; ++d) hot[d] += freq[r][d];
    Digits10 order = kIdentity;
    RankSort(hot, order);

    rtl::TextFile f;
    f.Assign("hottest.dat");
    f.Rewrite();
    WriteDigitLines(f, order, 0, 4);
    f.Close();
    SetStatusPanel(2, "Hottest Number: " + std::to_string(order[0]));

    f.Assign("warm.dat");
    f.Rewrite();
    WriteDigitLines(f, order, 3, 6);
    f.Close();
    WritePickLines("wm.dat", order, {{3, 4, 5}, {3, 4, 6}, {3, 5, 6}, {4, 5, 6}});
    WritePickLines("hot.dat", order, kHotPattern);
    WritePickLines("cold.dat", order, {{9, 8, 7}, {9, 8, 6}, {8, 7, 6}, {9, 7, 6}, {9, 8, 5}});
    SetStatusPanel(3, "Coldest Number: " + std::to_string(order[9]));
    hotOrder = order;
}

// "oddeven.dat": two random digits of the database's parity and a hot digit.
// Runs only after phase B; its hot digits are the lines of "hottest.dat".
void Rebuild::PhaseC() {
    TotalDraws = static_cast<std::int32_t>(Draws().size());
    const int parity = Counts().odd > Counts().even ? 1 : 0;

    std::string HottestLines[5];
    for (int k = 0; k < 5; ++k) HottestLines[k] = std::to_string((*hotOrder)[k]);

    rtl::TextFile f;
    f.Assign("oddeven.dat");
    f.Rewrite();
    rtl::Randomize();
    std::int32_t RandomDigits1[5], RandomDigits2[5];
    auto draw = [parity] {
        std::int32_t v;
        do v = rtl::Random(10);
        while (v % 2 != parity);
        return v;
    };
    for (int k = 0; k < 5; ++k) {
        RandomDigits1[k] = draw();
        RandomDigits2[k] = draw();
    }
    for (int k = 0; k < 5; ++k)
        f.WriteLn(std::to_string(RandomDigits1[k]) + "  " + std::to_string(RandomDigits2[k]) + "  " +
                  HottestLines[k]);
    f.Close();
}

// "order.dat": digit counts by position.
void Rebuild::PhaseD() {
    TDigitCountsFile OrderFile;
    TDigitCounts OrderRec;
    OrderFile.Assign("order.dat");
    OrderFile.Rewrite();
    for (int p = 0; p < 3; ++p) {
        OrderRec = Counts().position[p];
        OrderFile.Write(OrderRec);
        positionCounts[p] = OrderRec;
    }
    OrderFile.Close();
}

// "ordinal.dat": the four most frequent digits of each position, written
// in one go. Runs only after phase D, from the counts D wrote to "order.dat".
void Rebuild::PhaseE() {
    rtl::TextFile f;
    f.Assign("ordinal.dat");
    f.Rewrite();
    for (auto& counts : positionCounts) {
        Digits10 order = kIdentity;
        RankSort(counts, order);
        WriteDigitLines(f, order, 0, 3);
    }
    f.Close();
}

// "pair.dat": pair counts within draws. False when there is no database.
bool Rebuild::PhaseF() {
    if (!draws && !DatabaseExists()) return false;
    TDigitCountsFile PairFile;
    PairFile.Assign("pair.dat");
    PairFile.Rewrite();
    const auto& pairs = Counts().pairs;
    TDigitCounts PairRec;
    for (int r = 0; r < 10; ++r) {
        for (int c = 0; c < 10; ++c) PairRec[c] = pairs[c][r];
        PairFile.Write(PairRec);
    }
    PairFile.Close();
    return true;
}

// "pr.dat": for each warm digit, the two digits it pairs with most. The
// warm digits are those phase B wrote to "warm.dat" in this rebuild, else
// what the file holds, else those of the last rebuild.
void Rebuild::PhaseG() {
    rtl::TextFile f;
    if (hotOrder) {
        for (int k = 0; k < 4; ++k) WarmDigits[k] = (*hotOrder)[3 + k];
    } else if (rtl::FileExists("warm.dat")) {
        f.Assign("warm.dat");
        f.Reset();
        for (auto& w : WarmDigits) w = f.ReadLnInt();
        f.Close();
    }
    f.Assign("pr.dat");
    f.Rewrite();
    const auto& pairs = Counts().pairs;
    for (std::int32_t w : WarmDigits) {
        if (!IsDigit(w)) continue;
        Digits10 counts;
        for (int c = 0; c < 10; ++c) counts[c] = pairs[w][c];
        Digits10 DigitOrder = kIdentity;
        RankSort(counts, DigitOrder);
        f.WriteLn(PickLine(DigitOrder[0], DigitOrder[1], w));
    }
    f.Close();
}

// "repeat.dat": how often a digit comes again in the next draw. False when
// there is no database.
bool Rebuild::PhaseH() {
    if (!draws && !DatabaseExists()) return false;
    const TDraws& all = Draws();
    TDigitRatiosFile RepeatFile;
    RepeatFile.Assign("repeat.dat");
    RepeatFile.Rewrite();
    KeepDigits(all);

    const auto& repeats = Counts().repeats;
    const auto& totals = Counts().totals;
    TDigitRatios RepeatRec;
    for (int d = 0; d < 10; ++d)
        RepeatRec[d] = totals[d] == 0.0f ? 0.0f : static_cast<float>(repeats[d]) / totals[d];
    RepeatFile.Seek(0);
    RepeatFile.Write(RepeatRec);
    RepeatFile.Close();
    repeatRatios = RepeatRec;
    return true;
}

// "repeats.dat": the repeat picks, in whole percentages, from the ratios
// phase H wrote, or without a database from an existing "repeat.dat".
void Rebuild::PhaseI() {
    if (!repeatRatios && !rtl::FileExists("repeat.dat")) return;
    const TDigitRatios RepeatRec = repeatRatios ? *repeatRatios : ReadRepeatRatios();
    Digits10 RepeatPercents;
    for (int d = 0; d < 10; ++d) RepeatPercents[d] = RepeatPercent(RepeatRec[d]);
    Digits10 DigitOrder = kIdentity;
    RankSort(RepeatPercents, DigitOrder);
    WritePickLines("repeats.dat", DigitOrder, kHotPattern);
}

void Run(const TDraws* draws) {
    Rebuild r;
    r.draws = draws;
    if (r.PhaseA()) {
        r.PhaseB();
        r.PhaseC();
        r.PhaseD();
        r.PhaseE();
    }
    if (r.PhaseF()) r.PhaseG();
    r.PhaseH();
    r.PhaseI();
    win::SetScreenCursor(win::TCursor::crArrow);
}

}  // namespace

void RebuildStatistics() { Run(nullptr); }

// Without a record there is no last date to show: the disk has the say.
void RebuildStatistics(const TDraws& draws) { Run(draws.empty() ? nullptr : &draws); }
