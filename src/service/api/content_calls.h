#pragma once

#include "protocol/calls/content.h"
#include "service/api/context.h"

namespace tavorin::service {

/// The downloadable content by label.
protocol::calls::GetContentManifestResult GetContentManifest(Context& context, const protocol::Nothing& arguments);
/// Up to `Length` bytes of a downloadable file from `Offset`, as Base64 in "Data", with the file's "Size".
/// Only files of a label are served, so no path reaches beyond them.
protocol::calls::GetContentChunkResult GetContentChunk(Context& context,
                                                       const protocol::calls::GetContentChunkArguments& arguments);

} // namespace tavorin::service
