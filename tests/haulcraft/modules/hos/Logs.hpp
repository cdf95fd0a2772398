/*
 * Lets tests write a duty log as a line of text and compare logs and clocks as text. logOf() reads
 * pairs of status and duration, and textOf() goes the other way with padded hours, so "D 5:00"
 * comes back as "D 05:00".
 */
#pragma once

#include "haulcraft/modules/hos/dutylogs/DutyLogController.hpp"

#include <ostream>
#include <sstream>

/// Duty logs and clocks as the tests write and read them.
namespace haulcraft::hos {

/// From "8:15".
inline Time timeOf(const std::string& text) {
    // The first stoi stops at the colon. The colon is required: without it npos + 1 wraps to 0,
    // and "8" would give 8 hours 8 minutes.
    return Time(std::stoi(text), std::stoi(text.substr(text.find(':') + 1)));
}

/// From "ON 0:30 D 5:00".
inline DutyLogModel logOf(const std::string& entries, const Time& start = {},
                          std::optional<ElapsedTimeData> initial = {}) {
    DutyLogModel log(start, std::move(initial));
    std::istringstream words(entries);
    // An unknown status throws from value(), and a status without a duration at the end is
    // dropped.
    for (std::string status, duration; words >> status >> duration;)
        log.addEntry({findByAbbreviation(status).value(), double(timeOf(duration).totalSeconds())});
    return log;
}

inline DutyLogController controllerOf(const std::string& entries, const Time& start = {}) {
    DutyLogController controller;
    controller.setLog(logOf(entries, start));
    return controller;
}

inline std::string repeated(const std::string& entries, int times) {
    std::string text;
    for (int i = 0; i < times; ++i)
        text += entries + " ";
    return text;
}

/// "ON 00:30 D 05:00".
inline std::string textOf(const IDutyLogEntryCollection& log) {
    std::string text;
    for (const DutyLogEntry& entry : log.entries()) {
        text += text.empty() ? "" : " ";
        text += std::string(abbreviation(entry.type)) + " " + Time::fromSeconds(entry.duration).toString();
    }
    return text;
}

/// The elapsed 8-, 11-, 14- and 70-hour clocks.
inline std::string textOf(const ElapsedTimeData& clocks) {
    std::string text;
    for (const Clock clock : CLOCKS)
        text += (text.empty() ? "" : " ") + clocks.elapsed(clock).toString();
    return text;
}

// googletest calls this to print a Time when a comparison fails.
inline void PrintTo(const Time& time, std::ostream* stream) {
    *stream << time.toString();
}

} // namespace haulcraft::hos
