/*
 * Draws images, raw images and text into draw lists and checks the geometry that comes out. Two
 * helpers work on the finished triangles: one sums their area and the other asks whether a point
 * is covered, so most shape tests need not know how a picture is split into triangles. Where the
 * split itself matters, as with tiles, wrapped pictures and shadow copies, the tests read
 * vertices, indices and batches directly. Textures are made in memory, and the camera test builds
 * its own small scene far from the canvas.
 */
#include "engine/render/camera.h"
#include "engine/render/render_queue.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/textures.h"
#include "engine/ui/mesh_effect.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "ui_fixture.h"

#include <cmath>

namespace engine::ui {
namespace {

using ImageTest = testing::UiFixture;

// The area of the triangles drawn into `list`.
float Area(const render::DrawList& list)
{
    const auto& v = list.Vertices();
    const auto& ix = list.Indices();
    float area = 0;
    for (std::size_t i = 0; i + 2 < ix.size(); i += 3) {
        const glm::vec2 a = v[ix[i]].position, b = v[ix[i + 1]].position, c = v[ix[i + 2]].position;
        // Half the cross product of two edges is the signed area, and abs makes the winding
        // irrelevant. Overlapping triangles count twice, so a correct sum also speaks against
        // double drawing.
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return area;
}

bool Covers(const render::DrawList& list, glm::vec2 p)
{
    const auto& v = list.Vertices();
    const auto& ix = list.Indices();
    // Positive when q lies to the left of the line from a to b, negative to the right, zero on it.
    auto side = [](glm::vec2 a, glm::vec2 b, glm::vec2 q) {
        return (b.x - a.x) * (q.y - a.y) - (b.y - a.y) * (q.x - a.x);
    };
    for (std::size_t i = 0; i + 2 < ix.size(); i += 3) {
        const glm::vec2 a = v[ix[i]].position, b = v[ix[i + 1]].position, c = v[ix[i + 2]].position;
        const float s1 = side(a, b, p), s2 = side(b, c, p), s3 = side(c, a, p);
        // A point is inside when it is on the same side of the three edges, whichever way the
        // triangle winds. Zero passes, so points on an edge count as covered; test points are best
        // kept off the borders.
        if ((s1 >= 0 && s2 >= 0 && s3 >= 0) || (s1 <= 0 && s2 <= 0 && s3 <= 0))
            return true;
    }
    return false;
}

render::Sprite Picture(int w, int h, Color32 colour = {200, 40, 40, 255})
{
    const std::vector<Color32> pixels(static_cast<std::size_t>(w * h), colour);
    render::Sprite s;
    s.texture = render::Textures::Create(w, h, pixels);
    // One unit per pixel, so the picture's proportions follow directly from w and h.
    s.size = {static_cast<float>(w), static_cast<float>(h)};
    return s;
}

// A 200x200 filled image with its lower-left corner at (100, 100).
struct FillCase {
    FillMethod method;
    // The meaning depends on the method. In the table below, 0 is left and 1 right for Horizontal,
    // 0 is bottom and 1 top for Vertical, 0 is bottom and 2 top for Radial360, and 0 is the
    // lower-left and 2 the upper-right corner for Radial90.
    int origin;
    bool clockwise;
    float amount;
    float expectedArea;
    // (-1, -1) here means that nothing is drawn, so there is no inside point to test.
    glm::vec2 inside;  // relative to the lower-left corner, 0..1
    glm::vec2 outside; // (-1, -1): nothing left outside
};

TEST_F(ImageTest, FillsShowTheirPartFromTheOriginAndClampTheAmount)
{
    Node& n = Box(*canvas, "Gauge", {200, 200}, {200, 200});
    auto& image = n.Require<Image>();
    image.SetSprite(Picture(4, 4));
    image.SetType(ImageType::Filled);
    const float full = 200 * 200;
    // Radial360 from origin 0, clockwise, at 0.25 starts at the bottom and sweeps to the left,
    // filling the lower-left quarter: (0.25, 0.25) is covered and (0.75, 0.25) is not. The amounts
    // 1.7 and -0.3 must act like 1 and 0.
    const FillCase cases[] = {
        {FillMethod::Horizontal, 0, true, 0.5f, full / 2, {0.25f, 0.5f}, {0.75f, 0.5f}},
        {FillMethod::Horizontal, 1, true, 0.5f, full / 2, {0.75f, 0.5f}, {0.25f, 0.5f}},
        {FillMethod::Vertical, 1, true, 0.25f, full / 4, {0.5f, 0.9f}, {0.5f, 0.5f}},
        {FillMethod::Radial360, 0, true, 0.25f, full / 4, {0.25f, 0.25f}, {0.75f, 0.25f}},
        {FillMethod::Radial360, 0, false, 0.25f, full / 4, {0.75f, 0.25f}, {0.25f, 0.25f}},
        {FillMethod::Radial360, 2, true, 0.5f, full / 2, {0.75f, 0.5f}, {0.25f, 0.5f}},
        {FillMethod::Radial90, 0, true, 0.5f, full / 2, {0.25f, 0.75f}, {0.75f, 0.25f}},
        {FillMethod::Radial90, 2, false, 0.5f, full / 2, {0.25f, 0.75f}, {0.75f, 0.25f}},
        {FillMethod::Radial180, 0, false, 0.5f, full / 2, {0.75f, 0.5f}, {0.25f, 0.5f}},
        {FillMethod::Radial180, 1, true, 0.5f, full / 2, {0.5f, 0.75f}, {0.5f, 0.25f}},
        {FillMethod::Radial360, 0, true, 1, full, {0.5f, 0.5f}, {-1, -1}},
        {FillMethod::Radial90, 3, true, 1.7f, full, {0.1f, 0.9f}, {-1, -1}},
        {FillMethod::Horizontal, 0, true, 1, full, {0.99f, 0.5f}, {-1, -1}},
        {FillMethod::Radial360, 0, true, 0, 0, {-1, -1}, {0.5f, 0.5f}},
        {FillMethod::Vertical, 0, true, -0.3f, 0, {-1, -1}, {0.5f, 0.5f}},
    };
    for (const FillCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "method " << static_cast<int>(c.method) << " origin " << c.origin
                                          << " clockwise " << c.clockwise << " amount " << c.amount);
        image.SetFillMethod(c.method);
        image.SetFillOrigin(c.origin);
        image.SetFillClockwise(c.clockwise);
        image.SetFillAmount(c.amount);
        EXPECT_GE(image.FillAmount(), 0);
        EXPECT_LE(image.FillAmount(), 1);
        render::DrawList list;
        image.Draw(list, 1);
        // A tolerance of 1 on up to 40000 square units leaves room for float rounding only.
        EXPECT_NEAR(Area(list), c.expectedArea, 1);
        const glm::vec2 corner{100, 100};
        if (c.inside.x >= 0) {
            // An inside point of (0.25, 0.5) becomes (150, 200) on the canvas.
            EXPECT_TRUE(Covers(list, corner + c.inside * 200.0f));
        }
        if (c.outside.x >= 0) {
            EXPECT_FALSE(Covers(list, corner + c.outside * 200.0f));
        }
    }
}

TEST_F(ImageTest, TiledOverrideAndPreservedAspect)
{
    Node& n = Box(*canvas, "Strip", {225, 150}, {250, 100});
    auto& image = n.Require<Image>();
    const render::Sprite tile = Picture(100, 100);
    image.SetSprite(tile);
    image.SetType(ImageType::Tiled);
    render::DrawList list;
    image.Draw(list, 1);
    // The strip is 250 wide and a tile 100, which makes 2.5 tiles: three quads of 6 indices.
    ASSERT_EQ(list.Indices().size(), 18u) << "two whole tiles and a half one";
    EXPECT_NEAR(Area(list), 250 * 100, 1);
    // Vertex 9 is the second corner of the third quad, on its right edge. That quad is 50 wide and
    // shows half the tile, so u stops at 0.5.
    EXPECT_FLOAT_EQ(list.Vertices()[9].uv.x, 0.5f) << "the last tile is cut, not squeezed";

    const render::Sprite other = Picture(100, 50);
    image.SetOverrideSprite(other);
    image.SetType(ImageType::Filled);
    image.SetFillMethod(FillMethod::Horizontal);
    image.SetPreserveAspect(true);
    list.Clear();
    image.Draw(list, 1);
    EXPECT_EQ(list.Batches().at(0).texture, other.texture);
    // The 100x50 picture can grow 2.5 times by width but only 2 times by height; the smaller
    // factor wins and gives 200x100.
    EXPECT_NEAR(Area(list), 200 * 100, 1) << "fitted at 2:1 inside 250x100";
    image.ClearOverrideSprite();
    image.SetPreserveAspect(false);
    list.Clear();
    image.Draw(list, 1);
    EXPECT_EQ(list.Batches().at(0).texture, tile.texture);
}

TEST_F(ImageTest, GreyscaleDrawsTheGreyCopyAndBrightnessScalesVertexColour)
{
    Node& n = Box(*canvas, "Portrait", {300, 300}, {100, 100});
    auto& image = n.Require<Image>();
    const render::Sprite picture = Picture(2, 2);
    image.SetSprite(picture);
    // Asking for the grey copy here must give the same texture id that the image later draws with,
    // since the checks below compare ids.
    const render::TextureId grey = render::Textures::Greyscale(picture.texture);
    const auto px = render::Textures::PixelsOf(grey);
    ASSERT_TRUE(px);
    EXPECT_EQ(px->data[0].r, px->data[0].g);

    // Draws afresh and returns the batch textures in drawing order, with the colour of the last
    // vertex, which belongs to the topmost layer.
    auto textures = [&] {
        render::DrawList list;
        image.Draw(list, 1);
        std::vector<render::TextureId> out;
        for (const auto& b : list.Batches())
            out.push_back(b.texture);
        return std::pair{out, list.Vertices().back().color};
    };
    // The material float and SetEffectAmount drive the same value: 1 leaves only the grey copy, 0
    // only the picture, and anything between draws both, grey first.
    image.SetMaterialFloat("_EffectAmount", 1);
    EXPECT_EQ(textures().first, std::vector<render::TextureId>{grey});
    image.SetEffectAmount(0.5f);
    EXPECT_EQ(textures().first, (std::vector<render::TextureId>{grey, picture.texture}));
    EXPECT_EQ(textures().second.a, 128) << "the colour picture fades over its grey copy";
    image.SetEffectAmount(0);
    image.SetMaterialFloat("_BrightnessAmount", 0.5f);
    const auto [plain, colour] = textures();
    EXPECT_EQ(plain, std::vector<render::TextureId>{picture.texture});
    // Half of 255 is 127.5, rounded to 128. Brightness scales the colour and leaves alpha at 255.
    EXPECT_EQ(colour.r, 128);
    EXPECT_EQ(colour.a, 255);
}

TEST_F(ImageTest, RawImageRepeatsThroughItsUvRect)
{
    Node& n = Box(*canvas, "Clouds", {300, 300}, {200, 100});
    auto& raw = n.Add<RawImage>();
    // Box already gave the node an Image, which is removed so that the raw image is what remains
    // to draw.
    n.Get<Image>()->Destroy();
    raw.SetTexture(Picture(8, 8).texture);
    // Starting at 0.5 with width 1, u runs to 1.5 and wraps at 1. The drawing therefore splits
    // into two quads: u 0.5 to 1 over x 200 to 300, then u 0 to 0.5 over x 300 to 400.
    raw.SetUvRect({0.5f, 0, 1, 1});
    render::DrawList list;
    raw.Draw(list, 1);
    ASSERT_EQ(list.Vertices().size(), 8u);
    const auto& v = list.Vertices();
    // The first quad shows the right half of the picture on the left half of the rectangle.
    EXPECT_FLOAT_EQ(v[0].position.x, 200);
    EXPECT_FLOAT_EQ(v[1].position.x, 300);
    EXPECT_FLOAT_EQ(v[0].uv.x, 0.5f);
    EXPECT_FLOAT_EQ(v[1].uv.x, 1);
    EXPECT_FLOAT_EQ(v[4].uv.x, 0);
    EXPECT_FLOAT_EQ(v[5].uv.x, 0.5f);
    EXPECT_FLOAT_EQ(v[5].position.x, 400);
    EXPECT_FLOAT_EQ(v[0].uv.y, 1) << "v runs up from the picture's bottom row";
}

TEST_F(ImageTest, RawImageShowsWhatItsCameraFilmsAndThatCameraDrawsNowhereElse)
{
    // A 2 x 2 quad far from everything, and a camera that sees 4 units of height around it.
    Node& far = world.CreateNode("Filmed");
    far.SetPosition({5000, 0, 0});
    auto& quad = far.Add<render::SpriteRenderer>();
    quad.sprite = Picture(1, 1);
    quad.size = glm::vec2{2, 2};
    Node& lens = world.CreateNode("Film");
    lens.SetPosition({5000, 0, -10});
    auto& film = lens.Add<render::Camera>();
    film.orthographicSize = 2;

    Node& n = Box(*canvas, "Screen", {300, 300}, {200, 100});
    n.Get<Image>()->Destroy();
    auto& raw = n.Add<RawImage>();
    raw.SetColor(Color{1, 1, 1, 0.5f});
    raw.SetSourceCamera(&film);
    EXPECT_TRUE(film.filmsIntoImage);
    // Once a camera films into an image it no longer qualifies as the main camera, and this scene
    // has no other.
    EXPECT_EQ(render::Camera::Main(), nullptr);

    render::DrawList list;
    raw.Draw(list, 1);
    // 100 pixels for 4 units: the quad is 50 x 50 in the middle of the picture, at half alpha.
    EXPECT_NEAR(Area(list), 2500, 1);
    EXPECT_TRUE(Covers(list, {300, 300}));
    // The filmed quad spans 275 to 325, so 340 is inside the raw image but beside the quad.
    EXPECT_FALSE(Covers(list, {340, 300}));
    ASSERT_FALSE(list.Vertices().empty());
    EXPECT_EQ(list.Vertices()[0].color.a, 128);
    ASSERT_FALSE(list.Batches().empty());
    // The clip keeps filmed content that reaches past the view from spilling over the image's
    // edges.
    EXPECT_TRUE(list.Batches()[0].clip.has_value());

    // Scaling the camera's node scales what it takes in.
    lens.SetLocalScale(2);
    list.Clear();
    raw.Draw(list, 1);
    // At scale 2 the camera takes in 8 units, so a unit is 12.5 pixels and the quad 25 x 25.
    EXPECT_NEAR(Area(list), 625, 1);

    // The camera is not drawn to the screen.
    render::DrawList screen;
    for (const render::Camera* c : render::Camera::ScreenCameras())
        render::RenderQueue::DrawCamera(*c, screen);
    EXPECT_TRUE(screen.Empty());
}

TEST_F(ImageTest, ShadowAndOutlineDrawOffsetCopiesBehindImagesAndText)
{
    Node& n = Box(*canvas, "Badge", {300, 300}, {100, 100});
    auto& image = n.Require<Image>();
    image.SetAlpha(0.5f);
    auto& shadow = n.Add<Shadow>();
    shadow.SetEffectColor(Color::Black());
    shadow.SetEffectDistance({4, -4});
    render::DrawList list;
    image.Draw(list, 1);
    ASSERT_EQ(list.Vertices().size(), 8u);
    // The badge's lower-left corner is at (250, 250); the shadow distance (4, -4) moves it to
    // (254, 246).
    EXPECT_EQ(list.Vertices()[0].position, glm::vec2(254, 246)) << "the copy comes first, offset";
    EXPECT_EQ(list.Vertices()[0].color.r, 0);
    EXPECT_EQ(list.Vertices()[0].color.a, 128) << "the copy fades with the graphic";
    EXPECT_EQ(list.Vertices()[4].position, glm::vec2(250, 250));

    shadow.SetEnabled(false);
    n.Add<Outline>();
    list.Clear();
    image.Draw(list, 1);
    // An outline adds four offset copies to the original: five quads of 4 vertices. The disabled
    // shadow adds none.
    EXPECT_EQ(list.Vertices().size(), 20u);

    Node& label = canvas->AddChild("Label");
    RectOf(label).Place({0, 0}, {400, 100}, {540, 600}, {0.5f, 0.5f});
    auto& text = label.Add<Text>();
    text.SetText("Victory");
    render::DrawList plain;
    text.Draw(plain, 1);
    // Without this check, text that drew nothing would pass the doubling test below as 0 equals 0.
    ASSERT_GT(plain.Indices().size(), 0u);
    label.Add<Shadow>();
    render::DrawList shadowed;
    text.Draw(shadowed, 1);
    // Compared as a ratio because the number of indices depends on how the text is laid out.
    EXPECT_EQ(shadowed.Indices().size(), 2 * plain.Indices().size());
}

} // namespace
} // namespace engine::ui
