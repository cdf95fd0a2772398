/*
 * Makes a uniquely named folder for temporary files and deletes it with its contents on
 * destruction.
 */
#include "driver/TemporaryFolder.hpp"

#include <cstdlib>

namespace driver {

TemporaryFolder::TemporaryFolder() {
    std::string name = std::filesystem::temp_directory_path() / "haulcraft-XXXXXX";
    if (!mkdtemp(name.data()))
        throw std::runtime_error("Cannot make the folder " + name);
    path_ = name;
}

TemporaryFolder::~TemporaryFolder() {
    // Keeps a failed deletion from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

} // namespace driver
