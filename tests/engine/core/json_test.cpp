#include "engine/core/json.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vora {
namespace {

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
    d.first = 10;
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
    EXPECT_THROW(FromJsonOverwrite(Json::parse("[1,2]"), d), nlohmann::json::exception);
}

}  // namespace
}  // namespace vora
