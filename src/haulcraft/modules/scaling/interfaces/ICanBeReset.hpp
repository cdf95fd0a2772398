#pragma once

namespace haulcraft::scaling {

/// Something that can be made to start over.
class ICanBeReset {
public:
    virtual ~ICanBeReset() = default;

    virtual void reset() = 0;
};

} // namespace haulcraft::scaling
