/*
 * Turns one fuzz input into the contents of a named store, which module code can then open as its
 * own. Each call closes the open stores, deletes the files of the named one and, if the input
 * decodes to an object, writes its members as entries. The first call makes a scratch folder and
 * host that serve the rest of the process.
 */
#include "StoredValues.hpp"

#include "amf/Errors.hpp"
#include "amf/Reader.hpp"
#include "platform/Host.hpp"
#include "platform/Store.hpp"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace fuzz {
namespace {

namespace fs = std::filesystem;

/// Removes its folder at exit, and is made on first use, when libFuzzer has already taken its arguments.
class ScratchHost {
public:
    ScratchHost() {
        std::string pattern = (fs::temp_directory_path() / "haulcraft-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            std::abort();
        folder_ = pattern;
        host_ = std::make_unique<platform::Host>(
            platform::Host::Settings{.identifier = "com.roadmere.haulcraft", .dataFolder = folder_});
    }

    ~ScratchHost() {
        // The stores are closed while the host still exists, and the folder goes last.
        platform::Store::closeAll();
        host_.reset();
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

    const fs::path& folder() const { return folder_; }

private:
    fs::path folder_;
    std::unique_ptr<platform::Host> host_;
};

void removeFiles(const fs::path& folder, const std::string& name) {
    std::error_code ignored;
    for (const char* ending : {".db", ".db-wal", ".db-shm", ".db-journal"})
        fs::remove(folder / (name + ending), ignored);
}

} // namespace

void fillStore(const char* name, std::span<const std::uint8_t> bytes) {
    static ScratchHost scratch;
    // Has to come before the files are removed, so that no store left open by the previous input
    // carries its values into this one.
    platform::Store::closeAll();
    removeFiles(scratch.folder(), name);

    amf::Value stored;
    try {
        stored = amf::decode(bytes);
    } catch (const amf::Error&) {
        return;
    }
    if (!stored.isObject())
        return;
    platform::Store& store = platform::Store::open(name);
    const auto names = stored.traits().names();
    const auto values = stored.memberValues();
    for (std::size_t index = 0; index < names.size(); ++index)
        store.set(names[index].view(), values[index]);
    store.flush();
}

} // namespace fuzz
