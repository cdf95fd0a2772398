/*
 * Takes an XML file from reading through parsing to a closing event. `load` starts the read,
 * `onRead` receives the bytes and parses them, and problems on the way end in `fail`.
 */
#include "quillon/files/XMLLoader.hpp"

#include "platform/Log.hpp"
#include "quillon/files/XMLValues.hpp"
#include "scene/FileReads.hpp"

#include <fmt/core.h>

namespace quillon {

void XMLLoader::load() {
    loaded_ = false;
    if (filename_.empty())
        return fail("there is no file name");
    scene::readApplicationFile(filename_, this, &XMLLoader::onRead);
}

void XMLLoader::onRead(const std::optional<platform::Bytes>& bytes) {
    if (!bytes)
        return fail("the file cannot be read");
    // Set before parsing, so `parseXML` already sees `isLoaded` as true; `fail` takes it back.
    loaded_ = true;
    try {
        parse(*bytes);
    } catch (const DataError& error) {
        return fail(error.what());
    }
    dispatchEvent(scene::Event::COMPLETE);
}

void XMLLoader::parse(const platform::Bytes& bytes) {
    const pugi::xml_parse_result result = document_.load_buffer(bytes.data(), bytes.size());
    if (!result)
        throw DataError(result.description());
    parseXML();
}

void XMLLoader::fail(std::string_view reason) {
    loaded_ = false;
    // Drops a rejected document, so that `xml()` is empty again when listeners hear of the error.
    document_.reset();
    platform::trace(fmt::format("[XMLLoader] {}: {}", filename_, reason));
    dispatchEvent(scene::Event::IO_ERROR);
}

} // namespace quillon
