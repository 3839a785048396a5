/*
 * Checks the lifetime of the cloud save controller and of the listeners attached to it. Adding the
 * module to a context yields one shared controller, which the static calls reach through Instance
 * until the context is gone. Listeners are held by subscription objects and disappear with them,
 * even if several threads add and remove them at once.
 */
#include "framework/persistence/cloud_save_controller.hpp"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "framework/core/icontext_initializer.hpp"
#include "framework/core/vora_context.hpp"
#include "framework/persistence/cloud_save_module.hpp"

namespace vora {
namespace {

struct NoInitializer : IContextInitializer {
    void InitializeContext() override {}
};

class CloudSaveContext : public VoraContext<NoInitializer> {
protected:
    void AddModules() override { Add<CloudSaveModule>(); }
};

TEST(CloudSaveModuleTest, BindsOneControllerAndMakesItTheInstance) {
    {
        CloudSaveContext context;
        context.Start();
        CloudSaveController& controller = context.injectionBinder().Get<CloudSaveController>();
        EXPECT_EQ(&controller, &context.injectionBinder().Get<CloudSaveController>());
        EXPECT_EQ(CloudSaveController::Instance(), &controller);
        // These are static calls, made while the controller exists; the test only requires that
        // they return.
        CloudSaveController::Save();
        CloudSaveController::SaveData();
    }
    // Destroying the context must also clear the static pointer, or it would point to a dead
    // controller.
    EXPECT_EQ(CloudSaveController::Instance(), nullptr);
}

TEST(CloudSaveControllerTest, DataFetchedListenersLastAsLongAsTheirSubscription) {
    std::vector<std::string> heard;
    auto controller = std::make_unique<CloudSaveController>();
    Subscription first = controller->AddOnDataFetched([&] { heard.push_back("first"); });
    Subscription second = controller->AddOnDataFetched([&] { heard.push_back("second"); });
    controller->DispatchDataFetched();
    first.Reset();
    controller->DispatchDataFetched();
    // Both hear the first dispatch; after the reset, just the second hears the next one.
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "second", "second"}));
    EXPECT_EQ(controller->DataFetchedListenerCount(), 1u);
    controller.reset();
    second.Reset();  // outliving the controller is harmless
}

TEST(CloudSaveControllerTest, ListenersAreAddedAndRemovedSafelyFromManyThreads) {
    CloudSaveController controller;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&controller] {
            for (int i = 0; i < 200; ++i) {
                Subscription a = controller.AddOnDataFetched([] {});
                // This one is removed by the end of the scope and the other by Reset, so both ways
                // of removal run against each other across the threads.
                Subscription b = controller.AddOnDataFetched([] {});
                a.Reset();
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    // After 4 x 200 x 2 = 1600 additions a count of 0 shows that no removal was lost. It is read
    // after the joins, when no thread can change it.
    EXPECT_EQ(controller.DataFetchedListenerCount(), 0u);
}

}  // namespace
}  // namespace vora
