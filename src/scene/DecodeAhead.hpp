#pragma once

#include "platform/Files.hpp"
#include "platform/Gpu.hpp"

#include <future>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace scene {

/// Pictures decoded on threads of their own while the start-up waits for the graphics driver. The asset manager takes
/// each one when it comes to load it, and decodes whatever was not started here, or failed, itself.
class DecodeAhead {
public:
    /// The bytes of a compiled-in picture, or the name of a file of the application directory.
    using Picture = std::variant<std::span<const std::uint8_t>, std::string>;

    DecodeAhead() = default;
    /// A file that cannot be read is left to the loading, which says so.
    explicit DecodeAhead(const std::vector<Picture>& pictures);

    /// Until every picture is decoded. Their buffers are then all free before the graphics driver takes memory of its
    /// own, and always in the same order, so that it reuses them.
    void wait() const;

    /// The picture decoded from exactly these bytes, waiting for it if need be; nothing if none was started or
    /// decoding failed. Each is handed out once.
    std::optional<platform::Bitmap> take(std::span<const std::uint8_t> bytes);

private:
    struct Job {
        platform::Bytes file;
        std::span<const std::uint8_t> bytes;
        std::future<std::optional<platform::Bitmap>> bitmap;
    };

    std::vector<Job> jobs_;
};

} // namespace scene
