#pragma once

#include "scene/Image.hpp"
#include "toolkit/State.hpp"

namespace toolkit {

/// An image whose texture and colour follow the state of the control that shows it, as its background or its icon.
class Skin final : public scene::Image {
public:
    explicit Skin(scene::Color color) : Skin(nullptr, color) {}
    explicit Skin(scene::TexturePtr texture, scene::Color tint = scene::WHITE);

    /// Gives a state the skin's own texture, or none, in another colour.
    void setColorFor(State state, scene::Color color) { setLookFor(state, looks_[State::Up].texture, color); }
    void setLookFor(State state, scene::TexturePtr texture, scene::Color tint = scene::WHITE);

    /// Makes the object show a state if it is a skin.
    static void follow(scene::DisplayObject* object, State state);

private:
    struct Look {
        scene::TexturePtr texture;
        scene::Color color = scene::WHITE;
    };

    StateMap<Look> looks_;
    State state_ = State::Up;
};

} // namespace toolkit
