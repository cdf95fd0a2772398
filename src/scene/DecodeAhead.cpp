/*
 * Decodes pictures on background threads, one task per picture, and hands over the bitmaps later.
 * The constructor reads named files on the calling thread, then starts the tasks. Waiting blocks
 * without consuming the results, while taking them empties the job list, so a second take returns
 * nothing.
 */
#include "scene/DecodeAhead.hpp"

#include "platform/Errors.hpp"
#include "scene/TexturePage.hpp"

#include <utility>

namespace scene {
namespace {

std::optional<platform::Bitmap> decodeOrNothing(std::span<const std::uint8_t> bytes) {
    try {
        return decodePicture(bytes, "");
    } catch (const platform::FatalError&) {
        // A FatalError becomes an empty result; an exception of another type is kept in the future
        // and rethrown by get() in take().
        return std::nullopt;
    }
}

} // namespace

DecodeAhead::DecodeAhead(const std::vector<Picture>& pictures) {
    for (const Picture& picture : pictures) {
        Job job{picture, {}};
        if (const auto* name = std::get_if<std::string>(&picture.source)) {
            std::optional<platform::Bytes> file = platform::readApplicationFile(*name);
            if (!file)
                continue;
            // The file's bytes go with the thread and are freed once they are decoded.
            job.bitmap = std::async(std::launch::async, [file = std::move(*file)] { return decodeOrNothing(file); });
        } else {
            // The task gets a view, not a copy, so these bytes must outlive the decoding.
            job.bitmap = std::async(std::launch::async, decodeOrNothing,
                                    std::get<std::span<const std::uint8_t>>(picture.source));
        }
        jobs_.push_back(std::move(job));
    }
}

void DecodeAhead::wait() const {
    for (const Job& job : jobs_) {
        if (job.bitmap.valid())
            job.bitmap.wait();
    }
}

std::vector<DecodeAhead::Decoded> DecodeAhead::take() {
    std::vector<Decoded> decoded;
    for (Job& job : std::exchange(jobs_, {})) {
        if (std::optional<platform::Bitmap> bitmap = job.bitmap.get())
            decoded.push_back({std::move(job.picture), std::move(*bitmap)});
    }
    return decoded;
}

} // namespace scene
