// Every window of the program but the main one, each as it opens, with what
// the keys of its form base do in it: the table the window-wide tests walk.
#pragma once
#include <QWidget>
#include <functional>
#include <vector>

#include "analysis/Freq.h"
#include "analysis/Oe.h"
#include "analysis/Ordinal.h"
#include "analysis/Pairs.h"
#include "analysis/Pick.h"
#include "analysis/Rep.h"
#include "analysis/Search.h"
#include "analysis/Sets.h"
#include "analysis/Totals.h"
#include "analysis/Totgrph.h"
#include "analysis/about.h"
#include "analysis/computer.h"
#include "analysis/cumcfg.h"
#include "analysis/setscfg.h"
#include "analysis/sums.h"
#include "analysis/sumscfg.h"
#include "entry/Add.h"
#include "entry/Addrec.h"
#include "entry/Update.h"
#include "entry/Win.h"
#include "entry/deldbf.h"

namespace test {

struct ProgramWindow {
    const char* name;
    std::function<QWidget*()> make;
    bool closesOnEscape = false;          // the window has a cancel button
    const char* defaultButton = nullptr;  // what Enter presses from a field
};

template <typename Form>
ProgramWindow MakeWindow(const char* name, bool closesOnEscape = false, const char* defaultButton = nullptr) {
    return {name, [] { return new Form; }, closesOnEscape, defaultButton};
}

inline std::vector<ProgramWindow> ProgramWindows() {
    return {
        MakeWindow<TForm3>("Update Database Sub-Menu"),
        MakeWindow<TForm13>("Add Winning Entries"),
        MakeWindow<TForm14>("Correct It!"),
        MakeWindow<TForm7>("Winning Lotto Entries"),
        MakeWindow<TForm5>("Delete Data File", true, "OK"),
        MakeWindow<TForm2>("Search Database"),
        MakeWindow<TForm4>("Sums Graph"),
        MakeWindow<TForm21>("Sums Analysis Configuration"),
        MakeWindow<TForm17>("Totals Bar Graph"),
        MakeWindow<TForm12>("Cumulative Totals Configuration"),
        MakeWindow<TForm19>("Graph Sets"),
        MakeWindow<TForm20>("Sets Configuration", true),
        MakeWindow<TForm11>("Computer Choices"),
        MakeWindow<TForm18>("Hot/Cold Numbers"),
        MakeWindow<TForm8>("Skip/Trace Chart"),
        MakeWindow<TForm6>("Totals Report"),
        MakeWindow<TForm16>("Odd / Even "),
        MakeWindow<TForm15>("% Repeats"),
        MakeWindow<TForm10>("Ordinal Report"),
        MakeWindow<TForm9>("Pairs Report"),
        MakeWindow<TAboutBox>("About", false, "&OK"),
    };
}

}  // namespace test
