/*
 * Parses JSON text in two passes, so that text beyond the limits is refused before any value is
 * built. The first pass streams parser events through a handler that keeps a running member count
 * and the current depth; a false return from it ends the pass. The second pass builds the
 * document, and is also where malformed text that met no limit first gets its exception.
 */
#include "engine/core/json.hpp"

namespace vora {
namespace {

/// Counts members and nesting without building anything; stops at the first limit passed.
class MeasuringHandler : public nlohmann::json_sax<Json> {
public:
    explicit MeasuringHandler(const JsonTextLimits& limits) : limits_(limits) {}

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return Enter(); }
    bool key(string_t&) override {
        // The count runs over the whole text, not per object, and a repeated key counts again:
        // with maxMembers 1024 the 1025th key stops the pass.
        if (++members_ <= limits_.maxMembers) return true;
        refusal_ = "more than " + std::to_string(limits_.maxMembers) + " object members";
        return false;
    }
    bool end_object() override { return Leave(); }
    bool start_array(std::size_t) override { return Enter(); }
    bool end_array() override { return Leave(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
        error_ = e.what();
        return false;
    }

    const std::string& Refusal() const { return refusal_; }
    const std::string& Error() const { return error_; }

private:
    bool Enter() {
        // With maxDepth 64 the 65th bracket open at once is refused; siblings reuse the level
        // Leave() gives back.
        if (++depth_ <= limits_.maxDepth) return true;
        refusal_ = "nesting deeper than " + std::to_string(limits_.maxDepth);
        return false;
    }
    bool Leave() {
        --depth_;
        return true;
    }

    const JsonTextLimits& limits_;
    size_t members_ = 0;
    size_t depth_ = 0;
    std::string refusal_;
    std::string error_;
};

}  // namespace

Json ParseBoundedJson(std::string_view text, const JsonTextLimits& limits) {
    MeasuringHandler measure(limits);
    if (!Json::sax_parse(text, &measure)) {
        // Only the two limits fill Refusal(), so an empty one means a syntax error.
        if (!measure.Refusal().empty())
            throw Json::out_of_range::create(408, "the JSON text holds " + measure.Refusal(), nullptr);
        // Malformed text: the full parser gives its own error.
    }
    return Json::parse(text);
}

}  // namespace vora
