#pragma once

#include "amf/Value.hpp"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace platform {

namespace storage {
class StoreFile;
}

/// Values under keys that outlast the run. Changes stay in memory until they are flushed.
///
/// Trouble with the file never throws: reads give undefined, writes report failure, and nothing that could not be
/// understood is destroyed. What another running copy writes is seen at the next read.
class Store {
public:
    using Changes = std::map<std::string, amf::Value, std::less<>>;

    /// The store of that name in the host's data folder. It stays open until `closeAll()` or the end of the host.
    static Store& open(const std::string& name);
    /// Flushes every store that `open()` gave out, and tells whether all succeeded.
    static bool flushAll();
    /// Drops what was not flushed, as the end of the process would.
    static void closeAll();

    explicit Store(std::filesystem::path path);
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    /// Undefined when the key is absent or its value does not decode. A value is decoded once, when first asked for.
    amf::Value get(std::string_view key);
    std::set<std::string> keys();
    bool empty() { return keys().empty(); }

    /// Setting undefined removes the key.
    void set(std::string_view key, amf::Value value);
    void remove(std::string_view key) { set(key, {}); }
    void clear();

    /// Writes the changed keys in one transaction. After a failure they go out with the next flush.
    bool flush();
    /// Sets keys and flushes. After a failure these changes, and only these, are undone: for a change whose failure the
    /// user is told of.
    [[nodiscard]] bool commit(const Changes& changes);

private:
    using FileAction = std::function<void(storage::StoreFile&)>;

    void readFile(const FileAction& action);
    bool useFile(const FileAction& action);
    void forgetStaleValues(storage::StoreFile& file);
    amf::Value load(storage::StoreFile& file, std::string_view key);
    void rescueIfUnseen(storage::StoreFile& file, std::string_view key) const;
    void writeChanges(storage::StoreFile& file);

    std::filesystem::path path_;
    std::unique_ptr<storage::StoreFile> file_;
    /// Values that are known to be in the file.
    Changes saved_;
    Changes changes_;
    /// Whether a value that the file may hold was reported absent because the file could not be read.
    bool readFailed_ = false;
};

} // namespace platform
