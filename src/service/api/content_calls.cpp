/*
 * Lists the downloadable files and hands out their bytes in pieces. A caller can take a path and
 * size from the manifest, then ask for chunks with a growing offset until it reaches that size.
 * The file list comes from the title content in the context, while the bytes are read from disk
 * anew for each chunk.
 */
#include "service/api/content_calls.h"

#include <algorithm>
#include <fmt/format.h>
#include <fstream>
#include <sodium.h>
#include <vector>

namespace tavorin::service {

namespace {

// A chunk travels inside one JSON answer; this keeps an answer well below the transport's limits.
constexpr std::int64_t maxChunkBytes = 256 * 1024;

std::string Base64(const std::vector<unsigned char>& bytes)
{
    // The computed length includes the terminating zero that libsodium writes: 3 bytes give 5
    // characters here, and the resize below cuts them to 4.
    std::string text(sodium_base64_ENCODED_LEN(bytes.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(text.data(), text.size(), bytes.data(), bytes.size(), sodium_base64_VARIANT_ORIGINAL);
    text.resize(std::char_traits<char>::length(text.c_str()));
    return text;
}

} // namespace

protocol::calls::GetContentManifestResult GetContentManifest(Context& context, const protocol::Nothing&)
{
    protocol::calls::GetContentManifestResult result;
    for (const auto& [label, files] : context.content.downloads.labels) {
        auto& list = result.Labels[label];
        for (const auto& file : files)
            list.push_back({file.path, file.size, file.digest});
    }
    return result;
}

protocol::calls::GetContentChunkResult GetContentChunk(Context& context,
                                                       const protocol::calls::GetContentChunkArguments& arguments)
{
    const auto& path = args::Limit("Path", arguments.Path, 512);
    const auto* file = context.content.downloads.Find(path);
    if (!file)
        Refuse(protocol::ErrorCode::InvalidArguments, fmt::format("{} is not downloadable content", path));
    // An offset equal to the size is allowed and gives an empty chunk, so an empty file can be
    // asked for too.
    auto offset = args::Range("Offset", arguments.Offset, 0, file->size);
    auto length = args::Range("Length", arguments.Length.value_or(maxChunkBytes), 1, maxChunkBytes);
    // The last chunk shrinks to what remains: with size 600000 and offset 524288, a full-length
    // request gives 75712 bytes.
    std::vector<unsigned char> bytes(static_cast<std::size_t>(std::min(length, file->size - offset)));
    std::ifstream in(context.content.downloads.root / file->path, std::ios::binary);
    in.seekg(offset);
    // A file that is missing or shorter than its listed size fails the read, so a partly filled
    // buffer never goes out.
    if (!bytes.empty() && !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())))
        Refuse(protocol::ErrorCode::InternalError, fmt::format("{} cannot be read", path));
    return {path, offset, file->size, Base64(bytes)};
}

} // namespace tavorin::service
