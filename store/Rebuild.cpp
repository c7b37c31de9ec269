#include "store/Rebuild.h"

#include <algorithm>
#include <cmath>
#include <memory>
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

// Working storage of one rebuild. A phase that needs what an earlier phase
// wrote takes it from here rather than reading the file back, and the
// database is read once, by the first phase that needs it. A guard on a file
// that this rebuild has just read or written holds without a look at the
// disk.
struct Rebuild {
    // Ten arrays, one per digit, of one count per draw (phases A, D, F).
    // Each phase clears the places it counts in.
    std::array<std::array<std::int32_t, MaxDraws>, 10> work;
    Digits10 positionCounts[3]{};
    std::optional<TDraws> draws;
    std::vector<TDigitCounts> freq;             // written by A
    std::optional<Digits10> hotOrder;           // B's ranking, its files written
    std::optional<TDigitRatios> repeatRatios;   // written by H

    void ClearWork(std::size_t places) {
        for (auto& a : work) std::fill_n(a.begin(), places, 0);
    }
    const TDraws& Draws() {
        if (!draws) draws = ReadDraws();
        return *draws;
    }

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

// "freq.dat" and panels 0 and 1. False when there is no database.
bool Rebuild::PhaseA() {
    if (!DatabaseExists()) return false;
    TDrawDatabase db;
    const std::int64_t N = db.Count();
    ClearWork(static_cast<std::size_t>(N));
    SetStatusPanel(0, "Total Draws: " + std::to_string(N));

    TDigitCountsFile FreqFile;
    FreqFile.Assign("freq.dat");
    FreqFile.Rewrite();

    SetStatusPanel(1, "Last Draw Date: " + rtl::DateToStr(db.ReadLast().DrawDate));

    draws = db.ReadAll();
    for (std::size_t i = 0; i < draws->size(); ++i) {
        const TDrawRecord& DrawRec = (*draws)[i];
        for (std::int32_t v : {DrawRec.Digit1, DrawRec.Digit2, DrawRec.Digit3})
            if (IsDigit(v)) ++work[v][i];
    }

    // The frequency window: all draws up to 89, then the last 90 (at
    // exactly 90 draws the first is left out).
    const std::int64_t L = N - 1;
    std::int64_t S = 0;
    if (L > 89) S = L - 89;
    if (L == 89) S = 1;
    if (L < 89) S = 0;
    TDigitCounts FreqRec;
    for (std::int64_t i = S; i <= L; ++i) {
        for (int d = 0; d < 10; ++d) FreqRec[d] = work[d][i];
        FreqFile.Write(FreqRec);
        freq.push_back(FreqRec);
    }
    FreqFile.Close();
    db.Close();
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
    std::int64_t odd = 0, even = 0;
    TotalDraws = static_cast<std::int32_t>(Draws().size());
    for (const TDrawRecord& DrawRec : Draws())
        for (std::int32_t v : {DrawRec.Digit1, DrawRec.Digit2, DrawRec.Digit3}) {
            if (v == 1 || v == 3 || v == 5 || v == 7 || v == 9) ++odd;
            else ++even;
        }
    const int parity = odd > even ? 1 : 0;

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
    ClearWork(3);
    for (const TDrawRecord& DrawRec : Draws()) {
        const std::int32_t digits[3] = {DrawRec.Digit1, DrawRec.Digit2, DrawRec.Digit3};
        for (int p = 0; p < 3; ++p)
            if (IsDigit(digits[p])) ++work[digits[p]][p];
    }
    TDigitCountsFile OrderFile;
    TDigitCounts OrderRec;
    OrderFile.Assign("order.dat");
    OrderFile.Rewrite();
    for (int p = 0; p < 3; ++p) {
        for (int d = 0; d < 10; ++d) OrderRec[d] = work[d][p];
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
    ClearWork(10);
    if (!draws && !DatabaseExists()) return false;
    TDigitCountsFile PairFile;
    PairFile.Assign("pair.dat");
    PairFile.Rewrite();
    for (const TDrawRecord& DrawRec : Draws()) {
        const std::int32_t digits[3] = {DrawRec.Digit1, DrawRec.Digit2, DrawRec.Digit3};
        for (int p = 0; p < 3; ++p)
            for (int q = 0; q < 3; ++q) {
                const std::int32_t x = digits[p], y = digits[q];
                if (p != q && IsDigit(x) && IsDigit(y)) ++work[y][x];
            }
    }
    // Ordered pairs counted each pair of equal digits twice.
    for (int d = 0; d < 10; ++d) work[d][d] /= 2;
    TDigitCounts PairRec;
    for (int r = 0; r < 10; ++r) {
        for (int c = 0; c < 10; ++c) PairRec[c] = work[c][r];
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
    for (std::int32_t w : WarmDigits) {
        if (!IsDigit(w)) continue;
        Digits10 counts;
        for (int c = 0; c < 10; ++c) counts[c] = work[w][c];
        Digits10 DigitOrder = kIdentity;
        RankSort(counts, DigitOrder);
        f.WriteLn(PickLine(DigitOrder[0], DigitOrder[1], w));
    }
    f.Close();
}

// "repeat.dat": how often a digit comes again in the next draw. False when
// there is no database.
bool Rebuild::PhaseH() {
    Digits10 repeats{};
    TDigitRatios totals{};
    if (!draws && !DatabaseExists()) return false;
    const TDraws& all = Draws();
    TDigitRatiosFile RepeatFile;
    RepeatFile.Assign("repeat.dat");
    RepeatFile.Rewrite();
    KeepDigits(all);

    const std::int64_t N = static_cast<std::int64_t>(all.size());
    for (std::int64_t i = 0; i + 1 < N; ++i) {
        const std::int32_t next[3] = {Digits1[i + 1], Digits2[i + 1], Digits3[i + 1]};
        for (std::int32_t v : {Digits1[i], Digits2[i], Digits3[i]}) {
            if (!IsDigit(v)) continue;
            if (v == next[0] || v == next[1] || v == next[2]) ++repeats[v];
            totals[v] += 1.0f;
        }
    }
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

}  // namespace

void RebuildStatistics() {
    // Large enough to keep off the stack; the counts are cleared where
    // they are used.
    auto r = std::make_unique_for_overwrite<Rebuild>();
    if (r->PhaseA()) {
        r->PhaseB();
        r->PhaseC();
        r->PhaseD();
        r->PhaseE();
    }
    if (r->PhaseF()) r->PhaseG();
    r->PhaseH();
    r->PhaseI();
    win::SetScreenCursor(win::TCursor::crArrow);
}
