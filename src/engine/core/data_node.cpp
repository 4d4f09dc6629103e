/*
 * Walks a parsed JSON document and turns its values into game types. Parse makes the root, whose
 * field is empty; operator[], Items and Members descend through Child and lengthen the field on
 * the way, giving names such as waves[2].delay. The As conversions check the kind of value before
 * reading it and end in Fail on a mismatch. Those for Vec2, Vec3 and Curve are built on Items, so
 * an error inside them names the exact element.
 */
#include "engine/core/data_node.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <limits>

#include "engine/core/error.h"

namespace engine {

DataNode::DataNode(std::shared_ptr<const Json> value, std::string file, std::string field)
    : value_(std::move(value)), file_(std::move(file)), field_(std::move(field)) {}

DataNode DataNode::Parse(std::string_view text, std::string file) {
    try {
        auto document = std::make_shared<const Json>(ParseJson(text));
        return {std::move(document), std::move(file), ""};
    } catch (const JsonError& error) {
        throw FatalError(fmt::format("{}: {}", file, error.what()));
    }
}

DataNode DataNode::Child(const Json& value, std::string field) const {
    // This pointer aims at the child but shares ownership of the whole document, so a node may
    // outlive the root it came from and no JSON is copied.
    return {std::shared_ptr<const Json>(value_, &value), file_, std::move(field)};
}

std::string DataNode::MemberField(std::string_view member) const {
    return field_.empty() ? std::string(member) : fmt::format("{}.{}", field_, member);
}

bool DataNode::Has(std::string_view member) const {
    if (!value_->is_object()) Fail("must be an object");
    return value_->contains(member);
}

DataNode DataNode::operator[](std::string_view member) const {
    // A missing member has no value to point at, so this node's own value is borrowed just to get
    // the longer field name into the message.
    if (!Has(member)) Child(*value_, MemberField(member)).Fail("is missing");
    return Child(value_->at(member), MemberField(member));
}

std::vector<DataNode> DataNode::Items() const {
    if (!value_->is_array()) Fail("must be a list");
    std::vector<DataNode> items;
    // The size is read before the push, so it is the index of the item being added.
    for (const Json& item : *value_) items.push_back(Child(item, fmt::format("{}[{}]", field_, items.size())));
    return items;
}

std::vector<std::pair<std::string, DataNode>> DataNode::Members() const {
    if (!value_->is_object()) Fail("must be an object");
    std::vector<std::pair<std::string, DataNode>> members;
    for (const auto& [name, value] : value_->items()) members.emplace_back(name, Child(value, MemberField(name)));
    return members;
}

void DataNode::Fail(std::string_view problem) const {
    throw FatalError(fmt::format("{}: {}{}{}", file_, field_, field_.empty() ? "" : ": ", problem));
}

template <>
bool DataNode::As() const {
    if (!value_->is_boolean()) Fail("must be true or false");
    return value_->get<bool>();
}

template <>
int DataNode::As() const {
    // Compared as a double because get<int> would narrow silently: 3000000000 is refused here. So
    // is 2.0, which the parser stores as a floating-point number.
    if (!value_->is_number_integer() || std::abs(value_->get<double>()) > std::numeric_limits<int>::max()) {
        Fail("must be a whole number");
    }
    return value_->get<int>();
}

template <>
float DataNode::As() const {
    // A JSON number is held as a double, so 1e300 parses but does not fit a float.
    if (!value_->is_number() || std::abs(value_->get<double>()) > std::numeric_limits<float>::max()) {
        Fail("must be a number");
    }
    return value_->get<float>();
}

template <>
std::string DataNode::As() const {
    if (!value_->is_string()) Fail("must be a text");
    return value_->get<std::string>();
}

template <>
Vec2 DataNode::As() const {
    const auto items = Items();
    if (items.size() != 2) Fail("must be two numbers");
    return {items[0].As<float>(), items[1].As<float>()};
}

template <>
Vec3 DataNode::As() const {
    const auto items = Items();
    if (items.size() != 3) Fail("must be three numbers");
    return {items[0].As<float>(), items[1].As<float>(), items[2].As<float>()};
}

template <>
Curve DataNode::As() const {
    std::vector<Curve::Key> keys;
    for (const DataNode& item : Items()) {
        const Vec2 key = item.As<Vec2>();
        // The pair [0.5, 2] means value 2 at time 0.5. Pairs may come in any order, as Curve sorts
        // them.
        keys.push_back({key.x, key.y});
    }
    if (keys.empty()) Fail("must have at least one key");
    return Curve(std::move(keys));
}

}  // namespace engine
