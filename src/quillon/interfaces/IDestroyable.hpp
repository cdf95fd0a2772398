#pragma once

namespace quillon {

/// Something that can be taken out of play for good. Destroying it again does nothing.
class IDestroyable {
public:
    virtual ~IDestroyable() = default;

    virtual void destroy() = 0;
};

} // namespace quillon
