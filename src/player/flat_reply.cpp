/*
 * Parses a reply body once and reads single fields from the shared, unchanging document. Entries
 * of a list are replies of their own that point into the same document, so nothing is copied for
 * them.
 */
#include "player/flat_reply.h"

#include <nlohmann/json.hpp>

#include "player/profile_data.h"

using namespace engine;

std::optional<FlatReply> FlatReply::Parse(std::string_view body, std::string_view errorOpening) {
    try {
        auto document = std::make_shared<const Json>(ParseJson(body));
        // Thrown inside the try so that a valid body of the wrong kind, such as a list, is logged
        // and refused like a malformed one.
        if (!document->is_object()) throw JsonShapeError("it is not an object");
        return FlatReply(std::move(document));
    } catch (const JsonError& error) {
        LogError("{}{}", errorOpening, error.what());
        return std::nullopt;
    }
}

std::string FlatReply::Text(std::string_view field) const {
    const Json& value = MemberOf(*object_, field);
    return value.is_string() ? FromJson<std::string>(value) : "";
}

int FlatReply::Int(std::string_view field) const {
    const Json& value = MemberOf(*object_, field);
    // Only whole JSON numbers count: 5 reads as 5, but 5.0 and "5" read as 0.
    return value.is_number_integer() ? FromJson<int>(value) : 0;
}

std::vector<FlatReply> FlatReply::List(std::string_view field) const {
    const Json& list = MemberOf(*object_, field);
    if (!list.is_array()) return {};
    std::vector<FlatReply> entries;
    for (const Json& entry : list) {
        // The entry shares ownership of the whole document while pointing at its own part, so it
        // stays valid after the parent reply is gone. Entries that are not objects are skipped.
        if (entry.is_object()) entries.push_back(FlatReply({object_, &entry}));
    }
    return entries;
}
