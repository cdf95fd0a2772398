#pragma once

#include "scene/AnimationClock.hpp"
#include "toolkit/ProgressBar.hpp"

namespace haulcraft::parking {

class ParkingSession;

/// How far the replay of the driving scene has played, in frames. It follows the replay in every frame while it is on
/// the stage.
class ReplayProgressBar final : public toolkit::ProgressBar, public scene::IAnimatable {
public:
    /// Needs a replay in the scene.
    explicit ReplayProgressBar(ParkingSession& session);

    void advanceTime(double seconds) override;

private:
    void onRemoved();

    ParkingSession& session_;
};

} // namespace haulcraft::parking
