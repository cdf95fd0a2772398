#pragma once

#include "scene/EventDispatcher.hpp"

#include <compare>
#include <string>

namespace haulcraft::hos {

/// A duration, a clock value or a time of day, in whole seconds; it may be negative.
class Time {
public:
    static constexpr int SECONDS_PER_MINUTE = 60;
    static constexpr int MINUTES_PER_HOUR = 60;
    static constexpr int SECONDS_PER_HOUR = 3600;

    Time() = default;
    explicit Time(int hours, int minutes = 0, int seconds = 0)
        : totalSeconds_(hours * SECONDS_PER_HOUR + minutes * SECONDS_PER_MINUTE + seconds) {}
    /// Drops the fraction.
    static Time fromSeconds(double seconds);

    /// Only the value is copied: listeners stay with the object that they were added to.
    Time(const Time& other) : totalSeconds_(other.totalSeconds_) {}
    Time& operator=(const Time& other);
    Time clone() const { return *this; }

    int totalSeconds() const { return totalSeconds_; }
    void setTotalSeconds(int seconds) { totalSeconds_ = seconds; }
    double totalMinutes() const { return double(totalSeconds_) / SECONDS_PER_MINUTE; }
    double totalHours() const { return double(totalSeconds_) / SECONDS_PER_HOUR; }

    /// The hours and minutes are those of the nearest whole minute. All three parts have the value's sign.
    int hours() const { return roundedMinutes() / MINUTES_PER_HOUR; }
    int minutes() const { return roundedMinutes() % MINUTES_PER_HOUR; }
    int seconds() const { return totalSeconds_ % SECONDS_PER_MINUTE; }
    void setHours(int hours);
    void setSeconds(int seconds);

    Time& add(const Time& other);
    Time& subtract(const Time& other);
    Time operator+(const Time& other) const { return fromSeconds(double(totalSeconds_) + other.totalSeconds_); }
    Time operator-(const Time& other) const { return fromSeconds(double(totalSeconds_) - other.totalSeconds_); }

    bool isGreaterThan(const Time& other) const { return *this > other; }
    bool isEqualTo(const Time& other) const { return *this == other; }
    bool operator==(const Time& other) const { return totalSeconds_ == other.totalSeconds_; }
    std::strong_ordering operator<=>(const Time& other) const { return totalSeconds_ <=> other.totalSeconds_; }

    /// "08:00", "-00:15", "383:45".
    std::string toString() const;

    /// Sends `Event::CHANGE` after `add` and `subtract`, and when setting a part changed the value.
    scene::EventDispatcher& events();

private:
    int roundedMinutes() const;
    void changeTo(const Time& value);

    int totalSeconds_ = 0;
    /// Made on demand, since hardly any time is listened to.
    scene::Owned<scene::EventDispatcher> events_;
};

} // namespace haulcraft::hos
