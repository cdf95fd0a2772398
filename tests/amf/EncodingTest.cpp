/*
 * Holds the writer and the reader to one table of values and their exact bytes. The same table
 * serves whole round trips, every shortened input and random damage. Other tests feed the reader
 * hand-made bytes that it must refuse, among them small inputs that would unfold into enormous
 * values. The last test sets a floor under those limits with a large value that must still pass.
 */
#include "amf/Reader.hpp"
#include "amf/Writer.hpp"

#include <gmock/gmock.h>

#include <cmath>
#include <random>
#include <sstream>

namespace amf {
namespace {

using Bytes = std::vector<std::uint8_t>;

/// Hexadecimal bytes and 'quoted' words, separated by blanks.
Bytes bytesOf(const std::string& listing) {
    Bytes bytes;
    std::istringstream words(listing);
    for (std::string word; words >> word;) {
        // The quotes are cut off and the letters taken as they are. Words are split at blanks, so
        // a quoted word cannot hold one.
        if (word.front() == '\'')
            bytes.insert(bytes.end(), word.begin() + 1, word.end() - 1);
        else
            bytes.push_back(std::stoi(word, nullptr, 16));
    }
    return bytes;
}

// Each copy ends in a blank, so that more listing can follow directly.
std::string repeated(const std::string& listing, int times) {
    std::string result;
    while (times-- > 0)
        result += listing + " ";
    return result;
}

Value point(double x, double y) {
    return Value::object("P", {{"x", x}, {"y", y}});
}

// Matches something that can be called, so the decoding under test has to be wrapped in a lambda.
auto refusal(const std::string& reason) {
    return testing::ThrowsMessage<FormatError>(testing::HasSubstr(reason));
}

std::vector<std::pair<Value, std::string>> examples() {
    // Both values are used twice in one array below, and the second use is written as a reference.
    // Counting the array as object 0, the empty object as 1 and the other point as 2, this one is
    // object 3, hence 0A 06, and the list is object 4, hence 09 08.
    const Value shared = point(1, 2);
    const Value sharedList = Value::array({true});
    return {
        {{}, "00"},
        {nullptr, "01"},
        {false, "02"},
        {true, "03"},
        {127, "04 7F"},
        {128, "04 81 00"},
        {0x3FFF, "04 FF 7F"},
        {0x4000, "04 81 80 00"},
        {0x1FFFFF, "04 FF FF 7F"},
        {0x200000, "04 80 C0 80 00"},
        {0xFFFFFFF, "04 BF FF FF FF"},
        {-1, "04 FF FF FF FF"},
        {-0x10000000, "04 C0 80 80 00"},
        {0x10000000, "05 41 B0 00 00 00 00 00 00"},
        {-0x10000001, "05 C1 B0 00 00 01 00 00 00"},
        {-0.0, "05 80 00 00 00 00 00 00 00"},
        {1.5, "05 3F F8 00 00 00 00 00 00"},
        {std::nan(""), "05 7F F8 00 00 00 00 00 00"},
        {"90°", "06 09 '90' C2 B0"},
        {Value::array({"", "a", "b", "", "b"}), "09 0B 01 06 01 06 03 'a' 06 03 'b' 06 01 06 02"},
        {Value::array({"k"}, Array{1, 2}), "09 03 03 'k' 04 01 01 04 02"},
        {Value::array({Value::object({{"a", 1}}), Value::object({{"b", "a"}})}),
         "09 05 01  0A 0B 01 03 'a' 04 01 01  0A 01 03 'b' 06 00 01"},
        {Value::object(Traits::dynamic("D", {"s", "d"}, 1), {1, 2}), "0A 1B 03 'D' 03 's' 04 01 03 'd' 04 02 01"},
        {Value::array({Value::object(), point(3, 4), shared, sharedList, shared, sharedList}),
         "09 0D 01  0A 0B 01 01  0A 23 03 'P' 03 'x' 03 'y' 04 03 04 04  0A 05 04 01 04 02  09 03 01 03  0A 06  09 08"},
        {Value::array({point(1, 2), Value::object("P", {{"y", 3}})}),
         "09 05 01  0A 23 03 'P' 03 'x' 03 'y' 04 01 04 02  0A 13 00 04 04 03"},
    };
}

TEST(Encoding, WritesAndReadsTheFormatsBytes) {
    for (const auto& [value, listing] : examples()) {
        EXPECT_EQ(encode(value), bytesOf(listing)) << value;
        // The two extra bytes show that decoding stops after one value. The row with NaN also
        // needs two such values to compare equal.
        EXPECT_EQ(decode(bytesOf(listing + " FF FF")), value) << listing;
    }
}

TEST(Encoding, RefusesEveryTruncation) {
    for (const auto& [value, listing] : examples()) {
        // Takes one byte more off the end each time, down to no bytes at all. Each prefix must
        // fail for its length and not for some other reason.
        for (Bytes bytes = bytesOf(listing); !bytes.empty();) {
            bytes.pop_back();
            EXPECT_THAT([&] { decode(bytes); }, refusal("ends too early")) << listing;
        }
    }
}

TEST(Encoding, RefusesHostileBytes) {
    // In 09 03 01 09 00 the only element of array 0 is a reference to object 0, the array itself.
    // In the "another type" row, object 1 is an array but is referred to as an object. The rows
    // full of FF announce far more than follows.
    const std::pair<std::string, std::string> cases[] = {
        {"06 00", "points at nothing"},
        {"0A 00", "points at nothing"},
        {"0A 01", "points at nothing"},
        {"09 03 01 09 00", "contains itself"},
        {"0A 0B 01 03 'a' 0A 00 01", "contains itself"},
        {"09 05 01 09 01 01 0A 02", "another type"},
        {"06 FF FF FF FF", "ends too early"},
        {"09 FF FF FF FF 01", "ends too early"},
        {"0A FF FF FF F3 01", "ends too early"},
        {"0A 07 03 'E'", "Externalizable"},
        {"0C 01", "Unsupported type 0x0c"},
        {repeated("09 03 01", 20'000), "nested too deeply"},
    };
    // Only the start of the listing is printed, as the nested one runs to 180,000 characters.
    for (const auto& [listing, reason] : cases)
        EXPECT_THAT([bytes = bytesOf(listing)] { decode(bytes); }, refusal(reason)) << listing.substr(0, 40);
}

/// An array of arrays, each holding the one before it so many times.
Bytes chainOfReferences(std::uint8_t links, std::uint8_t width) {
    // The outer array is object 0 and announces 127 elements (81 7F is 255, twice the count plus
    // one), more than the tests supply, so a limit has to strike before the bytes run out. The
    // empty array after it is object 1.
    Bytes bytes{0x09, 0x81, 0x7F, 0x01, 0x09, 0x01, 0x01};
    // Each new array holds only references to object number link, the array before it. The
    // reference is link doubled, spread over two bytes: link 100 gives 200, written 81 48.
    for (int link = 1; link <= links; ++link) {
        bytes.insert(bytes.end(), {0x09, static_cast<std::uint8_t>(width << 1 | 1), 0x01});
        for (int copy = 0; copy < width; ++copy)
            bytes.insert(bytes.end(), {0x09, static_cast<std::uint8_t>(0x80 | link >> 6),
                                       static_cast<std::uint8_t>(link << 1 & 0x7F)});
    }
    return bytes;
}

TEST(Encoding, RefusesReferencesThatMultiplyOrDeepen) {
    // Twelve links of ten references make 403 bytes that stand for 10^12 empty arrays. The second
    // chain is never more than two arrays deep in its bytes; its depth appears only when the
    // references are followed.
    EXPECT_THAT([] { decode(chainOfReferences(12, 10)); }, refusal("too large"));
    EXPECT_THAT([] { decode(chainOfReferences(100, 1)); }, refusal("nested too deeply"));

    // An array of 16,384 strings, the first written out with 16,384 letters and the others
    // references to it: about 49 kB that would unfold to 268 million letters.
    const std::string longTextOftenUsed =
        "09 82 80 01 01  06 82 80 01 " + repeated("41", 0x4000) + repeated("06 00", 0x3FFF);
    EXPECT_THAT([&] { decode(bytesOf(longTextOftenUsed)); }, refusal("too large"));
}

TEST(Encoding, MangledBytesAreRefusedOrSurviveAnotherRound) {
    std::mt19937 random(1);
    // With all examples in one array, a single changed byte can also upset the lengths and
    // references after it.
    const Bytes original = encode(Value::arrayOf(examples(), &std::pair<Value, std::string>::first));
    int accepted = 0;
    for (int round = 0; round < 3000; ++round) {
        Bytes bytes = original;
        bytes[random() % bytes.size()] = random();
        Value value;
        try {
            value = decode(bytes);
        } catch (const FormatError&) {
            continue;
        }
        // Values are compared, not bytes: what was accepted must only survive being written and
        // read again.
        ASSERT_EQ(decode(encode(value)), value);
        ++accepted;
    }
    // Without this the test would also pass if every mangled input were refused.
    EXPECT_GT(accepted, 100);
}

TEST(Encoding, SevenTenMinuteReplaysAreWithinTheLimits) {
    const Traits pointTraits("quillon.geom.Point", {"x", "y"});
    // Ten minutes at 60 frames a second. Seven replays then hold 252,000 points and 504,000 plain
    // numbers.
    const std::vector<double> frames(36'000, 0.25);
    const Value replay =
        Value::object("Replay", {{"coordinates", Value::arrayOf(frames,
                                                                [&](double x) {
                                                                    return Value::object(pointTraits, {x, -x});
                                                                })},
                                 {"rotations", Value::arrayOf(frames)},
                                 {"tireRotations", Value::arrayOf(frames)}});

    const Value slots = decode(encode(Value::array(Array(7, replay))));

    // Compared outside EXPECT_EQ, so that a failure does not print the whole value.
    EXPECT_TRUE(slots.at(6) == replay);
}

} // namespace
} // namespace amf
