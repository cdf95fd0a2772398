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

/// Pictures decoded on threads of their own while the start-up waits for the graphics driver. The asset manager puts
/// them on the graphics card as soon as there is one (`AssetManager::uploadDecodedAhead`), and decodes whatever was
/// not started here, or failed, itself.
class DecodeAhead {
public:
    /// The bytes of a compiled-in picture, or the name of a file of the application directory.
    using Source = std::variant<std::span<const std::uint8_t>, std::string>;

    struct Picture {
        Source source;
        /// Whether its loading asks for mip maps.
        bool mipMaps = false;
    };

    struct Decoded {
        Picture picture;
        platform::Bitmap bitmap;
    };

    DecodeAhead() = default;
    /// A file that cannot be read is left to the loading, which says so.
    explicit DecodeAhead(const std::vector<Picture>& pictures);

    /// Until every picture is decoded. Their buffers are then all free before the graphics driver takes memory of its
    /// own, and always in the same order, so that it reuses them.
    void wait() const;

    /// Every picture that decoded, in the order given, waiting for them; each is handed out once. One that failed is
    /// left out, for its loading to report.
    std::vector<Decoded> take();

private:
    struct Job {
        Picture picture;
        std::future<std::optional<platform::Bitmap>> bitmap;
    };

    std::vector<Job> jobs_;
};

} // namespace scene
