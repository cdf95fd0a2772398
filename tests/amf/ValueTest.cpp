/*
 * Checks values on their own, without any bytes. Strict accessors throw on the wrong kind while
 * the "Or" forms fall back, edits yield new values, and equality looks at kind, alias, names and
 * contents.
 */
#include "amf/Value.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace amf {
namespace {

TEST(Value, AccessorsCheckTheKind) {
    const Value record = Value::object("Lot", {{"name", "Alley"}, {"width", 12.5}, {"spaces", Value::array({true})}});

    EXPECT_EQ(record.alias(), "Lot");
    EXPECT_EQ(record["name"].asString(), "Alley");
    EXPECT_TRUE(record["spaces"].at(0).asBool());
    // Reading past the end gives nothing and does not throw, as does a missing member; only a step
    // further into that nothing throws.
    EXPECT_TRUE(record["spaces"].at(1).isNothing());
    EXPECT_EQ(record["missing"].numberOr(7), 7);
    EXPECT_EQ(record["width"].stringOr("none"), "none");
    EXPECT_THROW(record["name"].asNumber(), TypeError);
    EXPECT_THROW(record["missing"]["deeper"], TypeError);
    EXPECT_THROW(record.asArray(), TypeError);
}

TEST(Value, OnlyWholeNumbersInRangeAreInts) {
    EXPECT_EQ(Value(-2147483648.0).asInt(), -2147483648);
    // The range is not symmetric: -2147483648 is the lowest 32-bit integer, but 2147483648 is one
    // above the highest. Neither a bool nor a numeral in a string is converted.
    for (const Value& other : Array{12.5, 2147483648.0, std::nan(""), INFINITY, true, "1"}) {
        EXPECT_EQ(other.intOr(-1), -1) << other;
        EXPECT_THROW(other.asInt(), TypeError) << other;
    }
}

TEST(Value, EditsLeaveTheOriginalAlone) {
    const Value record = Value::object("Replay", {{"name", "old"}});
    const Value slots = Value::array({record});

    // Index 2 lies beyond the one-element array, so the gap at index 1 is filled with null.
    const Value edited = slots.withElement(2, record.withMember("name", "new").withMember("version", 4));

    EXPECT_EQ(edited, Value::array({record, nullptr, Value::object("Replay", {{"name", "new"}, {"version", 4}})}));
    EXPECT_EQ(slots, Value::array({Value::object("Replay", {{"name", "old"}})}));
}

TEST(Value, DiffersByKindAliasNameAndContents) {
    const Array values{Value(),
                       nullptr,
                       false,
                       0,
                       "",
                       Value::array(),
                       Value::array({0}),
                       Value::object(),
                       Value::object({{"a", 0}}),
                       Value::object({{"a", 1}}),
                       Value::object({{"b", 0}}),
                       Value::object("A", {{"a", 0}})};
    // Compares all 144 ordered pairs. Each value may equal only itself, so the addresses tell the
    // expected answer.
    for (const Value& left : values) {
        for (const Value& right : values)
            EXPECT_EQ(left == right, &left == &right) << left << " and " << right;
    }
}

} // namespace
} // namespace amf
