#pragma once

namespace haulcraft {

/// One of the programs that are built from this code. The identifier alone decides how it behaves.
struct Edition {
    const char* identifier;
    const char* title;
};

inline constexpr Edition FULL_EDITION{"com.roadmere.haulcraft", "Haulcraft"};
inline constexpr Edition SCALING_EDITION{"com.roadmere.scaling", "Haulcraft Scaling"};

} // namespace haulcraft
