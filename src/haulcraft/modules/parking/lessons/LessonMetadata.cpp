/*
 * Bundles a lesson's texts with its notes and refuses it when the name or the description is
 * empty.
 */
#include "haulcraft/modules/parking/lessons/LessonMetadata.hpp"

#include "platform/Errors.hpp"

namespace haulcraft::parking {

LessonMetadata::LessonMetadata(std::string name, std::string description, std::vector<Annotation> annotations)
    : name_(std::move(name)), description_(std::move(description)), annotations_(std::move(annotations)) {
    // Checks the members, since the parameters have been moved from.
    if (name_.empty())
        throw platform::ArgumentError("Lesson name is required!");
    if (description_.empty())
        throw platform::ArgumentError("Lesson description is required!");
}

} // namespace haulcraft::parking
