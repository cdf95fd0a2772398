#pragma once

#include "amf/Value.hpp"
#include "platform/Numbers.hpp"

#include <algorithm>

namespace haulcraft::parking {

/// A number of a record and its name in the stored form. A table of these scales, checks, writes and reads a record.
template <class Record>
struct NumberField {
    const char* name;
    double Record::*member;
};

template <class Record>
Record scaleFields(Record record, const auto& fields, double factor) {
    for (const auto& field : fields)
        record.*field.member *= factor;
    return record;
}

/// Longer than any lot, in feet or in scene units: a size beyond it can only come from a damaged file, and would
/// overflow what is drawn and tested.
constexpr double MAX_PLAUSIBLE_SIZE = 10'000;

/// Whether every size is a positive number that a lot could hold.
bool arePlausibleSizes(const auto& record, const auto& fields) {
    return std::ranges::all_of(fields, [&](const auto& field) {
        const double size = record.*field.member;
        return size > 0 && size <= MAX_PLAUSIBLE_SIZE;
    });
}

std::vector<amf::Member> writeFields(const auto& record, const auto& fields, std::vector<amf::Member> members = {}) {
    for (const auto& field : fields)
        members.push_back({field.name, record.*field.member});
    return members;
}

/// A member that is absent leaves its field as it is; one that is no number gives not-a-number.
void readFields(auto& record, const auto& fields, const amf::Value& stored) {
    for (const auto& field : fields) {
        if (const amf::Value& value = stored[field.name]; !value.isNothing())
            record.*field.member = value.numberOr(platform::NOT_A_NUMBER);
    }
}

} // namespace haulcraft::parking
