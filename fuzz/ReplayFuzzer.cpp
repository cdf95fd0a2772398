// The replay reader on any bytes, as a lesson's or an imported file's: it finds a drive or none, and a drive that it
// finds is written back as it reads.

#include "Lots.hpp"
#include "amf/Value.hpp"
#include "haulcraft/modules/parking/recording/RecordingLoader.hpp"

#include <cstdlib>

namespace {

using haulcraft::parking::SerializableRecording;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::knowTheLots();
    const auto row = haulcraft::parking::RecordingLoader::parseRecording({data, size}, 0);
    if (!row)
        return 0;
    (void)row->listName();
    const SerializableRecording& record = *row->recording();
    (void)record.isOutdatedFormat();
    const amf::Value stored = record.toStored();
    const std::optional<SerializableRecording> again = SerializableRecording::fromStored(stored);
    if (!again || again->toStored() != stored)
        std::abort();
    return 0;
}
