#pragma once

#include "haulcraft/modules/parking/ui/controls/CustomNumericStepper.hpp"
#include "haulcraft/modules/parking/vehicle/TractorProperties.hpp"
#include "haulcraft/modules/parking/vehicle/TrailerProperties.hpp"
#include "quillon/ui/Menu.hpp"

#include <array>

namespace scene {
class Image;
}

namespace toolkit {
class Header;
class Label;
class List;
} // namespace toolkit

namespace haulcraft::parking {

class TractorPreview;
class VehicleCollection;

/// The editor of the user's own tractors. Every change is stored at once; fixed presets can only be looked at. It
/// sends the bubbling "pressedBack".
class TractorSetupScreen final : public quillon::Menu {
public:
    /// The screen stays empty until the catalogue has been loaded.
    explicit TractorSetupScreen(VehicleCollection& catalogue);

    const TractorProperties& selectedTractorProperties() const { return selectedTractor_; }
    const TrailerProperties& selectedTrailerProperties() const;

    void show() override;
    /// Has the catalogue announce the edited tractor, and leaves the container.
    void hide() override;
    void enableEvents() override;
    void disableEvents() override;
    void updateSize(int stageWidth, int stageHeight) override;

private:
    /// The stepper of one dimension, with its label.
    struct DimensionRow {
        std::shared_ptr<CustomNumericStepper> stepper;
        std::shared_ptr<toolkit::Label> label;
    };

    void buildHeader();
    void buildCatalogueColumn();
    void buildDimensionRows();
    void fill();
    void layOutCatalogueColumn(const scene::Rect& column);
    void layOutDimensions(scene::Point corner, int stageWidth);
    void setEventsOn(bool on);

    /// Shows the catalogue with that row selected, without running the selection.
    void refillList(int selectedIndex);
    bool isCustomSelected() const;
    void onSelectedPreset();
    void onDimensionChanged();
    void onNameChanged();
    void onNameFocusOut();

    /// Tells whether there was nothing to store or it could be stored.
    bool storeSelected();
    void storeTypedName();
    void onPressSave();
    void reportFailedWrite();

    void onPressNew();
    void onPressDelete();
    void deleteSelected();
    void onPressBack();
    bool onKeyDown(scene::KeyboardEvent& event);
    void onDispose() override;

    VehicleCollection& catalogue_;
    TractorProperties selectedTractor_;
    bool eventsOn_ = false;
    /// Set while the screen writes to its own controls, whose changes are then not the user's.
    bool showingSelection_ = false;
    bool nameUnsaved_ = false;
    bool failedWriteReported_ = false;

    std::shared_ptr<toolkit::Header> header_;
    std::shared_ptr<toolkit::Button> btnBack_;
    std::shared_ptr<toolkit::TextInput> tiPresetName_;
    std::shared_ptr<toolkit::List> lPresets_;
    std::shared_ptr<toolkit::Button> btnNew_;
    std::shared_ptr<toolkit::Button> btnDelete_;
    std::shared_ptr<scene::DisplayObject> buttonDivider_;
    std::array<DimensionRow, 3> dimensionRows_;
    std::shared_ptr<TractorPreview> preview_;
    std::shared_ptr<scene::Image> turningPicture_;
    std::shared_ptr<toolkit::Label> lblUnits_;
};

} // namespace haulcraft::parking
