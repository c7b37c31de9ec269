// Times how long each window of the program takes to appear: from its
// creation until its first frame is painted, with a full database of 731
// draws and its statistics files in place. At the end it prints each
// window's median time over the quickest window's, and the main window's
// time beside the least that any window of its size needs.
//
// Runs on the X display of DISPLAY, as a user sees the windows, or on the
// offscreen platform without one (or as QT_QPA_PLATFORM says).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <QGuiApplication>
#include <QEvent>
#include <QObject>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <map>
#include <string>

#include "BenchDatabase.h"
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
#include "app/MainWnd.h"
#include "entry/Add.h"
#include "entry/Addrec.h"
#include "entry/Update.h"
#include "entry/Win.h"
#include "entry/deldbf.h"
#include "store/Draws.h"
#include "store/Rebuild.h"
#include "vcl/Gradient.h"
#include "win/Host.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// A folder of its own with a full database and its statistics, the current
// directory for the whole run.
class Fixture {
public:
    Fixture() {
        dir_ = fs::temp_directory_path() / ("bench_windows." + std::to_string(::getpid()));
        fs::create_directories(dir_ / "root" / "dulo3vrt");
        ::setenv("DULO3_ROOT", (dir_ / "root").c_str(), 1);
        fs::current_path(dir_);
        win::SetMessageBackend([](const win::MessageRequest&) { return 1; });
        DataFileName = "bench.d3d";
        const std::string bytes = MakeDatabase(MaxDraws);
        std::ofstream(DataFileName, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        RebuildStatistics();
    }
    ~Fixture() {
        std::error_code ec;
        fs::current_path(fs::temp_directory_path(), ec);
        fs::remove_all(dir_, ec);
    }
    const fs::path& Dir() const { return dir_; }

private:
    fs::path dir_;
};

Fixture* g_fixture = nullptr;

// Notes the first paint of any widget of one window. The widgets of a
// window are painted in one pass, so once the event loop has delivered the
// first one and returned, the whole frame is done.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(QWidget* window) : window_(window) { qApp->installEventFilter(this); }
    ~FirstPaint() override { qApp->removeEventFilter(this); }
    bool Painted() const { return painted_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window() == window_)
            painted_ = true;
        return false;
    }

private:
    QWidget* window_;
    bool painted_ = false;
};

// Creates the window as its launcher does (the unit's instance set while it
// is shown), shows it and waits for its first frame.
template <typename Form>
void Appear(benchmark::State& state, Form** instance) {
    for (auto _ : state) {
        const auto start = Clock::now();
        {
            Form form;
            if (instance) *instance = &form;
            FirstPaint paint(&form);
            form.show();
            while (!paint.Painted()) QApplication::processEvents(QEventLoop::WaitForMoreEvents);
            state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
            form.hide();
            if (instance) *instance = nullptr;
        }
        QApplication::processEvents();
        // The delete window makes the installation folder current.
        fs::current_path(g_fixture->Dir());
    }
}

// The least a window of the main window's size does before its first
// frame: a bare top-level window of the screen's size filled by the same
// gradient, with no menu, status bar, picture or text. Every pixel of a
// fresh screen-sized buffer is written once; the gradient's fill is the
// quickest way the toolkit has to do that (it spreads the rows over
// threads, where a plain background fills them on one). On a machine where
// fresh memory is dear this floor alone is more than twice the quickest
// dialog, so the main window is read against it as well.
class ScreenSizedFloor : public QWidget {
public:
    ScreenSizedFloor() {
        auto* gradient = new vcl::TGradient(this);
        gradient->SetColorBegin(vcl::clSkyBlue);
        gradient->SetColorEnd(vcl::clBlue);
        gradient->SetStyle(vcl::TGradientStyle::gsRadialC);
        const QScreen* screen = QGuiApplication::primaryScreen();
        resize(screen ? screen->size() : QSize(800, 600));
        gradient->setGeometry(rect());
    }
};

constexpr const char* kMainWindowName = "Dulo 3";
constexpr const char* kFloorName = "Floor: bare screen-sized window";

template <typename Form>
void Register(const char* name, Form** instance) {
    benchmark::RegisterBenchmark(name, [instance](benchmark::State& s) { Appear<Form>(s, instance); })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
}

void RegisterAll() {
    Register<TForm1>(kMainWindowName, nullptr);
    Register<ScreenSizedFloor>(kFloorName, nullptr);
    Register<TForm3>("Update Database Sub-Menu", &Form3);
    Register<TForm13>("Add Winning Entries", &Form13);
    Register<TForm14>("Correct It!", &Form14);
    Register<TForm7>("Display", &Form7);
    Register<TForm5>("Delete", &Form5);
    Register<TForm4>("Sums Graph", &Form4);
    Register<TForm21>("Sums Analysis Configuration", &Form21);
    Register<TForm17>("Totals Bar Graph", &Form17);
    Register<TForm12>("Cumulative Totals Configuration", &Form12);
    Register<TForm19>("Graph Sets", &Form19);
    Register<TForm20>("Sets Configuration", static_cast<TForm20**>(nullptr));
    Register<TForm11>("Computer Choices", &Form11);
    Register<TForm18>("Hot/Cold Numbers", &Form18);
    Register<TForm8>("Skip/Trace Chart", &Form8);
    Register<TForm16>("Odd/Even Ratio", &Form16);
    Register<TForm15>("Percentage Repeats", &Form15);
    Register<TForm6>("Totals", &Form6);
    Register<TForm9>("Pairs", &Form9);
    Register<TForm10>("Ordinal", &Form10);
    Register<TForm2>("Search Database", &Form2);
    Register<TAboutBox>("About", &AboutBox);
}

// Prints the usual table, then each window's median over the quickest one's.
class AppearReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const auto& r : runs)
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median")
                medians_[r.run_name.function_name] = r.GetAdjustedRealTime();
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        // The floor is no window of the program: it stands apart from the
        // ratios over the quickest window.
        const auto floor = medians_.find(kFloorName);
        double floorMs = 0;
        if (floor != medians_.end()) {
            floorMs = floor->second;
            medians_.erase(floor);
        }
        if (medians_.empty()) return;
        auto quickest = std::min_element(medians_.begin(), medians_.end(),
                                         [](const auto& a, const auto& b) { return a.second < b.second; });
        std::cout << "Median time to appear over the quickest window (" << quickest->first << ", "
                  << quickest->second << " ms):\n";
        double worst = 0;
        for (const auto& [name, ms] : medians_) {
            const double ratio = ms / quickest->second;
            worst = std::max(worst, ratio);
            std::cout << "  " << std::left << std::setw(34) << name << std::right << std::fixed
                      << std::setprecision(2) << std::setw(8) << ms << " ms  " << ratio << "\n";
        }
        std::cout << "Largest ratio: " << worst << "\n";
        const auto main = medians_.find(kMainWindowName);
        if (floorMs > 0 && main != medians_.end())
            std::cout << "The main window's floor (a bare window of the screen's size with its gradient): " << floorMs
                      << " ms, " << floorMs / quickest->second << " over the quickest window; the main window is "
                      << main->second / floorMs << " times its floor\n";
    }

private:
    std::map<std::string, double> medians_;
};

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("DISPLAY")) ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    std::cout << "Platform: " << QGuiApplication::platformName().toStdString() << "\n";
    benchmark::Initialize(&argc, argv);
    Fixture fixture;
    g_fixture = &fixture;
    // The statistics rebuild writes to the main window's panels.
    TForm1 main;
    Form1 = &main;
    RegisterAll();
    AppearReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    Form1 = nullptr;
}
