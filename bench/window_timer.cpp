// Times a program's windows from outside, on the X display the benchmarks start (Xvfb), so that
// Moravel and the bare Qt window it is measured against are timed the same way:
//
//   window_timer start IDLE_MS PROGRAM [ARGUMENTS...]
//       Starts the program and waits for its window titled "Moravel" to be mapped; then lets
//       it idle IDLE_MS and ends it. Prints "mapped_ms N" (from starting the program) and
//       "peak_rss_kib N" (its peak resident memory until then).
//   window_timer chart PROGRAM [ARGUMENTS...]
//       Starts the program, waits for its main window, opens the menu 周易 (Alt+Y) and, once it
//       shows, presses Return on its first item, 四柱八字排盘. Prints "chart_ms N": from the key
//       to the chart window showing the dark red of its banner.
//
// Keys are sent with xdotool. Exit status 1 when a window does not come within a minute.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto patience = std::chrono::seconds(60);

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

pid_t spawn(const std::vector<std::string>& command)
{
    std::vector<char*> argv;
    for (const std::string& word : command)
        argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        std::fprintf(stderr, "window_timer: cannot start %s\n", argv[0]);
        std::exit(2);
    }
    return pid;
}

void run(const std::vector<std::string>& command)
{
    int status = 0;
    waitpid(spawn(command), &status, 0);
}

std::string windowName(Display* display, Window window)
{
    const Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::string name;
    if (XGetWindowProperty(display, window, netName, 0, 1024, False, utf8, &type, &format, &count,
                           &after, &data) == Success &&
        data) {
        name.assign(reinterpret_cast<char*>(data), count);
        XFree(data);
    }
    return name;
}

// Waits for a top-level window of the name to be mapped; watches the root's children, where
// windows lie without a window manager.
std::optional<Window> waitForWindow(Display* display, const std::string& name, pid_t program)
{
    const Clock::time_point start = Clock::now();
    while (Clock::now() - start < patience) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && windowName(display, event.xmap.window) == name)
                return event.xmap.window;
        }
        if (waitpid(program, nullptr, WNOHANG) == program) {
            std::fprintf(stderr, "window_timer: the program ended before its window showed\n");
            return std::nullopt;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    std::fprintf(stderr, "window_timer: no window '%s' within a minute\n", name.c_str());
    return std::nullopt;
}

// Any override-redirect window (a menu) mapped from now on.
bool waitForPopup(Display* display)
{
    const Clock::time_point start = Clock::now();
    while (Clock::now() - start < patience) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && event.xmap.override_redirect)
                return true;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return false;
}

// Whether the top of the window shows the banner's dark red (#6a1212 to #8c1f1f).
bool showsBanner(Display* display, Window window)
{
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable)
        return false;
    const int height = std::min(attributes.height, 120);
    XImage* image = XGetImage(display, window, 0, 0, attributes.width, height, AllPlanes, ZPixmap);
    if (!image)
        return false;
    int matches = 0;
    for (int y = 0; y < height && matches < 50; y += 2) {
        for (int x = 0; x < attributes.width && matches < 50; x += 4) {
            const unsigned long pixel = XGetPixel(image, x, y);
            const int red = (pixel >> 16) & 0xff, green = (pixel >> 8) & 0xff, blue = pixel & 0xff;
            if (red >= 95 && red <= 160 && green <= 45 && blue <= 45)
                ++matches;
        }
    }
    XDestroyImage(image);
    return matches >= 50;
}

long peakResidentKib(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return -1;
}

// CPU time of all the program's threads so far, in milliseconds.
double cpuMilliseconds(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // Fields after the command name in parentheses; utime and stime are the 14th and 15th.
    const std::size_t close = text.rfind(')');
    if (close == std::string::npos)
        return -1;
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    long ticks = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i >= 14)
            ticks += std::stol(field);
    }
    return 1000.0 * ticks / sysconf(_SC_CLK_TCK);
}

void end(pid_t program)
{
    kill(program, SIGTERM);
    int status = 0;
    waitpid(program, &status, 0);
}

int usage()
{
    std::fprintf(stderr, "usage: window_timer start IDLE_MS PROGRAM [ARGUMENTS...]\n"
                         "       window_timer chart PROGRAM [ARGUMENTS...]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3)
        return usage();
    const std::string mode = argv[1];
    if (mode != "start" && mode != "chart")
        return usage();
    const int first = mode == "start" ? 3 : 2;
    if (argc <= first)
        return usage();
    const std::vector<std::string> command(argv + first, argv + argc);

    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "window_timer: no X display\n");
        return 2;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const Clock::time_point start = Clock::now();
    const pid_t program = spawn(command);
    const std::optional<Window> main = waitForWindow(display, "Moravel", program);
    if (!main) {
        end(program);
        return 1;
    }
    if (mode == "start") {
        std::printf("mapped_ms %.1f\n", millisecondsSince(start));
        std::printf("cpu_ms %.0f\n", cpuMilliseconds(program));
        std::this_thread::sleep_for(std::chrono::milliseconds(std::atoi(argv[2])));
        std::printf("peak_rss_kib %ld\n", peakResidentKib(program));
        end(program);
        return 0;
    }

    // The window settles before the user reaches for the menu.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const std::string window = std::to_string(*main);
    run({"xdotool", "windowfocus", "--sync", window});
    run({"xdotool", "key", "--window", window, "alt+y"});
    if (!waitForPopup(display)) {
        std::fprintf(stderr, "window_timer: the menu did not open\n");
        end(program);
        return 1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const Clock::time_point pressed = Clock::now();
    run({"xdotool", "key", "Return"});
    const std::optional<Window> chart = waitForWindow(display, "四柱八字排盘", program);
    bool shown = false;
    while (chart && !shown && Clock::now() - pressed < patience) {
        shown = showsBanner(display, *chart);
        if (!shown)
            std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    if (!shown) {
        std::fprintf(stderr, "window_timer: the chart window did not show its banner\n");
        end(program);
        return 1;
    }
    std::printf("chart_ms %.1f\n", millisecondsSince(pressed));
    end(program);
    return 0;
}
