/*
 * Checks that a signal bound to command types creates, injects and runs one new command of each
 * type per dispatch. The commands write lines to a Journal that the injector shares, and the tests
 * compare those lines to see order and payloads. Static counters and pointers in some commands
 * show how long instances live, because the tests do not own them. A command that calls Retain()
 * outlives its dispatch until Release() or the end of the binder. The remaining tests cover
 * duplicate, removed and missing bindings.
 */
#include "engine/di/command_binder.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace vora {
namespace {

struct Journal {
    std::vector<std::string> lines;
};

struct Level {
    int pack = 0;
    int index = 0;
};

class LoadSignal : public Signal<Level, std::string> {};
class StarsSignal : public Signal<int, int> {};
class PingSignal : public Signal<> {};

// The journal comes from the injector's bindings, while level and name are matched by type to the
// payload of LoadSignal.
struct LoadCommand : Command {
    Journal* journal = nullptr;
    Level level;
    std::string name;
    VORA_INJECT(journal, level, name)
    void Execute() override {
        journal->lines.push_back("load " + name + " " + std::to_string(level.pack) + "/" +
                                 std::to_string(level.index));
    }
};

struct CountCommand : Command {
    // Static, so it outlives the commands and is shared by the tests; SetUp clears it. The
    // addresses belong to commands that may be gone, so they are counted and not followed.
    static inline std::vector<const void*> instances;
    Journal* journal = nullptr;
    VORA_INJECT(journal)
    void Execute() override {
        instances.push_back(this);
        journal->lines.push_back("count");
    }
};

struct StarsCommand : Command {
    Journal* journal = nullptr;
    int stars = 0;
    int total = 0;
    VORA_INJECT(journal, stars, total)
    void Execute() override { journal->lines.push_back(std::to_string(stars) + "/" + std::to_string(total)); }
};

// Retains itself until the test pings it.
struct WaitingCommand : Command {
    // Counts the objects that exist now, across all binders. A test that uses it has to bring it
    // back to zero, or the next one starts from a wrong number.
    static inline int alive = 0;
    // Points at the newest instance that ran. It is valid only while that command is retained,
    // because Release() destroys it.
    static inline WaitingCommand* last = nullptr;
    WaitingCommand() { ++alive; }
    ~WaitingCommand() override { --alive; }
    void Execute() override {
        Retain();
        last = this;
    }
};

struct SyncReleaseCommand : Command {
    void Execute() override {
        // Both calls happen inside Execute(), so nothing may remain retained for this command once
        // the dispatch is over.
        Retain();
        Release();
    }
};

struct RedispatchCommand : Command {
    Journal* journal = nullptr;
    PingSignal* ping = nullptr;
    VORA_INJECT(journal, ping)
    void Execute() override {
        // The number is the count of lines before this one is added. Runs see 0, 1 and 2; after
        // the third the journal holds 3 lines and the condition below ends the recursion.
        journal->lines.push_back("ping " + std::to_string(journal->lines.size()));
        if (journal->lines.size() < 3) ping->Dispatch();
    }
};

struct Missing {};
struct NeedsMissingCommand : Command {
    Missing* missing = nullptr;
    VORA_INJECT(missing)
    void Execute() override {}
};

class CommandBinderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // One shared Journal is needed, so that the commands write into the same object that
        // lines() reads.
        injector.Bind<Journal>().ToSingleton();
        CountCommand::instances.clear();
    }
    std::vector<std::string>& lines() { return injector.Get<Journal>().lines; }

    // The injector stands before the binder because the binder is built from it and, members being
    // destroyed in reverse, goes first.
    Injector injector;
    CommandBinder binder{injector};
};

TEST_F(CommandBinderTest, BindingASignalBindsItAsSingleInstance) {
    ASSERT_FALSE(injector.IsBound<PingSignal>());
    binder.GetOrCreateBinding<PingSignal>().To<CountCommand>();
    EXPECT_TRUE(injector.IsBound<PingSignal>());
    EXPECT_TRUE(binder.IsBound<PingSignal>());
    // Two lookups must give the same object; otherwise a dispatch could go to a signal on which
    // the binder does not listen.
    EXPECT_EQ(&injector.Get<PingSignal>(), &injector.Get<PingSignal>());
}

TEST_F(CommandBinderTest, PayloadIsInjectedByTypeIntoANewCommandPerDispatch) {
    binder.GetOrCreateBinding<LoadSignal>().To<LoadCommand>();
    binder.GetOrCreateBinding<PingSignal>().To<CountCommand>();
    // Level{2, 5} sets pack to 2 and index to 5, which LoadCommand writes as "load seeded 2/5".
    injector.Get<LoadSignal>().Dispatch(Level{2, 5}, "seeded");
    injector.Get<LoadSignal>().Dispatch(Level{0, 1}, "stored");
    injector.Get<PingSignal>().Dispatch();
    injector.Get<PingSignal>().Dispatch();
    EXPECT_EQ(lines(), (std::vector<std::string>{"load seeded 2/5", "load stored 0/1", "count", "count"}));
    ASSERT_EQ(CountCommand::instances.size(), 2u);
    EXPECT_EQ(binder.RetainedCount(), 0u);
}

TEST_F(CommandBinderTest, PayloadsOfOneTypeFillFieldsInOrder) {
    binder.GetOrCreateBinding<StarsSignal>().To<StarsCommand>();
    // Both payloads are int, so type alone cannot tell them apart. The order in VORA_INJECT
    // decides: stars takes 2 and total takes 3.
    injector.Get<StarsSignal>().Dispatch(2, 3);
    EXPECT_EQ(lines(), (std::vector<std::string>{"2/3"}));
}

TEST_F(CommandBinderTest, CommandsOfOneSignalRunInTheOrderAdded) {
    binder.GetOrCreateBinding<StarsSignal>().To<CountCommand>();
    // Asking again returns the existing binding, so this command joins the first one and the count
    // below is 2.
    binder.GetOrCreateBinding<StarsSignal>().To<StarsCommand>();
    EXPECT_EQ(binder.GetOrCreateBinding<StarsSignal>().CommandCount(), 2u);
    injector.Get<StarsSignal>().Dispatch(1, 2);
    EXPECT_EQ(lines(), (std::vector<std::string>{"count", "1/2"}));
}

TEST_F(CommandBinderTest, TheSameCommandBoundTwiceToASignalNamesBothModules) {
    // Static strings outlast the scopes and the fixture, so the module names stay valid as long as
    // the binder can report them.
    static const std::string first = "FirstModule";
    static const std::string second = "SecondModule";
    {
        Injector::ModuleScope scope(injector, first);
        binder.GetOrCreateBinding<StarsSignal>().To<CountCommand>();
    }
    Injector::ModuleScope scope(injector, second);
    try {
        binder.GetOrCreateBinding<StarsSignal>().To<CountCommand>();
        FAIL() << "a second binding must fail";
    } catch (const GeneralError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "CountCommand is bound to StarsSignal twice: by FirstModule and by SecondModule");
    }
    // The refused second binding must leave no trace: one command and one module remain on record.
    const auto bindings = binder.Bindings();
    ASSERT_EQ(bindings.size(), 1u);
    EXPECT_EQ(bindings[0].commands, (std::vector<std::string>{"CountCommand"}));
    EXPECT_EQ(bindings[0].modules, (std::vector<std::string>{"FirstModule"}));
}

TEST_F(CommandBinderTest, RetainedCommandLivesUntilItReleases) {
    binder.GetOrCreateBinding<PingSignal>().To<WaitingCommand>().To<SyncReleaseCommand>();
    injector.Get<PingSignal>().Dispatch();
    EXPECT_EQ(WaitingCommand::alive, 1);
    EXPECT_EQ(binder.RetainedCount(), 1u);  // the synchronous release is gone already
    // Kept before the next dispatch overwrites last. Releasing the older command first shows that
    // retained commands may finish in any order.
    WaitingCommand* first = WaitingCommand::last;
    injector.Get<PingSignal>().Dispatch();
    EXPECT_EQ(WaitingCommand::alive, 2);
    first->Release();
    EXPECT_EQ(WaitingCommand::alive, 1);
    EXPECT_EQ(binder.RetainedCount(), 1u);
    WaitingCommand::last->Release();
    EXPECT_EQ(WaitingCommand::alive, 0);
    EXPECT_EQ(binder.RetainedCount(), 0u);
}

TEST_F(CommandBinderTest, RetainedCommandsGoWithTheBinder) {
    {
        // A second binder on the fixture's injector. The signal lives in the injector and survives
        // the block, while the retained command and the listener end with the binder.
        CommandBinder local(injector);
        local.GetOrCreateBinding<PingSignal>().To<WaitingCommand>();
        injector.Get<PingSignal>().Dispatch();
        EXPECT_EQ(WaitingCommand::alive, 1);
    }
    EXPECT_EQ(WaitingCommand::alive, 0);
    injector.Get<PingSignal>().Dispatch();  // the listener went with the binder
    EXPECT_EQ(WaitingCommand::alive, 0);
}

TEST_F(CommandBinderTest, CommandMayDispatchItsOwnSignalAgain) {
    binder.GetOrCreateBinding<PingSignal>().To<RedispatchCommand>();
    injector.Get<PingSignal>().Dispatch();
    EXPECT_EQ(lines(), (std::vector<std::string>{"ping 0", "ping 1", "ping 2"}));
}

TEST_F(CommandBinderTest, UnboundSignalRunsNoCommand) {
    binder.GetOrCreateBinding<PingSignal>().To<CountCommand>();
    // Only the command binding is removed. The signal stays bound in the injector, so it can still
    // be fetched and dispatched below.
    binder.Unbind<PingSignal>();
    EXPECT_FALSE(binder.IsBound<PingSignal>());
    injector.Get<PingSignal>().Dispatch();
    EXPECT_TRUE(lines().empty());
}

TEST_F(CommandBinderTest, CommandWithMissingBindingFailsNamingTheType) {
    binder.GetOrCreateBinding<PingSignal>().To<NeedsMissingCommand>();
    try {
        // Binding the command succeeded; the error appears only when the dispatch creates it and
        // tries to fill its field, and it passes through Dispatch() to the caller.
        injector.Get<PingSignal>().Dispatch();
        FAIL();
    } catch (const GeneralError& e) {
        EXPECT_STREQ(e.what(), "No binding for type vora::(anonymous namespace)::Missing");
    }
}

}  // namespace
}  // namespace vora
