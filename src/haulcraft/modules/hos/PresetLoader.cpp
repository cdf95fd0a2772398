/*
 * Turns the sessions of an XML file into named preset logs, held by one shared loader. `create`
 * makes that loader on its first call and starts the reading; the load events then lead to the
 * callbacks. A faulty session is left out as a whole, and the others are kept.
 */
#include "haulcraft/modules/hos/PresetLoader.hpp"

#include "platform/Numbers.hpp"
#include "scene/Singleton.hpp"

namespace haulcraft::hos {

void PresetLoader::create(scene::Action onReady, scene::Action onError) {
    const bool first = !instance();
    PresetLoader& loader = first ? scene::Singleton<PresetLoader>::create(Passkey()) : *instance();
    // The callbacks are stored before `load`, so they are in place whenever it ends.
    loader.onReady_ = std::move(onReady);
    loader.onError_ = std::move(onError);
    if (first)
        loader.load();
    else
        loader.announceReady();
}

PresetLoader* PresetLoader::instance() {
    return scene::Singleton<PresetLoader>::find();
}

PresetLoader::PresetLoader(Passkey) : XMLLoader(FILE_NAME) {
    addEventListener(scene::Event::COMPLETE, this, &PresetLoader::announceReady);
    addEventListener(scene::Event::IO_ERROR, this, &PresetLoader::announceError);
}

void PresetLoader::parseXML() {
    for (const pugi::xml_node session : xml().children("session")) {
        if (auto log = readLog(session.child("entries")))
            presets_.push_back({session.child_value("name"), HOSSaveData::Type::PRESET, std::move(log)});
    }
}

std::optional<DutyLogModel> PresetLoader::readLog(pugi::xml_node entries) {
    DutyLogModel log;
    // A fault does not end the loop, because `lastStatus_` must still take in the types that
    // follow: the next session may begin with an entry that relies on them.
    bool sound = true;
    for (const pugi::xml_node entry : entries.children("entry")) {
        // The file gives minutes: 90 becomes 5400 seconds. An entry of 0 is skipped before its
        // type is read, so it passes no status on.
        const double seconds = platform::parseNumber(entry.child_value()) * Time::SECONDS_PER_MINUTE;
        if (seconds == 0)
            continue;
        if (const auto status = findByAbbreviation(entry.attribute("type").value()))
            lastStatus_ = status;
        if (seconds > 0 && lastStatus_)
            log.addEntry({*lastStatus_, seconds});
        else
            sound = false;
    }
    if (!sound || log.numEntries() == 0 || log.duration() > DutyLogModel::MAX_DURATION)
        return std::nullopt;
    return log;
}

void PresetLoader::announceReady() {
    // The callback is taken out before it runs, so it runs once, and one that it stores itself is
    // not overwritten.
    std::exchange(onReady_, {})();
}

void PresetLoader::announceError() {
    announceReady();
    onError_();
}

} // namespace haulcraft::hos
