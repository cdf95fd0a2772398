/*
 * Gives the application its identity and its access to the system, mostly through SDL. The
 * constructor registers the one host that `instance` hands out, and the destructor takes it back.
 * Failures to copy or to open a link are logged and not thrown, while a second host or a missing
 * one is an error of the program and throws.
 */
#include "platform/Host.hpp"

#include "platform/DesktopSaveDialog.hpp"
#include "platform/Errors.hpp"
#include "platform/Log.hpp"
#include "platform/Store.hpp"
#include "platform/UserFolders.hpp"

#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <memory>

namespace platform {
namespace {

Host* currentHost = nullptr;

std::string takeText(char* text) {
    // SDL allocated the text, so SDL has to free it. The returned string is copied before `owner`
    // lets go.
    const std::unique_ptr<char, decltype(&SDL_free)> owner(text, SDL_free);
    return text ? text : "";
}

/// Any other scheme could make the desktop run a program.
bool isWebOrMailLink(const std::string& address) {
    constexpr std::array<std::string_view, 3> SCHEMES{"http://", "https://", "mailto:"};
    return std::ranges::any_of(SCHEMES, [&](std::string_view scheme) {
        return SDL_strncasecmp(address.c_str(), scheme.data(), scheme.size()) == 0;
    });
}

// Returns the first device that can rumble and closes those that cannot. The open device is kept
// for the rest of the run.
SDL_Haptic* openVibrator() {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0)
        return nullptr;
    for (int index = 0; index < SDL_NumHaptics(); ++index) {
        SDL_Haptic* device = SDL_HapticOpen(index);
        if (device && SDL_HapticRumbleInit(device) == 0)
            return device;
        SDL_HapticClose(device);
    }
    return nullptr;
}

/// Looked for on first use, since scanning the devices would slow the start.
SDL_Haptic* vibrator() {
    // A null result is remembered too, so a device that is plugged in later goes unnoticed.
    static SDL_Haptic* const device = openVibrator();
    return device;
}

} // namespace

Host::Settings Host::Settings::forApplication(std::string identifier, std::string version) {
    const std::filesystem::path executableFolder = takeText(SDL_GetBasePath());
    // Has to come before `identifier` is moved into the settings below.
    auto dataFolder = userDataFolder() / identifier;
    return {.identifier = std::move(identifier),
            .version = std::move(version),
            .applicationDirectory = (executableFolder / ".." / "share" / "haulcraft").lexically_normal(),
            .dataFolder = std::move(dataFolder),
            .randomSeed = std::random_device{}(),
            .numberLocale = environmentLocale("LC_NUMERIC"),
            .timeLocale = environmentLocale("LC_TIME")};
}

Host::Host(Settings settings) : settings_(std::move(settings)), generator_(settings_.randomSeed) {
    // Throwing from the constructor means that this object's destructor never runs, so the
    // registered host stays in place.
    if (currentHost)
        throw IllegalOperationError("There is a host already.");
    currentHost = this;
}

Host::~Host() {
    // The stores close while the host can still be reached through `instance`.
    Store::closeAll();
    currentHost = nullptr;
}

Host& Host::instance() {
    if (!currentHost)
        throw IllegalOperationError("There is no host.");
    return *currentHost;
}

// The generator yields 0 to 4294967295. Dividing by one more than that maximum keeps even the
// largest result below 1.
double Host::random() {
    // The standard distributions differ between libraries, and a seed has to give the same run everywhere.
    return static_cast<double>(generator_()) / (static_cast<double>(std::mt19937::max()) + 1);
}

OperatingSystem Host::operatingSystem() const {
    const std::string_view name = SDL_GetPlatform();
    if (name == "Android")
        return OperatingSystem::Android;
    return name == "iOS" ? OperatingSystem::IOS : OperatingSystem::Desktop;
}

bool Host::hasTouchScreen() const {
    for (int index = 0; index < SDL_GetNumTouchDevices(); ++index) {
        // Only a direct device is a screen that is touched where things are shown; a touch pad is
        // not.
        if (SDL_GetTouchDeviceType(SDL_GetTouchDevice(index)) == SDL_TOUCH_DEVICE_DIRECT)
            return true;
    }
    return false;
}

std::string Host::clipboardText() const {
    return takeText(SDL_GetClipboardText());
}

void Host::setClipboardText(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0)
        logError(fmt::format("Unable to copy to the clipboard: {}", SDL_GetError()));
}

void Host::openLink(const std::string& address) {
    if (!isWebOrMailLink(address))
        logError(fmt::format("Not a web or mail link: {}", address));
    else if (SDL_OpenURL(address.c_str()) != 0)
        logError(fmt::format("Unable to open {}: {}", address, SDL_GetError()));
}

bool Host::canVibrate() const {
    return vibrator() != nullptr;
}

void Host::vibrate(int milliseconds) {
    constexpr float FULL_STRENGTH = 1;
    // A negative time becomes 0, because the cast would turn -1 into more than 49 days.
    if (SDL_Haptic* device = vibrator())
        SDL_HapticRumblePlay(device, FULL_STRENGTH, static_cast<Uint32>(std::max(milliseconds, 0)));
}

Time Host::now() const {
    return std::chrono::floor<Time::duration>(std::chrono::system_clock::now());
}

std::filesystem::path Host::documentsFolder() const {
    return userDocumentsFolder();
}

std::vector<FolderEntry> Host::listFolder(const std::filesystem::path& folder) const {
    // The qualifier picks the free function. Without it the method would call itself without end.
    return platform::listFolder(folder);
}

std::unique_ptr<SaveDialog> Host::openSaveDialog(const std::string& suggestedName, Bytes contents) {
    // `documentsFolder` is virtual, so a derived host can move the starting folder. A suggested
    // name that is an absolute path would replace the folder altogether.
    return std::make_unique<DesktopSaveDialog>(documentsFolder() / suggestedName, std::move(contents));
}

} // namespace platform
