/*
 * Decodes AMF 3 by recursive descent: a marker byte selects how a value is read, and arrays and
 * objects call back for their contents. Texts, traits and composites enter three tables in the
 * order in which they appear, and a later reference is an index into one of them, so entering
 * anything too early, too late or twice would shift the references after it. The contents of all
 * open composites gather on one stack, from which each composite takes the top part when it is
 * complete.
 */
#include "amf/Reader.hpp"

#include "amf/Format.hpp"

#include <fmt/core.h>

#include <bit>

namespace amf {
namespace {

using namespace format;

template <typename Entry>
const Entry& lookUp(const std::vector<Entry>& table, std::size_t index) {
    if (index >= table.size())
        throw FormatError("A reference points at nothing.");
    return table[index];
}

/// Never reserves memory on the word of a length, so what it uses is in proportion to the bytes really there.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : rest_(bytes) {}

    Value readValue() {
        countItem();
        switch (const auto marker = static_cast<Marker>(readByte())) {
        case Marker::Undefined:
            return {};
        case Marker::Null:
            return nullptr;
        case Marker::False:
        case Marker::True:
            return marker == Marker::True;
        case Marker::Integer:
            return readInteger();
        case Marker::Double:
            return readDouble();
        case Marker::String:
            return readText();
        case Marker::Array:
        case Marker::Object:
            return readComposite(marker);
        default:
            throw FormatError(fmt::format("Unsupported type {:#04x}.", static_cast<int>(marker)));
        }
    }

private:
    /// Stops a huge input early; `Value` itself weighs what references multiply. Every value may bring one name.
    void countItem() {
        if (itemCount_++ > 2 * Value::MAX_WEIGHT)
            throw FormatError("The value is too large.");
    }

    std::span<const std::uint8_t> readBytes(std::size_t count) {
        if (count > rest_.size())
            throw FormatError("The data ends too early.");
        // `std::exchange` moves `rest_` past the bytes and hands back the old span, whose first
        // `count` bytes are the result.
        return std::exchange(rest_, rest_.subspan(count)).first(count);
    }

    std::uint8_t readByte() { return readBytes(1).front(); }

    // The bytes 0x81 0x00 give 1 << 7 | 0 = 128. Four bytes give 3 * 7 + 8 = 29 bits, so the
    // result stays below `U29_RANGE`.
    std::uint32_t readU29() {
        std::uint32_t number = 0;
        for (int index = 0; index < 3; ++index) {
            const std::uint32_t byte = readByte();
            number = number << 7 | (byte & ~MORE_FOLLOWS);
            if (!(byte & MORE_FOLLOWS))
                return number;
        }
        return number << 8 | readByte();
    }

    std::int32_t readInteger() {
        const std::uint32_t number = readU29();
        // The upper half of the range stands for negative numbers: 0x1FFFFFFF - 2^29 wraps around
        // to -1 when cast.
        return static_cast<std::int32_t>(number > MAX_INTEGER ? number - U29_RANGE : number);
    }

    double readDouble() {
        std::uint64_t bits = 0;
        // The first byte is the most significant, whatever the byte order of the machine.
        for (const std::uint8_t byte : readBytes(sizeof bits))
            bits = bits << 8 | byte;
        return std::bit_cast<double>(bits);
    }

    Text readText() {
        const std::uint32_t head = readU29();
        if (!(head & INLINE_VALUE))
            return lookUp(texts_, head >> VALUE_FLAG_BITS);
        const auto bytes = readBytes(head >> VALUE_FLAG_BITS);
        // An empty text takes no place in the table; entering it would shift every later text
        // reference.
        if (bytes.empty())
            return {};
        return texts_.emplace_back(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    }

    Value readComposite(Marker marker) {
        const std::uint32_t head = readU29();
        if (!(head & INLINE_VALUE))
            return earlierComposite(head >> VALUE_FLAG_BITS, marker);
        if (++depth_ > Value::MAX_DEPTH)
            throw FormatError("The value is nested too deeply.");

        // The place is taken before the contents are read, so that an outer composite is numbered
        // before its inner ones and a reference to it from inside meets the undefined entry. It is
        // kept as an index because the vector may grow meanwhile.
        const std::size_t index = composites_.size();
        const std::size_t firstPart = parts_.size();
        composites_.emplace_back();
        Value value = marker == Marker::Array ? readArray(head >> VALUE_FLAG_BITS) : readObject(readTraits(head));
        composites_[index] = value;
        // Drops this composite's own parts, which leaves those of the enclosing one on top. An
        // exception skips this and the depth count, which is harmless as `decode` makes a new
        // reader for each call.
        parts_.resize(firstPart);
        --depth_;
        return value;
    }

    const Value& earlierComposite(std::size_t index, Marker marker) const {
        const Value& value = lookUp(composites_, index);
        // Finished entries are arrays or objects, so an undefined one is still open.
        if (value.isNothing())
            throw FormatError("A value contains itself.");
        if (value.isArray() != (marker == Marker::Array))
            throw FormatError("A reference points at a value of another type.");
        return value;
    }

    Value readArray(std::size_t length) {
        const std::size_t firstPart = parts_.size();
        const std::vector<Text> names = readNamedParts();
        readParts(length);
        // The named values come first: one name and a length of 2 make three parts. The span is
        // taken only now, since reading may have moved `parts_`.
        return Value::array(names, std::span(parts_).subspan(firstPart));
    }

    Value readObject(Traits traits) {
        const std::size_t firstPart = parts_.size();
        readParts(traits.names().size());
        // Extends only this object's copy. The table keeps the traits without the dynamic names,
        // as the next object that refers to them brings its own.
        if (traits.isDynamic())
            traits = traits.extendedBy(readNamedParts());
        return Value::object(traits, std::span(parts_).subspan(firstPart));
    }

    Traits readTraits(std::uint32_t head) {
        // A head of 0b0101 refers to traits 1; 0b101011 brings new dynamic traits with two sealed
        // names.
        if (!(head & INLINE_TRAITS))
            return lookUp(traits_, head >> TRAITS_REFERENCE_FLAG_BITS);
        if (head & EXTERNALIZABLE)
            throw FormatError("Externalizable objects are not supported.");
        const Text alias = readText();
        std::vector<Text> names;
        while (names.size() < head >> TRAITS_FLAG_BITS) {
            // Sealed names have no values yet that would count for them.
            countItem();
            names.push_back(readText());
        }
        return traits_.emplace_back(head & DYNAMIC ? Traits::dynamic(alias, names, names.size())
                                                   : Traits(alias, names));
    }

    void readParts(std::size_t count) {
        for (std::size_t index = 0; index < count; ++index)
            parts_.push_back(readValue());
    }

    std::vector<Text> readNamedParts() {
        std::vector<Text> names;
        // Only an inline empty text can end the list, because the table never holds one.
        for (Text name = readText(); !name.view().empty(); name = readText()) {
            names.push_back(name);
            readParts(1);
        }
        return names;
    }

    std::span<const std::uint8_t> rest_;
    std::vector<Text> texts_;
    std::vector<Traits> traits_;
    /// An entry is undefined while its own contents are being read.
    std::vector<Value> composites_;
    /// The members and elements so far of all the composites that are open, innermost last.
    std::vector<Value> parts_;
    std::size_t itemCount_ = 0;
    std::size_t depth_ = 0;
};

} // namespace

Value decode(std::span<const std::uint8_t> bytes) {
    return Reader(bytes).readValue();
}

} // namespace amf
