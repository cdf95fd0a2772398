#pragma once

#include "Bitmap.hpp"

#include <filesystem>
#include <string>

namespace atlas {

/// An SVG file whose root gives its size in stage units.
class Drawing {
public:
    explicit Drawing(std::filesystem::path file);

    std::string name() const { return file_.stem().string(); }

    /// Pixels per unit in a full-scale atlas: the root's `data-density`, or 2.
    double density() const { return density_; }

    /// Lets the drawing include the files in and below `folder`, by paths that start there.
    void setIncludeFolder(std::filesystem::path folder) { includeFolder_ = std::move(folder); }

    /// Throws unless the size comes out in whole pixels.
    Bitmap render(double pixelsPerUnit) const;

private:
    int wholePixels(double pixels) const;
    [[noreturn]] void fail(const std::string& reason) const;

    std::filesystem::path file_;
    std::filesystem::path includeFolder_;
    double width_ = 0;
    double height_ = 0;
    double density_ = 0;
};

} // namespace atlas
