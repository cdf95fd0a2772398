/*
 * Applies changes to a time value and tells whoever listens. The setters, add and subtract build a
 * new value and hand it to changeTo, which stores it before it dispatches, so that a listener
 * reads the new time. Plain assignment stores without dispatching.
 */
#include "haulcraft/modules/hos/dutylogs/Time.hpp"

#include "platform/Errors.hpp"
#include "platform/Numbers.hpp"

#include <fmt/core.h>

namespace haulcraft::hos {

Time Time::fromSeconds(double seconds) {
    return Time(0, 0, platform::toInt(seconds));
}

Time& Time::operator=(const Time& other) {
    totalSeconds_ = other.totalSeconds_;
    return *this;
}

void Time::setHours(int hours) {
    if (hours < 0)
        throw platform::RangeError("Hour cannot be negative");
    if (const Time value(hours, minutes(), seconds()); value != *this)
        changeTo(value);
}

void Time::setSeconds(int seconds) {
    if (seconds < 0)
        throw platform::RangeError("Second cannot be negative");
    if (const Time value(hours(), minutes(), seconds); value != *this)
        changeTo(value);
}

Time& Time::add(const Time& other) {
    changeTo(*this + other);
    return *this;
}

Time& Time::subtract(const Time& other) {
    changeTo(*this - other);
    return *this;
}

std::string Time::toString() const {
    // The sign is written apart because each part carries it: -900 seconds has 0 hours and -15
    // minutes, and prints as "-00:15".
    return fmt::format("{}{:02}:{:02}", totalSeconds_ < 0 ? "-" : "", std::abs(hours()), std::abs(minutes()));
}

scene::EventDispatcher& Time::events() {
    // Until the first call there is no dispatcher, and changeTo skips the event.
    if (!events_)
        events_ = scene::makeOwned<scene::EventDispatcher>();
    return *events_;
}

int Time::roundedMinutes() const {
    return platform::roundToInt(totalMinutes());
}

void Time::changeTo(const Time& value) {
    *this = value;
    if (events_)
        events_->dispatchEvent(scene::Event::CHANGE);
}

} // namespace haulcraft::hos
