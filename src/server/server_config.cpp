/*
 * Turns the server's JSON settings file into a ServerConfig, or throws one std::runtime_error that
 * begins with the file's path. Load reads the whole file, ParseShallow parses it within limits,
 * and Read hands each member's value to the check for its name. The first bad value ends the load,
 * so a caller gets a complete config or none. A setting left out keeps its default from
 * ServerConfig.
 */
#include "server/server_config.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <regex>
#include <stdexcept>

#include "server/shapes.h"
#include "server/unicode.h"

namespace server {
namespace {

// `problem` continues the quoted field name, so it has to read as the rest of a sentence:
// "is_russian" must be true or false.
void Require(bool holds, std::string_view field, std::string_view problem) {
    if (!holds) throw std::runtime_error(fmt::format("\"{}\" {}", field, problem));
}

std::optional<std::string> ReadMinVersion(const Json& value) {
    if (value.is_null()) return std::nullopt;
    const std::regex dotted(R"(\d{1,9}(\.\d{1,9}){1,3})");
    Require(value.is_string() && std::regex_match(value.get<std::string>(), dotted), "min_version",
            "must be null or a version such as \"1.0.0\"");
    return value.get<std::string>();
}

std::map<std::string, PromoPrize> ReadPromoCodes(const Json& codes) {
    Require(codes.is_object(), "promo_codes", "must be an object");
    std::map<std::string, PromoPrize> prizes;
    for (const auto& [code, entry] : codes.items()) {
        const std::string field = "promo_codes." + code;
        // The game sends codes in this form, so no other could ever be redeemed.
        Require(!code.empty() && code == ToUpper(code) && code.find(' ') == std::string::npos, field,
                "must be in upper case and without blanks");
        // Member gives null for a missing name or an entry that is no object, so both fail here
        // with the field's name. Past this line the lookup of "prize" below cannot miss.
        Require(Member(entry, "prize").is_string(), field + ".prize", "must be an item's name");
        const Json& amount = Member(entry, "amount");
        // An amount left out reads as null and fails, so the default in PromoPrize never applies
        // here. IsInt comes first, which makes the later get<int> exact.
        Require(IsInt(amount) && amount >= 0, field + ".amount", "must be a whole number, 0 or more");
        prizes[code] = {entry["prize"].get<std::string>(), amount.get<int>()};
    }
    return prizes;
}

ServerConfig Read(const Json& json) {
    if (!json.is_object()) throw std::runtime_error("must hold a JSON object");
    ServerConfig config;
    for (const auto& [field, value] : json.items()) {
        if (field == "min_version") {
            config.minVersion = ReadMinVersion(value);
        } else if (field == "is_russian") {
            Require(value.is_boolean(), field, "must be true or false");
            config.isRussian = value.get<bool>();
        } else if (field == "banned_ids") {
            Require(IsListOf(value, IsText), field, "must be a list of user ids");
            config.bannedIds = value.get<std::set<std::string>>();
        } else {
            // Whatever matched no branch above ends here, so a misspelt setting stops the load
            // instead of being ignored.
            Require(field == "promo_codes", field, "is not a setting");
            config.promoCodes = ReadPromoCodes(value);
        }
    }
    return config;
}

}  // namespace

ServerConfig ServerConfig::Load(const std::filesystem::path& file) {
    try {
        std::ifstream stream(file);
        if (!stream) throw std::runtime_error("cannot be read");
        return Read(ParseShallow(std::string(std::istreambuf_iterator<char>(stream), {})));
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
    }
}

}  // namespace server
