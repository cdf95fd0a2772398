#pragma once

#include "haulcraft/modules/hos/HOSSaveData.hpp"
#include "quillon/files/XMLLoader.hpp"

namespace haulcraft::hos {

/// Reads the ready-made logs, once in a run.
class PresetLoader final : public quillon::XMLLoader {
    struct Passkey {
        explicit Passkey() = default;
    };

public:
    static constexpr const char* FILE_NAME = "HOSPresets.xml";

    /// The first call reads the file and then calls `onReady`; when the file cannot be read, `onError` follows. Every
    /// later call replaces both, and calls `onReady` at once.
    static void create(scene::Action onReady, scene::Action onError = {});
    /// Null before the first `create`.
    static PresetLoader* instance();

    explicit PresetLoader(Passkey);

    /// In the order of the file, without those that are faulty.
    const std::vector<HOSSaveData>& presets() const { return presets_; }

private:
    void parseXML() override;
    std::optional<DutyLogModel> readLog(pugi::xml_node entries);
    void announceReady();
    void announceError();

    std::vector<HOSSaveData> presets_;
    /// What an entry without a known type takes over, from any earlier entry of the file.
    std::optional<DutyStatusType> lastStatus_;
    scene::Action onReady_;
    scene::Action onError_;
};

} // namespace haulcraft::hos
