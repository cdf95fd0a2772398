/*
 * Starts a private D-Bus daemon in a temporary folder and plays the desktop portal's file chooser
 * on it. A test points its client at address(), sets answer and calls serve() whenever messages
 * may have arrived, for nothing is answered in between. Each SaveFile call is read for the
 * suggested name and folder, gets a request path in reply and then, unless the answer is NEVER, a
 * Response signal on that path. A Close call from the client sets withdrawn.
 */
#pragma once

#include "platform/ChildProcess.hpp"
#include "platform/TemporaryFolder.hpp"

#include <dbus/dbus.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>

namespace platform {

/// A session bus of its own, on which a file chooser answers every question to save as it is told.
class FakePortal {
public:
    static constexpr std::uint32_t CHOSEN = 0;
    static constexpr std::uint32_t CANCELLED = 1;
    static constexpr std::uint32_t ENDED = 2;
    /// Keeps the question open.
    static constexpr std::uint32_t NEVER = 99;

    struct Answer {
        std::uint32_t response = CANCELLED;
        std::string uri;
    };

    // folder_ is declared before bus_ and so exists when the daemon's configuration is written
    // into it. The connection is private because libdbus forbids closing a shared one. With
    // DO_NOT_QUEUE a name already taken fails at once, and since that sets no error, the message
    // may be null.
    FakePortal() : bus_(startBus(folder_.path())) {
        address_ = readAddress();
        DBusError error;
        dbus_error_init(&error);
        connection_ = dbus_connection_open_private(address_.c_str(), &error);
        if (!connection_ || !dbus_bus_register(connection_, &error) ||
            dbus_bus_request_name(connection_, "org.freedesktop.portal.Desktop", DBUS_NAME_FLAG_DO_NOT_QUEUE, &error) !=
                DBUS_REQUEST_NAME_REPLY_PRIMARY_OWNER)
            throw std::runtime_error(std::string("No fake portal: ") + (error.message ? error.message : ""));
    }

    ~FakePortal() {
        // A private connection must be closed before its last reference is dropped. The members go
        // afterwards in reverse order, the bus before its folder.
        dbus_connection_close(connection_);
        dbus_connection_unref(connection_);
    }

    FakePortal(const FakePortal&) = delete;
    FakePortal& operator=(const FakePortal&) = delete;

    const std::string& address() const { return address_; }

    /// Gives up the portal's name, as a desktop without one.
    void leave() { dbus_bus_release_name(connection_, "org.freedesktop.portal.Desktop", nullptr); }

    /// Answers what has arrived.
    void serve() {
        // A timeout of 0 takes what is there without waiting, so serve() can be called in a loop
        // beside the client.
        dbus_connection_read_write(connection_, 0);
        while (DBusMessage* message = dbus_connection_pop_message(connection_)) {
            if (dbus_message_is_method_call(message, "org.freedesktop.portal.FileChooser", "SaveFile"))
                answerSaveFile(*message);
            else if (dbus_message_is_method_call(message, "org.freedesktop.portal.Request", "Close"))
                withdrawn = true;
            // Popping hands over a reference, which is dropped for messages of other kinds too.
            dbus_message_unref(message);
        }
        // Replies and signals are just queued until now; this blocks until they are written.
        dbus_connection_flush(connection_);
    }

    // Read when a SaveFile call is served, so it must be set before that.
    Answer answer;
    std::string suggestedName;
    std::filesystem::path suggestedFolder;
    // Stays true once set; a test that asks twice has to clear it.
    bool withdrawn = false;

private:
    static ChildProcess startBus(const std::filesystem::path& folder) {
        const std::filesystem::path configuration = folder / "bus.conf";
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before the daemon reads it.
        std::ofstream(configuration)
            << R"(<busconfig><type>session</type><listen>unix:tmpdir=)" << folder.string()
            << R"(</listen><auth>EXTERNAL</auth><policy context="default">)"
            << R"(<allow send_destination="*" eavesdrop="true"/><allow eavesdrop="true"/><allow own="*"/>)"
            << R"(</policy></busconfig>)";
        for (const char* program : {"/usr/bin/dbus-daemon", "/bin/dbus-daemon"}) {
            if (std::filesystem::exists(program))
                return ChildProcess(
                    {program, "--nofork", "--print-address", "--config-file=" + configuration.string()});
        }
        throw std::runtime_error("dbus-daemon is not installed");
    }

    std::string readAddress() {
        // Waits about five seconds at the least before giving up. The newline marks a complete
        // address; without it, half a line could be taken for one.
        for (int wait = 0; wait < 5000; ++wait) {
            bus_.poll();
            if (const auto end = bus_.output().find('\n'); end != std::string::npos)
                return bus_.output().substr(0, end);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        throw std::runtime_error("The bus did not start");
    }

    void answerSaveFile(DBusMessage& call) {
        std::string token;
        readOptions(call, token);
        // The client works out the same path beforehand so that it can listen before it asks.
        // Sender ":1.42" loses its colon and becomes "1_42", and with token "t" the path ends in
        // "/1_42/t". The call must bring a handle_token, as an object path can't end in a slash.
        std::string sender = dbus_message_get_sender(&call) + 1;
        std::ranges::replace(sender, '.', '_');
        const std::string path = "/org/freedesktop/portal/desktop/request/" + sender + "/" + token;

        DBusMessage* reply = dbus_message_new_method_return(&call);
        const char* pathText = path.c_str();
        dbus_message_append_args(reply, DBUS_TYPE_OBJECT_PATH, &pathText, DBUS_TYPE_INVALID);
        // The reply goes out before the signal, and one connection keeps that order.
        dbus_connection_send(connection_, reply, nullptr);
        dbus_message_unref(reply);
        if (answer.response != NEVER)
            sendResponse(path);
    }

    void readOptions(DBusMessage& call, std::string& token) {
        DBusMessageIter arguments;
        DBusMessageIter options;
        dbus_message_iter_init(&call, &arguments);
        // Skips the parent window and the title to reach the options, a dictionary of strings to
        // variants.
        dbus_message_iter_next(&arguments);
        dbus_message_iter_next(&arguments);
        dbus_message_iter_recurse(&arguments, &options);
        for (; dbus_message_iter_get_arg_type(&options) == DBUS_TYPE_DICT_ENTRY; dbus_message_iter_next(&options)) {
            DBusMessageIter entry;
            DBusMessageIter value;
            const char* key = nullptr;
            dbus_message_iter_recurse(&options, &entry);
            dbus_message_iter_get_basic(&entry, &key);
            dbus_message_iter_next(&entry);
            dbus_message_iter_recurse(&entry, &value);
            const std::string name = key;
            if (name == "handle_token" || name == "current_name") {
                const char* text = nullptr;
                // The text belongs to the message, which serve() releases afterwards, so it is
                // copied into a string.
                dbus_message_iter_get_basic(&value, &text);
                (name == "handle_token" ? token : suggestedName) = text;
            } else if (name == "current_folder") {
                DBusMessageIter bytes;
                const char* data = nullptr;
                int length = 0;
                dbus_message_iter_recurse(&value, &bytes);
                dbus_message_iter_get_fixed_array(&bytes, &data, &length);
                // The folder comes as bytes with a closing zero: "/tmp" has length 5 and keeps 4.
                // An empty array gives an empty path instead of a negative length.
                suggestedFolder = std::string(data, length > 0 ? length - 1 : 0);
            }
        }
    }

    void sendResponse(const std::string& path) {
        DBusMessage* signal = dbus_message_new_signal(path.c_str(), "org.freedesktop.portal.Request", "Response");
        DBusMessageIter arguments;
        DBusMessageIter results;
        DBusMessageIter entry;
        DBusMessageIter variant;
        DBusMessageIter uris;
        const char* key = "uris";
        const char* uri = answer.uri.c_str();
        dbus_message_iter_init_append(signal, &arguments);
        dbus_message_iter_append_basic(&arguments, DBUS_TYPE_UINT32, &answer.response);
        // The results nest as array, entry, variant and array of strings, and libdbus wants them
        // closed from the inside out. The uris entry is sent with a cancelled answer as well.
        dbus_message_iter_open_container(&arguments, DBUS_TYPE_ARRAY, "{sv}", &results);
        dbus_message_iter_open_container(&results, DBUS_TYPE_DICT_ENTRY, nullptr, &entry);
        dbus_message_iter_append_basic(&entry, DBUS_TYPE_STRING, &key);
        dbus_message_iter_open_container(&entry, DBUS_TYPE_VARIANT, "as", &variant);
        dbus_message_iter_open_container(&variant, DBUS_TYPE_ARRAY, "s", &uris);
        dbus_message_iter_append_basic(&uris, DBUS_TYPE_STRING, &uri);
        dbus_message_iter_close_container(&variant, &uris);
        dbus_message_iter_close_container(&entry, &variant);
        dbus_message_iter_close_container(&results, &entry);
        dbus_message_iter_close_container(&arguments, &results);
        dbus_connection_send(connection_, signal, nullptr);
        dbus_message_unref(signal);
    }

    // The order of these members matters: the bus is started with the folder and must be destroyed
    // before it.
    TemporaryFolder folder_;
    ChildProcess bus_;
    std::string address_;
    DBusConnection* connection_ = nullptr;
};

} // namespace platform
