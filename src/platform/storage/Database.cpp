/*
 * Runs one SQL statement at a time against an SQLite file and turns a failing status into an
 * exception. The constructor opens the connection, and `run` prepares, binds, steps and finalizes
 * a statement within a single call. `check` takes its message from `connection_`, so the
 * connection has to be stored there before a status is checked.
 */
#include "platform/storage/Database.hpp"

#include <fmt/core.h>
#include <sqlite3.h>

namespace platform::storage {
namespace {

/// Another running copy holds the lock for one transaction, and the window is frozen while we wait.
constexpr int LOCK_WAIT_MS = 2000;

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

// Each byte of the path is percent-encoded, so that a `?`, `#` or `%` in a file name cannot be
// taken for URI syntax. For ReadWrite the name "a?" gives "file:%61%3F?mode=rwc".
std::string uriOf(const std::filesystem::path& path, Database::Access access) {
    std::string uri = "file:";
    for (const unsigned char character : path.string())
        uri += fmt::format("%{:02X}", character);
    return uri + (access == Database::Access::Snapshot ? "?mode=ro&immutable=1" : "?mode=rwc");
}

// SQLITE_STATIC makes SQLite keep the pointer instead of a copy, so the caller's bytes have to
// outlive the statement. They do, because `run` finalizes it before returning.
int bindParameter(sqlite3_stmt* statement, int index, const Database::Parameter& parameter) {
    if (const auto* text = std::get_if<std::string_view>(&parameter))
        return sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
    const auto blob = std::get<std::span<const std::uint8_t>>(parameter);
    return sqlite3_bind_blob64(statement, index, blob.data(), blob.size(), SQLITE_STATIC);
}

Bytes firstColumn(sqlite3_stmt* statement) {
    // The pointer is fetched before the size, the order SQLite advises. NULL and an empty blob
    // both come as a null pointer with size 0, which gives empty `Bytes`.
    const auto* bytes = static_cast<const std::uint8_t*>(sqlite3_column_blob(statement, 0));
    return {bytes, bytes + sqlite3_column_bytes(statement, 0)};
}

} // namespace

Database::Database(const std::filesystem::path& path, Access access) : connection_(nullptr, sqlite3_close) {
    sqlite3* connection = nullptr;
    // These flags are the widest rights; `mode=ro` in a snapshot's URI narrows them.
    const int flags = SQLITE_OPEN_URI | SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    const int status = sqlite3_open_v2(uriOf(path, access).c_str(), &connection, flags, nullptr);
    // SQLite usually hands out a connection even when opening fails. Storing it first gets it
    // closed and lets `check` read its message.
    connection_.reset(connection);
    check(status);
    sqlite3_busy_timeout(connection, LOCK_WAIT_MS);
}

std::vector<Bytes> Database::run(std::string_view sql, std::initializer_list<Parameter> parameters) {
    sqlite3_stmt* prepared = nullptr;
    check(sqlite3_prepare_v2(connection_.get(), sql.data(), static_cast<int>(sql.size()), &prepared, nullptr));
    const Statement statement(prepared, sqlite3_finalize);
    // SQLite counts parameters from 1.
    for (int index = 1; const Parameter& parameter : parameters)
        check(bindParameter(prepared, index++, parameter));

    std::vector<Bytes> rows;
    // `check` throws on failure, so the loop ends only at SQLITE_DONE.
    while (check(sqlite3_step(prepared)) == SQLITE_ROW)
        rows.push_back(firstColumn(prepared));
    return rows;
}

std::vector<std::string> Database::runForTexts(std::string_view sql) {
    std::vector<std::string> texts;
    for (const Bytes& row : run(sql))
        texts.emplace_back(row.begin(), row.end());
    return texts;
}

bool Database::hasMoved() const {
    int moved = 0;
    // If the request is not carried out, `moved` keeps its 0 and the answer is no.
    sqlite3_file_control(connection_.get(), "main", SQLITE_FCNTL_HAS_MOVED, &moved);
    return moved != 0;
}

int Database::check(int status) const {
    if (status == SQLITE_OK || status == SQLITE_ROW || status == SQLITE_DONE)
        return status;
    // Our statements are fixed, so a plain SQL error means that the file's table is not the one they expect.
    const bool damage = status == SQLITE_CORRUPT || status == SQLITE_NOTADB || status == SQLITE_ERROR;
    // Other failures, such as a lock still held after the wait or a full disk, are not counted as
    // damage.
    throw Error(sqlite3_errmsg(connection_.get()), damage);
}

} // namespace platform::storage
