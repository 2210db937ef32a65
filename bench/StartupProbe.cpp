// Measures one start of a windowed program on an X server without a window
// manager: the time from its exec to the map of its top-level window, and its
// resident memory once the window is up.
//
// Usage: bench_probe [--settle-ms N] [--timeout-s N] [--stop-signal N] program [argument...]
// Prints one line: map_us=<microseconds> rss_kib=<VmRSS> hwm_kib=<VmHWM> cpu_us=<CPU> pid=<pid>
// where CPU is the user and system time the program used over its whole life:
// its start, its first paint and the settle.
//
// The program is ended with SIGKILL unless told otherwise; a program run under
// a profiler wants SIGTERM (15), so that the profiler can write its results.
//
// The probe listens for SubstructureNotify on the root window before the exec,
// so no map can be missed, and then sleeps in the X connection until the map
// arrives; nothing is polled. Memory is read after a settle (200 ms unless
// told), the same for every program, so that the first paint has been done.

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/select.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <string>

namespace {

long long NowMicroseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}

[[noreturn]] void Fail(const char* what)
{
    std::fprintf(stderr, "bench_probe: %s\n", what);
    std::exit(2);
}

long WindowPid(Display* display, Window window)
{
    static const Atom netWmPid = XInternAtom(display, "_NET_WM_PID", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    long pid = -1;
    if (XGetWindowProperty(display, window, netWmPid, 0, 1, False, XA_CARDINAL, &type, &format, &count, &remaining,
                           &data)
            == Success
        && data && format == 32 && count == 1)
        pid = *reinterpret_cast<long*>(data);
    if (data)
        XFree(data);
    return pid;
}

bool Viewable(Display* display, Window window)
{
    XWindowAttributes attributes{};
    return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
}

// Kibibytes of a "VmXXX:" line of /proc/<pid>/status, -1 when absent.
long StatusKib(pid_t pid, const std::string& field)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field + ":", 0) == 0)
            return std::strtol(line.c_str() + field.size() + 1, nullptr, 10);
    }
    return -1;
}

// Sleeps until the X connection has something to read or the child has ended.
// Returns false on the child's end or when the deadline passes.
bool WaitForX(Display* display, int childFd, long long deadline)
{
    while (XPending(display) == 0) {
        const long long left = deadline - NowMicroseconds();
        if (left <= 0)
            return false;
        const int xFd = ConnectionNumber(display);
        fd_set readable;
        FD_ZERO(&readable);
        FD_SET(xFd, &readable);
        if (childFd >= 0)
            FD_SET(childFd, &readable);
        timeval timeout{static_cast<time_t>(left / 1000000), static_cast<suseconds_t>(left % 1000000)};
        const int ready = select((childFd > xFd ? childFd : xFd) + 1, &readable, nullptr, nullptr, &timeout);
        if (ready < 0 && errno != EINTR)
            Fail("select failed");
        if (ready > 0 && childFd >= 0 && FD_ISSET(childFd, &readable) && !FD_ISSET(xFd, &readable))
            return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    long settleMs = 200;
    long timeoutS = 30;
    int stopSignal = SIGKILL;
    int first = 1;
    for (; first < argc && std::strncmp(argv[first], "--", 2) == 0; first += 2) {
        if (first + 1 >= argc)
            Fail("option without a value");
        if (std::strcmp(argv[first], "--settle-ms") == 0)
            settleMs = std::atol(argv[first + 1]);
        else if (std::strcmp(argv[first], "--timeout-s") == 0)
            timeoutS = std::atol(argv[first + 1]);
        else if (std::strcmp(argv[first], "--stop-signal") == 0)
            stopSignal = std::atoi(argv[first + 1]);
        else
            Fail("unknown option");
    }
    if (first >= argc)
        Fail("usage: bench_probe [--settle-ms N] [--timeout-s N] [--stop-signal N] program [argument...]");

    Display* display = XOpenDisplay(nullptr);
    if (!display)
        Fail("cannot open the display named by DISPLAY");
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    // The child writes its exec time here, so the fork itself is not counted.
    auto* execTime = static_cast<long long*>(
        mmap(nullptr, sizeof(long long), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    if (execTime == MAP_FAILED)
        Fail("mmap failed");
    const std::string displayName = DisplayString(display);

    const pid_t child = fork();
    if (child < 0)
        Fail("fork failed");
    if (child == 0) {
        close(ConnectionNumber(display));
        setenv("DISPLAY", displayName.c_str(), 1);
        *execTime = NowMicroseconds();
        execv(argv[first], argv + first);
        std::perror(argv[first]);
        _exit(127);
    }
    const int childFd = static_cast<int>(syscall(SYS_pidfd_open, child, 0));

    const long long deadline = NowMicroseconds() + timeoutS * 1000000;
    long long mappedAt = -1;
    while (mappedAt < 0) {
        if (!WaitForX(display, childFd, deadline))
            break;
        XEvent event;
        XNextEvent(display, &event);
        if (event.type != MapNotify || event.xmap.event != root)
            continue;
        const long long at = NowMicroseconds();
        if (WindowPid(display, event.xmap.window) == child && Viewable(display, event.xmap.window))
            mappedAt = at;
    }

    long rss = -1;
    long hwm = -1;
    if (mappedAt >= 0) {
        const timespec settle{settleMs / 1000, (settleMs % 1000) * 1000000};
        nanosleep(&settle, nullptr);
        rss = StatusKib(child, "VmRSS");
        hwm = StatusKib(child, "VmHWM");
    }
    kill(child, stopSignal);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    const long long cpu = static_cast<long long>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000000
        + usage.ru_utime.tv_usec + usage.ru_stime.tv_usec;
    XCloseDisplay(display);

    if (mappedAt < 0 || rss < 0) {
        std::fprintf(stderr, "bench_probe: %s showed no window\n", argv[first]);
        return 1;
    }
    std::printf("map_us=%lld rss_kib=%ld hwm_kib=%ld cpu_us=%lld pid=%d\n", mappedAt - *execTime, rss, hwm, cpu,
                static_cast<int>(child));
    return 0;
}
