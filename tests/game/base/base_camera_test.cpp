/*
 * Calls the base camera's gesture listener directly, without touch events, and reads the result
 * from the camera node's position. The listener turns pans, pinches and framing into a zoom
 * fraction between 0 and 1 and a position, while the limiter follows the same fraction and
 * supplies the rectangle that holds the camera. The fixture therefore fills in both, applies
 * fraction 0 and then places the camera inside the resulting rectangle. The tests go through
 * panning, zooming, the locks and the fitting of a box to the screen.
 */
#include "engine/render/camera.h"
#include "engine/scene/fault.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "game/base/base_camera.h"
#include "game/base/building_canvas.h"
#include "game/shell/header_prefab_canvas.h"
#include "game/shell/settings_canvas.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

namespace {

/// The base camera over a 100 x 60 rectangle of ground that moves with the zoom, with a header and a
/// settings popup in the scene, as the base has them.
struct BaseCamera : ::testing::Test {
    engine::World world;
    CamGestureListener* listener = nullptr;
    CamZoomLimiter* limiter = nullptr;
    engine::Node* camera = nullptr;
    engine::Node* settingsContainer = nullptr;
    engine::Node* header = nullptr;
    engine::Node* accessMenu = nullptr;

    void SetUp() override
    {
        engine::ResetFaultCount();
        header = &world.CreateNode("Header");
        header->Add<HeaderPrefabCanvas>();
        auto& settingsNode = world.CreateNode("Settings");
        auto& settings = settingsNode.Add<SettingsCanvas>();
        settingsContainer = &settingsNode.AddChild("Container");
        settings.container = settingsContainer;
        // The popup and the access menu start closed, because either one being active locks the
        // camera.
        settingsContainer->SetActive(false);

        auto& canvasNode = world.CreateNode("BuildingCanvas");
        auto& canvas = canvasNode.Add<BuildingCanvasManager>();
        accessMenu = &canvasNode.AddChild("AccessMenu");
        canvas._accessMenu = &accessMenu->Add<BuildingAccessMenu>();
        accessMenu->SetActive(false);

        auto& limits = world.CreateNode("Limits");
        limiter = &limits.Add<CamZoomLimiter>();
        // The near rectangle spans x -50 to 50 and z -20 to 40 around z 10; the far one spans x
        // -10 to 10 and z 20 to 40 around z 30.
        limiter->_sizeDelta_ZoomedIn = {100, 60};
        limiter->_sizeDelta_ZoomedOut = {20, 20};
        limiter->_position_ZoomedIn = {0, 0, 10};
        limiter->_position_ZoomedOut = {0, 0, 30};

        camera = &world.CreateNode("Camera");
        auto& lens = camera->Add<engine::render::Camera>();
        listener = &camera->Add<CamGestureListener>();
        listener->targetCamera = &lens;
        listener->touchInputCamera = &lens;
        listener->_camZoomLimit = limiter;
        listener->_buildingCanvas = &canvas;
        listener->_minYZoom = 10;
        listener->_maxYZoom = 50;
        listener->_zoomLerpVal = 0;
        listener->_zoomMagnitudeThreshold = 5;
        listener->_zoomSensitivity = 1;
        limiter->UpdateLimiter(0);
        camera->SetPosition({0, 10, 10});
    }
    // A fault counted during a test fails it even when its own expectations hold; SetUp resets the
    // count so that earlier tests do not matter.
    void TearDown() override { EXPECT_EQ(engine::FaultCount(), 0); }
};

} // namespace

TEST_F(BaseCamera, PanMovesBySensitivityAndStaysInTheRectangle)
{
    listener->PanStep({10, 0});
    EXPECT_FLOAT_EQ(camera->Position().x, 5) << "half a world unit per pixel by default";
    listener->PanStep({0, -4});
    EXPECT_FLOAT_EQ(camera->Position().z, 8);
    // Both axes overshoot by far: 5 + 500 is cut to x 50, and 8 + 500 to z 10 + 60 / 2 = 40.
    listener->PanStep({1000, 1000});
    EXPECT_FLOAT_EQ(camera->Position().x, 50);
    EXPECT_FLOAT_EQ(camera->Position().z, 40);
    EXPECT_FLOAT_EQ(camera->Position().y, 10) << "a pan keeps the height";

    // Aligning with a building near the edge leaves the camera on the edge.
    listener->snapOffset = {0, 10, 5};
    auto& building = world.CreateNode("Building");
    building.SetPosition({-200, 0, 0});
    // Building plus offset asks for (-200, 10, 5); x is cut to -50, while z 5 lies inside and
    // stays.
    listener->AlignWithObject(building);
    EXPECT_FLOAT_EQ(camera->Position().x, -50);
    EXPECT_FLOAT_EQ(camera->Position().z, 5);
}

TEST_F(BaseCamera, APinchZoomsPastItsThresholdAndTheRectangleFollows)
{
    const float frame = 1.0f / 60;
    world.Tick(frame);
    listener->Zoom({100, 0});
    EXPECT_EQ(listener->worldPosLastDelta_Zoom, glm::vec2(100, 0)) << "the first frame of a pinch only remembers";
    // A distance of 3 from the remembered 100 is under the threshold of 5, and the 100 stays
    // remembered. At 94 the distance is 6; measured from 97 it would be 3 again and a slow pinch
    // would not zoom.
    listener->Zoom({97, 0});
    EXPECT_EQ(listener->_zoomLerpVal, 0) << "too weak";
    listener->Zoom({94, 0});
    EXPECT_GT(listener->_zoomLerpVal, 0) << "slow pinches add up against the last vector that zoomed";
    EXPECT_FLOAT_EQ(camera->Position().y, listener->activeZoomVal());
    EXPECT_FLOAT_EQ(limiter->_lerpStep, listener->_zoomLerpVal);

    // The step is larger than the range, so the fraction stops at 1 and the height at _maxYZoom.
    // The far rectangle starts at z 20, which is where a camera with a smaller z ends up.
    listener->ZoomBy(5);
    EXPECT_EQ(listener->_zoomLerpVal, 1);
    EXPECT_FLOAT_EQ(camera->Position().y, 50);
    EXPECT_LE(std::abs(camera->Position().x), 10) << "zoomed out, the camera is pulled into the smaller rectangle";
    EXPECT_FLOAT_EQ(camera->Position().z, 20);
    listener->ZoomBy(-5);
    EXPECT_EQ(listener->_zoomLerpVal, 0);
}

TEST_F(BaseCamera, TheCameraRestsWhileAWindowTheSettingsOrNoHeaderIsThere)
{
    EXPECT_FALSE(listener->isLocked());
    accessMenu->SetActive(true);
    EXPECT_TRUE(listener->isLocked()) << "a base menu is open";
    accessMenu->SetActive(false);
    settingsContainer->SetActive(true);
    EXPECT_TRUE(listener->isLocked()) << "the settings popup is open";
    settingsContainer->SetActive(false);
    EXPECT_FALSE(listener->isLocked());
    // The header goes last because nothing brings it back; both windows are closed by then, so its
    // absence alone causes the lock.
    header->Destroy();
    world.Tick(1.0f / 60);
    EXPECT_TRUE(listener->isLocked()) << "a scene without a header never moves the camera";
}

TEST_F(BaseCamera, FramingShowsTheWholeBoxBetweenTheBarsAndANarrowScreenZoomsFurtherOut)
{
    auto& lens = *camera->Get<engine::render::Camera>();
    lens.projection = engine::render::Projection::Perspective;
    lens.fieldOfView = 50;
    lens.farClip = 9000;
    // A quaternion product applies its right factor first: the lens is pitched by 52 degrees, then
    // turned half round the vertical axis.
    camera->SetRotation(glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0)) *
                        glm::angleAxis(glm::radians(52.0f), glm::vec3(1, 0, 0)));
    listener->_minYZoom = 200;
    listener->_maxYZoom = 3000;
    listener->_frameMin = {-400, 0, -300};
    listener->_frameMax = {400, 100, 300};
    listener->_frameTopCover = 300;
    listener->_frameBottomCover = 400;

    // The box's corners all lie in what the bars leave free, and its middle in the middle of that.
    auto framedZoom = [&](int width, int height) {
        world.Screen().width = width;
        world.Screen().height = height;
        listener->FrameArea();
        // The covers are meant for a 1080 x 1920 layout and shrink with the tighter side. At 540 x
        // 960 the scale is 0.5, so bottom is 200 / 960 = 0.208 and top is 1 - 150 / 960 = 0.844.
        const float scale = std::min(width / 1080.0f, height / 1920.0f);
        const float bottom = 400 * scale / height, top = 1 - 300 * scale / height;
        for (int corner = 0; corner < 8; ++corner) {
            // The bits of the corner number pick x, y and z: corner 5 is binary 101 and gives
            // (400, 0, 300).
            const glm::vec3 at =
                lens.WorldToViewportPoint({corner & 1 ? 400 : -400, corner & 2 ? 100 : 0, corner & 4 ? 300 : -300});
            EXPECT_GE(at.x, 0.0f) << width << "x" << height << " corner " << corner;
            EXPECT_LE(at.x, 1.0f) << width << "x" << height << " corner " << corner;
            EXPECT_GE(at.y, bottom) << width << "x" << height << " corner " << corner;
            EXPECT_LE(at.y, top) << width << "x" << height << " corner " << corner;
        }
        // This probes the middle of the box's floor, not of its volume, which lies at height 50.
        const glm::vec3 middle = lens.WorldToViewportPoint({0, 0, 0});
        EXPECT_NEAR(middle.x, 0.5f, 0.01f);
        EXPECT_NEAR(middle.y, (bottom + top) / 2, 0.01f);
        EXPECT_FLOAT_EQ(camera->Position().y, listener->activeZoomVal());
        EXPECT_FLOAT_EQ(limiter->_lerpStep, listener->_zoomLerpVal);
        return listener->_zoomLerpVal;
    };
    // The height limits the scale on both screens, so the free band is the same share of each.
    // What differs is the width, 0.5625 of the height against 0.75, and that decides the zoom.
    const float phone = framedZoom(540, 960);
    const float tablet = framedZoom(768, 1024);
    EXPECT_GT(phone, tablet) << "the narrow screen needs the higher camera";
    EXPECT_GT(tablet, 0.0f) << "and neither is at the nearest zoom, which would not show it all";
}
