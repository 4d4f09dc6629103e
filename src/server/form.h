#pragma once

#include <cstddef>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace server {

// A request that is the client's fault. It is answered with `status` and changes nothing.
struct BadRequest : std::runtime_error {
    static constexpr int Malformed = 400;
    static constexpr int TooLarge = 413;

    explicit BadRequest(const std::string& message, int status = Malformed) : runtime_error(message), status(status) {}

    int status;
};

// The fields of an application/x-www-form-urlencoded body. Every operation throws BadRequest on bad input.
class Form {
public:
    explicit Form(std::string_view body);

    const std::string& Text(const std::string& name, std::size_t maxBytes) const;
    int Int(const std::string& name) const;

private:
    std::map<std::string, std::string> fields_;
};

}  // namespace server
