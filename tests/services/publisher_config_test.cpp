/*
 * Spoils the real configuration file one field at a time and checks that loading it fails with a
 * FatalError that names the field.
 */
#include "services/publisher_config.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/core/assets.h"
#include "engine/core/error.h"

using namespace engine;

TEST(PublisherConfig, RefusesALinkThatIsNoWebAddressAndAnEmptyId) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"links": {"appStore": "file:///etc/passwd"}})", "links.appStore"},
        {R"({"links": {"privacyPolicy": null}})", "links.privacyPolicy"},
        {R"({"adUnits": {"yandexRewarded": ""}})", "adUnits.yandexRewarded"},
        {R"({"teamUserIds": [""]})", "teamUserIds"}};
    for (const auto& [change, field] : cases) {
        Json file = ParseJson(Assets(Assets::FindFolder()).Read(PublisherConfig::File));
        // In a merge patch null removes a member, so the privacyPolicy case stands for a missing
        // link, not for one that is null.
        file.merge_patch(ParseJson(change));
        EXPECT_THAT([&] { return PublisherConfig(DataNode::Parse(CompactJson(file), PublisherConfig::File)); },
                    testing::ThrowsMessage<FatalError>(testing::HasSubstr(field)));
    }
}
