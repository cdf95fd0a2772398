/*
 * Keeps keyed values in memory in front of a database file. What was set but not yet written waits
 * in changes_, where undefined stands for a removal, and saved_ holds decoded values that the file
 * contains. Reads look in changes_, then saved_, then the file. A flush writes changes_ in one
 * transaction and then moves them to saved_.
 */
#include "platform/Store.hpp"

#include "amf/Reader.hpp"
#include "amf/Writer.hpp"
#include "platform/Host.hpp"
#include "platform/Log.hpp"
#include "platform/storage/StoreFile.hpp"

#include <fmt/core.h>

#include <utility>

namespace platform {
namespace {

using storage::StoreFile;
using Access = storage::Database::Access;

std::map<std::string, Store> openStores;

bool isAbsent(const amf::Value& value) {
    return value.kind() == amf::Value::Kind::Undefined;
}

amf::Value decodeOrAbsent(const Bytes& bytes) {
    try {
        return amf::decode(bytes);
    } catch (const amf::Error& error) {
        trace(fmt::format("A stored value is damaged: {}", error.what()));
        return {};
    }
}

} // namespace

Store& Store::open(const std::string& name) {
    // A store is built only for a new name, so one that is open keeps its pending changes.
    // References to map elements stay valid as others are added.
    return openStores.try_emplace(name, Host::instance().dataFolder() / (name + ".db")).first->second;
}

bool Store::flushAll() {
    bool succeeded = true;
    // Flushes before combining the results, so that one failure does not keep the other stores
    // from being written.
    for (auto& [name, store] : openStores)
        succeeded = store.flush() && succeeded;
    return succeeded;
}

void Store::closeAll() {
    // References that open() gave out are invalid after this.
    openStores.clear();
}

Store::Store(std::filesystem::path path) : path_(std::move(path)) {}

// Defined here because the header only declares StoreFile, which must be complete to be deleted.
Store::~Store() = default;

amf::Value Store::get(std::string_view key) {
    if (const auto change = changes_.find(key); change != changes_.end())
        return change->second;
    amf::Value value;
    readFile([&](StoreFile& file) { value = load(file, key); });
    return value;
}

std::set<std::string> Store::keys() {
    std::vector<std::string> savedKeys;
    readFile([&](StoreFile& file) { savedKeys = file.keys(); });
    std::set<std::string> keys(savedKeys.begin(), savedKeys.end());
    for (const auto& [key, value] : changes_) {
        if (isAbsent(value))
            keys.erase(key);
        else
            keys.insert(key);
    }
    return keys;
}

void Store::set(std::string_view key, amf::Value value) {
    changes_.insert_or_assign(std::string(key), std::move(value));
}

void Store::clear() {
    // Only records removals, for saved and pending keys alike; the file is unchanged until the
    // next flush.
    for (const std::string& key : keys())
        remove(key);
}

bool Store::flush() {
    if (changes_.empty())
        return true;
    if (!useFile([&](StoreFile& file) { writeChanges(file); }))
        return false;
    // Reached only after the transaction succeeded. Until then changes_ stays whole, so a failed
    // flush can be repeated.
    for (auto& [key, value] : std::exchange(changes_, {})) {
        if (isAbsent(value))
            saved_.erase(key);
        else
            saved_.insert_or_assign(key, std::move(value));
    }
    return true;
}

bool Store::commit(const Changes& changes) {
    // The flush also writes changes that were pending before. If a key was pending as 3 and is
    // committed as 5, a failure leaves it pending as 3.
    Changes earlier = changes_;
    for (const auto& [key, value] : changes)
        set(key, value);
    if (flush())
        return true;
    changes_ = std::move(earlier);
    return false;
}

// Falls back to a snapshot when the file cannot be used for reading and writing. The action may
// run more than once, so it has to replace its result and not add to it.
void Store::readFile(const FileAction& action) {
    if (useFile(action))
        return;
    try {
        StoreFile snapshot(path_, Access::Snapshot);
        action(snapshot);
    } catch (const storage::Error&) {
        std::error_code error;
        // A file that surely does not exist has nothing to lose and does not count as a failed
        // read. When even its existence cannot be determined, it does.
        readFailed_ = readFailed_ || std::filesystem::exists(path_, error) || error;
    }
}

bool Store::useFile(const FileAction& action) {
    // The second attempt happens only after a damaged file was moved aside, and starts with a new
    // one. After any storage error the file is closed, so the next use opens it again.
    for (bool firstAttempt : {true, false}) {
        try {
            if (!file_ || file_->hasMoved())
                file_ = std::make_unique<StoreFile>(path_, Access::ReadWrite);
            action(*file_);
            return true;
        } catch (const storage::Error& error) {
            trace(fmt::format("{}: {}", path_.string(), error.what()));
            const bool startOver = firstAttempt && error.isDamage() && StoreFile::moveAside(path_);
            file_.reset();
            if (!startOver)
                break;
        }
    }
    return false;
}

void Store::forgetStaleValues(StoreFile& file) {
    if (file.changedElsewhere())
        saved_.clear();
}

amf::Value Store::load(StoreFile& file, std::string_view key) {
    forgetStaleValues(file);
    if (const auto known = saved_.find(key); known != saved_.end())
        return known->second;
    const std::optional<Bytes> bytes = file.read(key);
    amf::Value value = bytes ? decodeOrAbsent(*bytes) : amf::Value();
    // Absent results are not remembered, because rescueIfUnseen() takes a key in saved_ as proof
    // that its value was readable.
    if (!isAbsent(value))
        saved_.emplace(key, value);
    return value;
}

/// Whoever replaces a value that read as absent does not know that there is something to lose.
void Store::rescueIfUnseen(StoreFile& file, std::string_view key) const {
    if (saved_.contains(key))
        return;
    const std::optional<Bytes> bytes = file.read(key);
    // A readable value is rescued too if an earlier read failed, since the caller may have been
    // told that it was absent.
    if (bytes && (readFailed_ || isAbsent(decodeOrAbsent(*bytes))))
        file.rescue(key, *bytes);
}

void Store::writeChanges(StoreFile& file) {
    file.begin();
    // Has to come before rescueIfUnseen(), which would otherwise trust saved values that another
    // copy has since replaced.
    forgetStaleValues(file);
    for (const auto& [key, value] : changes_) {
        rescueIfUnseen(file, key);
        if (isAbsent(value))
            file.erase(key);
        else
            file.write(key, amf::encode(value));
    }
    file.commit();
}

} // namespace platform
