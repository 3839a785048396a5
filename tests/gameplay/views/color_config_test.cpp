/*
 * Checks how the colour and sprite configurations are chosen, read and refused. The provider test
 * puts a skin name into the host, adds a provider to the loaded container and compares both its
 * index and the configuration that the static getter then returns. The parsing test needs no
 * scene: it hands JSON text straight to the containers and looks for a fragment of the error
 * message, so the wording of those messages is part of what is pinned.
 */
#include "gameplay/views/color_config.hpp"

#include <gtest/gtest.h>

#include "engine/core/error.hpp"
#include "gameplay/views/color_config_provider.hpp"
#include "gameplay/views/tile_sprite_config.hpp"
#include "views_fixture.hpp"

namespace vora {
namespace {

class ColorConfigProviderTest : public testing::GameplayViewsTest {};

TEST_F(ColorConfigProviderTest, TheActiveSkinPicksItsConfigurationAndUnknownSkinsTheFirst) {
    const std::pair<const char*, int> cases[] = {
        {"default", 0}, {"neon", 1}, {"pastel", 2}, {"no such skin", 0}};
    for (const auto& [skin, index] : cases) {
        SCOPED_TRACE(skin);
        // Set before the component is added, because the index is checked straight afterwards with
        // no frame in between.
        host.skin = skin;
        SceneObject& object = Make("Provider");
        object.AddComponent<ColorConfigProvider>(colors);
        EXPECT_EQ(object.GetComponent<ColorConfigProvider>()->index, index);
        EXPECT_EQ(ColorConfigProvider::GetColorConfig().name,
                  colors->colorConfigs[static_cast<size_t>(index)].name);
        // Ends the round and lets a frame pass before the next provider is made, since the getter
        // is static and names no particular provider.
        engine.Scenes().Destroy(object);
        Step();
    }
}

TEST_F(ColorConfigProviderTest, ShippedColoursReadInBytes) {
    const ColorConfig& c = colors->colorConfigs.at(0);
    EXPECT_EQ(c.foregroundOnColors.at(0), (Color{230, 159, 0, 255}));
    // Colour numbers count from one, so 1 reads element 0. Numbers off either end of the list give
    // transparent instead of throwing.
    EXPECT_EQ(c.OnColor(1), c.foregroundOnColors[0]);
    EXPECT_EQ(c.OnColor(-1), Color::Transparent());
    EXPECT_EQ(c.OnColor(99), Color::Transparent());
    EXPECT_EQ(c.backgroundTexture, "board_cell");
}

TEST(VisualConfigParsingTest, MalformedInputIsRefusedWithItsFaultNamed) {
    struct Case {
        const char* json;
        const char* fault;
    };
    const char* colour = R"({"r":1,"g":0,"b":0})";
    // Stops short of its closing brace: the accepted document further down adds "}]}" to close the
    // entry, the list and the root.
    const std::string good = std::string(R"({"name":"x","foregroundOnColors":[)") + colour +
                             R"(],"conflictedColors":[)" + colour + "]";
    // The last three rows also lack conflictedColors but expect the colour fault, so
    // foregroundOnColors has to be read before that absence is reported.
    const Case colourCases[] = {
        {"[]", "colorConfigs"},
        {R"({"colorConfigs":[]})", "empty"},
        {R"({"colorConfigs":[{"name":"x","conflictedColors":[{"r":1,"g":0,"b":0}]}]})", "foregroundOnColors"},
        {R"({"colorConfigs":[{"foregroundOnColors":[{"r":2,"g":0,"b":0}]}]})", "outside 0..1"},
        {R"({"colorConfigs":[{"foregroundOnColors":[{"r":1,"g":0}]}]})", "lacks \"b\""},
        {R"({"colorConfigs":[{"foregroundOnColors":"red"}]})", "not a list"},
    };
    for (const Case& c : colourCases) {
        SCOPED_TRACE(c.json);
        try {
            ColorConfigContainer::FromJson(Json::parse(c.json));
            ADD_FAILURE() << "accepted";
        } catch (const GeneralError& e) {
            EXPECT_NE(std::string(e.what()).find(c.fault), std::string::npos) << e.what();
        }
    }
    EXPECT_NO_THROW(ColorConfigContainer::FromJson(Json::parse(R"({"colorConfigs":[)" + good + "}]}")));

    const Case spriteCases[] = {
        {R"({})", "configList"},
        {R"({"configList":[{"type":"Bogus"}]})", "unknown tile type"},
        {R"({"configList":[{"type":"Standard"},{"type":"Standard"}]})", "twice"},
        {R"({"configList":[{"type":"Standard","connections":{"spritesWithCodes":[{"sprite":"a","spriteOn":"b","code":"12"}]}}]})",
         "four characters"},
        {R"({"configList":[{"type":"Standard","connections":{"spritesWithCodes":[{"sprite":"a","code":"1000"}]}}]})",
         "spriteOn"},
    };
    for (const Case& c : spriteCases) {
        SCOPED_TRACE(c.json);
        try {
            TileSpriteConfigContainer::FromJson(Json::parse(c.json));
            ADD_FAILURE() << "accepted";
        } catch (const GeneralError& e) {
            EXPECT_NE(std::string(e.what()).find(c.fault), std::string::npos) << e.what();
        }
    }
    EXPECT_THROW(ColorConfigContainer::Load("/nonexistent/colors.json"), GeneralError);
}

}  // namespace
}  // namespace vora
