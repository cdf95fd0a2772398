/*
 * Describes a recording by filling a template, and counts the sheets in play. The describe method
 * pairs each placeholder with its value, and fillIn puts the values in escaped, so that a name
 * cannot act as markup. Closing runs from onPressOk through a short delay to dispose. The count
 * drops in onDispose or, if that has not run, in the destructor, and counted_ keeps it from
 * dropping twice.
 */
#include "haulcraft/modules/parking/ui/screens/RecordingInfoScreen.hpp"

#include "scene/Engine.hpp"
#include "scene/text/Markup.hpp"

#include <fmt/core.h>

namespace haulcraft::parking {

namespace {

// The placeholder %ms stands here twice, and %n and %t also begin %nts and %td. Each replacement
// takes the first match that is left, so the list in describe must keep the order of this text:
// the first %ms takes the maneuvering space, the second the top speed.
constexpr std::string_view TEMPLATE = "<b>Name:</b> %n \n\n"
                                      "<b>Lot name:</b> %ln \n"
                                      "\t<b>Parking space width:</b> %psw \n"
                                      "\t<b>Maneuvering space:</b> %ms \n\n"
                                      "<b>Tractor name:</b> %t \n"
                                      "\t<b>Nose-to-Steer:</b> %nts \n"
                                      "\t<b>Wheelbase:</b> %wb \n"
                                      "\t<b>Max Speed:</b> %ms \n"
                                      "\t<b>Turning Diameter:</b> %td \n\n"
                                      "<b>Trailer KCRA:</b> %kcra \n\n";

struct Replacement {
    std::string_view placeholder;
    std::string value;
};

std::string feet(double value) {
    return platform::numberText(value) + " feet";
}

/// Fills each placeholder's first occurrence in the template, in the given order. What is filled in is never searched
/// again, and shows as it stands.
std::string fillIn(std::string_view text, const std::vector<Replacement>& replacements) {
    struct Piece {
        std::string text;
        bool isTemplate;
    };
    // With %n as "X", the single piece "a %n b" becomes "a ", "X" and " b". Only the outer two are
    // searched for the next placeholder.
    std::vector<Piece> pieces{{std::string(text), true}};
    for (const auto& [placeholder, value] : replacements) {
        for (auto piece = pieces.begin(); piece != pieces.end(); ++piece) {
            const std::size_t at = piece->isTemplate ? piece->text.find(placeholder) : std::string::npos;
            if (at == std::string::npos)
                continue;
            // The tail is copied before resize cuts it off together with the placeholder.
            std::string after = piece->text.substr(at + placeholder.size());
            piece->text.resize(at);
            const auto next = pieces.insert(piece + 1, {scene::escapeMarkup(value), false});
            // Placed by the iterator that the first insert returned, because that insert may have
            // moved the whole vector.
            pieces.insert(next + 1, {std::move(after), true});
            // One match is enough, and piece may no longer be valid after the inserts.
            break;
        }
    }
    std::string filled;
    for (const Piece& piece : pieces)
        filled += piece.text;
    return filled;
}

std::string titleOf(const SaveData& saveData, const std::string& title) {
    // A save with metadata is titled as a lesson, counted from 1: saveIndex 0 gives "Lesson 1".
    return saveData.metadata ? fmt::format("Lesson {}", saveData.saveIndex + 1) : title;
}

} // namespace

// The base is initialised before saveData_, so titleOf reads the argument before it is moved from.
RecordingInfoScreen::RecordingInfoScreen(SaveData saveData, const std::string& title, bool web)
    : InfoScreenBase(titleOf(saveData, title), {.web = web}), saveData_(std::move(saveData)) {
    ++instances_;
}

RecordingInfoScreen::~RecordingInfoScreen() {
    if (std::exchange(counted_, false))
        --instances_;
}

std::string RecordingInfoScreen::describe(const SaveData& saveData) {
    const SerializableRecording* record = saveData.recording().get();
    if (!record)
        return fillIn(TEMPLATE, {{"%n", saveData.name}});
    const TractorProperties& tractor = record->tractorProperties;
    return fillIn(TEMPLATE, {{"%n", saveData.name},
                             {"%ln", record->lotSettings.scenarioName},
                             {"%psw", feet(record->lotSettings.parkingSpaceWidth)},
                             {"%ms", feet(record->lotSettings.farWallDistance)},
                             {"%t", tractor.name},
                             {"%nts", feet(tractor.noseToSteer)},
                             {"%wb", feet(tractor.wheelBase)},
                             {"%ms", platform::numberText(record->vehicleProperties.maxSpeed)},
                             {"%td", feet(tractor.minimumTurningDiameter)},
                             {"%kcra", feet(record->trailerProperties.currentKCRA)}});
}

void RecordingInfoScreen::onPressOk() {
    // Further presses during the delay are ignored, so only one disposal is scheduled.
    if (std::exchange(closing_, true))
        return;
    scene::animationClock().delayCall(CLOSING_DELAY_SECONDS, {this, [this] { dispose(); }});
}

void RecordingInfoScreen::onDispose() {
    InfoScreenBase::onDispose();
    // Counted down here already, so that isOpen does not wait for the last pointer to the sheet to
    // go.
    if (std::exchange(counted_, false))
        --instances_;
}

} // namespace haulcraft::parking
