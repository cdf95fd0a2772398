#pragma once

#include <span>
#include <string>
#include <vector>

namespace quillon {

/// Texts in the order in which they were added, each at most once. Texts are compared exactly.
class UniqueStringCollection {
public:
    void clear() { texts_.clear(); }
    /// Does nothing when the text is there already.
    void add(const std::string& text);
    void addMultiple(std::span<const std::string> texts);
    void remove(const std::string& text);
    bool contains(const std::string& text) const;
    /// A copy, in order.
    std::vector<std::string> getAll() const { return texts_; }
    UniqueStringCollection clone() const { return *this; }
    int size() const { return static_cast<int>(texts_.size()); }
    bool empty() const { return texts_.empty(); }

private:
    std::vector<std::string> texts_;
};

} // namespace quillon
