#pragma once

#include "haulcraft/modules/parking/lessons/LessonMetadata.hpp"
#include "haulcraft/modules/parking/recording/VehicleRecording.hpp"
#include "scene/DisplayObject.hpp"
#include "scene/KeyboardEvent.hpp"

namespace toolkit {
class Callout;
}

namespace haulcraft::parking {

class LessonInfoScreen;
class ParkingSession;
class Tractor;

/// Plays a recording back: puts the tractor at the recorded pose, one frame per frame, while the session lets the
/// trailer follow. A lesson first shows its introduction sheet, then its notes at their frames. Sends "complete" once
/// the last frame is shown; a finished player stays so until it is reset.
///
/// Frame 0 is never shown: a replay begins from the lot's start, which the session sets.
class RecordingPlayer final : public scene::EventDispatcher, public scene::IAnimatable {
public:
    /// `metadata` is null for a stored drive.
    RecordingPlayer(scene::Owned<VehicleRecording> recording, Tractor& vehicle,
                    std::shared_ptr<const LessonMetadata> metadata, ParkingSession& gameSession);

    /// A lesson's first call shows its sheet instead; closing it plays.
    void play();
    /// Closes an open note, without playing on.
    void stop(bool endLesson = false);
    /// Back to the first frame and the first note; the sheet is not shown again.
    void reset();

    bool isPlaying() const { return playing_; }
    bool isFinished() const { return finished_; }
    int length() const { return recording_->length(); }
    /// The whole length before the first frame, 1 once finished.
    int framesLeft() const { return length() - frameNumber_; }
    int frameNumber() const { return frameNumber_; }
    /// The note on the screen, if any.
    toolkit::Callout* openNote() const { return note_.get(); }

    void advanceTime(double seconds) override;

private:
    void showLessonSheet();
    void onSheetClosed();
    void showFrame(int frame);
    void finish();

    void updateAnnotations();
    void openAnnotation(const Annotation& annotation);
    /// `resume` plays on after a note that paused the replay.
    void closeNote(bool resume);
    void onNoteClosed();
    bool onKey(scene::KeyboardEvent& event);

    void onDispose() override;

    scene::Owned<VehicleRecording> recording_;
    Tractor& vehicle_;
    std::shared_ptr<const LessonMetadata> metadata_;
    ParkingSession& session_;
    int frameNumber_ = 0;
    std::size_t noteIndex_ = 0;
    bool started_ = false;
    bool playing_ = false;
    bool finished_ = false;
    bool showNotes_ = true;
    std::shared_ptr<LessonInfoScreen> sheet_;
    scene::WeakRef<toolkit::Callout> note_;
    std::shared_ptr<scene::DisplayObject> marker_;
};

} // namespace haulcraft::parking
