/*
 * Moves the vehicle through a recording by one frame for each call of the animation clock,
 * whatever time has passed. play() joins the clock and stop() leaves it, and notes are opened and
 * closed by frame number just before a frame is shown. A note that pauses the replay goes through
 * stop(), and closing it by touch, by key or through the callout itself calls play() again. For a
 * lesson the first play() only opens the sheet, and closing the sheet calls play() once more.
 */
#include "haulcraft/modules/parking/recording/RecordingPlayer.hpp"

#include "haulcraft/modules/parking/ParkingSession.hpp"
#include "haulcraft/modules/parking/lessons/LessonInfoScreen.hpp"
#include "haulcraft/shared/input/SharedKeyboardController.hpp"
#include "quillon/events/MenuEvent.hpp"
#include "scene/Engine.hpp"
#include "scene/Quad.hpp"
#include "scene/TouchEvent.hpp"
#include "toolkit/Callout.hpp"
#include "toolkit/Label.hpp"

namespace haulcraft::parking {
namespace {

constexpr double NOTE_PADDING = 5;
constexpr double NOTE_MAX_WIDTH = 300;
constexpr scene::Color DIMMING_COLOR = 0x000000;
constexpr double DIMMING_ALPHA = 0.6;

std::shared_ptr<scene::DisplayObject> makeDimmingOverlay() {
    auto overlay = scene::make<scene::Quad>(1, 1, DIMMING_COLOR);
    overlay->setAlpha(DIMMING_ALPHA);
    return overlay;
}

/// What a note points at when it names a spot: an invisible point on top of the stage.
std::shared_ptr<scene::DisplayObject> makeMarker(scene::Point stagePoint) {
    auto marker = scene::make<scene::Quad>(1, 1);
    marker->setAlpha(0);
    marker->setTouchable(false);
    // The quad is 1 by 1, so half a unit off each side centres it on the point.
    marker->setPosition(stagePoint.x - 0.5, stagePoint.y - 0.5);
    scene::mainStage().addChild(marker);
    return marker;
}

} // namespace

RecordingPlayer::RecordingPlayer(scene::Owned<VehicleRecording> recording, Tractor& vehicle,
                                 std::shared_ptr<const LessonMetadata> metadata, ParkingSession& gameSession)
    : recording_(std::move(recording)), vehicle_(vehicle), metadata_(std::move(metadata)), session_(gameSession) {
    reset();
}

void RecordingPlayer::play() {
    if (metadata_ && !started_)
        return showLessonSheet();
    // Closing a note that did not pause the replay also calls play(), which must not join the
    // clock a second time.
    if (playing_ || finished_)
        return;
    scene::animationClock().add(*this);
    playing_ = true;
    vehicle_.enableEvents();
}

void RecordingPlayer::stop(bool /*endLesson*/) {
    scene::animationClock().remove(*this);
    playing_ = false;
    vehicle_.disableEvents();
    // Resuming here would call play() and undo the stop.
    closeNote(false);
}

void RecordingPlayer::reset() {
    frameNumber_ = 0;
    noteIndex_ = 0;
    finished_ = false;
}

void RecordingPlayer::advanceTime(double /*seconds*/) {
    // With 0 or 1 frames there is nothing after frame 0, so the replay completes without moving
    // the vehicle.
    if (length() < 2)
        return finish();
    ++frameNumber_;
    updateAnnotations();
    showFrame(frameNumber_);
    // With 5 frames, five being the length, the calls show frames 1 to 4; the one that shows frame
    // 4 also finishes, and framesLeft() is then 1.
    if (frameNumber_ >= length() - 1)
        finish();
}

void RecordingPlayer::showLessonSheet() {
    // Set now so that the play() made by onSheetClosed() goes on to the replay instead of opening
    // another sheet.
    started_ = true;
    sheet_ = scene::make<LessonInfoScreen>(metadata_);
    scene::mainStage().addChild(sheet_);
    sheet_->show();
    sheet_->addEventListener(quillon::MenuEvent::PRESSED_BACK, this, &RecordingPlayer::onSheetClosed);
    sheet_->enableEvents();
}

void RecordingPlayer::onSheetClosed() {
    showNotes_ = sheet_->isShowNotesChecked();
    sheet_.reset();
    play();
}

void RecordingPlayer::showFrame(int frame) {
    vehicle_.setPosition(recording_->getPosition(frame));
    vehicle_.setRotation(recording_->getRotation(frame));
    vehicle_.setTireRotation(recording_->getTireRotation(frame));
}

void RecordingPlayer::finish() {
    stop();
    finished_ = true;
    dispatchEvent(scene::Event::COMPLETE);
}

void RecordingPlayer::updateAnnotations() {
    if (!metadata_ || !showNotes_ || noteIndex_ >= metadata_->annotations().size())
        return;
    // One note is looked at per frame, in list order. The reference stays on this note even when
    // the index moves on below.
    const Annotation& annotation = metadata_->annotations()[noteIndex_];
    if (annotation.getStartInFrames() == frameNumber_) {
        if (annotation.pausesReplay()) {
            // stop() closes an open note, so it has to run before the new one is opened. The index
            // moves on here because this note is closed by the user and not by its end frame.
            stop();
            ++noteIndex_;
        }
        openAnnotation(annotation);
    }
    if (annotation.getEndInFrames() == frameNumber_) {
        closeNote(false);
        ++noteIndex_;
    }
}

void RecordingPlayer::openAnnotation(const Annotation& annotation) {
    // Removes an earlier note and its marker first, so there is at most one of each.
    closeNote(false);
    scene::DisplayObject* anchor = &vehicle_;
    if (annotation.position()) {
        marker_ = makeMarker(session_.getScreenPositionFromWorldPosition(*annotation.position()));
        anchor = marker_.get();
    }
    auto label = scene::make<toolkit::Label>(annotation.text());
    label->setPadding(NOTE_PADDING);
    label->setMaxWidth(NOTE_MAX_WIDTH);
    label->setWordWrap(true);
    const auto callout = annotation.pausesReplay() ? toolkit::Callout::show(label, *anchor, true, makeDimmingOverlay)
                                                   : toolkit::Callout::show(label, *anchor, false);
    note_ = callout;
    callout->addEventListener(scene::Event::CLOSE, this, &RecordingPlayer::onNoteClosed);
    callout->addEventListener(scene::TouchEvent::TOUCH, this, [this](const scene::TouchEvent& event) {
        if (event.touch.phase == scene::TouchPhase::Ended)
            closeNote(true);
    });
    SharedKeyboardController::instance().addKeyDownListener(this, &RecordingPlayer::onKey,
                                                            KeyPriority::RECORDING_PLAYER);
}

void RecordingPlayer::closeNote(bool resume) {
    if (toolkit::Callout* note = note_.get()) {
        // The listener goes before close(), which could otherwise reach onNoteClosed() and play on
        // although `resume` is false.
        note->removeEventListener(scene::Event::CLOSE, this, &RecordingPlayer::onNoteClosed);
        note->close();
    }
    note_ = {};
    if (marker_)
        std::exchange(marker_, nullptr)->removeFromParent();
    if (resume)
        play();
}

void RecordingPlayer::onNoteClosed() {
    // The callout is closing already. With the reference cleared, closeNote() leaves it alone but
    // still removes the marker and plays on.
    note_ = {};
    closeNote(true);
}

bool RecordingPlayer::onKey(scene::KeyboardEvent& event) {
    // Closing a note does not take the key listener off, hence this check.
    if (!note_)
        return false;
    if (event.isEscapeOrBack())
        event.swallow();
    closeNote(true);
    return true;
}

void RecordingPlayer::onDispose() {
    // The clock comes first, since another step would read the recording that is released below.
    scene::animationClock().remove(*this);
    closeNote(false);
    if (sheet_)
        std::exchange(sheet_, nullptr)->dispose();
    recording_.reset();
    EventDispatcher::onDispose();
}

} // namespace haulcraft::parking
