#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.h"

// A reply of the game server whose fields are matched by exact name. A field that is missing, null or of another kind
// reads as its default: an empty text, 0 or an empty list.
class FlatReply {
public:
    // None, with an error line of the opening given and the reader's message, when the body is not a JSON object.
    static std::optional<FlatReply> Parse(std::string_view body,
                                          std::string_view errorOpening = "The server's reply is unreadable: ");

    std::string Text(std::string_view field) const;
    int Int(std::string_view field) const;
    std::vector<FlatReply> List(std::string_view field) const;

private:
    explicit FlatReply(std::shared_ptr<const engine::Json> object) : object_(std::move(object)) {}

    std::shared_ptr<const engine::Json> object_;
};
