/*
 * Builds, reads, compares and prints immutable AMF 3 values. The factories and editing methods for
 * arrays and objects end in `compose`, which adds up weight and depth from the parts and refuses a
 * value beyond the limits. An array and an object share one layout: a single block of values in
 * which those named by the traits come first and an array's elements follow. The look-ups and
 * edits rely on that order. Editing copies the block and composes a new value, leaving the old one
 * as it was.
 */
#include "amf/Value.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <iomanip>
#include <limits>
#include <ostream>

namespace amf {
namespace {

// `operator[]` and `at` return references, so a miss needs an object that outlives the call.
const Value UNDEFINED;

std::string_view describe(Value::Kind kind) {
    // In the order of `Kind`, whose number is the index.
    constexpr std::array NAMES{"undefined", "null", "a boolean", "a number", "a text", "an array", "an object"};
    return NAMES.at(static_cast<std::size_t>(kind));
}

std::vector<Text> namesOf(const std::vector<Member>& members) {
    std::vector<Text> names(members.size());
    std::ranges::transform(members, names.begin(), &Member::name);
    return names;
}

Array valuesOf(const std::vector<Member>& members) {
    Array values(members.size());
    std::ranges::transform(members, values.begin(), &Member::value);
    return values;
}

/// The number of names when the name is not among them.
std::size_t indexOf(std::string_view name, const Traits& traits) {
    // A linear search, so the first of two equal names wins.
    const auto names = traits.names();
    return static_cast<std::size_t>(std::ranges::find(names, name, &Text::view) - names.begin());
}

void printContents(std::ostream& stream, const Value& value) {
    // Both loops share the separator, which is empty for the first entry alone, so a comma also
    // falls between an array's named members and its elements.
    const char* separator = "";
    for (std::size_t index = 0; const Text& name : value.traits().names())
        stream << std::exchange(separator, ", ") << name.view() << ": " << value.memberValues()[index++];
    for (const Value& element : value.elements())
        stream << std::exchange(separator, ", ") << element;
}

} // namespace

template <Value::Kind KIND>
Value Value::compose(const Traits& traits, std::span<const Value> values) {
    // Each value counts one for its place plus its own weight: [1, 2] weighs 2 at depth 1, and an
    // array holding just that weighs 1 + 2 = 3 at depth 2.
    std::size_t weight = traits.weight() + values.size();
    std::uint32_t depth = 1;
    for (const Value& value : values) {
        weight += value.weight();
        if (value.hasContents())
            depth = std::max(depth, value.contents().header().depth + 1);
    }
    // Has to come before the weight is narrowed to 32 bits below.
    if (weight > MAX_WEIGHT)
        throw FormatError("The value is too large.");
    if (depth > MAX_DEPTH)
        throw FormatError("The value is nested too deeply.");

    Value result;
    // Arrays and objects hold the same type in the variant, so only the index can tell them apart.
    result.data_.emplace<static_cast<std::size_t>(KIND)>(Shape{traits, static_cast<std::uint32_t>(weight), depth},
                                                         values);
    return result;
}

Value Value::array(const Array& elements) {
    return compose<Kind::Array>({}, elements);
}

Value Value::array(const std::vector<Text>& names, std::span<const Value> values) {
    // Values beyond the names become the elements: one name and three values give one member and
    // two elements.
    if (names.size() > values.size())
        throw std::invalid_argument("An array needs a value for each name.");
    return compose<Kind::Array>(Traits().extendedBy(names), values);
}

Value Value::object() {
    return object(std::vector<Member>());
}

Value Value::object(const std::vector<Member>& members) {
    return object(Traits().extendedBy(namesOf(members)), valuesOf(members));
}

Value Value::object(std::string_view alias, const std::vector<Member>& members) {
    return object(Traits(alias, namesOf(members)), valuesOf(members));
}

Value Value::object(const Traits& traits, std::span<const Value> values) {
    if (traits.names().size() != values.size())
        throw std::invalid_argument("An object needs one value for each name.");
    return compose<Kind::Object>(traits, values);
}

Value Value::object(const Traits& traits, std::initializer_list<Value> values) {
    return object(traits, std::span(values));
}

bool Value::isInt() const {
    using Limits = std::numeric_limits<int>;
    // Not-a-number fails the comparisons, so a value of another kind yields false here instead of
    // throwing. 3.0 passes; 3.5 and infinity do not.
    const double number = numberOr(std::nan(""));
    return number >= Limits::min() && number <= Limits::max() && number == std::trunc(number);
}

int Value::asInt() const {
    if (!isInt())
        throw TypeError(
            fmt::format("Expected a whole number but found {}.", isNumber() ? "another number" : describe(kind())));
    return static_cast<int>(asNumber());
}

std::span<const Value> Value::asArray() const& {
    const Contents& block = get<Kind::Array>();
    return block.items().subspan(block.header().traits.names().size());
}

Array Value::elements() const {
    return isArray() ? Array(asArray().begin(), asArray().end()) : Array();
}

const Value& Value::operator[](std::string_view name) const {
    // `traits()` throws `TypeError` for anything but an array or object, so a chained look-up
    // through a missing member throws at the second name, not the first.
    const std::size_t index = indexOf(name, traits());
    return index < traits().names().size() ? contents().items()[index] : UNDEFINED;
}

const Value& Value::at(std::size_t index) const {
    return index < asArray().size() ? asArray()[index] : UNDEFINED;
}

std::string Value::alias() const {
    return isObject() ? std::string(traits().alias().view()) : std::string();
}

Value Value::withMember(std::string_view name, Value value) const {
    const auto current = get<Kind::Object>().items();
    Array values(current.begin(), current.end());
    // An unknown name gives the number of names, which for an object is also the number of values,
    // and so falls through to the adding below.
    if (const std::size_t index = indexOf(name, traits()); index < values.size()) {
        values[index] = std::move(value);
        return object(traits(), values);
    }
    values.push_back(std::move(value));
    return object(traits().extendedBy(std::array{Text(name)}), values);
}

Value Value::withElement(std::size_t index, Value value) const {
    // Refused before the addition and the resize, so that a huge index neither overflows the
    // position nor allocates.
    if (index >= MAX_WEIGHT)
        throw FormatError("The value is too large.");
    const auto current = get<Kind::Array>().items();
    const std::size_t position = traits().names().size() + index;
    Array values(current.begin(), current.end());
    // Writing index 4 of a two-element array makes five elements, with nulls at 2 and 3. An index
    // inside the array leaves the size alone.
    values.resize(std::max(values.size(), position + 1), nullptr);
    values[position] = std::move(value);
    return compose<Kind::Array>(traits(), values);
}

std::size_t Value::weight() const {
    if (hasContents())
        return contents().header().weight;
    // A number, a boolean or nothing weighs 0 by itself; its place is counted by the array or
    // object around it.
    return isString() ? asText().weight() : 0;
}

const void* Value::sharedIdentity() const {
    return hasContents() && contents().isShared() ? contents().identity() : nullptr;
}

bool Value::operator==(const Value& other) const {
    if (kind() != other.kind())
        return false;
    switch (kind()) {
    case Kind::Undefined:
    case Kind::Null:
        return true;
    case Kind::Boolean:
        return asBool() == other.asBool();
    case Kind::Number:
        return asNumber() == other.asNumber() || (std::isnan(asNumber()) && std::isnan(other.asNumber()));
    case Kind::String:
        return asText() == other.asText();
    default:
        // Equal names also mean that both blocks split into members and elements at the same
        // place. Whether a class is sealed or dynamic is not compared.
        return traits().alias() == other.traits().alias() &&
               std::ranges::equal(traits().names(), other.traits().names()) &&
               std::ranges::equal(contents().items(), other.contents().items());
    }
}

void Value::failToBe(Kind expected) const {
    throw TypeError(fmt::format("Expected {} but found {}.", describe(expected), describe(kind())));
}

std::ostream& operator<<(std::ostream& stream, const Value& value) {
    if (value.isNothing())
        return stream << describe(value.kind());
    if (value.isBool())
        return stream << fmt::format("{}", value.asBool());
    if (value.isNumber())
        return stream << fmt::format("{}", value.asNumber());
    if (value.isString())
        return stream << std::quoted(value.asText().view());
    // Gives for example `Point{x: 1.5, y: 2.5}`; an array or an anonymous object has nothing
    // before the bracket. Nested values come back through this operator, no deeper than
    // `MAX_DEPTH`.
    stream << value.alias() << (value.isArray() ? '[' : '{');
    printContents(stream, value);
    return stream << (value.isArray() ? ']' : '}');
}

} // namespace amf
