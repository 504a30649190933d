#pragma once

#include "engine/flow/template.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::flow {

/// Reads a template from flow JSON. Every problem is appended to `errors` as
/// "file: key: message"; the result is nullptr when there was any.
std::shared_ptr<Template> ParseTemplate(std::string_view text, const std::string& file,
                                        std::vector<std::string>& errors);

/// The loaded machine templates by name. Cleared with the world's Statics.
class TemplateLibrary {
public:
    /// Reads every *.json under `folder` (content/flows), then checks that each template named
    /// by another exists. Returns the errors; templates with errors are not added.
    std::vector<std::string> LoadFolder(const std::string& folder);
    /// Reads one file; the template's name defaults to the file's stem.
    std::vector<std::string> LoadFile(const std::string& path);
    /// Reads flow JSON given as text (for templates built by code and for tests).
    std::vector<std::string> LoadText(std::string_view text, const std::string& file);

    void Add(std::shared_ptr<const Template> machineTemplate);
    /// A template by name, or nullptr.
    std::shared_ptr<const Template> Find(std::string_view name) const;

    /// Errors for every fixed template reference of the loaded templates that names nothing.
    std::vector<std::string> CheckReferences() const;

private:
    std::map<std::string, std::shared_ptr<const Template>, std::less<>> templates;
};

TemplateLibrary& Templates();

} // namespace engine::flow
