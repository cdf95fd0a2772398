#pragma once

#include "platform/Host.hpp"
#include "platform/storage/StoreFile.hpp"

namespace platform {

/// While this lives, SQLite refuses every write to the host's store of that name. It works for root too.
class FailingWrites {
public:
    explicit FailingWrites(const std::string& storeName) : database_(createdFile(storeName), Access::ReadWrite) {
        database_.run("CREATE TRIGGER no_insert BEFORE INSERT ON store BEGIN SELECT RAISE(ABORT, 'disk full'); END");
        database_.run("CREATE TRIGGER no_delete BEFORE DELETE ON store BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    }

    ~FailingWrites() {
        database_.run("DROP TRIGGER no_insert");
        database_.run("DROP TRIGGER no_delete");
    }

private:
    using Access = storage::Database::Access;

    static std::filesystem::path createdFile(const std::string& storeName) {
        std::filesystem::path path = Host::instance().dataFolder() / (storeName + ".db");
        const storage::StoreFile file(path, Access::ReadWrite);
        return path;
    }

    storage::Database database_;
};

} // namespace platform
