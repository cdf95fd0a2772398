/*
 * Finds the user's folders from environment variables, the desktop's settings and the system's
 * user database. Each lookup has a fallback, so the functions return a path even where nothing is
 * configured.
 */
#include "platform/UserFolders.hpp"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <optional>
#include <sstream>

namespace platform {
namespace {

namespace fs = std::filesystem;

std::optional<fs::path> folderFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    // An empty or relative value counts as unset.
    if (!value || !fs::path(value).is_absolute())
        return std::nullopt;
    return value;
}

fs::path withHomeExpanded(const std::string& path) {
    constexpr std::string_view HOME = "$HOME/";
    // The prefix includes the slash, because appending "/Dokumente" would replace the home folder
    // instead of extending it.
    return path.starts_with(HOME) ? homeFolder() / path.substr(HOME.size()) : fs::path(path);
}

/// The desktop names the folder in the user's language, in a line such as XDG_DOCUMENTS_DIR="$HOME/Dokumente".
std::optional<fs::path> configuredDocumentsFolder() {
    constexpr std::string_view SETTING = "XDG_DOCUMENTS_DIR=";
    std::ifstream file(folderFromEnvironment("XDG_CONFIG_HOME").value_or(homeFolder() / ".config") / "user-dirs.dirs");
    for (std::string line, path; std::getline(file, line);) {
        // Reading with std::quoted removes the quotation marks and resolves backslash escapes. The
        // first line that can be read wins, and a missing file simply yields no lines.
        if (line.starts_with(SETTING) && std::istringstream(line.substr(SETTING.size())) >> std::quoted(path))
            return withHomeExpanded(path);
    }
    return std::nullopt;
}

} // namespace

fs::path homeFolder() {
    if (const auto folder = folderFromEnvironment("HOME"))
        return *folder;
    // Without a usable HOME the user database decides, and the root folder is the last resort.
    const passwd* user = getpwuid(getuid());
    return user ? user->pw_dir : "/";
}

fs::path userDataFolder() {
    return folderFromEnvironment("XDG_DATA_HOME").value_or(homeFolder() / ".local" / "share");
}

fs::path userDocumentsFolder() {
    const fs::path folder = configuredDocumentsFolder().value_or(homeFolder() / "Documents");
    std::error_code error;
    // With the error argument, a folder that cannot be examined counts as missing instead of
    // throwing.
    return fs::is_directory(folder, error) ? folder : homeFolder();
}

} // namespace platform
