/*
 * Splits a form body into decoded fields and looks them up by name.
 */
#include "Form.h"

namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<std::string> Unescape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            out += ' ';
        } else if (c == '%') {
            // Both digits must lie inside the text: "%4" is refused, "%41" becomes "A".
            if (i + 2 >= text.size()) return std::nullopt;
            const int high = HexValue(text[i + 1]), low = HexValue(text[i + 2]);
            if (high < 0 || low < 0) return std::nullopt;
            // The byte may have any value, zero included, so the result is not necessarily
            // printable text.
            out += static_cast<char>(high * 16 + low);
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace

std::optional<Form> Form::Decode(std::string_view body) {
    Form form;
    while (!body.empty()) {
        const std::size_t end = body.find('&');
        const std::string_view pair = body.substr(0, end);
        body = end == std::string_view::npos ? std::string_view() : body.substr(end + 1);
        if (pair.empty()) continue;

        const std::size_t equals = pair.find('=');
        // Unescaping comes after the split at '&' and '=', so that %26 and %3D stay part of a name
        // or value.
        auto name = Unescape(pair.substr(0, equals));
        auto value = Unescape(equals == std::string_view::npos ? std::string_view()
                                                               : pair.substr(equals + 1));
        // Names are compared as decoded, so "a=1&%61=2" counts as the same field twice.
        if (!name || !value || form.Find(*name)) return std::nullopt;
        form.fields.emplace_back(std::move(*name), std::move(*value));
    }
    return form;
}

// The pointer leads into this form's own storage and must not outlive it.
const std::string* Form::Find(std::string_view name) const {
    for (const auto& [fieldName, value] : fields)
        if (fieldName == name) return &value;
    return nullptr;
}
