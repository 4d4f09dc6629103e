/*
 * Renders small scenes offscreen and judges them by the colours in a screenshot. The fixture holds
 * the app, a main camera aimed at the origin and a shared unit cube; tests add boxes, lights or
 * effects and then ask for the colour at a point of the world. That lookup takes a fresh
 * screenshot, so changes made between two lookups show up without stepping the app. Unlit
 * materials are used where a colour must come out exact.
 */
#include <gtest/gtest.h>

#include "engine/core/assets.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/contact_shadow.h"
#include "engine/render/lamp_glow.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_emitter.h"
#include "engine/render/picture.h"
#include "engine/render/sky.h"
#include "support/test_app.h"

using namespace engine;

namespace {

constexpr Color Red{1, 0, 0};
constexpr Color Blue{0, 0, 1};
constexpr Color Grey{0.5f, 0.5f, 0.5f};

float Brightness(Color color) {
    return (color.r + color.g + color.b) / 3;
}

struct Drawing : testing::Test {
    Drawing() { LookFrom({0, 0, -6}); }

    void LookFrom(Vec3 eye) { camera.Object().SetPose(eye, LookRotation(-eye)); }

    MeshRenderer& AddBox(Vec3 position, const SharedMaterial& material, std::shared_ptr<const Mesh> mesh = nullptr) {
        SceneObject& object = app.Scene().AddChild("Box");
        object.SetPosition(position);
        return object.Add<MeshRenderer>(mesh ? mesh : cube, std::vector{material});
    }

    // The slab is 0.1 thick and centred at -0.05, so its top lies at height 0.
    void AddGround() { AddBox({0, -0.05f, 0}, Share({.color = Grey}), Mesh::Box({30, 0.1f, 30})); }

    // The colour on the screen where this point of the world is.
    Color Seen(Vec3 point) {
        const Picture shot = app.App().Screenshot();
        const Vec4 clip = camera.ViewProjection() * Vec4(point, 1);
        // Dividing by w gives -1 to 1 across the screen, which is then scaled to pixels; a point
        // in the middle lands on (160, 90). Clip space counts y upward and the picture downward,
        // hence the minus. The point has to be in view, as the pixel is not clamped.
        const glm::ivec2 pixel = (Vec2(clip.x, -clip.y) / clip.w + 1.0f) / 2.0f * Vec2(shot.size);
        return shot.At(pixel.x, pixel.y);
    }

    // The app comes first because the camera below is created in its scene, and members are
    // initialised in the order they are declared.
    TestApp app{OffscreenSettings({320, 180})};
    Camera& camera = AddMainCamera(app.Scene());
    std::shared_ptr<const Mesh> cube = Mesh::Box(Vec3(1));
};

}  // namespace

TEST_F(Drawing, RightIsRightUpIsUpAndNearHidesFar) {
    AddBox({2, 1, 0}, Share({.color = Red, .unlit = true}));
    AddBox({0, 0, 5}, Share({.color = Blue, .unlit = true}), Mesh::Box({40, 40, 1}));
    const Picture shot = app.App().Screenshot();
    // The red box appears 54 pixels right of the middle and 27 above it. The mirrored pixels, 160
    // - 54 and 90 + 27, must show the wall, so a picture flipped either way fails.
    EXPECT_EQ(shot.At(214, 63), Red);
    EXPECT_EQ(shot.At(106, 63), Blue);
    EXPECT_EQ(shot.At(214, 117), Blue);
}

TEST_F(Drawing, CopiesOfAMeshKeepTheirOwnPlaceEmissionAndShape) {
    // Black apart from its emission, so the red seen is the emission alone.
    const SharedMaterial lamp = Share({.color = {0, 0, 0}, .emission = {0.6f, 0, 0}});
    AddBox({-3, 0, 0}, lamp);
    AddBox({-1, 0, 0}, lamp);
    AddBox({1, 0, 0}, lamp).emissionColor = {0, 0, 0};
    MeshRenderer& moved = AddBox({3, 0, 0}, lamp);
    // This draws the cube in its shared shape first, so the new vertices set below must replace
    // something already on screen.
    EXPECT_NEAR(Seen({3, 0, 0}).r, 0.6f, 0.02f);

    std::vector<Vec3> raised = cube->Vertices();
    for (Vec3& vertex : raised) vertex.y += 2;
    moved.OwnMesh().SetVertices(raised);
    const std::pair<Vec3, bool> cases[] = {
        {{-3, 0, 0}, true}, {{-1, 0, 0}, true}, {{1, 0, 0}, false}, {{3, 0, 0}, false}, {{3, 2, 0}, true}};
    for (const auto& [point, lit] : cases) EXPECT_EQ(Seen(point).r > 0.5f, lit) << point.x << ", " << point.y;
}

TEST_F(Drawing, AShadowFallsAwayFromTheSunAlsoFromACasterOutOfView) {
    const Vec3 sun = Lighting().sunDirection;
    AddGround();
    LookFrom({0, 4, -3});
    const float sunlit = Brightness(Seen({0, 0, 0}));

    // The caster hangs out of view on the line from the origin towards the sun, so its shadow
    // falls on the origin. It is 1 wide, which leaves the point 2 to the side sunlit.
    ASSERT_FALSE(AddBox(sun * 12.0f, Share({})).IsVisible());
    EXPECT_LT(Brightness(Seen({0, 0, 0})), sunlit * 0.7f);
    EXPECT_NEAR(Brightness(Seen({2, 0, 0})), sunlit, 0.01f);
}

TEST_F(Drawing, TheSkyIsItsPanoramaAndAMirrorShowsWhatIsBehindTheViewer) {
    const Lighting& lighting = app.Scene().Add<Sky>("sunset").GetLighting();
    const Picture panorama = LoadPicture(app.Service<Assets>(), lighting.panorama);
    const Vec3 upRight = Euler({-22.5f, 22.5f, 0}) * ForwardAxis;
    // The panorama spans 360 degrees across and 180 down, with straight ahead in its middle.
    // Looking 22.5 degrees right adds 1/16 to 1/2, giving 9/16; looking 22.5 up takes 1/8 from
    // 1/2, giving 3/8.
    const Color expected = panorama.At(panorama.size.x * 9 / 16, panorama.size.y * 3 / 8);
    const Color sky = Seen(upRight * 1000.0f);
    EXPECT_LT(glm::distance(Vec3(sky.r, sky.g, sky.b), Vec3(expected.r, expected.g, expected.b)), 0.06f);

    AddBox({0, 0, 0}, Share({.color = {0, 0, 0}, .roughness = 0}));
    AddBox({2, 0, 0}, Share({.color = {0, 0, 0}}));
    // Both boxes are black, so the extra brightness of the smooth one can only be reflection. Its
    // front faces the camera and so mirrors the sky behind it.
    EXPECT_GT(Brightness(Seen({0, 0, -0.5f})), Brightness(Seen({2, 0, -0.5f})) + 0.05f);
}

TEST_F(Drawing, GlassAndSmokeCoverWhileAGlowAddsOnlyFromTheFront) {
    AddBox({0, 0, 5}, Share({.color = Blue, .unlit = true}), Mesh::Box({40, 40, 1}));
    AddBox({-3, 0, 0}, Share({.color = Red.WithAlpha(0.5f), .transparent = true, .unlit = true}));
    app.Scene().Add<ParticleEmitter>().Emit({.position = {3, 1, 0}, .color = Red.WithAlpha(0.5f)});
    for (const Color half : {Seen({-3, 0, 0}), Seen({3, 1, 0})}) {
        EXPECT_NEAR(half.r, 0.5f, 0.05f);
        EXPECT_NEAR(half.b, 0.5f, 0.02f);
    }

    auto& glow = app.Scene().AddChild("Lamp").Add<LampGlow>();
    // The lamp faces away from the camera at first and must leave the wall's blue untouched. Once
    // turned round it adds red while blue stays at 1, where a covering layer would have lowered
    // it.
    EXPECT_EQ(Seen({0, 0, 0}), Blue);
    glow.Object().SetRotation(AngleAxis(180, UpAxis));
    EXPECT_GT(Seen({0, 0, 0}).r, 0.8f);
    EXPECT_EQ(Seen({0, 0, 0}).b, 1);
}

TEST_F(Drawing, AContactShadowDarkensTheGroundUntilItsObjectLeavesIt) {
    AddGround();
    LookFrom({0, 4, -3});
    const float bare = Brightness(Seen({0, 0, 0}));
    SceneObject& car = app.Scene().AddChild("Car");
    car.Add<ContactShadow>(Vec2(2, 4));
    EXPECT_LT(Brightness(Seen({0, 0, 0})), bare / 2);
    car.SetPosition({0, 2, 0});
    // Exact equality: at a height of 2 the shadow must be gone, not merely faint.
    EXPECT_EQ(Brightness(Seen({0, 0, 0})), bare);
}

// Software drawing never asks for the finer variants, so nothing else here would notice a mistake in them.
TEST_F(Drawing, TheShadersForARealGpuCompile) {
    for (const char* shading : {"MATTE", "GLOSSY"}) {
        EXPECT_NO_THROW(
            gl::Program(app.Service<Assets>(), "surface", {shading, "TEXTURED", "SHADOWED", "SOFT_SHADOWS"}));
    }
}

TEST_F(Drawing, SoftwareDrawingRepeatsEachPixelOfASmallerSceneUnlessTheCameraWantsEveryPixel) {
    // A GPU draws at full size, so there would be no repeated pixels to find.
    if (!app.Service<Window>().IsSoftware()) GTEST_SKIP() << "a GPU draws every pixel";
    AddBox({0, 0, 0}, Share({.color = Red, .unlit = true}), Mesh::Box({3, 3, 1}))
        .Object()
        .SetLocalRotation(Euler({0, 0, 30}));  // slanting edges cross the pixels every way
    const auto inSquaresOfFour = [](const Picture& shot) {
        // Walks the picture in blocks of two by two; an odd last row or column has no full block
        // and is left out.
        for (int y = 0; y + 1 < shot.size.y; y += 2) {
            for (int x = 0; x + 1 < shot.size.x; x += 2) {
                const Color first = shot.At(x, y);
                if (shot.At(x + 1, y) != first || shot.At(x, y + 1) != first || shot.At(x + 1, y + 1) != first)
                    return false;
            }
        }
        return true;
    };

    EXPECT_TRUE(inSquaresOfFour(app.App().Screenshot()));
    camera.everyPixel = true;
    EXPECT_FALSE(inSquaresOfFour(app.App().Screenshot()));
}
