#pragma once

#include "haulcraft/Haulcraft.hpp"
#include "haulcraft/modules/scaling/ScalingSave.hpp"
#include "haulcraft/modules/scaling/ui/ScalingAppUI.hpp"
#include "platform/Store.hpp"
#include "support/AppTest.hpp"

namespace haulcraft::scaling {

/// A test of the simulator in the running application.
class ScalingTest : public support::AppTest {
protected:
    using Stored = platform::Store::Changes;
    using Texts = std::vector<std::string>;

    static constexpr const char* GREETING = "Adjust trailer wheels, 5th wheel, and fuel level to make it legal";

    /// Opens the simulator as someone who has been there before and left 44,000 lb at 24 ft and 150 gallons, but for
    /// the given values.
    void openWith(Stored values = {}) {
        if (root().activeModule())
            press(Key::Escape);
        values.merge(Stored{{"numLaunches", 1},
                            {"cargo", 44000},
                            {"cargoPosition", 24},
                            {"fuellevel", 150},
                            {"fifthwheel", 1},
                            {"trailerwheel", 4}});
        ASSERT_TRUE(store().commit(values));
        press(Key::S);
    }

    void startWith(Stored values = {}) {
        start({.screen = driver::PHONE});
        openWith(std::move(values));
    }

    static platform::Store& store() { return platform::Store::open("Scaling"); }

    ScalingSession& session() const { return get<ScalingSession>(); }
    TruckGraphic& truck() const { return session().truck(); }
    FifthWheelComponent& fifthWheel() const { return get<ScalingAppUI>().fifthWheelComponent(); }
    TrailerWheelComponent& tandem() const { return get<ScalingAppUI>().trailerWheelComponent(); }

    void settle() {
        ASSERT_TRUE(stepUntil([&] { return !session().isAnimating(); }));
        step();
    }

    /// What the steer, drive and trailer gauges read.
    Texts axleWeights() const {
        Texts readings;
        for (BarGauge* gauge : findAll<BarGauge>())
            readings.push_back(driver::wordingOf(*within<scene::TextField>(*gauge).at(0)));
        return readings;
    }

    /// The visible objects of a class inside another.
    template <class T>
    static std::vector<T*> within(scene::DisplayObject& container) {
        std::vector<T*> found;
        for (scene::DisplayObject* object : driver::visibleObjects(container)) {
            if (T* match = dynamic_cast<T*>(object))
                found.push_back(match);
        }
        return found;
    }
};

} // namespace haulcraft::scaling
