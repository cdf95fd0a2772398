#pragma once

#include <filesystem>
#include <optional>
#include <string>

struct DBusConnection;
struct DBusMessage;

namespace platform {

/// One question to the desktop portal's file chooser, over the session bus: where to save a file. Destroying it
/// withdraws the question.
class FileChooserPortal {
public:
    struct Answer {
        /// `Missing`: the session has no portal, or no bus to reach one.
        enum class Kind { Chosen, Cancelled, Failed, Missing };

        Kind kind = Kind::Missing;
        std::filesystem::path path;
        std::string message;
    };

    FileChooserPortal(const std::string& title, const std::filesystem::path& suggestedPath);
    ~FileChooserPortal();
    FileChooserPortal(const FileChooserPortal&) = delete;
    FileChooserPortal& operator=(const FileChooserPortal&) = delete;

    /// Never waits. Nothing while the user is choosing.
    std::optional<Answer> poll();

private:
    void ask(const std::string& title, const std::filesystem::path& suggestedPath);
    void receive(DBusMessage& message);
    void withdraw();

    DBusConnection* bus_ = nullptr;
    std::string requestPath_;
    std::uint32_t serial_ = 0;
    std::optional<Answer> answer_;
};

} // namespace platform
