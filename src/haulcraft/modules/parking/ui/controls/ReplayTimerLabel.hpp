#pragma once

#include "scene/AnimationClock.hpp"
#include "toolkit/Label.hpp"

namespace haulcraft::parking {

class ParkingSession;

/// The time that the replay of the driving scene has left, as minutes and seconds, in red. It counts while started.
class ReplayTimerLabel final : public toolkit::Label, public scene::IAnimatable {
public:
    explicit ReplayTimerLabel(ParkingSession& session);

    void start();
    void stop();

    void advanceTime(double seconds) override;

private:
    ParkingSession& session_;
};

} // namespace haulcraft::parking
