// The order of signals docs/architecture.md gives in "Signals in order", held through the game: a
// scripted run from level 1-8 records every dispatch (the signal, the signal it ran inside, its frame)
// and each part of the run is compared with that section's bullet for it. The tables below mirror
// the bullets line by line: a change of the order changes both.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.hpp"
#include "engine/di/wiring_map.hpp"
#include "engine/platform/preferences_store.hpp"
#include "gameplay/flow/gameplay_signals.hpp"
#include "support/game_run.hpp"
#include "support/packs_save.hpp"

namespace vora {
namespace {

/// One dispatch of a signal: its name (with the payload where the test reads it), the signal whose
/// dispatch it ran in (empty: none), its frame.
struct Heard {
    std::string name;
    std::string inside;
    std::int64_t frame;
};

/// A "mark NAME" line of the script: where a part of the run starts.
struct Mark {
    std::string name;
    std::int64_t frame;
    std::size_t first;  // the first dispatch after it
};

/// Records the signals the section lists: a type's own signals. Member events ("Owner::Event") are
/// one module's inner steps and are left out, also as the signal something ran inside.
struct OrderRecorder : DispatchRecorder {
    Application* app = nullptr;
    std::vector<Heard> heard;
    std::vector<Mark> marks;
    std::vector<int> open;  // the dispatches running now, innermost last; -1 for one not recorded

    std::int64_t Frame() const { return app ? app->GetEngine().Loop().Time().frameCount : -1; }
    void Sent(const EventBase& event) override {
        const std::string name = WiringName(event);
        if (name.empty() || name.find("::") != std::string::npos) {
            open.push_back(-1);
            return;
        }
        std::string inside;
        for (auto it = open.rbegin(); it != open.rend() && inside.empty(); ++it)
            if (*it >= 0) inside = heard[static_cast<std::size_t>(*it)].name;
        open.push_back(static_cast<int>(heard.size()));
        heard.push_back({name, inside, Frame()});
    }
    void Ended() override {
        if (!open.empty()) open.pop_back();
    }
    /// Adds the payload to the signal being dispatched now (called by a listener of it).
    void Payload(const std::string& text) {
        if (!open.empty() && open.back() >= 0) heard[static_cast<std::size_t>(open.back())].name += text;
    }
};

/// One bullet's signal: the name with the payload the test reads, the signal it comes inside, and
/// its frame: `frames` after the frame of row `from` of the same part (-1: the part's frame 0),
/// give or take `about` frames; no frame check when `frames` is kAnyFrame.
constexpr int kAnyFrame = -1000;
struct Expected {
    const char* signal;
    const char* inside;
    int from;
    int frames;
    int about = 0;
};

/// A part of the run: from the script's mark (or the part's first signal) to the next mark.
struct Part {
    const char* name;
    const char* mark;      // nullptr: from the start of the run
    const char* startsAt;  // nullptr: the part begins at the mark; else at this signal, its frame 0
    int touchFrame;        // frame 0 after the mark's frame: 1 for a tile and for a button
                           // (its release, one frame after the press)
    std::vector<Expected> expected;
};

const std::vector<Part>& Parts() {
    static const std::vector<Part> parts = {
        // Level load at start (1-8, which opens with 1 of its 2 stars lit).
        {"load at start",
         nullptr,
         "ConfigChangedSignal",
         0,
         {
             {"ConfigChangedSignal", "", -1, 0},
             {"TabShowingSignal", "", -1, 0},
             {"HideBackToGameSignal", "TabShowingSignal", -1, 0},
             {"LoadGameplaySignal", "", -1, 0},
             {"LoadingGameplaySignal", "LoadGameplaySignal", -1, 0},
             {"BannerConfiguredSignal", "LoadingGameplaySignal", -1, 0},
             {"ShowAsyncLoaderSignal", "LoadGameplaySignal", -1, 0},
             {"WindowShownSignal", "ShowAsyncLoaderSignal", -1, 0},
             {"TabShownSignal", "", -1, 0},
             {"HintsCTARefreshSignal", "TabShownSignal", -1, 0},
             {"LevelShownSignal(true)", "", -1, 19, 3},
             {"GameplayLoadedSignal", "", 10, 0},
             {"HintsCTARefreshSignal", "GameplayLoadedSignal", 10, 0},
             {"HideAsyncLoaderSignal", "", 10, 0},
             {"WindowHiddenSignal", "HideAsyncLoaderSignal", 10, 0},
             {"StarsChangedSignal", "", 10, 1},
         }},
        // A move that lights 1-8's second star (frame 0: the tile's release, a frame after its press).
        {"move",
         "move",
         nullptr,
         1,
         {
             {"StarsChangedSignal", "", -1, 1},
             {"PlayerStarsChangedSignal", "", 0, 0},
         }},
        // The win, from the winning touch; the moves before it are moves as above.
        {"win",
         "win",
         "GameplaySolvedSignal",
         0,
         {
             {"GameplaySolvedSignal", "", -1, 0},
             {"GameplayWonSignal", "", -1, kAnyFrame},
             {"WindowShownSignal", "", 1, 45, 1},
         }},
        // Continue on the result window: 1-9 loads, the first level after the tutorials.
        {"continue",
         "continue",
         nullptr,
         1,
         {
             {"TryShowAdSignal", "", -1, 0},
             {"ContinueGameplaySignal", "", -1, 0},
             {"LoadingGameplaySignal", "ContinueGameplaySignal", -1, 0},
             {"BannerConfiguredSignal", "LoadingGameplaySignal", -1, 0},
             {"ShowAsyncLoaderSignal", "ContinueGameplaySignal", -1, 0},
             {"WindowShownSignal", "ShowAsyncLoaderSignal", -1, 0},
             {"WindowHiddenSignal", "", -1, 0},
             {"LevelShownSignal(false)", "", -1, 19, 3},
             {"LevelShownSignal(true)", "", 7, 0},
             {"GameplayLoadedSignal", "", 7, 0},
             {"HintsCTARefreshSignal", "GameplayLoadedSignal", 7, 0},
             {"FTUERefreshSignal", "GameplayLoadedSignal", 7, 0},
             {"HideAsyncLoaderSignal", "", 7, 0},
             {"WindowHiddenSignal", "HideAsyncLoaderSignal", 7, 0},
         }},
        // A toggle of the bottom bar (to the level packs).
        {"tab change",
         "tab",
         nullptr,
         1,
         {
             {"TabShowingSignal", "", -1, 0},
             {"HideBackToGameSignal", "TabShowingSignal", -1, 0},
             {"TabShownSignal", "", -1, 17, 3},
             {"HintsCTARefreshSignal", "TabShownSignal", 2, 0},
         }},
        // A pack card opens its level list.
        {"level list",
         "list",
         nullptr,
         1,
         {
             {"ShowLevelPackSignal", "", -1, 0},
             {"HideBackToGameSignal", "ShowLevelPackSignal", -1, 0},
         }},
        // A level button of the list (1-3, which opens with no star lit).
        {"load from the level list",
         "level",
         nullptr,
         1,
         {
             {"TryShowAdSignal", "", -1, 0},
             {"LoadGameplaySignal", "", -1, 0},
             {"LoadingGameplaySignal", "LoadGameplaySignal", -1, 0},
             {"BannerConfiguredSignal", "LoadingGameplaySignal", -1, 0},
             {"ShowAsyncLoaderSignal", "LoadGameplaySignal", -1, 0},
             {"WindowShownSignal", "ShowAsyncLoaderSignal", -1, 0},
             {"ShowTabSignal", "", -1, 3},
             {"TabShowingSignal", "ShowTabSignal", -1, 3},
             {"HideBackToGameSignal", "TabShowingSignal", -1, 3},
             {"HideLevelPackSignal", "", -1, 15},
             {"LevelShownSignal(false)", "", -1, 19, 3},
             {"LevelShownSignal(true)", "", 10, 0},
             {"GameplayLoadedSignal", "", 10, 0},
             {"HintsCTARefreshSignal", "GameplayLoadedSignal", 10, 0},
             {"HideAsyncLoaderSignal", "", 10, 0},
             {"WindowHiddenSignal", "HideAsyncLoaderSignal", 10, 0},
             {"TabShownSignal", "", -1, 21, 3},
             {"HintsCTARefreshSignal", "TabShownSignal", 16, 0},
         }},
        // The heads-up display's restart on 1-3: on from frame n as the load from the level list.
        {"restart",
         "restart",
         nullptr,
         1,
         {
             {"RestartGameplaySignal", "", -1, 0},
             {"LoadingGameplaySignal", "RestartGameplaySignal", -1, 0},
             {"BannerConfiguredSignal", "LoadingGameplaySignal", -1, 0},
             {"ShowAsyncLoaderSignal", "RestartGameplaySignal", -1, 0},
             {"WindowShownSignal", "ShowAsyncLoaderSignal", -1, 0},
             {"LevelShownSignal(false)", "", -1, 19, 3},
             {"LevelShownSignal(true)", "", 5, 0},
             {"GameplayLoadedSignal", "", 5, 0},
             {"HintsCTARefreshSignal", "GameplayLoadedSignal", 5, 0},
             {"HideAsyncLoaderSignal", "", 5, 0},
             {"WindowHiddenSignal", "HideAsyncLoaderSignal", 5, 0},
         }},
    };
    return parts;
}

std::string Print(const std::vector<Heard>& heard, std::size_t from, std::size_t to) {
    std::string out;
    for (std::size_t i = from; i < to; ++i)
        out += "  " + heard[i].name + (heard[i].inside.empty() ? "" : " inside " + heard[i].inside) + " @" +
               std::to_string(heard[i].frame) + "\n";
    return out;
}

TEST(SignalOrder, LoadsAMoveAWinAndATabChangeComeInTheDocumentedOrder) {
    const auto dir = testing::TestScratch("signal_order_test");
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "data");
    // Seven levels done: the game resumes at 1-8. Tile 4 lights its second star.
    PreferencesStore(dir / "data" / kPreferencesFileName)
        .SetString("LevelPacks.Save", testing::SaveWithLevelsDone(7));
    std::ofstream(dir / "run.script") << "wait-idle\n"
                                         "mark move\ntap-tile 4\nwait-idle\n"
                                         "mark win\nsolve-level\nwait-idle\n"
                                         "mark continue\ntap-object ResultWindow/ContinueVariant/Continue\n"
                                         "wait-idle\n"
                                         "mark tab\ntap-object Toggle.LevelPacks\nwait-idle\n"
                                         "mark list\ntap-pack 0\nwait-idle\n"
                                         "mark level\ntap-level 2\nwait-idle\n"
                                         "mark restart\ntap-object RestartButton\nwait-idle\n"
                                         "mark end\nquit\n";
    OrderRecorder recorder;
    {
        DispatchRecorder::Scope recording(recorder);
        Application app(testing::HeadlessGameOptions(dir / "data", dir / "run.script"));
        recorder.app = &app;
        GamePlatform platform;
        InstallGame(app, platform);
        app.ScriptCommands().Register("mark", [&recorder](const ScriptLine& line) {
            line.ExpectArgs(1);
            return ScriptStep([&recorder, what = line.args[0]](ScriptContext&) {
                recorder.marks.push_back({what, recorder.Frame(), recorder.heard.size()});
                return StepResult::DoneSameFrame;
            });
        });
        // The payloads the section names, read by a listener from the first frame the game's
        // context is there (before the first level is shown).
        std::optional<Connection> hook;
        std::optional<Connection> shown;
        app.OnStart([&](Application& a) {
            hook = a.AddFrameHook(FramePhase::Update, [&] {
                Injector* injector = platform.navigation.injector();
                if (shown || !injector) return;
                shown = injector->Get<LevelShownSignal>().AddListener(
                    [&recorder](bool on) { recorder.Payload(on ? "(true)" : "(false)"); });
            });
        });
        ASSERT_EQ(app.Run(), 0);
        recorder.app = nullptr;
    }

    const std::vector<Heard>& heard = recorder.heard;
    const std::vector<Mark>& marks = recorder.marks;
    for (const Part& part : Parts()) {
        SCOPED_TRACE(part.name);
        // The part's mark and the next one (its end); the start of the run comes before every mark.
        std::size_t at = 0;
        if (part.mark)
            while (at < marks.size() && marks[at].name != part.mark) ++at;
        ASSERT_LT(at, marks.size()) << "the script never reached mark " << (part.mark ? part.mark : "");
        const Mark* mark = part.mark ? &marks[at] : nullptr;
        const std::size_t next = part.mark ? at + 1 : 0;
        std::size_t from = mark ? mark->first : 0;
        const std::size_t to = next < marks.size() ? marks[next].first : heard.size();
        std::int64_t zero = mark ? mark->frame + part.touchFrame : 0;
        if (part.startsAt) {
            while (from < to && heard[from].name != part.startsAt) ++from;
            ASSERT_LT(from, to) << part.startsAt << " never came:\n" << Print(heard, 0, heard.size());
            zero = heard[from].frame;
        }
        const std::string got = Print(heard, from, to);

        std::vector<std::string> expectedOrder;
        std::vector<std::string> order;
        for (const Expected& e : part.expected)
            expectedOrder.push_back(std::string(e.signal) +
                                    (*e.inside ? std::string(" inside ") + e.inside : ""));
        for (std::size_t i = from; i < to; ++i)
            order.push_back(heard[i].name + (heard[i].inside.empty() ? "" : " inside " + heard[i].inside));
        ASSERT_EQ(order, expectedOrder) << "heard:\n" << got;

        for (std::size_t i = 0; i < part.expected.size(); ++i) {
            const Expected& e = part.expected[i];
            if (e.frames == kAnyFrame) continue;
            const std::int64_t base =
                e.from < 0 ? zero : heard[from + static_cast<std::size_t>(e.from)].frame;
            EXPECT_LE(std::llabs(heard[from + i].frame - base - e.frames), e.about)
                << e.signal << " (row " << i << ") came " << heard[from + i].frame - base << " frames after "
                << (e.from < 0 ? std::string("frame 0") : std::string("row ") + std::to_string(e.from))
                << ", the section says " << e.frames << (e.about ? " or about" : "") << "\nheard:\n"
                << got;
        }
    }
}

}  // namespace
}  // namespace vora
