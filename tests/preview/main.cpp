// Draws models with the game's own renderer into a PNG file. art/README.md shows how to use it.
#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <ctime>

#include "engine/core/error.h"
#include "engine/platform/application.h"
#include "engine/render/camera.h"
#include "engine/render/contact_shadow.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "engine/render/picture.h"
#include "engine/render/sky.h"
#include "support/temp_folder.h"

using namespace engine;

namespace {

using Point = std::array<float, 3>;

// What the command line sets. The values here hold for the options left out.
struct Options {
    std::string output;
    std::string sky = "afternoon";
    std::vector<std::string> models;
    Point eye{4, 1.5f, 5};
    Point target{0, 0.5f, 0};
    float fieldOfView = 60;
    std::array<int, 2> size{1280, 720};
    // 0 skips the timing.
    int timedFrames = 0;
};

Vec3 ToVector(Point point) {
    return {point[0], point[1], point[2]};
}

// "path" or "path@x,y,z,yaw", where numbers left off the end are 0.
void Place(SceneObject& scene, const std::string& description) {
    const size_t at = description.find('@');
    // sscanf stops at the first number it can't read and leaves the rest untouched, so these zeros
    // are the defaults: "@1,0,2" gives x 1, z 2 and a yaw of 0.
    Vec4 pose(0);
    if (at != std::string::npos) std::sscanf(&description[at + 1], "%f,%f,%f,%f", &pose.x, &pose.y, &pose.z, &pose.w);
    SceneObject& object = scene.AddChild(description);
    object.SetPose(Vec3(pose), AngleAxis(pose.w, UpAxis));
    // Without an '@', at is npos and substr takes the whole description.
    AddModel(object, description.substr(0, at));
    // Only a model with an object named Body gets a shadow, as wide and long as that object's
    // mesh. The object must have a MeshRenderer.
    if (const SceneObject* body = object.Find("Body")) {
        const Vec3 size = body->Get<MeshRenderer>()->GetMesh().GetBounds().Size();
        object.Add<ContactShadow>(Vec2(size.x, size.z));
    }
}

// The best frame is the one that other programs disturbed least.
void TimeFrames(Application& app, int frames) {
    std::vector<double> costs;  // ms of processor time
    // The wall clock also counts time spent waiting, which processor time leaves out, so the
    // printed figures can lie far apart.
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) {
        const std::clock_t before = std::clock();
        app.RunFrame(1.0f / 60);
        costs.push_back(1000.0 * static_cast<double>(std::clock() - before) / CLOCKS_PER_SEC);
    }
    const std::chrono::duration<double, std::milli> waited = std::chrono::steady_clock::now() - start;
    // Sorting puts the cheapest frame first and the median in the middle, costs[30] of 60. There
    // must be at least one frame, which Preview() sees to.
    std::ranges::sort(costs);
    fmt::print("A frame takes {:.1f} ms; of processor time, {:.1f} ms as a rule and {:.1f} ms at best\n",
               waited.count() / frames, costs[costs.size() / 2], costs.front());
}

void Preview(const Options& options) {
    // Declared before the application, so that the folder is destroyed after it.
    const TempFolder data;
    Application app(
        {.dataFolder = data.Path(), .display = Display::Offscreen, .size = {options.size[0], options.size[1]}});
    SceneObject& scene = app.GetWorld().Scenes().ActiveRoot();
    scene.Add<Sky>(options.sky);
    for (const std::string& model : options.models) Place(scene, model);
    Camera& camera = AddMainCamera(scene);
    camera.fieldOfView = options.fieldOfView;
    // The camera looks along target minus eye, which is (-4, -1, -5) by default. The two points
    // must differ, or there is no direction to look in.
    camera.Object().SetPose(ToVector(options.eye), LookRotation(ToVector(options.target) - ToVector(options.eye)));

    // Taken before the timed frames, so that --time doesn't change the picture.
    SavePng(app.Screenshot(), options.output);
    if (options.timedFrames > 0) TimeFrames(app, options.timedFrames);
}

}  // namespace

// The outer handler takes whatever isn't a FatalError, including failures while the options are
// being set up. It can't use the locals of main, which are gone by then.
int main(int argc, char** argv) try {
    Options options;
    CLI::App command("Draws models with the game's renderer into a PNG file");
    command.add_option("output", options.output, "The PNG file to write")->required();
    // The first bare argument is the output and those after it are models. With no models the
    // picture shows the sky alone.
    command.add_option("models", options.models, "Paths below assets/, each with an optional @x,y,z,yaw");
    command.add_option("--sky", options.sky, "A name in assets/data/skies/")->capture_default_str();
    command.add_option("--eye", options.eye, "x,y,z of the camera")->delimiter(',');
    command.add_option("--target", options.target, "x,y,z that it looks at")->delimiter(',');
    command.add_option("--fov", options.fieldOfView, "Degrees, bottom to top")->capture_default_str();
    command.add_option("--size", options.size, "WxH")->delimiter('x');
    command.add_option("--time", options.timedFrames, "Also draw this many frames and say what one costs");
    // Returns from main on a bad option, and also on --help.
    CLI11_PARSE(command, argc, argv);
    try {
        Preview(options);
    } catch (const FatalError& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
} catch (...) {
    std::fputs("could not start\n", stderr);
    return 1;
}
