#pragma once

#include "haulcraft/modules/parking/lessons/Annotation.hpp"

#include <vector>

namespace haulcraft::parking {

/// What a lesson adds to its replay: its title, the introduction shown before it plays, and its notes by rising start.
class LessonMetadata {
public:
    /// Throws `ArgumentError` for an empty name or description.
    LessonMetadata(std::string name, std::string description, std::vector<Annotation> annotations);

    const std::string& name() const { return name_; }
    /// Markup.
    const std::string& description() const { return description_; }
    const std::vector<Annotation>& annotations() const { return annotations_; }

private:
    std::string name_;
    std::string description_;
    std::vector<Annotation> annotations_;
};

} // namespace haulcraft::parking
