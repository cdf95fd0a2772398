#pragma once

#include "haulcraft/modules/parking/obstacles/ObstacleTrailer.hpp"

namespace haulcraft::parking {

/// Which height of its trailers a row aligns: their middle, or else their bottom.
enum class RowAlignment { ALIGN_MIDDLE, ALIGN_BOTTOM, ALIGN_NONE };

/// The row of parked trailers. They leave their container when the row goes.
class ObstacleTrailerCollection {
public:
    using Trailers = std::vector<std::shared_ptr<ObstacleTrailer>>;

    struct Options {
        int numTrailers = 22;
        /// Scene units.
        int startX = 40;
        double angle = 0;
        /// The index of the trailer that starts absent.
        int defaultOpenSpace = 8;
        RowAlignment align = RowAlignment::ALIGN_BOTTOM;
    };

    ObstacleTrailerCollection(scene::Sprite& container, const Options& options)
        : container_(container), options_(options) {}
    virtual ~ObstacleTrailerCollection();
    ObstacleTrailerCollection(const ObstacleTrailerCollection&) = delete;
    ObstacleTrailerCollection& operator=(const ObstacleTrailerCollection&) = delete;

    /// The scale is in scene units to the foot. Throws `IllegalOperationError` the second time.
    virtual void makeTrailers(double scale);
    void resizeTrailers(double scale);

    /// From the left.
    const Trailers& obstacleTrailers() const { return trailers_; }
    int numTrailers() const { return options_.numTrailers; }

    /// Feet. Setting it places the trailers along x.
    double spaceWidth() const { return spaceWidth_; }
    void setSpaceWidth(double feet);
    void alignTrailers(int y);

    /// Which trailers are present. A list of another length is applied as far as both reach.
    std::vector<bool> booleanArray() const;
    void setBooleanArray(const std::vector<bool>& present);

    /// Notes that the row belongs to a replay in the old format. It is laid out the same either way.
    void setUseOldLayoutMethod(bool old) { useOldLayoutMethod_ = old; }

    void setShowCheckboxes(bool show);
    void forceUpdateCollisionBounds();

protected:
    /// Gives a trailer its space, and tells how far along x that lies from its neighbour's.
    virtual double fitSpace(ObstacleTrailer& trailer) const;

    double scale() const { return scale_; }

private:
    void openDefaultSpace();

    scene::Sprite& container_;
    Options options_;
    Trailers trailers_;
    double spaceWidth_ = 16;
    double scale_ = 1;
    bool useOldLayoutMethod_ = false;
};

} // namespace haulcraft::parking
