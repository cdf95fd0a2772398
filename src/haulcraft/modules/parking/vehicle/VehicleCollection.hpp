#pragma once

#include "haulcraft/modules/parking/vehicle/TractorProperties.hpp"
#include "haulcraft/modules/parking/vehicle/TrailerProperties.hpp"
#include "scene/EventDispatcher.hpp"

namespace haulcraft::parking {

class VehicleLoader;

/// The tractor catalogue: the user's own tractors and then the fixed presets, each with its trailer, and which of them
/// is selected.
class VehicleCollection final : public scene::EventDispatcher {
public:
    /// What the names of the fixed presets begin with.
    static constexpr char PRESET_MARK = '*';

    /// Ends with "complete", or with "ioError" when the presets cannot be used. Until then the catalogue is empty.
    void loadData();

    const std::vector<TractorProperties>& allTractors() const { return tractors_; }
    const std::vector<TrailerProperties>& allTrailers() const { return trailers_; }
    int size() const { return static_cast<int>(tractors_.size()); }
    /// Also the index of the first preset.
    int numCustomVehicles() const { return static_cast<int>(storeIndices_.size()); }
    int numFixedPresets() const { return size() - numCustomVehicles(); }

    int selectedIndex() const { return selectedIndex_; }
    /// Stores the index and sends `VehicleSelectedEvent`, also for the entry that was selected already.
    void setSelectedIndex(int index);

    /// Adds a copy of the first preset after the user's own tractors. It is stored by its first `save`.
    const TractorProperties& addNew();
    // These two reach the store with the entry's next `save`.
    void rename(int index, std::string name) { tractors_.at(index).name = std::move(name); }
    void setKCRA(int index, double feet) { trailers_.at(index).currentKCRA = feet; }

    /// Replaces one of the user's own entries, and tells whether it could be stored.
    [[nodiscard]] bool save(int index, const TractorProperties& tractor, const TrailerProperties& trailer);
    /// Removes one of the user's own entries, unless the store cannot be written.
    [[nodiscard]] bool deleteIndex(int index);

private:
    void onPresetsRead();
    void addStoredVehicles();
    void onDispose() override;

    std::shared_ptr<VehicleLoader> loader_;
    std::vector<TractorProperties> tractors_;
    std::vector<TrailerProperties> trailers_;
    /// Where each of the user's own entries lies in the store, which may also hold entries that cannot be used.
    std::vector<std::optional<int>> storeIndices_;
    int selectedIndex_ = 0;
};

} // namespace haulcraft::parking
