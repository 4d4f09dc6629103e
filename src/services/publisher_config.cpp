/*
 * Builds the publisher's settings from a data node, checking each field as it is read. Links may
 * be empty, ids may not, and a bad value is reported through the very node it came from.
 */
#include "services/publisher_config.h"

#include "engine/core/data_node.h"

using namespace engine;

namespace {

std::string ReadLink(const DataNode& node) {
    const auto link = node.As<std::string>();
    if (!link.empty() && !link.starts_with("https://") && !link.starts_with("http://"))
        node.Fail("must be empty or begin with https:// or http://");
    return link;
}

std::string ReadId(const DataNode& node) {
    const auto id = node.As<std::string>();
    if (id.empty()) node.Fail("must not be empty");
    return id;
}

// Ids repeated in the list merge into one, while an empty id fails as it does anywhere else.
std::set<std::string> ReadIds(const DataNode& list) {
    std::set<std::string> ids;
    for (const DataNode& id : list.Items()) ids.insert(ReadId(id));
    return ids;
}

}  // namespace

// Members are initialised in the order of their declaration, so the links are checked before the
// ad units, and those before the user ids.
PublisherConfig::PublisherConfig(const DataNode& file)
    : links{.googlePlay = ReadLink(file["links"]["googlePlay"]),
            .appStore = ReadLink(file["links"]["appStore"]),
            .telegramChannel = ReadLink(file["links"]["telegramChannel"]),
            .userAgreement = ReadLink(file["links"]["userAgreement"]),
            .privacyPolicy = ReadLink(file["links"]["privacyPolicy"])},
      adUnits{.adMobRewarded = ReadId(file["adUnits"]["adMobRewarded"]),
              .yandexRewarded = ReadId(file["adUnits"]["yandexRewarded"]),
              .yandexInterstitial = ReadId(file["adUnits"]["yandexInterstitial"])},
      adminUserIds(ReadIds(file["adminUserIds"])),
      teamUserIds(ReadIds(file["teamUserIds"])) {}
