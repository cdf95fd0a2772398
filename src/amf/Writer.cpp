/*
 * Encodes a value as AMF 3 bytes in one depth-first pass. `writeValue` puts down a marker and
 * hands arrays and objects to methods that call it again for what is inside. Three tables number
 * the texts, the classes and the arrays and objects in the order in which they are first written,
 * and a repeat becomes a reference to that number. A reader counts the same way, so a number has
 * to be given exactly where the bytes introduce an item.
 */
#include "amf/Writer.hpp"

#include "amf/Format.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <map>
#include <tuple>
#include <unordered_map>

namespace amf {
namespace {

using namespace format;

bool fitsInteger(double number) {
    // The range is tested before the cast, which is undefined for a number that does not fit.
    // Not-a-number fails that test too, and negative zero goes out as a double because an integer
    // would lose its sign.
    const bool negativeZero = number == 0 && std::signbit(number);
    return number >= MIN_INTEGER && number <= MAX_INTEGER && number == static_cast<std::int32_t>(number) &&
           !negativeZero;
}

/// Its tables view the texts of the value being written, which has to outlive it.
class Writer {
public:
    explicit Writer(std::size_t expectedBytes) { bytes_.reserve(expectedBytes); }

    // Moves the buffer out, so it has to be the last call.
    std::vector<std::uint8_t> take() { return std::move(bytes_); }

    void writeValue(const Value& value) {
        switch (value.kind()) {
        case Value::Kind::Undefined:
            return writeMarker(Marker::Undefined);
        case Value::Kind::Null:
            return writeMarker(Marker::Null);
        case Value::Kind::Boolean:
            return writeMarker(value.asBool() ? Marker::True : Marker::False);
        case Value::Kind::Number:
            return writeNumber(value.asNumber());
        case Value::Kind::String:
            writeMarker(Marker::String);
            return writeText(value.asText());
        case Value::Kind::Array:
            return writeArray(value);
        case Value::Kind::Object:
            return writeObject(value);
        }
    }

private:
    /// What the bytes say of a class: whether it is dynamic, its alias and its sealed names.
    using ClassKey = std::tuple<bool, std::string_view, std::vector<std::string_view>>;

    // Dynamic names stay out of the key, as each object writes its own: two objects of a dynamic
    // class can share a number though their extra members differ.
    static ClassKey keyOf(const Traits& traits) {
        std::vector<std::string_view> names;
        for (const Text& name : traits.sealedNames())
            names.push_back(name.view());
        return {traits.isDynamic(), traits.alias().view(), std::move(names)};
    }

    // Keeps the low eight bits only; `writeU29` passes numbers whose higher bits have already been
    // written.
    void writeByte(std::size_t byte) { bytes_.push_back(static_cast<std::uint8_t>(byte)); }
    void writeMarker(Marker marker) { bytes_.push_back(static_cast<std::uint8_t>(marker)); }

    // Writes seven bits to a byte, highest first, each byte but the last flagged with
    // `MORE_FOLLOWS`. 300 becomes 300 >> 7 = 2 with the flag, then 300 & 127 = 44. A number of
    // more than 21 bits takes four bytes, the fourth holding eight bits.
    void writeU29(std::size_t number) {
        if (number >= U29_RANGE)
            throw FormatError("The value is too large.");
        const int lastByteBits = number >> 21 ? 8 : 7;
        for (int shift = lastByteBits + 14; shift >= lastByteBits; shift -= 7) {
            // The four-byte form keeps its leading byte even when that is zero, since a reader
            // knows the eight-bit byte by its position.
            if (number >> shift || lastByteBits == 8)
                writeByte(number >> shift | MORE_FOLLOWS);
        }
        writeByte(number & ((1U << lastByteBits) - 1));
    }

    void writeNumber(double number) {
        if (fitsInteger(number)) {
            writeMarker(Marker::Integer);
            // The casts wrap a negative number to 32 bits and the remainder cuts it to 29, so -1
            // becomes 536870911.
            return writeU29(static_cast<std::uint32_t>(static_cast<std::int32_t>(number)) % U29_RANGE);
        }
        writeMarker(Marker::Double);
        // The format wants the most significant byte first.
        auto bytes = std::bit_cast<std::array<std::uint8_t, sizeof number>>(number);
        if constexpr (std::endian::native == std::endian::little)
            std::ranges::reverse(bytes);
        bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
    }

    void writeText(const Text& text) {
        const std::string_view characters = text.view();
        if (!characters.empty()) {
            // The table's size before the insertion is the new number, so the first text gets 0.
            // An empty text gets none and is written out each time, as AMF 3 prescribes.
            const auto [entry, isNew] = texts_.try_emplace(characters, texts_.size());
            if (!isNew)
                return writeU29(entry->second << VALUE_FLAG_BITS);
        }
        writeU29(characters.size() << VALUE_FLAG_BITS | INLINE_VALUE);
        bytes_.insert(bytes_.end(), characters.begin(), characters.end());
    }

    /// Writes a reference if the array or object was written before, and otherwise gives it its number.
    bool writeReference(const Value& value) {
        // An unshared value has no identity to look up but still uses up a number. If an unshared
        // array comes first and a shared object second, the object is number 1, so the table's own
        // size would not do.
        if (const void* identity = value.sharedIdentity()) {
            const auto [entry, isNew] = composites_.try_emplace(identity, compositeCount_);
            if (!isNew) {
                writeU29(entry->second << VALUE_FLAG_BITS);
                return true;
            }
        }
        // Counted before the contents are written, so a container has a lower number than what it
        // holds.
        ++compositeCount_;
        return false;
    }

    void writeArray(const Value& array) {
        writeMarker(Marker::Array);
        if (writeReference(array))
            return;
        // The format puts the count of elements first, then the named members, then the elements.
        writeU29(array.asArray().size() << VALUE_FLAG_BITS | INLINE_VALUE);
        writeDynamicMembers(array);
        writeValues(array.asArray());
    }

    void writeObject(const Value& object) {
        writeMarker(Marker::Object);
        if (writeReference(object))
            return;
        const Traits& traits = object.traits();
        writeTraits(traits);
        // Sealed values go without names, which the traits list in the same order.
        writeValues(object.memberValues().first(traits.sealedNames().size()));
        if (traits.isDynamic())
            writeDynamicMembers(object);
    }

    void writeTraits(const Traits& traits) {
        // The end check covers the first object, when `lastTraits_` holds no identity yet.
        // Different traits with the same key meet in the map and share a class number.
        if (lastClass_ == classes_.end() || traits.identity() != lastTraits_) {
            bool isNew = false;
            std::tie(lastClass_, isNew) = classes_.try_emplace(keyOf(traits), classes_.size());
            lastTraits_ = traits.identity();
            if (isNew)
                return writeInlineTraits(traits);
        }
        writeU29(lastClass_->second << TRAITS_REFERENCE_FLAG_BITS | INLINE_VALUE);
    }

    void writeInlineTraits(const Traits& traits) {
        const std::uint32_t flags = INLINE_VALUE | INLINE_TRAITS | (traits.isDynamic() ? DYNAMIC : 0);
        // The flags sit in the low bits, with the count of sealed names above them.
        writeU29(traits.sealedNames().size() << TRAITS_FLAG_BITS | flags);
        writeText(traits.alias());
        for (const Text& name : traits.sealedNames())
            writeText(name);
    }

    void writeValues(std::span<const Value> values) {
        for (const Value& value : values)
            writeValue(value);
    }

    void writeDynamicMembers(const Value& value) {
        const Traits& traits = value.traits();
        for (std::size_t index = traits.sealedNames().size(); index < traits.names().size(); ++index) {
            writeText(traits.names()[index]);
            writeValue(value.memberValues()[index]);
        }
        // An empty text ends the list, and is needed even when there are no members.
        writeText({});
    }

    std::vector<std::uint8_t> bytes_;
    std::unordered_map<std::string_view, std::size_t> texts_;
    // Holds shared values only; `compositeCount_` counts the others too.
    std::unordered_map<const void*, std::size_t> composites_;
    std::size_t compositeCount_ = 0;
    std::map<ClassKey, std::size_t> classes_;
    /// Spares the look-up along a list of objects of one class.
    const void* lastTraits_ = nullptr;
    // Declared after `classes_`, from which it is initialised. A map's iterators survive later
    // insertions, so it stays usable.
    std::map<ClassKey, std::size_t>::iterator lastClass_ = classes_.end();
};

} // namespace

std::vector<std::uint8_t> encode(const Value& value) {
    // Growing a buffer of megabytes step by step costs more than filling it.
    constexpr std::size_t BYTES_PER_NUMBER = 1 + sizeof(double);
    // An estimate: an array of 1,000 numbers reserves 9,000 bytes. A lone number weighs 0 and
    // reserves nothing, and the vector grows where more is needed.
    Writer writer(value.weight() * BYTES_PER_NUMBER);
    writer.writeValue(value);
    return writer.take();
}

} // namespace amf
