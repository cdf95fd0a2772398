// Turns the SVG sources in art/ into the pictures that the application loads. cmake/Artwork.cmake runs it.

#include "Atlas.hpp"
#include "Drawing.hpp"

#include <fmt/core.h>

#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

namespace {

constexpr auto USAGE = "usage: haulcraft_atlas pack <output without extension> <scale> <svg>...\n"
                       "       haulcraft_atlas render <output .png or .jpg> <svg> <include folder>\n";

void pack(const std::string& stem, double scale, const std::vector<atlas::Drawing>& drawings) {
    atlas::Atlas(drawings, scale).save(stem);
}

void render(const std::string& output, const std::string& source, const std::string& includeFolder) {
    atlas::Drawing drawing(source);
    drawing.setIncludeFolder(includeFolder);
    // One pixel per stage unit: the drawing's own density plays no part here.
    drawing.render(1).save(output);
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    try {
        if (args.size() >= 4 && args[0] == "pack") {
            // `stod` throws on text that does not start with a number, and each path becomes a
            // `Drawing` here, so a malformed SVG ends the run before anything is rendered. The
            // handler below reports both.
            pack(args[1], std::stod(args[2]), {args.begin() + 3, args.end()});
        } else if (args.size() == 4 && args[0] == "render") {
            render(args[1], args[2], args[3]);
        } else {
            // Reached for an unknown command, for `pack` without a single drawing, and for
            // `render` with anything but three arguments after it.
            fmt::print(stderr, USAGE);
            return EXIT_FAILURE;
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "haulcraft_atlas: {}\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
