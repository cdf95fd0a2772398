#pragma once

namespace haulcraft {

/// State that has to be saved once it has changed.
class ICanBeDirty {
public:
    virtual ~ICanBeDirty() = default;

    virtual void markDirty() = 0;
    virtual void markClean() = 0;
    virtual bool isDirty() const = 0;
};

} // namespace haulcraft
