// The AMF 3 reader on any bytes: it either refuses them with its own error, or gives a value that the writer writes
// and the reader reads back as the same.

#include "amf/Errors.hpp"
#include "amf/Reader.hpp"
#include "amf/Writer.hpp"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    amf::Value value;
    try {
        value = amf::decode({data, size});
    } catch (const amf::Error&) {
        return 0;
    }
    const std::vector<std::uint8_t> bytes = amf::encode(value);
    if (amf::decode(bytes) != value)
        std::abort();
    return 0;
}
