#pragma once

#include "platform/Files.hpp"
#include "platform/Locale.hpp"
#include "platform/SaveDialog.hpp"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

namespace platform {

enum class OperatingSystem { Desktop, Android, IOS };

/// The application's identity and the services of the system around it. There is one at a time; tests derive from it
/// to watch what would leave the program.
class Host {
public:
    struct Settings {
        std::string identifier;
        std::string version;
        std::filesystem::path applicationDirectory;
        /// Where the stores are kept.
        std::filesystem::path dataFolder;
        std::uint32_t randomSeed = 0;
        std::string numberLocale = DEFAULT_LOCALE;
        std::string timeLocale = DEFAULT_LOCALE;

        /// The folders of the running executable and the current user, the user's locale, and an unpredictable seed.
        static Settings forApplication(std::string identifier, std::string version);
    };

    explicit Host(Settings settings);
    virtual ~Host();
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;

    static Host& instance();

    const std::string& identifier() const { return settings_.identifier; }
    const std::string& version() const { return settings_.version; }
    const std::filesystem::path& applicationDirectory() const { return settings_.applicationDirectory; }
    const std::filesystem::path& dataFolder() const { return settings_.dataFolder; }
    const std::string& numberLocale() const { return settings_.numberLocale; }
    const std::string& timeLocale() const { return settings_.timeLocale; }

    /// Uniform in [0, 1).
    double random();

    virtual OperatingSystem operatingSystem() const;
    virtual bool hasTouchScreen() const;

    virtual std::string clipboardText() const;
    virtual void setClipboardText(const std::string& text);

    /// Opens a web or mail link outside the application.
    virtual void openLink(const std::string& address);

    virtual bool canVibrate() const;
    virtual void vibrate(int milliseconds);

    virtual Time now() const;

    virtual std::filesystem::path documentsFolder() const;
    virtual std::vector<FolderEntry> listFolder(const std::filesystem::path& folder) const;
    /// Lets the user choose where the contents are written, starting in the documents folder.
    virtual std::unique_ptr<SaveDialog> openSaveDialog(const std::string& suggestedName, Bytes contents);

private:
    Settings settings_;
    std::mt19937 generator_;
};

} // namespace platform
