#pragma once

#include "protocol/function.h"

#include <boost/describe/class.hpp>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavorin::protocol::calls {

/// A downloadable file: its path under the content folder, its size in bytes and the SHA-256 of its bytes in
/// lower-case hex, by which the game knows a whole, undamaged copy.
struct ContentFile {
    std::string Path;
    std::int64_t Size = 0;
    std::optional<std::string> Digest;
};
BOOST_DESCRIBE_STRUCT(ContentFile, (), (Path, Size, Digest))

struct GetContentManifestResult {
    /// The files each label ("lblDefault", ...) brings.
    std::map<std::string, std::vector<ContentFile>> Labels;
};
BOOST_DESCRIBE_STRUCT(GetContentManifestResult, (), (Labels))

/// The downloadable content by label.
struct GetContentManifest : Call<Nothing, GetContentManifestResult> {
    static constexpr std::string_view name = "GetContentManifest";
};

struct GetContentChunkArguments {
    std::string Path;
    std::int64_t Offset = 0;
    /// At most this many bytes; the service's own chunk size when left out.
    std::optional<std::int64_t> Length;
};
BOOST_DESCRIBE_STRUCT(GetContentChunkArguments, (), (Path, Offset, Length))

struct GetContentChunkResult {
    std::string Path;
    std::int64_t Offset = 0;
    /// The whole file's size, so the caller knows when it is complete.
    std::int64_t Size = 0;
    /// The chunk's bytes in Base64.
    std::string Data;
};
BOOST_DESCRIBE_STRUCT(GetContentChunkResult, (), (Path, Offset, Size, Data))

/// Part of one downloadable file.
struct GetContentChunk : Call<GetContentChunkArguments, GetContentChunkResult> {
    static constexpr std::string_view name = "GetContentChunk";
};

} // namespace tavorin::protocol::calls
