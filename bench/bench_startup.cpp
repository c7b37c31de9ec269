// Times the analysis program's start as a user meets it, beside a bare
// window of the screen's size: each program is started in turn (program,
// bare window, program, ...) and timed from the start of its process until
// its main window is mapped and idle, that is mapped and then answering two
// window-manager pings in a row. Each is then asked to close its window, as
// the close box would, and its peak resident memory and processor time are
// read when it ends. At the end it prints the median of the pairs' ratios
// (program over bare window) for time, memory and processor time, with
// their quartiles and extremes.
//
// It needs an X display without a window manager (a window manager maps a
// frame of its own around each window): for example
//     Xvfb :57 -screen 0 1280x1024x24 &  DISPLAY=:57 bench_startup
//
// Options, after Google Benchmark's own:
//     --pairs N       how many pairs (40)
//     --root DIR      the program's drive (DULO3_ROOT); when DIR holds an
//                     installation, its program is the one started, from
//                     its installation folder. Without it, the built
//                     program starts on a fresh drive of its own.
//     --program PATH  the program to start (the built one)
//     --bare PATH     the bare window (the built one)
//     --verbose       each pair's figures as well
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iomanip>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// How long a start may take before the run gives up on it.
constexpr auto kStartLimit = std::chrono::seconds(20);
constexpr auto kCloseLimit = std::chrono::seconds(10);

struct Options {
    int pairs = 40;
    std::string root;
    std::string program;
    std::string bare = BARE_WINDOW_PATH;
    bool verbose = false;
};

struct Launch {
    double ms;       // process start to mapped and idle
    double peakMiB;  // peak resident memory
    double cpuMs;    // processor time, user and system, of the whole run
};

// One X connection that watches the root window for windows being mapped
// and for the answers to the pings it sends.
class Display {
public:
    Display() {
        conn_ = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(conn_)) throw std::runtime_error("cannot open the X display of DISPLAY");
        screen_ = xcb_setup_roots_iterator(xcb_get_setup(conn_)).data;
        protocols_ = Atom("WM_PROTOCOLS");
        ping_ = Atom("_NET_WM_PING");
        deleteWindow_ = Atom("WM_DELETE_WINDOW");
        pid_ = Atom("_NET_WM_PID");
        // Maps of the root's children are told to SubstructureNotify; a
        // ping's answer is sent to StructureNotify and SubstructureRedirect,
        // which only a window manager may select.
        const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_change_window_attributes(conn_, screen_->root, XCB_CW_EVENT_MASK, &mask);
        Sync();
    }
    ~Display() { xcb_disconnect(conn_); }
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    int Width() const { return screen_->width_in_pixels; }
    int Height() const { return screen_->height_in_pixels; }

    // The first top-level window of the process that is mapped.
    std::optional<xcb_window_t> WaitForMap(pid_t pid, Clock::time_point deadline) {
        while (auto ev = NextEvent(deadline)) {
            if ((ev->response_type & 0x7f) != XCB_MAP_NOTIFY) continue;
            const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(ev.get());
            if (map->event == screen_->root && !map->override_redirect && WindowPid(map->window) == pid)
                return map->window;
        }
        return std::nullopt;
    }

    // Sends one _NET_WM_PING and waits for the client's answer, which it
    // sends to the root window.
    bool Ping(xcb_window_t window, std::uint32_t serial, Clock::time_point deadline) {
        SendProtocol(window, ping_, serial);
        while (auto ev = NextEvent(deadline)) {
            if ((ev->response_type & 0x7f) != XCB_CLIENT_MESSAGE) continue;
            const auto* msg = reinterpret_cast<const xcb_client_message_event_t*>(ev.get());
            if (msg->type == protocols_ && msg->data.data32[0] == ping_ && msg->data.data32[1] == serial &&
                msg->data.data32[2] == window)
                return true;
        }
        return false;
    }

    // What the close box asks of the window.
    void AskToClose(xcb_window_t window) {
        SendProtocol(window, deleteWindow_, XCB_CURRENT_TIME);
        xcb_flush(conn_);
    }

    // Drops every event received so far.
    void Drain() {
        Sync();
        while (xcb_generic_event_t* ev = xcb_poll_for_event(conn_)) std::free(ev);
    }

private:
    using Event = std::unique_ptr<xcb_generic_event_t, decltype(&std::free)>;

    xcb_atom_t Atom(const char* name) {
        auto* reply = xcb_intern_atom_reply(conn_, xcb_intern_atom(conn_, 0, std::strlen(name), name), nullptr);
        if (!reply) throw std::runtime_error(std::string("cannot intern ") + name);
        const xcb_atom_t atom = reply->atom;
        std::free(reply);
        return atom;
    }

    void Sync() { std::free(xcb_get_input_focus_reply(conn_, xcb_get_input_focus(conn_), nullptr)); }

    pid_t WindowPid(xcb_window_t window) {
        auto* reply = xcb_get_property_reply(
            conn_, xcb_get_property(conn_, 0, window, pid_, XCB_ATOM_CARDINAL, 0, 1), nullptr);
        pid_t pid = -1;
        if (reply && reply->format == 32 && xcb_get_property_value_length(reply) == 4)
            pid = static_cast<pid_t>(*static_cast<const std::uint32_t*>(xcb_get_property_value(reply)));
        std::free(reply);
        return pid;
    }

    void SendProtocol(xcb_window_t window, xcb_atom_t protocol, std::uint32_t time) {
        xcb_client_message_event_t msg{};
        msg.response_type = XCB_CLIENT_MESSAGE;
        msg.format = 32;
        msg.window = window;
        msg.type = protocols_;
        msg.data.data32[0] = protocol;
        msg.data.data32[1] = time;
        msg.data.data32[2] = window;
        xcb_send_event(conn_, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&msg));
        xcb_flush(conn_);
    }

    // The next event, or none by the deadline.
    Event NextEvent(Clock::time_point deadline) {
        for (;;) {
            if (xcb_generic_event_t* ev = xcb_poll_for_event(conn_)) return Event(ev, &std::free);
            if (xcb_connection_has_error(conn_)) throw std::runtime_error("the X connection broke");
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            if (left.count() <= 0) return Event(nullptr, &std::free);
            pollfd fd{xcb_get_file_descriptor(conn_), POLLIN, 0};
            ::poll(&fd, 1, static_cast<int>(left.count()));
        }
    }

    xcb_connection_t* conn_;
    xcb_screen_t* screen_;
    xcb_atom_t protocols_, ping_, deleteWindow_, pid_;
};

// Starts a program in the given folder, with its output dropped.
pid_t Spawn(const std::string& path, const std::string& folder) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    const std::string name = fs::path(path).filename().string();
    char* argv[] = {const_cast<char*>(name.c_str()), nullptr};
    pid_t pid = -1;
    const int rc = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) throw std::runtime_error("cannot start " + path + ": " + std::strerror(rc));
    return pid;
}

// Waits for the process to end, killing it when it will not; its usage.
rusage Reap(pid_t pid, Clock::time_point deadline) {
    rusage usage{};
    int status = 0;
    while (::wait4(pid, &status, WNOHANG, &usage) == 0) {
        if (Clock::now() > deadline) {
            ::kill(pid, SIGKILL);
            ::wait4(pid, &status, 0, &usage);
            throw std::runtime_error("a started program did not close when asked");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return usage;
}

Launch Start(Display& display, const std::string& path, const std::string& folder) {
    const auto start = Clock::now();
    const pid_t pid = Spawn(path, folder);
    const auto deadline = start + kStartLimit;
    std::optional<xcb_window_t> window = display.WaitForMap(pid, deadline);
    const bool idle = window && display.Ping(*window, 1, deadline) && display.Ping(*window, 2, deadline);
    const auto ready = Clock::now();
    if (!idle) {
        ::kill(pid, SIGKILL);
        Reap(pid, Clock::now() + kCloseLimit);
        throw std::runtime_error(path + (window ? " did not answer the pings" : " mapped no window") +
                                 " (is a window manager running on this display?)");
    }
    display.AskToClose(*window);
    const rusage usage = Reap(pid, Clock::now() + kCloseLimit);
    display.Drain();
    auto ms = [](const timeval& t) { return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3; };
    return {std::chrono::duration<double, std::milli>(ready - start).count(), static_cast<double>(usage.ru_maxrss) / 1024.0,
            ms(usage.ru_utime) + ms(usage.ru_stime)};
}

// The quartiles and extremes of a sample.
struct Spread {
    double min, q1, median, q3, max;
};

Spread SpreadOf(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    auto at = [&](double q) {
        const double pos = q * static_cast<double>(v.size() - 1);
        const auto lo = static_cast<std::size_t>(pos);
        const std::size_t hi = std::min(lo + 1, v.size() - 1);
        return v[lo] + (v[hi] - v[lo]) * (pos - static_cast<double>(lo));
    };
    return {v.front(), at(0.25), at(0.5), at(0.75), v.back()};
}

void PrintRow(const char* what, const std::vector<double>& program, const std::vector<double>& bare,
              const std::vector<double>& ratios) {
    const Spread r = SpreadOf(ratios);
    std::cout << std::fixed << "  " << std::left << std::setw(28) << what << std::right << std::setprecision(1)
              << std::setw(8) << SpreadOf(program).median << std::setw(8) << SpreadOf(bare).median
              << std::setprecision(3) << std::setw(8) << r.median << "   quartiles " << r.q1 << " " << r.q3
              << ", min " << r.min << ", max " << r.max << "\n";
}

Options g_options;
std::string g_program;
std::string g_folder;  // the folder both programs start in

void StartPairs(benchmark::State& state) {
    Display display;
    std::vector<double> programMs, bareMs, timeRatios, programMiB, bareMiB, memoryRatios, programCpu, bareCpu,
        cpuRatios;
    // One pair unmeasured, so both programs' files are in the page cache.
    Start(display, g_program, g_folder);
    Start(display, g_options.bare, g_folder);
    for (auto _ : state) {
        const Launch a = Start(display, g_program, g_folder);
        const Launch b = Start(display, g_options.bare, g_folder);
        state.SetIterationTime(a.ms / 1000);
        programMs.push_back(a.ms);
        bareMs.push_back(b.ms);
        timeRatios.push_back(a.ms / b.ms);
        programMiB.push_back(a.peakMiB);
        bareMiB.push_back(b.peakMiB);
        memoryRatios.push_back(a.peakMiB / b.peakMiB);
        programCpu.push_back(a.cpuMs);
        bareCpu.push_back(b.cpuMs);
        cpuRatios.push_back(a.cpuMs / b.cpuMs);
        if (g_options.verbose)
            std::cout << std::fixed << std::setprecision(2) << "pair " << programMs.size() << ": " << a.ms << " ms "
                      << a.peakMiB << " MiB / " << b.ms << " ms " << b.peakMiB << " MiB\n";
    }
    state.counters["time_ratio"] = SpreadOf(timeRatios).median;
    state.counters["memory_ratio"] = SpreadOf(memoryRatios).median;
    std::cout << "Program:     " << g_program << "\nBare window: " << g_options.bare << "\n"
              << programMs.size() << " pairs on a screen of " << display.Width() << " x " << display.Height()
              << "; medians, and the pairs' ratios (program over bare window):\n"
              << "                               program    bare   ratio\n";
    PrintRow("launch to mapped and idle, ms", programMs, bareMs, timeRatios);
    PrintRow("peak resident memory, MiB", programMiB, bareMiB, memoryRatios);
    // Less swayed than the time by other work on the machine, but blind to
    // waiting and to the X server's share.
    PrintRow("processor time to exit, ms", programCpu, bareCpu, cpuRatios);
}

// Takes this benchmark's own options out of the command line.
Options ParseOptions(int& argc, char** argv) {
    Options o;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) throw std::runtime_error(arg + " needs a value");
            return argv[++i];
        };
        if (arg == "--pairs") o.pairs = std::stoi(value());
        else if (arg == "--root") o.root = value();
        else if (arg == "--program") o.program = fs::absolute(value()).string();
        else if (arg == "--bare") o.bare = fs::absolute(value()).string();
        else if (arg == "--verbose") o.verbose = true;
        else argv[kept++] = argv[i];
    }
    argc = kept;
    if (o.pairs < 1) throw std::runtime_error("--pairs needs at least 1");
    return o;
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    std::optional<fs::path> scratch;
    try {
        g_options = ParseOptions(argc, argv);
        if (!std::getenv("DISPLAY")) throw std::runtime_error("DISPLAY names no X display");
        fs::path root;
        if (!g_options.root.empty()) {
            root = fs::absolute(g_options.root);
        } else {
            scratch = fs::temp_directory_path() / ("bench_startup." + std::to_string(::getpid()));
            root = *scratch;
        }
        const fs::path install = root / "dulo3vrt";
        fs::create_directories(install);
        ::setenv("DULO3_ROOT", root.c_str(), 1);
        g_program = g_options.program;
        if (g_program.empty())
            g_program = fs::exists(install / "dulo3.exe") ? (install / "dulo3.exe").string() : DULO3_PROGRAM_PATH;
        g_folder = install.string();
        benchmark::RegisterBenchmark("start to mapped and idle (program, pairs with a bare window)", StartPairs)
            ->Iterations(g_options.pairs)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
        benchmark::RunSpecifiedBenchmarks();
    } catch (const std::exception& e) {
        std::cerr << "bench_startup: " << e.what() << "\n";
        if (scratch) fs::remove_all(*scratch);
        return 1;
    }
    benchmark::Shutdown();
    if (scratch) fs::remove_all(*scratch);
    return 0;
}
