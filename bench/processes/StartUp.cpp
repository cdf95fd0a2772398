// Times the start of the application against that of a bare window, in turns, in one run.
//
// Usage: haulcraft-start-up [RUNS]. Each run starts `haulcraft-bare-window` and `haulcraft-first-frame`, which lie
// beside this program, and takes the time from starting the process to the frame that it reports.

#include "processes/Measures.hpp"

#include <fmt/core.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr int DEFAULT_RUNS = 20;
constexpr double NANOSECONDS_PER_MILLISECOND = 1e6;

/// The numbers that a process printed, and the moment at which it was started.
struct Report {
    long long started = 0;
    std::vector<long long> numbers;
};

Report runProcess(const fs::path& program) {
    std::array<int, 2> pipe{};
    if (::pipe(pipe.data()) != 0)
        throw std::runtime_error("No pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipe[0]);
    std::string path = program.string();
    char* arguments[] = {path.data(), nullptr};

    Report report{measures::steadyNanoseconds()};
    pid_t child = 0;
    const int failed = posix_spawn(&child, path.c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipe[1]);
    if (failed)
        throw std::runtime_error("Cannot start " + path);
    std::string output;
    std::array<char, 256> buffer{};
    for (ssize_t read; (read = ::read(pipe[0], buffer.data(), buffer.size())) > 0;)
        output.append(buffer.data(), static_cast<std::size_t>(read));
    close(pipe[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(program.filename().string() + " failed");
    for (std::size_t at = 0, end = 0; (at = output.find_first_of("0123456789", end)) != std::string::npos;) {
        end = output.find_first_not_of("0123456789", at);
        report.numbers.push_back(std::stoll(output.substr(at, end - at)));
    }
    return report;
}

double median(std::vector<double> values) {
    std::ranges::sort(values);
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double milliseconds(long long from, long long to) {
    return double(to - from) / NANOSECONDS_PER_MILLISECOND;
}

} // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : DEFAULT_RUNS;
    const fs::path folder = fs::canonical("/proc/self/exe").parent_path();
    // The application writes its stores; they must not be the user's.
    std::string data = (fs::temp_directory_path() / "haulcraft-start-up-XXXXXX").string();
    if (!mkdtemp(data.data()))
        throw std::runtime_error("No temporary folder");
    setenv("XDG_DATA_HOME", data.c_str(), 1);

    std::vector<double> bare, selectScreen, splashGone, barePeak, applicationPeak;
    for (int run = 0; run < runs; ++run) {
        // In turns, so that a change in the machine's load falls on both.
        const Report window = runProcess(folder / "haulcraft-bare-window");
        const Report application = runProcess(folder / "haulcraft-first-frame");
        bare.push_back(milliseconds(window.started, window.numbers.at(0)));
        barePeak.push_back(double(window.numbers.at(1)) / 1024);
        selectScreen.push_back(milliseconds(application.started, application.numbers.at(0)));
        splashGone.push_back(milliseconds(application.started, application.numbers.at(1)));
        applicationPeak.push_back(double(application.numbers.at(2)) / 1024);
    }
    fs::remove_all(data);

    const double baseline = median(bare);
    fmt::print("Start-up, median of {} runs in turns\n", runs);
    fmt::print("  bare SDL window, one cleared frame  {:7.1f} ms\n", baseline);
    fmt::print("  select screen drawn                 {:7.1f} ms  {:.2f} x\n", median(selectScreen),
               median(selectScreen) / baseline);
    fmt::print("  splash picture gone from over it    {:7.1f} ms  {:.2f} x\n", median(splashGone),
               median(splashGone) / baseline);
    fmt::print("Peak memory: bare window {:.1f} MiB, application at its select screen {:.1f} MiB\n", median(barePeak),
               median(applicationPeak));
}
