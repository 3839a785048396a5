/*
 * Checks the lifetime of the cloud save controller and its data-fetched event. A context holding
 * just the cloud save module supplies one controller, which is also reachable through the static
 * Instance until the context is gone. The second test creates a controller directly and follows
 * its listeners.
 */
#include "framework/persistence/cloud_save_controller.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/core/icontext_initializer.hpp"
#include "framework/core/vora_context.hpp"
#include "framework/persistence/cloud_save_module.hpp"

namespace vora {
namespace {

// Fills the initializer parameter of VoraContext with a step that does nothing.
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
        // The static calls need a live instance in this test's setup; they only have to return, as
        // no result is checked.
        CloudSaveController::Save();
        CloudSaveController::SaveData();
    }
    // The context was destroyed at the end of the block, so the static pointer must have been
    // cleared and not left dangling.
    EXPECT_EQ(CloudSaveController::Instance(), nullptr);
}

TEST(CloudSaveControllerTest, DataFetchedListenersLastAsLongAsTheirConnection) {
    std::vector<std::string> heard;
    auto controller = std::make_unique<CloudSaveController>();
    Connection first = controller->OnDataFetched.AddListener([&] { heard.push_back("first"); });
    Connection second = controller->OnDataFetched.AddListener([&] { heard.push_back("second"); });
    controller->OnDataFetched.Dispatch();
    // From here on only second hears a dispatch, hence one first and two seconds in the list.
    first.Disconnect();
    controller->OnDataFetched.Dispatch();
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "second", "second"}));
    EXPECT_EQ(controller->OnDataFetched.ListenerCount(), 1u);
    controller.reset();
    second.Disconnect();  // outliving the controller is harmless
}

}  // namespace
}  // namespace vora
