#pragma once

#include "amf/Errors.hpp"
#include "amf/Traits.hpp"

#include <concepts>
#include <functional>
#include <iosfwd>
#include <string>
#include <variant>
#include <vector>

namespace amf {

class Value;
struct Member;

/// The elements of an array while it is being built or edited.
using Array = std::vector<Value>;

/// One AMF 3 value. It never changes, and copies share their contents, so it is passed around like a number.
///
///     const auto entry = Value::object({{"duration", 3600}, {"type", "Off-Duty"}});
///     const auto log = Value::object("DutyLog", {{"entries", Value::array({entry})}});
///     for (const Value& each : log["entries"].asArray())
///         total += each["duration"].asNumber();
///
/// The `as…` accessors throw `TypeError` for a value of another kind; the `…Or` accessors give their fallback.
class Value {
public:
    enum class Kind { Undefined, Null, Boolean, Number, String, Array, Object };

    /// Building a value beyond these limits throws `FormatError`, so every value is safe to walk and can be read back.
    /// The weight counts the values inside, a shared one each time it occurs, and their texts by length; a ten-minute
    /// replay weighs about 220,000.
    static constexpr std::size_t MAX_WEIGHT = 8'000'000;
    static constexpr std::size_t MAX_DEPTH = 64;

    /// Undefined.
    Value() = default;
    Value(std::nullptr_t) : data_(nullptr) {}
    Value(std::same_as<bool> auto flag) : data_(flag) {}
    template <typename Number>
    requires(std::is_arithmetic_v<Number> && !std::same_as<Number, bool>) Value(Number number)
        : data_(static_cast<double>(number)) {}
    Value(Text text) : data_(std::move(text)) {}
    Value(std::string_view text) : Value(Text(text)) {}
    Value(const std::string& text) : Value(Text(text)) {}
    Value(const char* text) : Value(Text(text)) {}

    static Value array(const Array& elements = {});
    /// An array of a range's items, each turned into a value by `convert`.
    template <typename Range, typename Convert = std::identity>
    static Value arrayOf(const Range& items, Convert convert = {});
    /// An array with an associative part: `values` holds the named members and then the elements.
    static Value array(const std::vector<Text>& names, std::span<const Value> values);

    /// An anonymous object.
    static Value object();
    static Value object(const std::vector<Member>& members);
    /// A sealed object under a class alias.
    static Value object(std::string_view alias, const std::vector<Member>& members);
    /// An object with one value for each name of the traits.
    static Value object(const Traits& traits, std::span<const Value> values);
    static Value object(const Traits& traits, std::initializer_list<Value> values);

    Kind kind() const { return static_cast<Kind>(data_.index()); }
    /// Undefined or null.
    bool isNothing() const { return kind() == Kind::Undefined || kind() == Kind::Null; }
    bool isBool() const { return kind() == Kind::Boolean; }
    bool isNumber() const { return kind() == Kind::Number; }
    /// A whole number that an `int` can hold, whichever way it was encoded.
    bool isInt() const;
    bool isString() const { return kind() == Kind::String; }
    bool isArray() const { return kind() == Kind::Array; }
    bool isObject() const { return kind() == Kind::Object; }

    bool asBool() const { return get<Kind::Boolean>(); }
    double asNumber() const { return get<Kind::Number>(); }
    int asInt() const;
    std::string asString() const { return std::string(asText().view()); }
    const Text& asText() const { return get<Kind::String>(); }
    /// Valid while this value or a copy of it lives; a temporary has to be given a name first.
    std::span<const Value> asArray() const&;
    std::span<const Value> asArray() const&& = delete;

    bool boolOr(bool fallback) const { return isBool() ? asBool() : fallback; }
    double numberOr(double fallback) const { return isNumber() ? asNumber() : fallback; }
    int intOr(int fallback) const { return isInt() ? asInt() : fallback; }
    std::string stringOr(std::string_view fallback) const {
        return std::string(isString() ? asText().view() : fallback);
    }
    /// A copy of an array's elements; none for a value of another kind.
    Array elements() const;

    /// A member of an object, or of an array's associative part; undefined when there is none of that name.
    const Value& operator[](std::string_view name) const;
    /// An element of an array; undefined past its end.
    const Value& at(std::size_t index) const;

    /// An object's class alias; empty for an anonymous object and for a value of another kind.
    std::string alias() const;
    const Traits& traits() const { return contents().header().traits; }
    /// The members' values, in the order of the traits' names.
    std::span<const Value> memberValues() const { return contents().items().first(traits().names().size()); }

    /// This object with one member replaced or added.
    Value withMember(std::string_view name, Value value) const;
    /// This array with one element replaced; it grows over nulls where it is too short.
    Value withElement(std::size_t index, Value value) const;

    /// What the contents count towards `MAX_WEIGHT`.
    std::size_t weight() const;
    /// The same for all copies of an array or object that is held in several places, and null for any other value.
    const void* sharedIdentity() const;

    /// Compares contents, members in their order. Not-a-number equals itself.
    bool operator==(const Value& other) const;

private:
    struct Shape {
        Traits traits;
        std::uint32_t weight;
        std::uint32_t depth;
    };
    using Contents = SharedBlock<Shape, Value>;
    /// In the order of `Kind`.
    using Data = std::variant<std::monostate, std::nullptr_t, bool, double, Text, Contents, Contents>;

    template <Kind KIND>
    static Value compose(const Traits& traits, std::span<const Value> values);

    template <Kind KIND>
    const std::variant_alternative_t<static_cast<std::size_t>(KIND), Data>& get() const {
        if (kind() != KIND)
            failToBe(KIND);
        return std::get<static_cast<std::size_t>(KIND)>(data_);
    }

    [[noreturn]] void failToBe(Kind expected) const;
    bool hasContents() const { return isArray() || isObject(); }
    const Contents& contents() const { return isArray() ? get<Kind::Array>() : get<Kind::Object>(); }

    Data data_;
};

struct Member {
    Text name;
    Value value;
};

/// For diagnostics, in the manner of JSON.
std::ostream& operator<<(std::ostream& stream, const Value& value);

template <typename Range, typename Convert>
Value Value::arrayOf(const Range& items, Convert convert) {
    Array elements;
    elements.reserve(std::size(items));
    for (const auto& item : items)
        elements.emplace_back(std::invoke(convert, item));
    return array(elements);
}

} // namespace amf
