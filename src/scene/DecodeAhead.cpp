#include "scene/DecodeAhead.hpp"

#include "platform/Errors.hpp"
#include "scene/TexturePage.hpp"

#include <algorithm>

namespace scene {
namespace {

std::optional<platform::Bitmap> decodeOrNothing(std::span<const std::uint8_t> bytes) {
    try {
        return decodePicture(bytes, "");
    } catch (const platform::FatalError&) {
        return std::nullopt;
    }
}

} // namespace

DecodeAhead::DecodeAhead(const std::vector<Picture>& pictures) {
    for (const Picture& picture : pictures) {
        Job job;
        if (const auto* name = std::get_if<std::string>(&picture)) {
            std::optional<platform::Bytes> file = platform::readApplicationFile(*name);
            if (!file)
                continue;
            job.file = std::move(*file);
            job.bytes = job.file;
        } else {
            job.bytes = std::get<std::span<const std::uint8_t>>(picture);
        }
        // The bytes stay where they are when the job moves: a vector keeps its buffer.
        job.bitmap = std::async(std::launch::async, decodeOrNothing, job.bytes);
        jobs_.push_back(std::move(job));
    }
}

void DecodeAhead::wait() const {
    for (const Job& job : jobs_) {
        if (job.bitmap.valid())
            job.bitmap.wait();
    }
}

std::optional<platform::Bitmap> DecodeAhead::take(std::span<const std::uint8_t> bytes) {
    const auto job = std::ranges::find_if(jobs_, [&](const Job& candidate) {
        return candidate.bitmap.valid() && std::ranges::equal(candidate.bytes, bytes);
    });
    return job == jobs_.end() ? std::nullopt : job->bitmap.get();
}

} // namespace scene
