/*
 * Covers the mapping between structs and JSON, and the parser that limits what it will accept.
 * Structs list their members in a macro, which drives both writing and reading, with a derived
 * struct continuing its base's list. Reading changes the members present in the text, checks
 * integers against the member's type, and reports failures by path. The last test checks that size
 * and nesting limits are applied to raw text.
 */
#include "engine/core/json.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vora {
namespace {

// The defaults are part of the tests: they are the expected output when writing, and what must
// remain when a member is absent.
struct Base {
    int first = 1;
    std::string second = "two";
    VORA_JSON(Base, first, second)
};

struct Derived : Base {
    std::vector<int> list{3};
    bool flag = true;
    VORA_JSON_DERIVED(Derived, Base, list, flag)
};

TEST(JsonMapping, WritesFieldsInDeclaredOrderBaseFirst) {
    Derived d;
    EXPECT_EQ(ToJsonText(d), R"({"first":1,"second":"two","list":[3],"flag":true})");
}

TEST(JsonMapping, ReadingOverwritesOnlyMembersPresent) {
    Derived d;
    // Set away from the default of 1, so the check below can tell an untouched member from one
    // reset to its default.
    d.first = 10;
    // The unknown member must be passed over without an error.
    FromJsonOverwrite(Json::parse(R"({"second":"x","flag":false,"unknown":5})"), d);
    EXPECT_EQ(d.first, 10);
    EXPECT_EQ(d.second, "x");
    EXPECT_EQ(d.list, std::vector<int>{3});
    EXPECT_FALSE(d.flag);
}

TEST(JsonMapping, MissingMembersKeepConstructorDefaults) {
    const auto d = FromJson<Derived>(Json::parse("{}"));
    EXPECT_EQ(d.first, 1);
    EXPECT_EQ(d.second, "two");
}

TEST(JsonMapping, WrongTypesRaiseJsonErrors) {
    Derived d;
    EXPECT_THROW(FromJsonOverwrite(Json::parse(R"({"first":"one"})"), d), nlohmann::json::exception);
    // An array is well-formed JSON but has no named members, so it cannot fill a struct.
    EXPECT_THROW(FromJsonOverwrite(Json::parse("[1,2]"), d), nlohmann::json::exception);
}

// The underlying type sets the accepted range, -128 to 127, not the named values. That is why 200
// is refused below with those bounds.
enum class Turn : int8_t { None = 0, Quarter = 1 };

struct Point {
    int32_t x = 0;
    int32_t y = 0;
    VORA_JSON(Point, x, y)
};

// Holds one member of each kind the checks must reach: plain integers, an enum, a list, a nested
// struct and a list of structs, so error paths can be built from names and indexes.
struct Numbers {
    int32_t count = 0;
    uint8_t id = 0;
    Turn turn = Turn::None;
    std::vector<int32_t> list;
    Point size;
    std::vector<Point> points;
    float ratio = 0;
    VORA_JSON(Numbers, count, id, turn, list, size, points, ratio)
};

// Every integer and enum read through the mapping is a whole number inside its type's range,
// and the error names the member's path.
TEST(JsonMapping, IntegerMembersAreCheckedAndNamed) {
    struct Case {
        const char* text;
        const char* error;  // empty: accepted
    };
    // What counts is the value, not its spelling: 3.0 is whole and passes, 2.9 is not, and 1e30 is
    // whole but out of range. The limits are tried exactly and one step beyond, as with 2147483647
    // and 2147483648. Paths join names with dots and put zero-based indexes in brackets, as in
    // points[1].y.
    const Case cases[] = {
        {R"({"count":2147483647,"id":255,"turn":1,"list":[-2147483648]})", ""},
        {R"({"count":3.0})", ""},
        {R"({"count":2.9})", "count: 2.9 is not a whole number"},
        {R"({"count":1e30})", "count: 1e+30 is outside -2147483648 to 2147483647"},
        {R"({"count":2147483648})", "count: 2147483648 is outside -2147483648 to 2147483647"},
        {R"({"count":-2147483649})", "count: -2147483649 is outside -2147483648 to 2147483647"},
        {R"({"count":"7"})", "count: expected a number, found string"},
        {R"({"id":256})", "id: 256 is outside 0 to 255"},
        {R"({"id":-1})", "id: -1 is outside 0 to 255"},
        {R"({"turn":200})", "turn: 200 is outside -128 to 127"},
        {R"({"list":[1,1e30]})", "list[1]: 1e+30 is outside -2147483648 to 2147483647"},
        {R"({"size":{"x":1e30,"y":1}})", "size.x: 1e+30 is outside -2147483648 to 2147483647"},
        {R"({"points":[{"x":1},{"y":0.5}]})", "points[1].y: 0.5 is not a whole number"},
        {R"({"points":[{"x":1},7]})", "points[1]: expected an object for Point"},
        {R"({"ratio":"x"})", "ratio: type must be number, but is string"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Numbers n;
        if (std::string(c.error).empty()) {
            EXPECT_NO_THROW(FromJsonOverwrite(Json::parse(c.text), n));
            continue;
        }
        try {
            FromJsonOverwrite(Json::parse(c.text), n);
            // Records the failure without throwing, so the remaining cases still run.
            ADD_FAILURE() << "accepted";
        } catch (const nlohmann::json::exception& e) {
            EXPECT_EQ(std::string(e.what()), c.error);
        }
    }
}

TEST(JsonMapping, AcceptedIntegersKeepTheirValues) {
    const auto n = FromJson<Numbers>(Json::parse(R"({"count":-7,"id":200,"turn":1,"list":[1,2]})"));
    EXPECT_EQ(n.count, -7);
    EXPECT_EQ(n.id, 200);
    EXPECT_EQ(n.turn, Turn::Quarter);
    EXPECT_EQ(n.list, (std::vector<int32_t>{1, 2}));
    // The same check works on a lone value, with the caller supplying the name used in errors.
    EXPECT_EQ(ReadJsonInteger<int32_t>(Json(5.0), "stars"), 5);
    EXPECT_THROW(ReadJsonInteger<int32_t>(Json(1e30), "stars"), JsonMemberError);
}

TEST(BoundedJson, RefusesTextBeyondItsLimitsBeforeBuildingIt) {
    std::string wide = "{";
    // Builds 300 outer members, each holding an object with one member of its own. Members are
    // counted over the whole text, so the total is 600: a limit of 599 refuses it and 600 lets it
    // through, though the outer object's size is 300.
    for (int i = 0; i < 300; ++i) wide += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":{\"a\":0}";
    wide += "}";
    EXPECT_THROW(ParseBoundedJson(wide, {.maxMembers = 599}), nlohmann::json::out_of_range);
    EXPECT_EQ(ParseBoundedJson(wide, {.maxMembers = 600}).size(), 300u);
    // Nesting is limited even when the caller passes no limits: 100 open brackets are too many for
    // the defaults.
    EXPECT_THROW(ParseBoundedJson(std::string(100, '[') + std::string(100, ']')),
                 nlohmann::json::out_of_range);
    // Broken text keeps its own exception type, so callers can tell it from text that is over a
    // limit.
    EXPECT_THROW(ParseBoundedJson("{\"a\":"), nlohmann::json::parse_error);
    EXPECT_EQ(ParseBoundedJson(R"({"a":[1,{"b":2}]})")["a"][1]["b"], 2);
}

}  // namespace
}  // namespace vora
