#pragma once

#include "haulcraft/modules/scaling/vehicle/TrailerProperties.hpp"

namespace haulcraft::scaling {

/// What the weight model needs to know of the trailer.
class ILoadedTrailer {
public:
    virtual ~ILoadedTrailer() = default;

    /// The cargo's centre of mass, in feet from the trailer's nose.
    virtual double cargoPosition() const = 0;
    virtual const TrailerProperties& trailerProperties() const = 0;
};

} // namespace haulcraft::scaling
