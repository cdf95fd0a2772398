#pragma once

#include "scene/TextField.hpp"

#include <vector>

/// What a user can see of a display list. Being covered by another object does not count as being hidden.
namespace driver {

/// Everything that is visible, not fully transparent and not wholly clipped away, from the bottom up.
std::vector<scene::DisplayObject*> visibleObjects(scene::DisplayObject& root);

/// The object's own class, with its namespace.
const std::string& classNameOf(const scene::Receiver& object);

/// The text as it reads, without the white space around it.
std::string wordingOf(const scene::TextField& field);

/// In stage coordinates: the bounds of the object or, for a text field, of its lines.
scene::Rect extentOf(const scene::DisplayObject& object);
/// The part of the extent that no clip rectangle cuts off.
scene::Rect unclippedExtentOf(const scene::DisplayObject& object);

} // namespace driver
