#include "engine/device/device_id.h"

#include "engine/assets/content.h"
#include "engine/assets/json.h"
#include "engine/assets/local_files.h"

#include <algorithm>
#include <random>
#include <spdlog/spdlog.h>

namespace engine::device {

namespace {

namespace fs = std::filesystem;

constexpr const char* field = "deviceId";

bool Exists(const fs::path& file)
{
    std::error_code ec;
    return fs::exists(fs::symlink_status(file, ec));
}

/// The identifier in `file`, or an empty text when the file is missing or is not an identity record.
std::string Read(const fs::path& file)
{
    if (!Exists(file))
        return {};
    std::string error;
    const auto text = assets::ReadTextFile(file, error);
    if (!text)
        return {};
    const json::Parsed parsed = json::Parse(*text);
    const auto* id = parsed ? json::Find(parsed.result, field) : nullptr;
    if (!id || !id->is_string() || !DeviceId::Valid(std::string(id->get_string())))
        return {};
    return std::string(id->get_string());
}

void Write(const fs::path& file, const std::string& id)
{
    json::object record;
    record[field] = boost::json::string_view(id.data(), id.size());
    std::string error;
    if (!assets::WriteFileAtomically(file, json::Write(json::value(std::move(record))), error))
        spdlog::warn("device: cannot write {}: {}", file.string(), error);
}

std::string Made()
{
    // Two installs must never share an id, so it cannot come from the game's seeded generator.
    std::random_device entropy;
    static constexpr char digits[] = "0123456789abcdef";
    std::string made;
    for (int i = 0; i < 32; ++i)
        made.push_back(digits[entropy() & 0xF]);
    return made;
}

} // namespace

bool DeviceId::Valid(const std::string& text)
{
    return text.size() == 32 &&
           std::ranges::all_of(text, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

DeviceId::DeviceId(KeyValueStore& store, fs::path folder)
{
    const auto stored = store.GetString(key);
    const bool storedGood = stored && Valid(*stored);
    if (folder.empty()) {
        value = storedGood ? *stored : Made();
        if (!storedGood) {
            store.SetString(key, value);
            store.Save();
        }
        return;
    }
    const fs::path file = folder / fileName;
    const fs::path copy = folder / copyName;
    const auto fromFile = Read(file);
    const auto fromCopy = Read(copy);
    if (!fromFile.empty())
        value = fromFile;
    else if (!fromCopy.empty())
        value = fromCopy;
    else if (storedGood)
        value = *stored; // kept by an older build in the preferences only
    if (value.empty()) {
        value = Made();
        if (Exists(file) || Exists(copy) || store.Damaged())
            lost = "This device's sign-in record could not be read, so a new player has been started here. If "
                   "you linked your player to an account, sign in with it from the settings to play it again.";
    }
    Keep(folder, fromFile == value, fromCopy == value);
    if (!stored || *stored != value) {
        store.SetString(key, value);
        store.Save();
    }
}

void DeviceId::Keep(const fs::path& folder, bool fileGood, bool copyGood) const
{
    for (const auto& [name, good] : {std::pair{fileName, fileGood}, std::pair{copyName, copyGood}}) {
        if (good)
            continue;
        const fs::path path = folder / name;
        if (Exists(path)) {
            const auto aside = assets::SetAside(path, "damaged");
            spdlog::warn("device: {} cannot be read; {}", path.string(),
                         aside.empty() ? std::string("it cannot be moved aside")
                                       : "moved aside as " + aside.filename().string());
        }
        Write(path, value);
    }
}

} // namespace engine::device
