/*
 * Turns the lesson list into playable lessons in two stages. Parsing stores each lesson's texts
 * and notes under its filename and starts a loader for its replay. When a replay arrives, its data
 * is joined with the stored metadata and added to the lessons; a failed one only raises an alert.
 * Both outcomes end in `release()`, which drops the loader, and the one that empties the list of
 * loaders sorts the lessons and announces them.
 */
#include "haulcraft/modules/parking/lessons/LessonMetadataLoader.hpp"

#include "haulcraft/modules/parking/lessons/LessonMetadata.hpp"
#include "haulcraft/shared/controls/ErrorAlert.hpp"
#include "platform/Errors.hpp"
#include "platform/Log.hpp"
#include "platform/Numbers.hpp"
#include "quillon/files/XMLValues.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

namespace haulcraft::parking {
namespace {

/// The whole number at the start of the text, after blanks and a sign; not-a-number where there is none.
double leadingWholeNumber(std::string_view text) {
    // The position moves past the blanks and then past one sign, so that only digits are left to
    // count.
    std::size_t at = text.find_first_not_of(" \t\r\n");
    if (at == std::string_view::npos)
        return platform::NOT_A_NUMBER;
    const bool negative = text[at] == '-';
    if (text[at] == '-' || text[at] == '+')
        ++at;
    // Whatever follows the digits is ignored: " -12.7ft" has two digits after its sign and gives
    // -12.
    const std::size_t digits = std::find_if_not(text.begin() + at, text.end(),
                                                [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }) -
                               text.begin() - at;
    // A lone sign ends here too, as does a sign followed by a blank.
    if (digits == 0)
        return platform::NOT_A_NUMBER;
    const double value = platform::parseNumber(text.substr(at, digits));
    return negative ? -value : value;
}

/// Blank text counts as 0 and text that is no number as not-a-number.
double secondsOf(pugi::xml_node element) {
    return platform::parseNumber(quillon::textOf(element));
}

} // namespace

std::optional<scene::Point> LessonMetadataLoader::parsePosition(std::string_view text) {
    const std::size_t comma = text.find(',');
    // Exactly one comma is accepted, so "89" and "1,2,3" are both refused.
    if (comma == std::string_view::npos || text.find(',', comma + 1) != std::string_view::npos)
        return std::nullopt;
    // The blank after the comma in "89, 55" is skipped by the number reader, which gives 89 and
    // 55.
    const scene::Point point{leadingWholeNumber(text.substr(0, comma)), leadingWholeNumber(text.substr(comma + 1))};
    if (std::isnan(point.x) || std::isnan(point.y))
        return std::nullopt;
    return point;
}

std::string LessonMetadataLoader::convertDescription(std::string_view text) {
    std::string converted;
    for (const char c : text) {
        // Markup written in square brackets passes through the XML as plain text and only becomes
        // angle brackets here.
        if (c != '\t')
            converted += c == '[' ? '<' : c == ']' ? '>' : c;
    }
    return converted;
}

void LessonMetadataLoader::parseXML() {
    int index = 0;
    try {
        for (const pugi::xml_node lesson : xml().children("lesson")) {
            readLesson(lesson, index);
            // Counted only after the lesson has been read, so that a refusal reports the number of
            // the lesson that caused it.
            ++index;
        }
    } catch (const std::logic_error& error) {
        // A lesson that its records refuse ends the file; the lessons before it still load.
        platform::trace(
            fmt::format("[LessonMetadataLoader] lesson {} and later are left out: {}", index, error.what()));
    }
}

void LessonMetadataLoader::readLesson(pugi::xml_node lesson, int index) {
    const std::string filename = quillon::textOf(lesson.child("filename"));
    std::vector<Annotation> annotations = readAnnotations(lesson);
    metadata_[filename] = std::make_shared<LessonMetadata>(
        quillon::textOf(lesson.child("displayname")), convertDescription(quillon::textOf(lesson.child("description"))),
        std::move(annotations));
    // The reference stays valid while the list grows, because the list holds pointers to the
    // loaders. Both listeners are in place before `load()`, so neither outcome can be missed.
    RecordingLoader& loader = *loaders_.emplace_back(scene::makeOwned<RecordingLoader>(filename, index));
    loader.addEventListener(scene::Event::COMPLETE, this, [this, &loader] { onLoaded(loader); });
    loader.addEventListener(scene::Event::IO_ERROR, this, [this, &loader] { onFailed(loader); });
    loader.load();
}

std::vector<Annotation> LessonMetadataLoader::readAnnotations(pugi::xml_node lesson) {
    std::vector<Annotation> annotations;
    for (const pugi::xml_node note : lesson.child("annotations").children("annotation")) {
        const std::string positionText = quillon::textOf(note.child("position"));
        std::optional<scene::Point> position;
        // An empty position is a valid way to point at the tractor and raises no alert, unlike a
        // malformed one.
        if (!positionText.empty()) {
            position = parsePosition(positionText);
            // Without a spot of its own, the note points at the tractor.
            if (!position)
                showErrorAlert("Invalid position format: " + positionText);
        }
        // A blank duration counts as 0 and makes the note pause the replay. An empty text or a
        // start that is no number makes the constructor throw, which ends the parsing in
        // `parseXML()`.
        annotations.emplace_back(secondsOf(note.child("start")), secondsOf(note.child("duration")),
                                 quillon::textOf(note.child("text")), position);
    }
    return annotations;
}

void LessonMetadataLoader::onLoaded(RecordingLoader& loader) {
    // Copied, because `release()` drops the loader at the end.
    SaveData lesson = *loader.saveData();
    const auto& metadata = metadata_.at(loader.filename());
    lesson.metadata = metadata;
    lesson.name = metadata->name();
    lesson.recording()->name = metadata->name();
    lessons_.push_back(std::move(lesson));
    release(loader);
}

void LessonMetadataLoader::onFailed(RecordingLoader& loader) {
    showErrorAlert("Unable to load recording " + loader.filename());
    release(loader);
}

void LessonMetadataLoader::release(RecordingLoader& loader) {
    // This ends the loader's life, so the callers must not touch it afterwards.
    std::erase_if(loaders_, [&](const auto& each) { return each.get() == &loader; });
    if (!loaders_.empty())
        return;
    // Replays finish loading in any order. The lessons are sorted and the flag is set before the
    // event goes out, so that its listeners find both in their final state.
    std::ranges::stable_sort(lessons_, {}, &SaveData::saveIndex);
    ready_ = true;
    dispatchEvent(READY);
}

} // namespace haulcraft::parking
