#pragma once

#include "haulcraft/modules/parking/lessons/Annotation.hpp"
#include "haulcraft/modules/parking/recording/RecordingLoader.hpp"
#include "quillon/files/XMLLoader.hpp"

#include <map>

namespace haulcraft::parking {

/// Reads "ParkingLessons.xml" and then every lesson's replay file, and sends "ready" once each has loaded or failed.
///
/// A lesson whose replay cannot be read is left out, after an alert; the others keep their numbers from the file.
class LessonMetadataLoader final : public quillon::XMLLoader {
public:
    static constexpr const char* FILE_NAME = "ParkingLessons.xml";
    static constexpr scene::Event::Type READY{"ready"};

    LessonMetadataLoader() : XMLLoader(FILE_NAME) {}

    /// In the order in which their replays loaded, and in the file's order from "ready" on.
    const std::vector<SaveData>& lessons() const { return lessons_; }
    /// Whether "ready" has been sent.
    bool isReady() const { return ready_; }

    /// "89, 55": two whole numbers of feet, read as far as they are digits. Nothing for text of any other shape.
    static std::optional<scene::Point> parsePosition(std::string_view text);
    /// Square brackets are the markup of the sheet; tabs are dropped.
    static std::string convertDescription(std::string_view text);

private:
    void parseXML() override;
    void readLesson(pugi::xml_node lesson, int index);
    std::vector<Annotation> readAnnotations(pugi::xml_node lesson);
    void onLoaded(RecordingLoader& loader);
    void onFailed(RecordingLoader& loader);
    void release(RecordingLoader& loader);

    std::map<std::string, std::shared_ptr<const LessonMetadata>, std::less<>> metadata_;
    std::vector<SaveData> lessons_;
    std::vector<scene::Owned<RecordingLoader>> loaders_;
    bool ready_ = false;
};

} // namespace haulcraft::parking
