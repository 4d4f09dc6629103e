/*
 * Checks that malformed JSON and wrong data fields end in typed errors with useful messages. The
 * first test feeds text straight to the parser; the second writes files to a temporary folder and
 * reads them through Assets, where a message must name the file and the path to the field.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/core/assets.h"
#include "engine/core/error.h"
#include "support/temp_folder.h"

using namespace engine;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Json, HostileTextIsAnErrorNotACrash) {
    // In turn: nesting deep enough to exhaust the stack of a plainly recursive parser, bytes that
    // are not UTF-8, a number too large for a double, an object cut short, and no text.
    for (const std::string& text : {std::string(1'000'000, '['), std::string("\"\xff\xfe\""), std::string("1e999"),
                                    std::string("{\"a\":"), std::string()}) {
        EXPECT_THROW(ParseJson(text), JsonError) << text.substr(0, 10);
    }
    // Keys keep the order in which they were written, b before a, and spaces go.
    EXPECT_EQ(CompactJson(ParseJson(R"({"b": 1, "a": [2]})")), R"({"b":1,"a":[2]})");
    // Invalid UTF-8 is refused when read, yet writing it must not throw.
    EXPECT_NO_THROW(CompactJson(Json("\xff")));
}

TEST(Assets, BrokenDataIsReportedWithItsFileAndField) {
    const TempFolder folder;
    // 1e3 equals a thousand, but its exponent form is not accepted as a whole number.
    folder.Write("car.json", R"({"wheels": [{"radius": 0.3}, {"radius": "big"}], "gears": 1e3, "torque": []})");
    folder.Write("cut.json", R"({"mass": )");
    const Assets assets(folder.Path());
    const DataNode car = assets.ReadData("car.json");

    // The reads are wrapped in functions so that they throw inside the matcher and not while the
    // table is built.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { car["wheels"].Items()[1]["radius"].As<float>(); },
         "assets/car.json: wheels[1].radius: must be a number"},
        {[&] { car["wheels"].Items()[0]["mass"]; }, "assets/car.json: wheels[0].mass: is missing"},
        {[&] { car["gears"].As<int>(); }, "gears: must be a whole number"},
        {[&] { car["torque"].As<Curve>(); }, "torque: must have at least one key"},
        {[&] { assets.ReadData("cut.json"); }, "assets/cut.json: parse error"},
        {[&] { assets.Read("gone.json"); }, "assets/gone.json: the file is missing"},
    };
    for (const auto& [read, message] : cases) EXPECT_THAT(read, ThrowsMessage<FatalError>(HasSubstr(message)));
}
