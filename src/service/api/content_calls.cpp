#include "service/api/content_calls.h"

#include <boost/json.hpp>
#include <fmt/format.h>
#include <fstream>
#include <sodium.h>
#include <vector>

namespace tavorin::service {

namespace json = boost::json;

namespace {

// A chunk travels inside one JSON answer; this keeps an answer well below the transport's limits.
constexpr std::int64_t maxChunkBytes = 256 * 1024;

std::string Base64(const std::vector<unsigned char>& bytes)
{
    std::string text(sodium_base64_ENCODED_LEN(bytes.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(text.data(), text.size(), bytes.data(), bytes.size(), sodium_base64_VARIANT_ORIGINAL);
    text.resize(std::char_traits<char>::length(text.c_str()));
    return text;
}

} // namespace

json::value GetContentManifest(Context& context, const json::object&)
{
    json::object labels;
    for (const auto& [label, files] : context.content.downloads.labels) {
        json::array list;
        for (const auto& file : files)
            list.push_back(json::object{{"Path", file.path}, {"Size", file.size}});
        labels[label] = std::move(list);
    }
    return json::object{{"Labels", std::move(labels)}};
}

json::value GetContentChunk(Context& context, const json::object& arguments)
{
    auto path = args::Text(arguments, "Path", 512);
    const auto* file = context.content.downloads.Find(path);
    if (!file)
        Refuse(protocol::ErrorCode::InvalidArguments, fmt::format("{} is not downloadable content", path));
    auto offset = args::Integer(arguments, "Offset", 0, file->size);
    auto length = args::OptionalInteger(arguments, "Length", maxChunkBytes, 1, maxChunkBytes);
    std::vector<unsigned char> bytes(static_cast<std::size_t>(std::min(length, file->size - offset)));
    std::ifstream in(context.content.downloads.root / file->path, std::ios::binary);
    in.seekg(offset);
    if (!bytes.empty() && !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())))
        Refuse(protocol::ErrorCode::InternalError, fmt::format("{} cannot be read", path));
    return json::object{{"Path", path}, {"Offset", offset}, {"Size", file->size}, {"Data", Base64(bytes)}};
}

} // namespace tavorin::service
