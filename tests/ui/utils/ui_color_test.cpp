// The palette: UIColorConfig, the colour components and UIModule.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/core/log.hpp"
#include "engine/platform/resources.hpp"
#include "engine/scene/scene_fixture.hpp"
#include "framework/views/vora_toggle.hpp"
#include "services/config/config_registry.hpp"
#include "ui/utils/graphic_color.hpp"
#include "ui/utils/itab_toggle_colors.hpp"
#include "ui/utils/tab_toggle_color.hpp"
#include "ui/utils/ui_module.hpp"
#include "ui/utils/vora_toggle_color.hpp"

namespace vora {
namespace {

// No palette entry has this colour, so an image left unpainted can be told from a painted one.
constexpr Color kStart{1, 2, 3, 255};

// The same static object is returned on every call, so components may keep a pointer to it after
// the call. The five entries hold different greys, which makes a mixed-up mapping show in the
// failing comparison.
UIColorConfig& Palette() {
    static UIColorConfig p;
    // The initialiser of a function-local static runs once, on the first call. The flag exists
    // just to trigger the filling.
    static const bool filled = [] {
        p.normalColor = ConfigColor::From({10, 10, 10, 255});
        p.accentColor = ConfigColor::From({20, 20, 20, 255});
        p.cta1Color = ConfigColor::From({30, 30, 30, 255});
        p.cta2Color = ConfigColor::From({40, 40, 40, 255});
        p.currency = ConfigColor::From({50, 50, 50, 255});
        return true;
    }();
    (void)filled;
    return p;
}

// Stands in for a tab toggle and records what it is given. It is a Behaviour so that it can be
// added to an object, and an ITabToggleColors so that TabToggleColor can reach it there without
// knowing its class.
struct FakeTabToggle : Behaviour, ITabToggleColors {
    void SetColors(Color n, Color a) override { normal = n, accent = a; }
    Color normal, accent;
};

class UIColorTest : public testing::SceneTest {};

TEST_F(UIColorTest, GraphicColorTakesThePaletteColourOfItsType) {
    // The Currency row is the exception: the palette holds 50 for it, yet the image is expected to
    // keep its starting colour.
    const std::pair<ColorType, Color> cases[] = {{ColorType::Normal, {10, 10, 10, 255}},
                                                 {ColorType::Accent, {20, 20, 20, 255}},
                                                 {ColorType::CTA, {30, 30, 30, 255}},
                                                 {ColorType::CTA2, {40, 40, 40, 255}},
                                                 {ColorType::Currency, kStart}};
    for (const auto& [type, expected] : cases) {
        UiImage& image = Box("Image", MakeCanvas().Object(), {0, 0, 10, 10}, kStart);
        auto& paint = image.Object().AddComponent<GraphicColor>();
        paint.colors = &Palette();
        paint.colorType = type;
        // The pointer and the type have to be set first, since Apply is called by hand and its
        // result is read at once, with no frame in between.
        paint.Apply();
        EXPECT_EQ(image.color, expected) << static_cast<int>(type);
    }
}

TEST_F(UIColorTest, ToggleColoursTakeNormalAndAccent) {
    SceneObject& tab = Make("Tab");
    auto& fake = tab.AddComponent<FakeTabToggle>();
    auto& tabColor = tab.AddComponent<TabToggleColor>();
    tabColor.colors = &Palette();
    tabColor.Apply();
    EXPECT_EQ(fake.normal, (Color{10, 10, 10, 255}));
    EXPECT_EQ(fake.accent, (Color{20, 20, 20, 255}));

    SceneObject& switchObject = Make("Switch");
    auto& toggle = switchObject.AddComponent<VoraToggle>();
    auto& toggleColor = switchObject.AddComponent<VoraToggleColor>();
    toggleColor.colors = &Palette();
    // The accent entry, 20, ends up as the toggle's active colour.
    toggleColor.Apply();
    EXPECT_EQ(toggle.activeColor, (Color{20, 20, 20, 255}));
}

// Gives every test its own resource root on disk and deletes it afterwards. Members are
// initialised before the constructor body, so the path is ready when the config folder is created.
class PaletteFileTest : public ::testing::Test {
protected:
    PaletteFileTest() { std::filesystem::create_directories(root_ / "config"); }
    ~PaletteFileTest() override { std::filesystem::remove_all(root_); }
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before the next load. Writing again replaces the old content.
    void Write(const std::string& text) { std::ofstream(root_ / "config/UIColorConfig.json") << text; }

    // The process id keeps test processes that run at the same time out of each other's folders.
    // This member has to stay above the resources, which are built from it.
    std::filesystem::path root_ =
        std::filesystem::temp_directory_path() / ("vora_palette_" + std::to_string(::getpid()));
    Resources resources_{root_};
};

TEST_F(PaletteFileTest, LoadsTheAssetAndKeepsDefaultsOnBadInput) {
    // Channels in the file are fractions from 0 to 1, so a red of 1 loads as 255. The file names
    // the accent alone, and the normal colour keeps its white default.
    Write(R"({"accentColor": {"r": 1, "g": 0, "b": 0, "a": 1}})");
    UIColorConfig loaded;
    UIColor::LoadPalette(resources_, loaded);
    EXPECT_EQ(loaded.Get(ColorType::Accent), (Color{255, 0, 0, 255}));
    EXPECT_EQ(loaded.Get(ColorType::Normal), Color::White());

    // The first text is not JSON at all; the second parses, but has a string where a colour object
    // belongs. A new config and a new log capture in each pass keep one case from hiding the
    // other's result.
    for (const char* bad : {"{not json", R"({"accentColor": "red"})"}) {
        Write(bad);
        UIColorConfig kept;
        ScopedLogCapture logs;
        UIColor::LoadPalette(resources_, kept);
        EXPECT_TRUE(logs.Contains("[Utils] Palette")) << bad;
        EXPECT_EQ(kept.Get(ColorType::Accent), Color::White()) << bad;
    }
    // With the file gone, the load must report it in the log rather than throw.
    std::filesystem::remove(root_ / "config/UIColorConfig.json");
    ScopedLogCapture logs;
    UIColorConfig missing;
    UIColor::LoadPalette(resources_, missing);
    EXPECT_TRUE(logs.Contains("not loaded"));
}

// The order of steps is the point here: MapBindings announces the palette type to the registry,
// the palette value is bound next, and Initialize then offers that palette under the button
// interface.
TEST(UIModuleTest, RegistersThePaletteAndLendsItToButtons) {
    Injector injector;
    // The injector is bound to itself so that a request for an Injector yields this same object.
    injector.Bind<Injector>().ToValue(injector);
    injector.Bind<ConfigRegistry>().ToSingleton();
    UIModule module;
    module.injectionBinder = &injector;
    module.MapBindings();
    // The type is registered at this stage although no palette value has been bound yet.
    EXPECT_NE(injector.Get<ConfigRegistry>().Find(typeid(UIColorConfig)), nullptr);

    // The config module loads and binds the asset between the two steps.
    injector.Bind<UIColorConfig>().ToValue(Palette());
    module.Initialize();
    ASSERT_TRUE(injector.IsBound<IButtonPalette>());
    // The value 30 is the palette's first call-to-action entry, which shows that the interface
    // reads from the bound config.
    EXPECT_EQ(injector.Get<IButtonPalette>().Cta1Color(), (Color{30, 30, 30, 255}));
}

}  // namespace
}  // namespace vora
