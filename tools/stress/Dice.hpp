#pragma once

#include <iterator>
#include <random>

namespace stress {

/// Seeded choices. The standard distributions differ from library to library, so none is used.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : generator_(seed) {}

    /// From 0 to `count` - 1.
    int below(std::size_t count) { return static_cast<int>(generator_() % count); }
    int between(int lowest, int highest) { return lowest + below(highest - lowest + 1); }
    bool oneIn(int count) { return below(count) == 0; }
    /// In [0, 1).
    double fraction() { return static_cast<double>(generator_()) / (std::mt19937::max() + 1.0); }

    template <class Range>
    const auto& pick(const Range& choices) {
        return *std::next(std::begin(choices), below(std::size(choices)));
    }

    /// Each choice has a `weight`.
    template <class Range>
    const auto& pickByWeight(const Range& choices) {
        int total = 0;
        for (const auto& choice : choices)
            total += choice.weight;
        auto choice = std::begin(choices);
        for (int rest = below(total); rest >= choice->weight; ++choice)
            rest -= choice->weight;
        return *choice;
    }

private:
    std::mt19937 generator_;
};

} // namespace stress
