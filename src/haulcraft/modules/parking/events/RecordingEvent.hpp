#pragma once

#include "haulcraft/modules/parking/recording/SaveData.hpp"
#include "scene/Event.hpp"

namespace haulcraft::parking {

/// How a replay in the driving session goes; the screen follows it with its playback controls.
struct RecordingEvent : scene::Event {
    /// Carries the replay's row.
    static constexpr scene::EventType<RecordingEvent> PLAYBACK_STARTED{"playbackStarted"};
    /// The last frame has been shown.
    static constexpr scene::EventType<RecordingEvent> PLAYBACK_FINISHED{"playbackFinished"};
    static constexpr scene::EventType<RecordingEvent> PLAYBACK_REWOUND{"playbackRewound"};
    /// The user's own lot and truck are back.
    static constexpr scene::EventType<RecordingEvent> CLOSED_RECORDING{"closedRecording"};
    /// Never sent.
    static constexpr scene::EventType<RecordingEvent> RECORDING_STARTED{"recordingStarted"};

    std::optional<SaveData> saveData;
};

} // namespace haulcraft::parking
