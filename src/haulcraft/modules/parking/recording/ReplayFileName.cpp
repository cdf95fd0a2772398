/*
 * Builds an export file name from the replay's name or a time stamp. Characters are replaced one
 * for one, so the length stays the same until the extension is added.
 */
#include "haulcraft/modules/parking/recording/ReplayFileName.hpp"

#include "haulcraft/modules/parking/ParkingConstants.hpp"

#include <algorithm>

namespace haulcraft::parking::ReplayFileName {
namespace {

constexpr char REPLACEMENT = '_';
constexpr unsigned char DELETE = 0x7F;

// Taken as unsigned, because bytes from 0x80 up, as in UTF-8 text, could otherwise be negative and
// count as below the space.
bool isUnsafe(unsigned char c) {
    return c < ' ' || c == DELETE || c == '/' || c == '\\';
}

} // namespace

std::string forExport(std::string_view replayName, platform::Time now) {
    const std::string name =
        replayName.empty() ? UNNAMED_PREFIX + platform::dateTimeText(now, STAMP_PATTERN) : std::string(replayName);
    return safe(name) + ParkingConstants::REPLAY_FILE_EXTENSION;
}

std::string safe(std::string_view name) {
    std::string result(name);
    std::ranges::replace_if(
        result, [](char c) { return isUnsafe(static_cast<unsigned char>(c)); }, REPLACEMENT);
    // A name of dots only gives npos, which min() cuts to the length: "..." becomes "___". Later
    // dots stay, so ".a.b" becomes "_a.b".
    const std::size_t leadingDots = std::min(result.find_first_not_of('.'), result.size());
    std::fill_n(result.begin(), leadingDots, REPLACEMENT);
    return result;
}

} // namespace haulcraft::parking::ReplayFileName
