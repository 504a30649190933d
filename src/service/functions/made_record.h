#pragma once

#include "protocol/record.h"

#include <boost/json/value.hpp>
#include <stdexcept>
#include <string>

namespace tavorin::service::functions {

/// Reads JSON that the service made itself (a ledger's instance, a rolled bundle) as the record it answers
/// with. It always reads; when it does not, the service is at fault and the call fails as an internal error.
template <class Record> Record MadeRecord(const boost::json::value& made)
{
    Record record{};
    if (auto problem = protocol::FromJson(made, record))
        throw std::logic_error("an answer the service made does not read: " + problem->path + " " + problem->message);
    return record;
}

} // namespace tavorin::service::functions
