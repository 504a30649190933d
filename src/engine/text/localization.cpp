/*
 * Serves text by key for one current language, loaded from a JSON file the first time something
 * asks for it. Every lookup goes through Find, which goes through Ensure, so callers need no
 * set-up step; Has and both Get overloads only wrap its result. The language's own terms come
 * first, then the added sources, of which just the entries for the current code count. Switching
 * the language or adding a source raises `changed` once the new terms are in place.
 */
#include "engine/text/localization.h"

#include "engine/assets/content.h"
#include "engine/assets/json.h"
#include "engine/device/preferences.h"
#include "engine/scene/statics.h"

#include <algorithm>
#include <filesystem>
#include <spdlog/spdlog.h>

namespace engine {

namespace {

Static<Localization> localization;

constexpr const char* languagePreference = "lang-code";

// Copies the members that hold a string into `out`; others are skipped without making the call
// fail. False means the node is null or not an object, and `out` is then untouched.
bool ReadTerms(const json::value* node, std::map<std::string, std::string, std::less<>>& out)
{
    const json::object* o = node ? node->if_object() : nullptr;
    if (!o)
        return false;
    for (const auto& member : *o)
        if (const auto text = json::GetString(&member.value()))
            out[std::string(member.key().data(), member.key().size())] = *text;
    return true;
}

} // namespace

std::vector<Localization::LanguageFile> Localization::LanguageFiles()
{
    std::vector<LanguageFile> files;
    std::error_code failure;
    // With an error code given, a folder that cannot be opened yields an end iterator, so the
    // result is an empty list rather than an exception.
    for (const auto& entry : std::filesystem::directory_iterator(assets::ContentRoot() / "text", failure)) {
        if (entry.path().extension() != ".json")
            continue;
        std::string error;
        const std::string code = entry.path().stem().string();
        const auto text = assets::ReadContentText("text/" + code + ".json", error);
        // A file that cannot be read or parsed, or that has no terms object, is left out silently;
        // one bad file does not hide the others.
        if (!text)
            continue;
        const json::Parsed parsed = json::Parse(*text);
        std::map<std::string, std::string, std::less<>> terms;
        if (!parsed || !ReadTerms(json::Find(parsed.result, "terms"), terms))
            continue;
        files.push_back({code, json::String(parsed.result, "name"), terms.size()});
    }
    // Directory iteration has no defined order, so the sort is what makes the list stable.
    std::ranges::sort(files, {}, &LanguageFile::code);
    return files;
}

Localization::Language& Localization::Ensure()
{
    // The flag, not the presence of terms, decides whether to load, so a language whose file
    // failed is not read again at each lookup.
    if (!language.loaded)
        Load(Prefs().GetString(languagePreference, "en"));
    return language;
}

// Takes the code by value because the first step wipes `language`, and a caller may pass a copy of
// the current code. Failure is not returned: it ends up in `language.error` and the log, with the
// code kept so that sources can still answer for that language.
void Localization::Load(std::string code)
{
    // Starting from an empty record keeps terms, name and error of the previous language from
    // leaking into the new one.
    language = Language{};
    language.code = std::move(code);
    language.loaded = true;
    std::string error;
    const auto text = assets::ReadContentText("text/" + language.code + ".json", error);
    if (!text) {
        language.error = error;
    } else if (const json::Parsed parsed = json::Parse(*text); !parsed) {
        language.error = "text/" + language.code + ".json: " + parsed.error;
    } else {
        language.name = json::String(parsed.result, "name");
        if (!ReadTerms(json::Find(parsed.result, "terms"), language.terms))
            language.error = "text/" + language.code + ".json: no \"terms\" record";
    }
    if (!language.error.empty())
        spdlog::warn("localization: {}", language.error);
}

// The reference is to the stored code itself, so its content changes with the next switch; copy it
// to remember the old language.
const std::string& Localization::LanguageCode()
{
    return Ensure().code;
}

void Localization::SetLanguageCode(std::string code)
{
    Load(std::move(code));
    // Raised after loading, so listeners that look up texts already get the new ones. It is raised
    // even if the file failed to load or the code is the same as before.
    changed.Raise();
}

std::string Localization::LanguageName()
{
    const Language& l = Ensure();
    return l.name.empty() ? l.code : l.name;
}

std::optional<std::string> Localization::Find(std::string_view key)
{
    const Language& l = Ensure();
    // The maps compare with std::less<>, which lets a string_view be looked up without building a
    // string.
    if (const auto it = l.terms.find(key); it != l.terms.end())
        return it->second;
    for (const auto& [name, byLanguage] : sources) {
        // Codes must match exactly: with "en-US" current, a source's "en" terms are not consulted.
        const auto terms = byLanguage.find(l.code);
        if (terms == byLanguage.end())
            continue;
        if (const auto it = terms->second.find(key); it != terms->second.end())
            return it->second;
    }
    return std::nullopt;
}

bool Localization::Has(std::string_view key)
{
    return Find(key).has_value();
}

std::string Localization::Get(std::string_view key)
{
    return Find(key).value_or(std::string(key));
}

std::string Localization::Get(std::string_view key, std::string_view fallback)
{
    return Find(key).value_or(std::string(fallback));
}

// Makes a single pass, so braces inside an inserted argument are not expanded again. With the
// arguments "3" and "10", "{0} of {1}" gives "3 of 10", while "{2}" and "{}" stay as written.
std::string Localization::FormatText(std::string_view pattern, std::span<const std::string> args)
{
    std::string out;
    out.reserve(pattern.size());
    std::size_t i = 0;
    while (i < pattern.size()) {
        if (pattern[i] == '{') {
            std::size_t j = i + 1;
            std::size_t index = 0;
            // At most five digits are read, which keeps `index` at 99999 or below and rules out
            // overflow; a longer number does not meet its '}' and is copied as text.
            while (j < pattern.size() && pattern[j] >= '0' && pattern[j] <= '9' && j - i < 6)
                index = index * 10 + static_cast<std::size_t>(pattern[j++] - '0');
            if (j > i + 1 && j < pattern.size() && pattern[j] == '}' && index < args.size()) {
                out += args[index];
                i = j + 1;
                continue;
            }
        }
        out += pattern[i++];
    }
    return out;
}

void Localization::AddSource(std::string name, SourceTerms terms)
{
    // A replaced source moves to the end of the lookup order: with A and B present, adding A again
    // leaves B, A, and B now wins for keys both hold.
    std::erase_if(sources, [&](const auto& s) { return s.first == name; });
    sources.emplace_back(std::move(name), std::move(terms));
    changed.Raise();
}

// All or nothing: terms gather in a local map and reach AddSource after the last language was
// read, so a malformed file leaves an existing source of that name in place and raises nothing.
bool Localization::AddSourceFile(std::string name, std::string_view contentPath, std::string& error)
{
    const auto text = assets::ReadContentText(contentPath, error);
    if (!text)
        return false;
    const json::Parsed parsed = json::Parse(*text);
    if (!parsed) {
        error = std::string(contentPath) + ": " + parsed.error;
        return false;
    }
    const json::object* languages = parsed.result.if_object();
    if (!languages) {
        error = std::string(contentPath) + ": expects {language: {key: text}}";
        return false;
    }
    SourceTerms terms;
    for (const auto& member : *languages) {
        const std::string code(member.key().data(), member.key().size());
        if (!ReadTerms(&member.value(), terms[code])) {
            error = std::string(contentPath) + ": " + code + ": expects {key: text}";
            return false;
        }
    }
    AddSource(std::move(name), std::move(terms));
    return true;
}

bool Localization::HasSource(std::string_view name) const
{
    return std::ranges::any_of(sources, [&](const auto& s) { return s.first == name; });
}

Localization& Localizer()
{
    return *localization;
}

} // namespace engine
