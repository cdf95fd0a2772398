#pragma once

#include "Bitmap.hpp"
#include "Drawing.hpp"

#include <filesystem>
#include <string>
#include <vector>

namespace atlas {

/// Drawings packed into a picture with the list of their regions. They are placed on the smallest power-of-two page
/// that holds them, and the picture is then cut down to the part that they use, to take no more memory than they need.
class Atlas {
public:
    /// `scale` is the asset scale factor that the application loads the atlas with.
    Atlas(const std::vector<Drawing>& drawings, double scale);

    /// Writes `<stem>.png` and `<stem>.xml`.
    void save(const std::filesystem::path& stem) const;

private:
    struct Region {
        std::string name;
        double density;
        Bitmap bitmap;
        int x = 0;
        int y = 0;
    };

    bool tryToPlaceRegions();
    void cropToRegions();
    Bitmap compose() const;
    void saveRegionList(const std::filesystem::path& file, const std::string& imageName) const;

    std::vector<Region> regions_;
    int width_ = 64;
    int height_ = 64;
};

} // namespace atlas
