#pragma once

#include <cstdint>
#include <memory>
#include <new>
#include <span>
#include <utility>

namespace amf {

/// A header and a row of items that never change, in one reference-counted allocation behind one pointer.
///
/// A store holds hundreds of thousands of two-number objects; a `std::shared_ptr` to a `std::vector` would double
/// their memory and their allocations. The count is not atomic, so copies stay on one thread. Copying an item must
/// not throw.
template <typename Header, typename Item>
class SharedBlock {
public:
    /// No block at all: it has no items, and no header to ask for.
    SharedBlock() = default;

    SharedBlock(Header header, std::span<const Item> items) {
        static_assert(sizeof(Head) % alignof(Item) == 0);
        void* memory = ::operator new(sizeof(Head) + items.size_bytes());
        head_ = new (memory) Head{1, static_cast<std::uint32_t>(items.size()), std::move(header)};
        std::uninitialized_copy(items.begin(), items.end(), firstItem());
    }

    SharedBlock(const SharedBlock& other) noexcept : head_(other.head_) {
        if (head_)
            ++head_->owners;
    }

    SharedBlock(SharedBlock&& other) noexcept : head_(std::exchange(other.head_, nullptr)) {}

    SharedBlock& operator=(SharedBlock other) noexcept {
        std::swap(head_, other.head_);
        return *this;
    }

    ~SharedBlock() {
        if (head_ && --head_->owners == 0)
            destroy();
    }

    explicit operator bool() const { return head_ != nullptr; }
    const Header& header() const { return head_->header; }
    std::span<const Item> items() const { return head_ ? std::span(firstItem(), head_->size) : std::span<Item>(); }

    /// The same for all copies of one block.
    const void* identity() const { return head_; }
    bool isShared() const { return head_ && head_->owners > 1; }

private:
    struct Head {
        std::uint32_t owners;
        std::uint32_t size;
        Header header;
    };

    Item* firstItem() const { return reinterpret_cast<Item*>(head_ + 1); }

    [[gnu::noinline]] void destroy() {
        std::destroy_n(firstItem(), head_->size);
        std::destroy_at(head_);
        ::operator delete(head_);
    }

    Head* head_ = nullptr;
};

} // namespace amf
