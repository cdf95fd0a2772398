#pragma once

namespace quillon {

/// Something that lays itself out for the size of the logical stage.
class IResizable {
public:
    virtual ~IResizable() = default;

    virtual void updateSize(int stageWidth, int stageHeight) = 0;
};

} // namespace quillon
