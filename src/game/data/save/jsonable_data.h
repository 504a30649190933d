#pragma once

#include <boost/json/fwd.hpp>
#include <string>
#include <string_view>

/// Base of every save record: a plain value that writes itself as a JSON object and fills itself
/// from JSON text. Reading never throws: empty, truncated, wrongly typed or oversized text reads as
/// an object without entries unless a record says otherwise.
class JSONableData {
public:
    JSONableData() = default;
    JSONableData(const JSONableData&) = default;
    JSONableData& operator=(const JSONableData&) = default;
    virtual ~JSONableData() = default;

    /// The record as a new JSON object, keys in the record's fixed order.
    virtual boost::json::object ToJSON() const;
    /// Fills the record from `jsonString`. The base reads nothing.
    virtual void InitFromJSON(std::string_view jsonString);

    /// ToJSON written out as compact text.
    std::string ToJSONString() const;
};
