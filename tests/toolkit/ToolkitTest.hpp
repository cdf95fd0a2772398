/*
 * Adds the toolkit to the offscreen stage, with short ways to place controls, count events and
 * play the user. The pointer and key helpers finish with a frame, so a test can check the outcome
 * straight after them, whereas `type` leaves stepping to the caller.
 */
#pragma once

#include "support/StageTest.hpp"
#include "toolkit/Toolkit.hpp"

namespace toolkit {

/// A stage with the toolkit and no theme.
class ToolkitTest : public support::StageTest {
protected:
    using Key = scene::Key;
    using PointerAction = platform::PointerAction;

    // Sets the size explicitly after creation, so the control does not measure itself. Further
    // arguments go to its constructor.
    template <class T = Control, class... Args>
    static std::shared_ptr<T> add(scene::Sprite& parent, const scene::Rect& box, Args&&... args) {
        auto control = parent.addNew<T>(std::forward<Args>(args)...);
        control->setPosition(box.topLeft());
        control->setSize(box.width, box.height);
        return control;
    }

    /// The count lives as long as the test.
    const int& count(scene::EventDispatcher& source, scene::Event::Type type) {
        // The listener and the fixture share the counter, so the returned reference stays valid
        // after the source is disposed. Holding pointers also keeps it in place when the vector
        // grows.
        const auto counter = std::make_shared<int>();
        counters_.push_back(counter);
        source.addEventListener(type, &listener, [counter] { ++*counter; });
        return *counter;
    }

    // With 0 frames the loop in `drag` does not run, so nothing is divided by zero and no move is
    // sent.
    void tap(double x, double y) { drag({x, y}, {x, y}, 0); }

    void drag(scene::Point from, scene::Point to, int frames) {
        // Lets controls that were just added or changed be laid out before the touch looks for its
        // target.
        step();
        pointer(PointerAction::Press, from.x, from.y);
        for (int frame = 1; frame <= frames; ++frame) {
            // Going from 98 to 58 in 4 frames visits 88, 78, 68 and 58, so the last move already
            // reaches the end.
            const scene::Point at = from + (to - from) * (double(frame) / frames);
            pointer(PointerAction::Move, at.x, at.y);
            step();
        }
        pointer(PointerAction::Release, to.x, to.y);
        step();
    }

    void press(Key key, bool shift = false, bool control = false) {
        // Both halves of the key press arrive within the same frame.
        for (const bool down : {true, false})
            engine.handle(platform::KeyInput{.key = key, .down = down, .shift = shift, .control = control});
        step();
    }

    void type(const std::string& text) { engine.handle(platform::TextInput{text}); }

    // Built after the engine of the base fixture and destroyed before it.
    Toolkit kit;
    FocusManager& focusManager = kit.focusManager();

private:
    std::vector<std::shared_ptr<int>> counters_;
};

} // namespace toolkit

namespace scene {

// GoogleTest finds this by argument-dependent lookup, so it must stand in the namespace of `Rect`.
// A failed comparison then reads "60 x 45 at 0, 0".
inline void PrintTo(const Rect& rect, std::ostream* out) {
    *out << rect.width << " x " << rect.height << " at " << rect.x << ", " << rect.y;
}

} // namespace scene
