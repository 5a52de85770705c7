#include "engine/content/JsonText.h"

#include <nlohmann/json.hpp>

namespace engine {

using nlohmann::json;

namespace {

// Walks the text once without building anything, to stop at nesting deeper than the
// limit before the document is built.
class DepthCheck : public json::json_sax_t {
public:
    bool tooDeep = false;
    std::string syntax;

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return Open(); }
    bool key(string_t&) override { return true; }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
        syntax = e.what();
        return false;
    }

private:
    int depth_ = 0;
    bool Open() {
        if (++depth_ <= kMaxJsonDepth) return true;
        tooDeep = true;
        return false;
    }
    bool Close() {
        --depth_;
        return true;
    }
};

}  // namespace

bool ParseJsonText(std::string_view text, json& out, std::string& reason) {
    out = json();
    DepthCheck check;
    // A filter callback on the parse itself would do, but the library's callback parser
    // rescans an object's parent list at every end of object: quadratic in long lists.
    const bool walked = json::sax_parse(text, &check, json::input_format_t::json, true, true);
    if (check.tooDeep) {
        reason = "lists and objects nest deeper than " + std::to_string(kMaxJsonDepth) + " levels";
        return false;
    }
    if (!walked) {
        reason = check.syntax.empty() ? std::string("not JSON") : check.syntax;
        return false;
    }
    try {
        out = json::parse(text, nullptr, true, true);
    } catch (const json::exception& e) {  // numbers too large for a double
        out = json();
        reason = e.what();
        return false;
    }
    return true;
}

}  // namespace engine
