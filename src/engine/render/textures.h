#pragma once

#include "engine/render/draw_list.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine::render {

/// The pictures of the game, kept as CPU pixels; the renderer uploads them lazily, so layout and
/// tests run with no renderer. Pictures load by key from the baked content folder ("art/ui/panel"
/// is <content>/art/ui/panel.png; the content root is $TAVORIN_CONTENT, else "content" beside the
/// executable). A missing picture is a fault naming the key and draws as a magenta placeholder.
/// A picture's size comes from its file's header; its pixels are decoded when first asked for
/// (drawing, greyscale), so a run that draws nothing holds none. Textures live until the world
/// is torn down, unless released.
class Textures {
public:
    /// Pixels of one texture, rows top first, RGBA bytes. `version` grows with every change.
    struct Pixels {
        int width = 0;
        int height = 0;
        std::span<const Color32> data;
        std::uint64_t version = 0;
    };

    static std::filesystem::path ContentRoot();
    /// Overrides the content root (tools, tests).
    static void SetContentRoot(std::filesystem::path root);

    /// The texture of a picture, loaded on first use.
    static TextureId Load(std::string_view key);
    /// Whether a picture of that key exists, without loading it or faulting.
    static bool Exists(std::string_view key);
    /// The whole picture as a sprite, with the borders of "<key>.json" ({"border":[l,b,r,t]}) or SetBorder.
    static render::Sprite Sprite(std::string_view key);
    /// Sets the nine-slice borders (left, bottom, right, top, in pixels) of a picture's sprite.
    static void SetBorder(std::string_view key, glm::vec4 border);

    /// A texture from pixels made in code (glyph atlases, gradients); rows top first.
    static TextureId Create(int width, int height, std::span<const Color32> pixels);
    /// Replaces a made texture's pixels; the renderer uploads them again. A bad size is a fault.
    static void Update(TextureId id, int width, int height, std::span<const Color32> pixels);

    /// A greyscale copy of a texture, made once.
    static TextureId Greyscale(TextureId id);
    static TextureId Placeholder();
    static glm::ivec2 Size(TextureId id);
    /// The texture's pixels, decoding a picture whose pixels are not held.
    static std::optional<Pixels> PixelsOf(TextureId id);
    /// Whether the texture exists.
    static bool Known(TextureId id);
    /// The version of the texture's pixels, without decoding them; 0 for an unknown texture.
    static std::uint64_t Version(TextureId id);
    /// Drops the decoded pixels of a picture read from a file (the renderer holds its own copy
    /// once uploaded); they are decoded again when next asked for. Textures made in code keep theirs.
    static void ReleasePixels(TextureId id);
    /// The key a picture's texture was loaded under; empty for a texture made in code.
    static std::string KeyOf(TextureId id);
    /// Textures known so far, the white one included.
    static int Count();
    /// Bytes of decoded pixels held by all textures.
    static std::size_t PixelBytes();
    /// Lets a picture's decoded pixels and its uploaded copy go; it decodes again when next drawn.
    /// Textures made in code keep theirs.
    static void Release(TextureId id);
    /// The textures released since the last call, for the renderer to free.
    static std::vector<TextureId> TakeReleased();
};

} // namespace engine::render
