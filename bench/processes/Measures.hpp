#pragma once

#include <cstdio>
#include <cstring>
#include <ctime>

/// What a measured process reports of itself. Plain C, so that the bare window needs nothing beside SDL.
namespace measures {

/// On the system-wide steady clock, so that a parent can subtract the moment at which it started the process.
inline long long steadyNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

/// The most memory the process has held at once, in KiB.
inline long peakKibibytes() {
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (!status)
        return -1;
    long peak = -1;
    char line[256];
    while (std::fgets(line, sizeof line, status)) {
        if (std::strncmp(line, "VmHWM:", 6) == 0)
            std::sscanf(line + 6, "%ld", &peak);
    }
    std::fclose(status);
    return peak;
}

} // namespace measures
