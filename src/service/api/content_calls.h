#pragma once

#include "service/api/context.h"

#include <boost/json/value.hpp>

namespace tavorin::service {

/// The downloadable content by label: {"Labels": {"lblDefault": [{"Path", "Size"}]}}.
boost::json::value GetContentManifest(Context& context, const boost::json::object& arguments);
/// Up to `Length` bytes of a downloadable file from `Offset`, as Base64 in "Data", with the file's "Size".
/// Only files of a label are served, so no path reaches beyond them.
boost::json::value GetContentChunk(Context& context, const boost::json::object& arguments);

} // namespace tavorin::service
