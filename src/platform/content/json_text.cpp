/*
 * Parses JSON text under a depth limit and turns JSON values back into short text for messages.
 * Parsing feeds nlohmann's event parser into a reader that counts nesting and passes the events on
 * to the library's own tree builder. Printing runs the library's serializer into a sink that stops
 * storing at a limit. A separate helper looks for keys an object should not have.
 */
#include "platform/content/json_text.h"

#include <memory>

namespace platform {
namespace {

using nlohmann::json;

// Builds the value as nlohmann's own reader does, counting how deep it is.
class DepthCappedReader {
public:
    // The false turns off exceptions in the tree builder; errors come back through error_ and a
    // false return instead.
    DepthCappedReader(json& result, JsonTextError& error, int maxDepth)
        : dom_(result, false), error_(error), maxDepth_(maxDepth) {}

    bool null() { return dom_.null(); }
    bool boolean(bool value) { return dom_.boolean(value); }
    bool number_integer(json::number_integer_t value) { return dom_.number_integer(value); }
    bool number_unsigned(json::number_unsigned_t value) { return dom_.number_unsigned(value); }
    bool number_float(json::number_float_t value, const std::string& text) { return dom_.number_float(value, text); }
    bool string(std::string& value) { return dom_.string(value); }
    bool binary(json::binary_t& value) { return dom_.binary(value); }
    bool start_object(std::size_t size) { return enter() && dom_.start_object(size); }
    bool key(std::string& name) { return dom_.key(name); }
    bool end_object() { return leave() && dom_.end_object(); }
    bool start_array(std::size_t size) { return enter() && dom_.start_array(size); }
    bool end_array() { return leave() && dom_.end_array(); }

    // Not passed on to dom_, so the caller gets our wording. Id 406 is the library's number
    // overflow error, as for 1e309; returning false ends the parse.
    bool parse_error(std::size_t position, const std::string& token, const nlohmann::detail::exception& e) {
        error_.byte = position;
        if (e.id == 406) error_.message = "the number " + token + " is out of range (a number lies within ±1.7e308)";
        else error_.message = "not valid JSON";
        return false;
    }

    bool failedDeep() const { return tooDeep_; }

private:
    // Runs before dom_ sees the container, so one level too many is never built. With maxDepth 2,
    // [[1]] passes and the third bracket of [[[1]]] stops the parse.
    bool enter() {
        if (++depth_ <= maxDepth_) return true;
        tooDeep_ = true;
        error_.message = "nested deeper than " + std::to_string(maxDepth_) + " levels";
        return false;
    }
    bool leave() {
        --depth_;
        return true;
    }

    nlohmann::detail::json_sax_dom_parser<json> dom_;
    JsonTextError& error_;
    int maxDepth_;
    int depth_ = 0;
    bool tooDeep_ = false;
};

// Keeps the first maxChars characters written to it and drops the rest.
class CappedText : public nlohmann::detail::output_adapter_protocol<char> {
public:
    CappedText(std::string& out, std::size_t maxChars) : out_(out), max_(maxChars) {}
    void write_character(char c) override {
        if (out_.size() < max_) out_ += c;
    }
    void write_characters(const char* s, std::size_t length) override {
        // Cannot wrap below zero, because neither write function lets out_ grow past max_.
        const std::size_t room = max_ - out_.size();
        out_.append(s, std::min(room, length));
    }
private:
    std::string& out_;
    std::size_t max_;
};

}  // namespace

std::optional<json> parseJsonText(std::string_view text, JsonTextError& error, int maxDepth) {
    json result;
    DepthCappedReader reader(result, error, maxDepth);
    // The true makes text left over after the value an error, and the false makes comments one.
    const bool ok = json::sax_parse(text.begin(), text.end(), &reader, json::input_format_t::json, true, false);
    if (ok) return result;
    // enter() is given no position, so 0 stands for an unknown byte; real positions start at 1.
    if (reader.failedDeep()) error.byte = 0;
    if (error.message.empty()) error.message = "not valid JSON";
    return std::nullopt;
}

std::string describeJson(const json& value, std::size_t maxChars) {
    std::string text;
    auto sink = std::make_shared<CappedText>(text, maxChars + 1);  // one more shows that it was cut
    nlohmann::detail::serializer<json> serializer(sink, ' ', json::error_handler_t::replace);
    serializer.dump(value, false, false, 0);
    // With maxChars 60 the sink keeps up to 61 characters. If it holds 61, the text is cut to 57
    // and the dots bring it back to 60; a text of exactly 60 is left whole.
    if (text.size() > maxChars) {
        text.resize(maxChars > 3 ? maxChars - 3 : 0);
        text += "...";
    }
    return text;
}

}  // namespace platform

namespace platform {

// A value that is not an object yields nothing, so callers check the type themselves. nlohmann's
// default object sorts its keys, so the key reported is the first by name and not the first in the
// file.
std::optional<std::string> unknownKey(const nlohmann::json& object, std::initializer_list<std::string_view> known) {
    if (!object.is_object()) return std::nullopt;
    for (auto it = object.begin(); it != object.end(); ++it) {
        bool found = false;
        for (std::string_view key : known) found = found || it.key() == key;
        if (!found) return it.key();
    }
    return std::nullopt;
}

}  // namespace platform
