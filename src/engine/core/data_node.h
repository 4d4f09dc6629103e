#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/curve.h"
#include "engine/core/json.h"
#include "engine/core/math.h"

namespace engine {

// A value in a data file. Anything missing or of the wrong kind is a FatalError that names the file and the field.
class DataNode {
public:
    static DataNode Parse(std::string_view text, std::string file);

    bool Has(std::string_view member) const;
    DataNode operator[](std::string_view member) const;
    std::vector<DataNode> Items() const;
    std::vector<std::pair<std::string, DataNode>> Members() const;

    // T is bool, int, float, std::string, Vec2 ([x, y]), Vec3 ([x, y, z]) or a Curve with keys ([[time, value], ...]).
    template <class T>
    T As() const;

    // Leaves `value` at its default when the member is absent.
    template <class T>
    void ReadOptional(std::string_view member, T& value) const {
        if (Has(member)) value = (*this)[member].template As<T>();
    }

    [[noreturn]] void Fail(std::string_view problem) const;

private:
    DataNode(std::shared_ptr<const Json> value, std::string file, std::string field);

    DataNode Child(const Json& value, std::string field) const;
    std::string MemberField(std::string_view member) const;

    std::shared_ptr<const Json> value_;
    std::string file_;
    std::string field_;
};

}  // namespace engine
