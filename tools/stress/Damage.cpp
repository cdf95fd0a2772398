/*
 * Changes one place in a tree of values, chosen by dice. A walk goes down from the root through a
 * random element or member at each level until it stops, and the value found there is replaced by
 * an odd one. On the way back each level is rebuilt around the changed child, so the input itself
 * stays as it was. The same seed and input give the same damage.
 */
#include "stress/Damage.hpp"

#include <limits>

namespace stress {
namespace {

using amf::Value;
using Limits = std::numeric_limits<double>;

// Small everyday values mixed with the edges of what an int and a double can hold, including
// infinity and not-a-number.
constexpr double ODD_NUMBERS[] = {0,
                                  1,
                                  0.5,
                                  7,
                                  100,
                                  1e3,
                                  86400,
                                  1e6,
                                  31'536'000,
                                  1e-9,
                                  2147483647.0,
                                  2147483648.0,
                                  1e18,
                                  1e300,
                                  Limits::max(),
                                  Limits::denorm_min(),
                                  Limits::infinity(),
                                  Limits::quiet_NaN()};
constexpr double FACTORS[] = {-1, 0.001, 0.1, 0.5, 0.99, 1.01, 2, 10, 1000};
// The text with a zero byte gives its length, because it would otherwise end at that byte.
constexpr std::string_view ODD_TEXTS[] = {"",   " ",    "<b>",  "</u><",     "&#x110000;&",  "%n%t",
                                          "{}", "../.", "\n\t", {"a\0b", 3}, "\xFF\xC0\xED", "\u202E\U0001F69A"};
constexpr int LONG_TEXT_BYTES = 3000;
constexpr int MOST_REPEATS = 40;
/// One in so many walks stops at an array or object, and does not go on into it.
constexpr int STOPPING_ODDS = 8;

double oddNumber(Dice& dice) {
    const double number = dice.pick(ODD_NUMBERS);
    return dice.oneIn(3) ? -number : number;
}

Value anyValue(Dice& dice) {
    // The whole list is built before the pick, so every call uses up the same rolls, in the same
    // order, whichever value is chosen.
    const Value choices[] = {
        {}, nullptr, true, false, oddNumber(dice), dice.pick(ODD_TEXTS), Value::array(), Value::object()};
    return dice.pick(choices);
}

Value withOtherLength(amf::Array elements, Dice& dice) {
    if (elements.empty())
        return Value::array({anyValue(dice)});
    const int place = dice.below(elements.size());
    // Half the time an element is repeated up to 40 more times; otherwise one element is taken out
    // or the array is cut off there, a quarter each. Cutting at place 0 empties it.
    if (dice.oneIn(2))
        elements.insert(elements.begin() + place, dice.between(1, MOST_REPEATS), Value(elements[place]));
    else if (dice.oneIn(2))
        elements.erase(elements.begin() + place);
    else
        elements.resize(place);
    return Value::array(elements);
}

Value replacementFor(const Value& value, Dice& dice) {
    // One time in five the kind is ignored, so a number can become a text or an object.
    if (dice.oneIn(5))
        return anyValue(dice);
    switch (value.kind()) {
    case Value::Kind::Boolean:
        return !value.asBool();
    case Value::Kind::Number:
        return dice.oneIn(2) ? oddNumber(dice) : value.asNumber() * dice.pick(FACTORS);
    case Value::Kind::String:
        return dice.oneIn(5) ? Value(std::string(LONG_TEXT_BYTES, 'W')) : Value(dice.pick(ODD_TEXTS));
    case Value::Kind::Array:
        return withOtherLength(value.elements(), dice);
    default:
        return anyValue(dice);
    }
}

} // namespace

Value damaged(const Value& value, Dice& dice) {
    // Rolled at every level: a place two levels down is reached only if two rolls in a row, 7 in 8
    // each, let the walk go on.
    if (dice.oneIn(STOPPING_ODDS))
        return replacementFor(value, dice);
    // An empty array or object has nothing to go into and falls through to the replacement at the
    // end.
    if (value.isArray() && !value.asArray().empty()) {
        const int index = dice.below(value.asArray().size());
        return value.withElement(index, damaged(value.at(index), dice));
    }
    if (value.isObject() && !value.memberValues().empty()) {
        const std::string_view name = dice.pick(value.traits().names()).view();
        return value.withMember(name, damaged(value[name], dice));
    }
    return replacementFor(value, dice);
}

} // namespace stress
