#pragma once

/// Tuning of the memory allocator.
namespace platform {

/// Has freed buffers of a picture's size used again instead of handed back to the system. Faulting in fresh pages for
/// each one otherwise takes longer than decoding the pictures.
void reuseLargeBuffers();
/// Hands the memory that is free back to the system, as after a burst of large buffers that will not come again.
void returnFreeMemory();

} // namespace platform
