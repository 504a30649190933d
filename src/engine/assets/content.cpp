/*
 * Picks the content root, turns content-relative paths into files under it and reads files whole.
 * ReadContentText chains the path check and the read, which share one `error` string and return
 * nullopt on failure. The root is looked up anew for each accepted path, so an override takes
 * effect at once.
 */
#include "engine/assets/content.h"

#include "engine/scene/statics.h"

#include <SDL.h>
#include <cstdlib>
#include <fmt/format.h>
#include <fstream>
#include <sstream>

namespace engine::assets {

namespace {

Static<std::optional<std::filesystem::path>> overrideRoot;

std::filesystem::path BesideExecutable()
{
    char* base = SDL_GetBasePath();
    if (!base)
        return {};
    std::filesystem::path dir(base);
    SDL_free(base);
    return dir / "content";
}

} // namespace

std::filesystem::path ContentRoot()
{
    if (*overrideRoot)
        return **overrideRoot;
    // A variable that is set but empty counts as unset.
    if (const char* env = std::getenv("TAVORIN_CONTENT"); env && *env)
        return env;
    std::filesystem::path beside = BesideExecutable();
    std::error_code ec;
    // With the error_code overload a folder that cannot be queried gives false instead of an
    // exception.
    if (!beside.empty() && std::filesystem::is_directory(beside, ec))
        return beside;
#ifdef TAVORIN_CONTENT_BUILD_DIR
    return TAVORIN_CONTENT_BUILD_DIR;
#else
    return beside.empty() ? std::filesystem::path("content") : beside;
#endif
}

void SetContentRoot(std::filesystem::path root)
{
    *overrideRoot = std::move(root);
}

std::optional<std::filesystem::path> ResolveContentPath(std::string_view relative, std::string& error)
{
    const std::filesystem::path path(relative);
    if (relative.empty()) {
        error = "empty content path";
        return std::nullopt;
    }
    // Joining a rooted path with `/` can replace the content root. On Windows "C:x" and "/x" are
    // rooted without being absolute, hence three tests.
    if (path.is_absolute() || path.has_root_name() || path.has_root_directory()) {
        error = fmt::format("content path \"{}\" is absolute", relative);
        return std::nullopt;
    }
    // Normalised first, so "art/../a.json" passes as "a.json", while "art/../../a.json" becomes
    // "../a.json" and is refused.
    for (const auto& part : path.lexically_normal()) {
        if (part == "..") {
            error = fmt::format("content path \"{}\" leaves the content folder", relative);
            return std::nullopt;
        }
    }
    return ContentRoot() / path.lexically_normal();
}

std::optional<std::string> ReadTextFile(const std::filesystem::path& file, std::string& error)
{
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        error = fmt::format("{}: no such file", file.string());
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = fmt::format("{}: cannot be opened", file.string());
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // An empty file sets failbit on `text`, not badbit on `in`, so it gives an empty string and no
    // error.
    if (in.bad()) {
        error = fmt::format("{}: read failed", file.string());
        return std::nullopt;
    }
    return std::move(text).str();
}

std::optional<std::string> ReadContentText(std::string_view relative, std::string& error)
{
    const auto file = ResolveContentPath(relative, error);
    if (!file)
        return std::nullopt;
    return ReadTextFile(*file, error);
}

} // namespace engine::assets
