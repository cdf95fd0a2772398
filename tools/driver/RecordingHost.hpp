#pragma once

#include "platform/Host.hpp"

#include <vector>

namespace driver {

/// The system around a driven application: what it pretends to be, and what the application has handed it.
struct Surroundings {
    platform::OperatingSystem operatingSystem = platform::OperatingSystem::Desktop;
    bool hasTouchScreen = false;
    bool canVibrate = true;
    std::filesystem::path documentsFolder;
    /// Whether every folder outside the documents folder lists as empty.
    bool hidesOtherFolders = false;
    /// The time at which the system's clock stands still.
    std::optional<platform::Time> time;
    /// What the user makes of every save dialog.
    platform::SaveResult saveResult;

    std::string clipboard;
    std::vector<std::string> openedLinks;
    /// The length of each, in milliseconds.
    std::vector<int> vibrations;
    /// The suggested name and the contents of each save dialog.
    std::vector<std::pair<std::string, platform::Bytes>> savedFiles;
};

/// A host that lets nothing leave the program.
class RecordingHost final : public platform::Host {
public:
    RecordingHost(Settings settings, Surroundings& surroundings)
        : Host(std::move(settings)), surroundings_(surroundings) {}

    platform::OperatingSystem operatingSystem() const override { return surroundings_.operatingSystem; }
    bool hasTouchScreen() const override { return surroundings_.hasTouchScreen; }
    std::string clipboardText() const override { return surroundings_.clipboard; }
    void setClipboardText(const std::string& text) override { surroundings_.clipboard = text; }
    void openLink(const std::string& address) override { surroundings_.openedLinks.push_back(address); }
    bool canVibrate() const override { return surroundings_.canVibrate; }
    void vibrate(int milliseconds) override { surroundings_.vibrations.push_back(milliseconds); }
    std::filesystem::path documentsFolder() const override { return surroundings_.documentsFolder; }
    platform::Time now() const override { return surroundings_.time.value_or(Host::now()); }

    std::vector<platform::FolderEntry> listFolder(const std::filesystem::path& folder) const override {
        if (surroundings_.hidesOtherFolders && !folder.string().starts_with(documentsFolder().string()))
            return {};
        return Host::listFolder(folder);
    }

    std::unique_ptr<platform::SaveDialog> openSaveDialog(const std::string& name, platform::Bytes contents) override {
        surroundings_.savedFiles.emplace_back(name, std::move(contents));
        return std::make_unique<AnsweredDialog>(surroundings_.saveResult);
    }

private:
    struct AnsweredDialog final : platform::SaveDialog {
        explicit AnsweredDialog(platform::SaveResult answer) : result(std::move(answer)) {}
        std::optional<platform::SaveResult> poll() override { return result; }

        platform::SaveResult result;
    };

    Surroundings& surroundings_;
};

} // namespace driver
