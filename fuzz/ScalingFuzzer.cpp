// The scaling module's store, with whatever values: everything that the module reads back.

#include "StoredValues.hpp"
#include "haulcraft/modules/scaling/ScalingSave.hpp"

namespace {

namespace ScalingSave = haulcraft::scaling::ScalingSave;

// The results are dropped on purpose: the reads themselves are the test, whatever kinds of values
// the store holds.
void readEverything() {
    (void)ScalingSave::numLaunches();
    (void)ScalingSave::cargo();
    (void)ScalingSave::cargoPosition();
    (void)ScalingSave::fuelLevel();
    (void)ScalingSave::fifthWheel();
    (void)ScalingSave::trailerWheel();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::fillStore(ScalingSave::SAVE_NAME, {data, size});
    ScalingSave::initSave();
    readEverything();
    // Makes the second round of reads run over a store that also holds a write by the module.
    ScalingSave::setNumLaunches(ScalingSave::numLaunches() + 1);
    readEverything();
    return 0;
}
