#pragma once

#include "engine/events/multicast.h"

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The game's texts in the player's language.
///
/// Terms come from content/text/<code>.json, a record {"name": "English", "terms": {key: text}},
/// and from named extra sources that hold terms for several languages; a key missing from the
/// language file is looked up in the sources, in the order they were added. A key found nowhere
/// reads as the key itself, or as the caller's default.
class Localization {
public:
    /// Terms of one extra source by language code, then key.
    using SourceTerms = std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>>;

    /// A language file of the content: its code, its own name and how many terms it holds.
    struct LanguageFile {
        std::string code;
        std::string name;
        std::size_t terms = 0;
    };
    /// Every readable file of content/text, ordered by code.
    static std::vector<LanguageFile> LanguageFiles();

    /// The current language; on first use, the "lang-code" preference, or "en".
    const std::string& LanguageCode();
    /// Switches to another language and raises `changed`. The caller stores the preference.
    void SetLanguageCode(std::string code);
    /// The language's own name from its file ("English"), or its code when the file has none.
    std::string LanguageName();

    bool Has(std::string_view key);
    std::optional<std::string> Find(std::string_view key);
    /// The term, or the key when there is none.
    std::string Get(std::string_view key);
    /// The term, or `fallback` when there is none.
    std::string Get(std::string_view key, std::string_view fallback);

    /// The term with "{0}", "{1}", ... replaced by the arguments.
    template <class... Args> std::string Format(std::string_view key, const Args&... args)
    {
        const std::vector<std::string> list{ToText(args)...};
        return FormatText(Get(key), list);
    }
    /// Replaces "{n}" by args[n]; a placeholder without an argument is left as it is.
    static std::string FormatText(std::string_view pattern, std::span<const std::string> args);

    /// Adds (or replaces) a named source.
    void AddSource(std::string name, SourceTerms terms);
    /// Adds a source from a content file holding {code: {key: text}}. False with an error when the
    /// file is missing or malformed.
    bool AddSourceFile(std::string name, std::string_view contentPath, std::string& error);
    bool HasSource(std::string_view name) const;

    /// Why the current language file could not be read, or empty.
    const std::string& LoadError() { return Ensure().error; }

    /// Raised after the language changed or a source was added or removed.
    Event<> changed;

private:
    struct Language {
        std::string code;
        std::string name;
        std::map<std::string, std::string, std::less<>> terms;
        std::string error;
        bool loaded = false;
    };

    template <class T> static std::string ToText(const T& value)
    {
        if constexpr (std::is_convertible_v<const T&, std::string_view>)
            return std::string(std::string_view(value));
        else
            return std::to_string(value);
    }

    Language& Ensure();
    void Load(std::string code);

    Language language;
    std::vector<std::pair<std::string, SourceTerms>> sources;
};

/// The process-wide localisation.
Localization& Localizer();

} // namespace engine
