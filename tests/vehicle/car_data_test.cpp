/*
 * Checks that a car file which cannot make a drivable car is refused with an error that names the
 * file and the field. Each case patches a good car file, writes the result to a temporary folder
 * and reads it back through ReadCarData().
 */
#include "vehicle/car_data.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

#include "engine/core/assets.h"
#include "engine/core/error.h"
#include "support/temp_folder.h"

using namespace engine;

namespace {

TEST(CarData, WhatCannotDriveIsRefusedWithItsFileAndField) {
    // These are JSON merge patches: null removes a field, so those cases stand for a missing one,
    // and an array replaces the whole former array.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"mass": 0})", "mass"},
        {R"({"mass": null})", "mass"},
        {R"({"frontAxle": {"drive": false}})", "frontAxle.drive"},
        {R"({"gearbox": {"GearsRatio": []}})", "gearbox.GearsRatio"},
        {R"({"gearbox": {"GearsRatio": [3, -2]}})", "gearbox.GearsRatio[1]"},
        {R"({"engine": {"MotorTorqueFromRpmCurve": []}})", "engine.MotorTorqueFromRpmCurve"},
        {R"({"engine": {"MotorTorqueFromRpmCurve": null}})", "engine.MotorTorqueFromRpmCurve"},
        {R"({"steer": {"ABS": 2}})", "steer.ABS"},
        {R"({"forwardFriction": {"asymptoteSlip": 0.1}})", "forwardFriction"},
        {R"({"damage": {"deformRadius": 0}})", "damage.deformRadius"},
        {R"({"damage": {"tearSpeed": -1}})", "damage.tearSpeed"},
        {R"({"damage": {"bumperMass": 900}})", "damage.bumperMass"},
        {R"({"sound": {"engine": "six"}})", "sound.engine"},
    };
    const Assets game(Assets::FindFolder());
    const TempFolder folder;
    const std::filesystem::path root = folder.Path();
    // Lets paths into the data folder resolve from the temporary root as well.
    std::filesystem::create_directory_symlink(game.FullPath("data"), root / "data");

    for (const auto& [patch, field] : cases) {
        // Read afresh for each case, so that the patches do not add up.
        Json car = ParseJson(game.Read("data/cars/fiastro.json"));
        car.merge_patch(ParseJson(patch));
        // The temporary stream closes at the end of the statement, so the file is complete before
        // it is read.
        std::ofstream(root / "car.json") << car;
        EXPECT_THAT([&] { Vantor::ReadCarData(Assets(root), "car.json"); },
                    testing::ThrowsMessage<FatalError>(testing::HasSubstr(std::string("car.json: ") + field)))
            << patch;
    }
}

}  // namespace
