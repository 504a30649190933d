/*
 * File helpers for replacing, fingerprinting and moving aside files on disk. They work
 * independently and share no state. Failures come back as a return value: a flag with a reason, an
 * empty optional or an empty path.
 */
#include "engine/assets/local_files.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fmt/format.h>
#include <fstream>
#include <sodium.h>
#include <unistd.h>

namespace engine::assets {

namespace fs = std::filesystem;

bool WriteFileAtomically(const fs::path& file, const std::string& text, std::string& error)
{
    std::error_code ec;
    // The error is not looked at: if the folder is still missing afterwards, open fails and
    // supplies the reason.
    fs::create_directories(file.parent_path(), ec);
    // The temporary file sits beside the target, because a rename replaces a file in one step only
    // within one file system.
    const fs::path temp = file.string() + ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    std::size_t written = 0;
    while (written < text.size()) {
        // write may take fewer bytes than asked. If it takes 6 of 10, the next round starts at
        // offset 6 with 4 left; an interrupted call is simply repeated.
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            // The reason is copied before close, which may overwrite errno.
            error = std::strerror(errno);
            ::close(fd);
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    // Must come before the rename: otherwise a crash could leave the final name on a file whose
    // data never reached the disk.
    if (::fsync(fd) != 0) {
        error = std::strerror(errno);
        ::close(fd);
        return false;
    }
    if (::close(fd) != 0) {
        error = std::strerror(errno);
        return false;
    }
    fs::rename(temp, file, ec);
    if (ec) {
        error = ec.message();
        return false;
    }
    return true;
}

std::optional<std::string> FileDigest(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    // sodium_init returns 1 when the library is already set up, so only a negative result is a
    // failure.
    if (!in || sodium_init() < 0)
        return std::nullopt;
    crypto_hash_sha256_state state;
    crypto_hash_sha256_init(&state);
    char buffer[64 * 1024];
    // The last block is usually short and makes read fail, yet its bytes still count. A file of
    // 100000 bytes gives 65536, then 34464 through gcount, then 0, which ends the loop.
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0)
        crypto_hash_sha256_update(&state, reinterpret_cast<const unsigned char*>(buffer),
                                  static_cast<unsigned long long>(in.gcount()));
    if (in.bad())
        return std::nullopt;
    unsigned char digest[crypto_hash_sha256_BYTES];
    crypto_hash_sha256_final(&state, digest);
    char hex[sizeof digest * 2 + 1];
    sodium_bin2hex(hex, sizeof hex, digest, sizeof digest);
    return std::string(hex);
}

fs::path SetAside(const fs::path& file, std::string_view tag, std::initializer_list<std::string_view> companions)
{
    auto taken = [&](const fs::path& name) {
        std::error_code ec;
        // symlink_status does not follow links, so a dangling link also counts as a taken name.
        if (fs::exists(fs::symlink_status(name, ec)))
            return true;
        for (const auto companion : companions)
            if (fs::exists(fs::symlink_status(name.string() + std::string(companion), ec)))
                return true;
        return false;
    };
    fs::path aside = fmt::format("{}.{}", file.string(), tag);
    // A name is accepted only if it is free for the file and for each companion, since a rename
    // would replace what is there. With tag "bad", "a.db" becomes "a.db.bad", then "a.db.bad.2".
    for (int n = 2; taken(aside); ++n)
        aside = fmt::format("{}.{}.{}", file.string(), tag, n);
    std::error_code ec;
    fs::rename(file, aside, ec);
    if (ec)
        return {};
    for (const auto companion : companions) {
        const fs::path from = file.string() + std::string(companion);
        if (fs::exists(from, ec))
            fs::rename(from, aside.string() + std::string(companion), ec);
    }
    return aside;
}

} // namespace engine::assets
