#pragma once

#include "scene/Sprite.hpp"

namespace haulcraft::parking {

/// The two red lines that tell of a crash. They fade in, stay a quarter of a minute and fade out.
class CollisionNotice final : public scene::Sprite {
public:
    /// `advice` is the second line.
    void show(const std::string& advice);
    void remove() { disposeChildren(); }

private:
    void addLine(const std::string& text, double fontSize, double shareOfStageHeight);
};

} // namespace haulcraft::parking
