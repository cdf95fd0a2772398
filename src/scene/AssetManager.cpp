/*
 * Turns queued files and compiled-in pictures into textures that are found by name. loadQueue
 * posts the work to the engine, and that step loads pictures before region lists, because an atlas
 * needs the page of the picture with its name. For a file, a page decoded ahead is taken first,
 * then a live compiled-in page with equal bytes, and only then is the file decoded.
 */
#include "scene/AssetManager.hpp"

#include "platform/Errors.hpp"
#include "platform/Files.hpp"
#include "scene/Engine.hpp"

#include <fmt/core.h>

namespace scene {
namespace {

platform::Bytes readOrFail(const std::string& file) {
    if (auto bytes = platform::readApplicationFile(file))
        return std::move(*bytes);
    throw platform::FatalError(fmt::format("The file \"{}\" is missing or cannot be read.", file));
}

bool isRegionList(const std::string& file) {
    return file.ends_with(".xml");
}

// Keeps a file's name and not its content, so each restore reads the file again and throws if it
// has gone by then.
TexturePage::RestoreHandler restoreHandler(const DecodeAhead::Source& source) {
    if (const auto* file = std::get_if<std::string>(&source))
        return [file = *file] { return decodePicture(readOrFail(file), file); };
    return [bytes = std::get<EmbeddedPicture>(source)] { return decodePicture(bytes, "compiled-in"); };
}

/// The same file, or the very bytes of the program: compiled-in pictures are told apart by where they lie.
bool isSame(const DecodeAhead::Source& one, const DecodeAhead::Source& other) {
    // std::get throws for the wrong alternative, so the kinds have to agree before the values are
    // compared.
    if (one.index() != other.index())
        return false;
    if (const auto* file = std::get_if<std::string>(&one))
        return *file == std::get<std::string>(other);
    const auto bytes = std::get<EmbeddedPicture>(one);
    const auto otherBytes = std::get<EmbeddedPicture>(other);
    return bytes.data() == otherBytes.data() && bytes.size() == otherBytes.size();
}

} // namespace

void AssetManager::enqueue(const std::string& file, const std::string& name) {
    // The stem of "images/hero.png" and of "images/hero.xml" is "hero", which is how a region list
    // finds its picture by default.
    queue_.push_back({file, name.empty() ? std::filesystem::path(file).stem().string() : name});
}

void AssetManager::loadQueue(Callback<void(double)> onProgress) {
    // The queue is emptied at the call, not in the posted step, so what is enqueued in between
    // waits for the next loadQueue.
    Engine::instance().post({this, [this, requests = std::exchange(queue_, {}), onProgress = std::move(onProgress)] {
                                 load(requests, onProgress);
                             }});
}

TexturePtr AssetManager::loadEmbedded(EmbeddedPicture picture) {
    std::shared_ptr<TexturePage> page = takeUploaded(picture, false);
    if (!page)
        page = embeddedPage(picture);
    // Held weakly, so that this list does not keep the page in memory; loadPage can share it only
    // while something else does.
    embedded_.emplace_back(picture, page);
    return std::make_shared<Texture>(page, scaleFactor_);
}

void AssetManager::uploadDecodedAhead(DecodeAhead pictures) {
    for (DecodeAhead::Decoded& decoded : pictures.take()) {
        auto page = std::make_shared<TexturePage>(std::move(decoded.bitmap), decoded.picture.mipMaps,
                                                  restoreHandler(decoded.picture.source));
        uploadedAhead_.emplace_back(std::move(decoded.picture), std::move(page));
    }
}

// A page can be taken once: it leaves the list and belongs to the caller, so a second request for
// the same source gets null.
std::shared_ptr<TexturePage> AssetManager::takeUploaded(const DecodeAhead::Source& source, bool mipMaps) {
    const auto found = std::ranges::find_if(uploadedAhead_, [&](const auto& uploaded) {
        return uploaded.first.mipMaps == mipMaps && isSame(uploaded.first.source, source);
    });
    if (found == uploadedAhead_.end())
        return nullptr;
    std::shared_ptr<TexturePage> page = std::move(found->second);
    uploadedAhead_.erase(found);
    return page;
}

TexturePtr AssetManager::getTexture(std::string_view name) const {
    // A picture's own name wins over an atlas region of the same name; atlases are then searched
    // in the order in which they were loaded.
    if (const auto picture = pictures_.find(name); picture != pictures_.end())
        return picture->second;
    for (const TextureAtlas& atlas : atlases_) {
        if (TexturePtr texture = atlas.findTexture(name))
            return texture;
    }
    throwMissingTexture(name);
}

void AssetManager::load(std::vector<Request> requests, const Callback<void(double)>& onProgress) {
    // Queued as a.xml, b.png, a.png, the requests run as b.png, a.png, a.xml; within each group
    // the queued order stays.
    std::stable_partition(requests.begin(), requests.end(),
                          [](const Request& request) { return !isRegionList(request.file); });
    for (std::size_t done = 0; done < requests.size(); ++done) {
        // Reported before each request: four of them give 0, 0.25, 0.5 and 0.75, and the last line
        // adds 1. An empty queue reports only 1.
        onProgress(double(done) / double(requests.size()));
        if (isRegionList(requests[done].file))
            loadAtlas(requests[done]);
        else
            loadPicture(requests[done]);
    }
    onProgress(1);
}

void AssetManager::loadPicture(const Request& request) {
    const auto page = loadPage(request.file);
    pages_[request.name] = page;
    pictures_[request.name] = std::make_shared<Texture>(page, scaleFactor_);
}

std::shared_ptr<TexturePage> AssetManager::loadPage(const std::string& file) {
    // Matched by file name, so a page decoded ahead spares reading the file at all.
    if (std::shared_ptr<TexturePage> page = takeUploaded(file, useMipMaps_))
        return page;
    const platform::Bytes bytes = readOrFail(file);
    for (const auto& [picture, page] : embedded_) {
        if (!page.expired() && std::ranges::equal(picture, bytes))
            return page.lock();
    }
    return std::make_shared<TexturePage>(decodePicture(bytes, file), useMipMaps_, restoreHandler(file));
}

void AssetManager::loadAtlas(const Request& request) {
    // The page may also come from an earlier loadQueue, since pages_ is kept between loads.
    const auto page = pages_.find(request.name);
    if (page == pages_.end())
        throw platform::FatalError(fmt::format("The region list \"{}\" has no picture.", request.file));
    atlases_.emplace_back(page->second, readOrFail(request.file), request.file, scaleFactor_);
}

} // namespace scene
