/*
 * Keeps the catalogue in parallel lists: entry i of `tractors_` belongs to entry i of `trailers_`,
 * and `storeIndices_` covers just the user's own entries at the front. Loading puts the stored
 * vehicles in first and the presets after them, then announces the result. Later changes must
 * touch the lists together, or the border between own entries and presets shifts.
 */
#include "haulcraft/modules/parking/vehicle/VehicleCollection.hpp"

#include "haulcraft/modules/parking/ParkingSave.hpp"
#include "haulcraft/modules/parking/events/VehicleSelectedEvent.hpp"
#include "haulcraft/modules/parking/vehicle/VehicleLoader.hpp"
#include "platform/Errors.hpp"

namespace haulcraft::parking {

void VehicleCollection::loadData() {
    loader_ = scene::make<VehicleLoader>();
    loader_->addEventListener(scene::Event::COMPLETE, this, &VehicleCollection::onPresetsRead);
    loader_->addEventListener(scene::Event::IO_ERROR, this, [this] { dispatchEvent(scene::Event::IO_ERROR); });
    loader_->load();
}

void VehicleCollection::setSelectedIndex(int index) {
    if (index < 0 || index >= size())
        throw platform::RangeError("Error: Invalid tractor index specified");
    // The new index is in place before the event goes out, so listeners can already read it.
    selectedIndex_ = index;
    ParkingSave::setSelectedTractorIndex(index);
    dispatchEvent(VehicleSelectedEvent::VEHICLE_SELECTED, {.selectedIndex = index});
}

const TractorProperties& VehicleCollection::addNew() {
    // Taken before `storeIndices_` grows, while it still points at the first preset. With two own
    // entries, preset 2 is copied and the copy inserted at 2, which moves the preset to 3. The
    // returned reference holds only until the list changes again.
    const int index = numCustomVehicles();
    TractorProperties tractor = tractors_.at(index);
    tractor.name = "[Custom]";
    tractor.isFixedPreset = false;
    storeIndices_.emplace_back();
    trailers_.insert(trailers_.begin() + index, trailers_[index].clone());
    return *tractors_.insert(tractors_.begin() + index, std::move(tractor));
}

bool VehicleCollection::save(int index, const TractorProperties& tractor, const TrailerProperties& trailer) {
    // An entry not stored yet goes to the end of the store. `at` throws for a preset, which has no
    // place here.
    const int place = storeIndices_.at(index).value_or(ParkingSave::numStoredVehicles());
    tractors_[index] = tractor.clone();
    trailers_[index] = trailer.clone();
    // On failure the catalogue keeps the new values, and an entry without a place stays without
    // one, so its next save tries the end of the store again.
    if (!ParkingSave::saveCustomVehicle(tractor, trailer, place))
        return false;
    storeIndices_[index] = place;
    return true;
}

bool VehicleCollection::deleteIndex(int index) {
    if (const std::optional<int> place = storeIndices_.at(index)) {
        if (!ParkingSave::deleteVehicleByIndex(*place))
            return false;
        // The store closes the gap, so later places move down by one: of 0, 2 and 3, deleting 2
        // turns 3 into 2. An empty optional compares less than any number, so entries not stored
        // yet are passed over.
        for (std::optional<int>& other : storeIndices_) {
            if (other > place)
                --*other;
        }
    }
    storeIndices_.erase(storeIndices_.begin() + index);
    tractors_.erase(tractors_.begin() + index);
    trailers_.erase(trailers_.begin() + index);
    return true;
}

void VehicleCollection::onPresetsRead() {
    addStoredVehicles();
    for (TractorProperties preset : loader_->tractorPresets()) {
        preset.name.insert(0, 1, PRESET_MARK);
        tractors_.push_back(std::move(preset));
    }
    std::ranges::copy(loader_->trailerPresets(), std::back_inserter(trailers_));
    loader_.reset();
    // The remembered index may exceed a catalogue that has shrunk: 7 with six entries becomes 5.
    selectedIndex_ = std::min(ParkingSave::selectedTractorIndex(), size() - 1);
    dispatchEvent(scene::Event::COMPLETE);
}

void VehicleCollection::addStoredVehicles() {
    const auto tractors = ParkingSave::getTractors();
    const auto trailers = ParkingSave::getTrailers();
    for (std::size_t place = 0; place < std::min(tractors.size(), trailers.size()); ++place) {
        if (!tractors[place] || !trailers[place])
            continue;
        tractors_.push_back(*tractors[place]);
        trailers_.push_back(*trailers[place]);
        // Keeps the place in the store, not in the list. If the middle one of three is unusable,
        // the places are 0 and 2.
        storeIndices_.emplace_back(static_cast<int>(place));
    }
}

void VehicleCollection::onDispose() {
    loader_.reset();
    EventDispatcher::onDispose();
}

} // namespace haulcraft::parking
