#include "Atlas.hpp"

#include <fmt/core.h>
#include <pugixml.hpp>
#include <stb_rect_pack.h>

#include <algorithm>
#include <set>
#include <stdexcept>

namespace atlas {

namespace {

/// The largest texture that every phone's GPU takes.
constexpr int MAX_SIDE = 2048;

/// One texel of mip level 3, in pixels. A region starts on a cell boundary and has a border of one cell that repeats
/// its edge pixels, so down to that level filtering sees the region's own colours only.
constexpr int CELL = 8;

/// A side of the picture is a multiple of this, so that the first eight mip levels halve it exactly: each of their
/// texels covers the same pixels as on a power-of-two picture.
constexpr int SIDE_STEP = 256;

int cellsWithBorder(int pixels) {
    return (pixels + CELL - 1) / CELL + 2;
}

int roundUp(int pixels, int step) {
    return (pixels + step - 1) / step * step;
}

} // namespace

Atlas::Atlas(const std::vector<Drawing>& drawings, double scale) {
    std::set<std::string> names;
    for (const Drawing& drawing : drawings) {
        if (!names.insert(drawing.name()).second) {
            throw std::runtime_error(fmt::format("two drawings are named {}", drawing.name()));
        }
        regions_.push_back({drawing.name(), drawing.density(), drawing.render(drawing.density() * scale)});
    }
    while (!tryToPlaceRegions()) {
        (width_ == height_ ? width_ : height_) *= 2;
        if (width_ > MAX_SIDE) {
            throw std::runtime_error(fmt::format("the drawings do not fit into {0} x {0} pixels", MAX_SIDE));
        }
    }
    cropToRegions();
}

void Atlas::save(const std::filesystem::path& stem) const {
    const std::filesystem::path image = stem.string() + ".png";
    compose().save(image);
    saveRegionList(stem.string() + ".xml", image.filename().string());
}

bool Atlas::tryToPlaceRegions() {
    std::vector<stbrp_rect> boxes;
    for (const Region& region : regions_) {
        boxes.push_back({.w = cellsWithBorder(region.bitmap.width()), .h = cellsWithBorder(region.bitmap.height())});
    }

    const int columns = width_ / CELL;
    std::vector<stbrp_node> nodes(columns);
    stbrp_context packer;
    stbrp_init_target(&packer, columns, height_ / CELL, nodes.data(), columns);
    if (!stbrp_pack_rects(&packer, boxes.data(), static_cast<int>(boxes.size()))) {
        return false;
    }

    for (std::size_t i = 0; i < boxes.size(); ++i) {
        regions_[i].x = (boxes[i].x + 1) * CELL;
        regions_[i].y = (boxes[i].y + 1) * CELL;
    }
    return true;
}

void Atlas::cropToRegions() {
    int right = 0;
    int bottom = 0;
    for (const Region& region : regions_) {
        right = std::max(right, region.x + (cellsWithBorder(region.bitmap.width()) - 1) * CELL);
        bottom = std::max(bottom, region.y + (cellsWithBorder(region.bitmap.height()) - 1) * CELL);
    }
    width_ = std::min(width_, roundUp(right, SIDE_STEP));
    height_ = std::min(height_, roundUp(bottom, SIDE_STEP));
}

Bitmap Atlas::compose() const {
    Bitmap sheet(width_, height_);
    for (const Region& region : regions_) {
        const Bitmap& source = region.bitmap;
        const int right = (cellsWithBorder(source.width()) - 1) * CELL;
        const int bottom = (cellsWithBorder(source.height()) - 1) * CELL;
        for (int y = -CELL; y < bottom; ++y) {
            for (int x = -CELL; x < right; ++x) {
                sheet.at(region.x + x, region.y + y) =
                    source.at(std::clamp(x, 0, source.width() - 1), std::clamp(y, 0, source.height() - 1));
            }
        }
    }
    return sheet;
}

void Atlas::saveRegionList(const std::filesystem::path& file, const std::string& imageName) const {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("atlas");
    root.append_attribute("image") = imageName.c_str();
    for (const Region& region : regions_) {
        pugi::xml_node node = root.append_child("region");
        node.append_attribute("name") = region.name.c_str();
        node.append_attribute("x") = region.x;
        node.append_attribute("y") = region.y;
        node.append_attribute("width") = region.bitmap.width();
        node.append_attribute("height") = region.bitmap.height();
        node.append_attribute("density") = region.density;
    }
    if (!document.save_file(file.c_str(), "  ")) {
        throw std::runtime_error(fmt::format("cannot write {}", file.string()));
    }
}

} // namespace atlas
