/*
 * Keeps a texture and a colour for each state and copies the pair that fits the current state into
 * the image.
 */
#include "toolkit/Skin.hpp"

namespace toolkit {

Skin::Skin(scene::TexturePtr texture, scene::Color tint) : Image(texture, tint) {
    // StateMap falls back to this look, which lets follow() dereference find() unchecked.
    looks_[State::Up] = {std::move(texture), tint};
}

void Skin::setLookFor(State state, scene::TexturePtr texture, scene::Color tint) {
    looks_[state] = {std::move(texture), tint};
    follow(this, state_);
}

void Skin::follow(scene::DisplayObject* object, State state) {
    if (auto* skin = dynamic_cast<Skin*>(object)) {
        const Look& look = *skin->looks_.find(state);
        skin->state_ = state;
        skin->setTexture(look.texture);
        skin->setColor(look.color);
    }
}

} // namespace toolkit
