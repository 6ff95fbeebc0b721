// Starts programs in turn on the current X display and measures each one
// from launch to its first window being mapped: wall time, CPU time of all
// its threads, and peak resident memory at that moment. The programs are
// alternated so that both see the same state of the machine and caches.
//
//   launch_to_visible ROUNDS PROGRAM [PROGRAM...]
//
// A PROGRAM may start with variables for its environment, in one argument:
// "LANGUAGE=de ./build/bin/numora".

#include <X11/Xlib.h>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

struct Sample {
    double wallMs;
    double cpuMs;
    double peakMiB;
};

double CpuMsOfAllThreads(pid_t pid) {
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    double total = 0;
    DIR* dir = opendir(tasks.c_str());
    if (dir == nullptr) {
        return 0;
    }
    while (dirent* entry = readdir(dir)) {
        if (entry->d_name[0] == '.') {
            continue;
        }
        std::ifstream schedstat(tasks + "/" + entry->d_name + "/schedstat");
        double onCpuNs = 0;
        schedstat >> onCpuNs;
        total += onCpuNs / 1e6;
    }
    closedir(dir);
    return total;
}

double PeakMiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::stod(line.substr(6)) / 1024.0;
        }
    }
    return 0;
}

Sample Launch(Display* display, const char* program) {
    XSync(display, True); // forget maps of earlier runs
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        std::string command = program;
        for (std::size_t space = command.find(' '); space != std::string::npos;
             space = command.find(' ')) {
            putenv(strdup(command.substr(0, space).c_str())); // NAME=VALUE, for the child only
            command.erase(0, space + 1);
        }
        execl(command.c_str(), command.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    XEvent event;
    do {
        XNextEvent(display, &event);
    } while (event.type != MapNotify);
    const auto mapped = std::chrono::steady_clock::now();
    kill(pid, SIGSTOP); // freeze it before reading what it cost
    Sample sample{std::chrono::duration<double, std::milli>(mapped - start).count(),
                  CpuMsOfAllThreads(pid), PeakMiB(pid)};
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return sample;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s ROUNDS PROGRAM [PROGRAM...]\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "no X display\n");
        return 1;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);

    const int rounds = std::atoi(argv[1]);
    const int programs = argc - 2;
    std::vector<std::vector<Sample>> samples(static_cast<std::size_t>(programs));
    for (int p = 0; p < programs; ++p) {
        Launch(display, argv[2 + p]); // warm the caches once, unmeasured
    }
    for (int round = 0; round < rounds; ++round) {
        for (int p = 0; p < programs; ++p) {
            samples[static_cast<std::size_t>(p)].push_back(Launch(display, argv[2 + p]));
        }
    }

    std::printf("%-40s %10s %10s %10s\n", "median of runs", "wall ms", "CPU ms", "peak MiB");
    std::vector<Sample> medians;
    for (int p = 0; p < programs; ++p) {
        std::vector<double> wall, cpu, peak;
        for (const Sample& s : samples[static_cast<std::size_t>(p)]) {
            wall.push_back(s.wallMs);
            cpu.push_back(s.cpuMs);
            peak.push_back(s.peakMiB);
        }
        medians.push_back({Median(wall), Median(cpu), Median(peak)});
        std::printf("%-40s %10.1f %10.1f %10.1f\n", argv[2 + p], medians.back().wallMs,
                    medians.back().cpuMs, medians.back().peakMiB);
    }
    for (int p = 1; p < programs; ++p) {
        const Sample& m = medians[static_cast<std::size_t>(p)];
        std::printf("%s against %s: %.2fx time, %.2fx peak memory, %+.1f ms CPU\n", argv[2 + p],
                    argv[2], m.wallMs / medians[0].wallMs, m.peakMiB / medians[0].peakMiB,
                    m.cpuMs - medians[0].cpuMs);
    }
    XCloseDisplay(display);
    return 0;
}
