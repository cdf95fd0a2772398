/*
 * Asks the desktop portal over D-Bus where to save a file and boils the exchange down to a single
 * answer. The constructor opens a connection of its own, subscribes to the request's response
 * signal and only then sends the question, without waiting for a reply. Each poll then passes the
 * queued messages one by one to `receive`, until one of them settles `answer_`, which later polls
 * simply repeat. `serial_` ties replies to the question and `requestPath_` ties the signal to it,
 * so both have to be set before any message is read. An instance without a bus has its answer from
 * the start.
 */
#include "platform/FileChooserPortal.hpp"

#include <dbus/dbus.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <memory>

namespace platform {
namespace {

using Kind = FileChooserPortal::Answer::Kind;

constexpr const char* PORTAL_SERVICE = "org.freedesktop.portal.Desktop";
constexpr const char* PORTAL_OBJECT = "/org/freedesktop/portal/desktop";
constexpr const char* FILE_CHOOSER = "org.freedesktop.portal.FileChooser";
constexpr const char* REQUEST = "org.freedesktop.portal.Request";
constexpr const char* REQUEST_PATH_PREFIX = "/org/freedesktop/portal/desktop/request/";

// The portal's response codes.
constexpr std::uint32_t RESPONSE_CHOSEN = 0;
constexpr std::uint32_t RESPONSE_CANCELLED = 1;

constexpr const char* UNEXPECTED_CLOSE = "The save dialog closed unexpectedly.";

using Message = std::unique_ptr<DBusMessage, decltype(&dbus_message_unref)>;

/// The portal names the request after the caller's unique bus name: ":1.42" becomes "1_42".
std::string requestPathFor(const char* uniqueName, const std::string& token) {
    // Without a unique name the sender part stays empty, since a null pointer cannot be read for
    // its first character.
    std::string sender = uniqueName ? uniqueName + (uniqueName[0] == ':' ? 1 : 0) : "";
    std::ranges::replace(sender, '.', '_');
    return REQUEST_PATH_PREFIX + sender + "/" + token;
}

// The process id and a running count keep tokens apart, between processes and within one: process
// 4321 gets "haulcraft_4321_1", then "haulcraft_4321_2". The token becomes the last part of an
// object path, where D-Bus allows only letters, digits and underscores.
std::string newToken() {
    static std::atomic<int> count = 0;
    return "haulcraft_" + std::to_string(getpid()) + "_" + std::to_string(++count);
}

// Adds one key with a variant value to an open "a{sv}" dictionary. `value` is the address of the
// value, so a string is passed as the address of its `const char*`. `type` and `signature` have to
// describe the same type, and the containers are closed from the inside out, as libdbus requires.
void appendEntry(DBusMessageIter& dictionary, const char* key, int type, const char* signature, const void* value) {
    DBusMessageIter entry;
    DBusMessageIter variant;
    dbus_message_iter_open_container(&dictionary, DBUS_TYPE_DICT_ENTRY, nullptr, &entry);
    dbus_message_iter_append_basic(&entry, DBUS_TYPE_STRING, &key);
    dbus_message_iter_open_container(&entry, DBUS_TYPE_VARIANT, signature, &variant);
    dbus_message_iter_append_basic(&variant, type, value);
    dbus_message_iter_close_container(&entry, &variant);
    dbus_message_iter_close_container(&dictionary, &entry);
}

/// A folder goes as a byte string that ends in a zero.
void appendFolder(DBusMessageIter& dictionary, const std::filesystem::path& folder) {
    const char* key = "current_folder";
    const std::string& bytes = folder.native();
    const char* data = bytes.c_str();
    DBusMessageIter entry;
    DBusMessageIter variant;
    DBusMessageIter array;
    dbus_message_iter_open_container(&dictionary, DBUS_TYPE_DICT_ENTRY, nullptr, &entry);
    dbus_message_iter_append_basic(&entry, DBUS_TYPE_STRING, &key);
    dbus_message_iter_open_container(&entry, DBUS_TYPE_VARIANT, "ay", &variant);
    dbus_message_iter_open_container(&variant, DBUS_TYPE_ARRAY, "y", &array);
    // The extra byte is the terminator that `c_str` guarantees: "/tmp" goes out as five bytes.
    // libdbus wants the address of the data pointer, not the pointer itself.
    dbus_message_iter_append_fixed_array(&array, DBUS_TYPE_BYTE, &data, static_cast<int>(bytes.size() + 1));
    dbus_message_iter_close_container(&variant, &array);
    dbus_message_iter_close_container(&entry, &variant);
    dbus_message_iter_close_container(&dictionary, &entry);
}

// The value of one hexadecimal digit in either case, or -1 for any other character, which
// `pathOfUri` takes as a broken escape.
int hexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

/// Nothing for an address that is not a local file.
std::optional<std::filesystem::path> pathOfUri(std::string_view uri) {
    constexpr std::string_view SCHEME = "file://";
    if (!uri.starts_with(SCHEME) || !uri.substr(SCHEME.size()).starts_with('/'))
        return std::nullopt;
    std::string path;
    for (std::size_t i = SCHEME.size(); i < uri.size(); ++i) {
        if (uri[i] != '%') {
            path += uri[i];
            continue;
        }
        // An escape needs two characters after the percent sign, so "%4" at the very end gives -1
        // here. The second digit is only looked at when the first one is valid, which keeps both
        // reads inside the text.
        const int high = i + 2 < uri.size() ? hexValue(uri[i + 1]) : -1;
        const int low = high >= 0 ? hexValue(uri[i + 2]) : -1;
        // A decoded zero byte is refused as well, because it would cut the path short wherever it
        // is used as a C string.
        if (low < 0 || (high == 0 && low == 0))
            return std::nullopt;
        // "%20" gives 2 * 16 + 0 = 32, a space. Characters of several bytes come together byte by
        // byte, since a path here is plain bytes.
        path += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return path;
}

/// The first of the chosen files' addresses, from the response's results.
std::optional<std::string> firstUri(DBusMessageIter& results) {
    // Walks the dictionary with the caller's own iterator, which is therefore used up afterwards.
    // Entries under other keys, or with a value that is not an array, are skipped.
    for (; dbus_message_iter_get_arg_type(&results) == DBUS_TYPE_DICT_ENTRY; dbus_message_iter_next(&results)) {
        DBusMessageIter entry;
        DBusMessageIter variant;
        DBusMessageIter uris;
        const char* key = nullptr;
        dbus_message_iter_recurse(&results, &entry);
        dbus_message_iter_get_basic(&entry, &key);
        dbus_message_iter_next(&entry);
        dbus_message_iter_recurse(&entry, &variant);
        if (std::string_view(key) != "uris" || dbus_message_iter_get_arg_type(&variant) != DBUS_TYPE_ARRAY)
            continue;
        dbus_message_iter_recurse(&variant, &uris);
        // An empty list has no string at its first position, so it ends here and not in a read of
        // a missing element.
        if (dbus_message_iter_get_arg_type(&uris) != DBUS_TYPE_STRING)
            return std::nullopt;
        const char* uri = nullptr;
        dbus_message_iter_get_basic(&uris, &uri);
        // The pointer leads into the message's memory. Returning it as a `std::string` copies the
        // text, so the result outlives the message.
        return uri;
    }
    return std::nullopt;
}

// A response carries a number and then a dictionary of results. The dictionary is only opened once
// the number says that something was chosen; a cancelled dialog needs no results, and every other
// code or shape counts as a failure.
FileChooserPortal::Answer answerOf(DBusMessage& response) {
    DBusMessageIter arguments;
    DBusMessageIter results;
    std::uint32_t code = 0;
    if (!dbus_message_iter_init(&response, &arguments) ||
        dbus_message_iter_get_arg_type(&arguments) != DBUS_TYPE_UINT32)
        return {Kind::Failed, {}, UNEXPECTED_CLOSE};
    dbus_message_iter_get_basic(&arguments, &code);
    if (code == RESPONSE_CANCELLED)
        return {Kind::Cancelled};
    if (code != RESPONSE_CHOSEN || !dbus_message_iter_next(&arguments) ||
        dbus_message_iter_get_arg_type(&arguments) != DBUS_TYPE_ARRAY)
        return {Kind::Failed, {}, UNEXPECTED_CLOSE};
    dbus_message_iter_recurse(&arguments, &results);
    const std::optional<std::string> uri = firstUri(results);
    // A response without an address and an address that cannot become a local path both leave
    // `path` empty, and so share one message.
    const std::optional<std::filesystem::path> path = uri ? pathOfUri(*uri) : std::nullopt;
    if (!path)
        return {Kind::Failed, {}, "The save dialog chose a place that is not a local file."};
    return {Kind::Chosen, *path};
}

/// The address that the session announces, or its bus in the runtime folder. Never one that would start a bus.
std::optional<std::string> sessionBusAddress() {
    // A variable that is set but empty counts as not set, and the search goes on in the runtime
    // folder.
    if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address)
        return address;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::error_code error;
    // The overload with an error code keeps an unreadable folder from throwing. With
    // "/run/user/1000" as the runtime folder the result is "unix:path=/run/user/1000/bus".
    if (runtime && *runtime && std::filesystem::exists(std::filesystem::path(runtime) / "bus", error))
        return "unix:path=" + (std::filesystem::path(runtime) / "bus").string();
    return std::nullopt;
}

DBusConnection* connectToSessionBus() {
    const std::optional<std::string> address = sessionBusAddress();
    if (!address)
        return nullptr;
    DBusError error;
    dbus_error_init(&error);
    // A private connection is shared with no other user of libdbus in the process, so its owner
    // may close it.
    DBusConnection* bus = dbus_connection_open_private(address->c_str(), &error);
    // Registering says hello to the bus, which assigns the unique name that `ask` builds the
    // request path from. If it fails, the open connection has to be closed before its last
    // reference goes.
    if (bus && !dbus_bus_register(bus, &error)) {
        dbus_connection_close(bus);
        dbus_connection_unref(bus);
        bus = nullptr;
    }
    dbus_error_free(&error);
    return bus;
}

// Tells errors that mean nobody is there to answer from errors of a portal that did. A portal that
// cannot be started or never replies counts as missing too. `receive` turns the first sort into
// `Missing` and the rest into `Failed`.
bool isMissingPortal(const char* errorName) {
    constexpr const char* MISSING[] = {
        DBUS_ERROR_SERVICE_UNKNOWN,   DBUS_ERROR_NAME_HAS_NO_OWNER,  DBUS_ERROR_UNKNOWN_METHOD,
        DBUS_ERROR_UNKNOWN_INTERFACE, DBUS_ERROR_UNKNOWN_OBJECT,     DBUS_ERROR_NO_REPLY,
        DBUS_ERROR_TIMEOUT,           DBUS_ERROR_SPAWN_CHILD_EXITED, DBUS_ERROR_SPAWN_EXEC_FAILED};
    return std::ranges::any_of(MISSING, [&](const char* name) { return std::string_view(name) == errorName; });
}

} // namespace

FileChooserPortal::FileChooserPortal(const std::string& title, const std::filesystem::path& suggestedPath) {
    bus_ = connectToSessionBus();
    if (!bus_) {
        // With a null `bus_` the answer is always set, which is why `poll` can use the bus
        // unchecked once it has seen that there is no answer.
        answer_ = Answer{Kind::Missing};
        return;
    }
    // libdbus can end the whole process when a connection drops. Here the loss has to arrive as a
    // failed answer instead.
    dbus_connection_set_exit_on_disconnect(bus_, false);
    ask(title, suggestedPath);
}

FileChooserPortal::~FileChooserPortal() {
    if (!bus_)
        return;
    // Without an answer the dialog may still be open on the user's screen.
    if (!answer_)
        withdraw();
    dbus_connection_close(bus_);
    dbus_connection_unref(bus_);
}

std::optional<FileChooserPortal::Answer> FileChooserPortal::poll() {
    if (answer_)
        return answer_;
    // A timeout of zero moves only what is ready in either direction. This is also what pushes out
    // the question that `ask` left in the queue. The result is false once the connection has
    // dropped.
    if (!dbus_connection_read_write(bus_, 0))
        answer_ = Answer{Kind::Failed, {}, UNEXPECTED_CLOSE};
    while (!answer_) {
        // Popping hands over a reference, which `Message` releases at the end of each round.
        // Whatever `receive` keeps has to be a copy.
        const Message message(dbus_connection_pop_message(bus_), dbus_message_unref);
        if (!message)
            break;
        receive(*message);
    }
    return answer_;
}

void FileChooserPortal::ask(const std::string& title, const std::filesystem::path& suggestedPath) {
    const std::string token = newToken();
    // The path is worked out before the call, so that the subscription is in place before the
    // portal can respond. A signal sent ahead of the subscription would be lost, and `poll` would
    // never get an answer.
    requestPath_ = requestPathFor(dbus_bus_get_unique_name(bus_), token);
    // Without an error to fill, the rule is added without waiting for the bus.
    const std::string rule =
        "type='signal',interface='" + std::string(REQUEST) + "',member='Response',path='" + requestPath_ + "'";
    dbus_bus_add_match(bus_, rule.c_str(), nullptr);

    const Message call(dbus_message_new_method_call(PORTAL_SERVICE, PORTAL_OBJECT, FILE_CHOOSER, "SaveFile"),
                       dbus_message_unref);
    const char* parent = "";
    const char* titleText = title.c_str();
    const std::string name = suggestedPath.filename().string();
    const char* nameText = name.c_str();
    const char* tokenText = token.c_str();
    DBusMessageIter arguments;
    DBusMessageIter options;
    dbus_message_iter_init_append(call.get(), &arguments);
    dbus_message_iter_append_basic(&arguments, DBUS_TYPE_STRING, &parent);
    dbus_message_iter_append_basic(&arguments, DBUS_TYPE_STRING, &titleText);
    dbus_message_iter_open_container(&arguments, DBUS_TYPE_ARRAY, "{sv}", &options);
    // This has to be the same token that `requestPath_` ends in, or the portal would respond on a
    // path that nobody listens to.
    appendEntry(options, "handle_token", DBUS_TYPE_STRING, "s", &tokenText);
    appendEntry(options, "current_name", DBUS_TYPE_STRING, "s", &nameText);
    // A bare name such as "plan.txt" has no parent, and the choice of folder is then left to the
    // portal.
    if (suggestedPath.has_parent_path())
        appendFolder(options, suggestedPath.parent_path());
    dbus_message_iter_close_container(&arguments, &options);
    // Sending only queues the message and stores its serial number, by which `receive` recognises
    // the reply.
    if (!dbus_connection_send(bus_, call.get(), &serial_))
        answer_ = Answer{Kind::Missing};
}

void FileChooserPortal::receive(DBusMessage& message) {
    const int type = dbus_message_get_type(&message);
    const bool isReply = dbus_message_get_reply_serial(&message) == serial_;
    if (type == DBUS_MESSAGE_TYPE_ERROR && isReply) {
        const char* name = dbus_message_get_error_name(&message);
        if (isMissingPortal(name)) {
            answer_ = Answer{Kind::Missing};
            return;
        }
        const char* text = nullptr;
        // `text` stays null when the error does not start with a string, and the error's name is
        // shown in its place.
        dbus_message_get_args(&message, nullptr, DBUS_TYPE_STRING, &text, DBUS_TYPE_INVALID);
        answer_ = Answer{Kind::Failed, {}, text ? text : name};
    } else if (type == DBUS_MESSAGE_TYPE_METHOD_RETURN && isReply) {
        // An older portal may choose another path for the request.
        const char* path = nullptr;
        // The reply only confirms the request and settles nothing; the user's choice comes later,
        // as a signal. When the path differs, `requestPath_` has to follow it, because both the
        // signal check and `withdraw` use it.
        if (dbus_message_get_args(&message, nullptr, DBUS_TYPE_OBJECT_PATH, &path, DBUS_TYPE_INVALID) &&
            path != requestPath_) {
            requestPath_ = path;
            const std::string rule =
                "type='signal',interface='" + std::string(REQUEST) + "',member='Response',path='" + requestPath_ + "'";
            dbus_bus_add_match(bus_, rule.c_str(), nullptr);
        }
    } else if (dbus_message_is_signal(&message, REQUEST, "Response") &&
               dbus_message_has_path(&message, requestPath_.c_str())) {
        answer_ = answerOf(message);
    } else if (dbus_message_is_signal(&message, DBUS_INTERFACE_LOCAL, "Disconnected")) {
        // libdbus itself puts this signal in the queue when the connection drops.
        answer_ = Answer{Kind::Failed, {}, UNEXPECTED_CLOSE};
    }
}

void FileChooserPortal::withdraw() {
    const Message close(dbus_message_new_method_call(PORTAL_SERVICE, requestPath_.c_str(), REQUEST, "Close"),
                        dbus_message_unref);
    // The connection is closed right afterwards, so nobody would read a reply.
    dbus_message_set_no_reply(close.get(), true);
    dbus_connection_send(bus_, close.get(), nullptr);
    // Sending only queues, and closing the connection would drop the message. The flush blocks
    // until it is written.
    dbus_connection_flush(bus_);
}

} // namespace platform
