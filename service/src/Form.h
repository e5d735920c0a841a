#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The fields of a body in the form encoding (application/x-www-form-urlencoded): name=value
// pairs joined by '&', with '+' for a space and %XX for any byte. Empty pairs are skipped and a
// pair without '=' is a field with an empty value. Names and values are bytes as decoded; they
// need not be UTF-8.
class Form {
  public:
    // Nothing when the body is malformed: a '%' not followed by two hex digits, or a field
    // named twice, which would leave it unclear which value was meant.
    static std::optional<Form> Decode(std::string_view body);

    // The value of the field `name`, or nullptr when the form has no such field.
    const std::string* Find(std::string_view name) const;

  private:
    std::vector<std::pair<std::string, std::string>> fields;
};
