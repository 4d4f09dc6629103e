/*
 * Checks loading, capturing and shrinking of pictures. Files are written to a temporary folder
 * that serves as the asset folder, so a screenshot can be read back through the same loader as
 * artwork.
 */
#include "engine/render/picture.h"

#include <gmock/gmock.h>

#include "engine/core/assets.h"
#include "engine/core/error.h"
#include "support/test_app.h"

using namespace engine;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Picture, AnSvgIsDrawnAtTheWantedSizeWithItsProportions) {
    const TempFolder folder;
    folder.Write("flag.svg", R"(<svg width="20" height="10"><rect width="20" height="5" fill="#ff0000"/></svg>)");
    const Assets assets(folder.Path());

    // Wanted size, then result. Zeros mean the drawing's own size, a single zero is filled in from
    // the proportions, and a box of 60 by 60 is fitted without stretching, which gives 60 by 30.
    const std::pair<glm::ivec2, glm::ivec2> cases[] = {{{0, 0}, {20, 10}}, {{80, 0}, {80, 40}}, {{60, 60}, {60, 30}}};
    for (const auto& [wanted, size] : cases) {
        const Picture picture = LoadPicture(assets, "flag.svg", wanted);
        ASSERT_EQ(picture.size, size);
        EXPECT_EQ(picture.At(1, 1), (Color{1, 0, 0, 1}));
        // The red covers the upper half alone, so the bottom row must stay transparent.
        EXPECT_EQ(picture.At(1, size.y - 1).a, 0);
    }
}

TEST(Picture, ABrokenFileIsAFatalErrorThatNamesIt) {
    const TempFolder folder;
    folder.Write("text.png", "not a picture");
    folder.Write("text.svg", "not a picture");
    folder.Write("empty.jpg", "");
    for (const char* file : {"text.png", "text.svg", "empty.jpg", "missing.png"}) {
        EXPECT_THAT([&] { LoadPicture(Assets(folder.Path()), file); }, ThrowsMessage<FatalError>(HasSubstr(file)));
    }
}

TEST(Picture, AScreenshotIsAnOpaquePngOfTheScreensSize) {
    const TempFolder folder;
    // The odd width matters: 161 pixels of three bytes make 483, not a multiple of four, so rows
    // padded to four bytes would show up as a skew.
    TestApp app(OffscreenSettings({161, 90}));
    app.Step();
    app.Screenshot(folder.Path() + "/shot.png");

    const Picture shot = LoadPicture(Assets(folder.Path()), "shot.png");
    EXPECT_EQ(shot.size, glm::ivec2(161, 90));
    EXPECT_EQ(shot.At(160, 89).a, 1);
}

TEST(Picture, HalvingAveragesEachSquareOfFourAndKeepsASideOfOne) {
    Picture picture = Picture::Filled({3, 1}, Color::FromBytes(0, 0, 0, 255));
    picture.Set(1, 0, Color::FromBytes(200, 100, 10, 55));
    picture.Set(2, 0, Color::FromBytes(9, 9, 9, 9));

    // The third column has no partner and is dropped. The other two average to (0 + 200) / 2 = 100
    // in red and (255 + 55) / 2 = 155 in alpha; colours are not weighted by alpha.
    const Picture half = Halved(picture);

    ASSERT_EQ(half.size, glm::ivec2(1, 1));
    // The row below the last one is the last one again.
    EXPECT_EQ(half.At(0, 0), Color::FromBytes(100, 50, 5, 155));
    EXPECT_EQ(Halved(half).size, glm::ivec2(1, 1));
}
