#pragma once

#include "scene/Stage.hpp"

#include <set>
#include <string>

/// What the random user sees when it looks at the stage.
namespace stress {

/// The visible objects that listen for touches. Some may be covered.
std::vector<scene::DisplayObject*> touchTargets(scene::Stage& stage);

/// Tells one kind of target from another: its class and the first text inside it.
std::string captionOf(scene::DisplayObject& target);

/// The names of the screens, panels, lists and alerts that show.
std::set<std::string> placesOn(scene::Stage& stage);

} // namespace stress
