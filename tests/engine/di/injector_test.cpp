/*
 * Checks how the injector creates, shares and replaces objects and how it fills the fields that a
 * type lists with VORA_INJECT. SetUp binds a shared Model and an IService backed by NullService,
 * and a test that needs another binding for these must unbind or replace it first. Fields are
 * filled from values supplied with the call, then from bindings. Module scopes give bindings an
 * owner, which shows up in error messages and records. The last tests cover circular references
 * and failures, which must name the type and leave nothing half made.
 */
#include "engine/di/injector.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace vora {
namespace {

struct Model {
    int value = 0;
};

struct IService {
    virtual ~IService() = default;
    virtual std::string Name() const = 0;
};
struct NullService : IService {
    std::string Name() const override { return "null"; }
};

struct Missing {};

// Mixes the kinds of field an injection has to handle: a pointer to a class, a pointer to an
// interface and a plain value.
struct Client {
    Model* model = nullptr;
    IService* service = nullptr;
    int number = 0;
    VORA_INJECT(model, service, number)
};

struct DerivedClient : Client {
    Model* second = nullptr;
    // Naming the base makes the injection fill Client's three fields as well as second.
    VORA_INJECT_DERIVED(Client, second)
};

struct NeedsMissing {
    Missing* missing = nullptr;
    VORA_INJECT(missing)
};

// Right and Left point at each other, so one has to be declared ahead of its definition.
struct Left;
struct Right {
    Left* left = nullptr;
    VORA_INJECT(left)
};
struct Left {
    Right* right = nullptr;
    VORA_INJECT(right)
};

// Two fields of one type test the order of supplied values; model is there to be filled from a
// binding.
struct TwoInts {
    int a = 0;
    int b = 0;
    Model* model = nullptr;
    VORA_INJECT(a, b, model)
};

class InjectorTest : public ::testing::Test {
protected:
    void SetUp() override {
        injector.Bind<Model>().ToSingleton();
        injector.Bind<IService>().To<NullService>().ToSingleton();
    }
    Injector injector;
};

TEST_F(InjectorTest, SingleInstanceIsSharedAndInterfaceResolvesToImplementation) {
    Model& first = injector.Get<Model>();
    first.value = 7;
    EXPECT_EQ(&first, &injector.Get<Model>());
    EXPECT_EQ(injector.Get<IService>().Name(), "null");
    EXPECT_EQ(&injector.Get<IService>(), &injector.Get<IService>());
}

TEST_F(InjectorTest, InjectsPointersAndValuesIncludingBaseMembers) {
    int number = 42;
    injector.Bind<int>().ToValue(number);
    DerivedClient client;
    injector.InjectInto(client);
    EXPECT_EQ(client.model, &injector.Get<Model>());
    EXPECT_EQ(client.second, &injector.Get<Model>());
    EXPECT_EQ(client.service, &injector.Get<IService>());
    EXPECT_EQ(client.number, 42);
}

TEST_F(InjectorTest, SuppliedValuesComeFirstByTypeAndInOrder) {
    TwoInts target;
    const int first = 3;
    const int second = 4;
    // Each entry is a type and an untyped address, so the two ints must stay alive during the
    // call. No int is bound here: a takes the first entry, 3, and b the next, 4. Nothing supplied
    // matches model, so it comes from the injector.
    SuppliedValue supplied[] = {{typeid(int), &first}, {typeid(int), &second}};
    injector.InjectInto(target, supplied);
    EXPECT_EQ(target.a, 3);
    EXPECT_EQ(target.b, 4);
    EXPECT_EQ(target.model, &injector.Get<Model>());
}

TEST_F(InjectorTest, ValueBindingsOwnedOrBorrowed) {
    Model borrowed;
    // SetUp has already bound Model, so a plain Bind would be refused as a second binding.
    injector.Replace<Model>().ToValue(borrowed);
    EXPECT_EQ(&injector.Get<Model>(), &borrowed);

    auto owned = std::make_unique<Model>();
    // Remembered because owned is empty after the move, while the object itself keeps its address.
    Model* raw = owned.get();
    injector.Unbind<Model>();
    injector.Bind<Model>().ToValue(std::move(owned));
    EXPECT_EQ(&injector.Get<Model>(), raw);
    injector.Unbind<Model>();
    // An empty owner is refused at binding time, so no later Get can meet a null object.
    EXPECT_THROW(injector.Bind<Model>().ToValue(std::unique_ptr<Model>()), ArgumentError);
}

TEST_F(InjectorTest, ATypeIsBoundOnceAndASecondBindingNamesBothModules) {
    static const std::string first = "FirstModule";
    static const std::string second = "SecondModule";
    // Drops the binding from SetUp, which belongs to no module; otherwise FirstModule would
    // already be the second to bind the type.
    injector.Unbind<Model>();
    {
        Injector::ModuleScope scope(injector, first);
        injector.Bind<Model>().ToSingleton();
    }
    Injector::ModuleScope scope(injector, second);
    try {
        injector.Bind<Model>().ToSingleton();
        FAIL() << "a second binding must fail";
    } catch (const GeneralError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "vora::(anonymous namespace)::Model is bound twice: by FirstModule and by SecondModule");
    }
    // The failed attempt must not change the record, which still names the first module.
    const auto records = injector.Bindings();
    // Type names carry their namespace, so the search compares only the end.
    const auto model = std::find_if(records.begin(), records.end(),
                                    [](const BindingRecord& r) { return r.typeName.ends_with("::Model"); });
    ASSERT_NE(model, records.end());
    EXPECT_EQ(model->boundBy, "FirstModule");
}

TEST_F(InjectorTest, AReplacementAheadOfTheOwnerStandsAndRecordsBoth) {
    static const std::string root = "platform";
    static const std::string owner = "OwnerModule";
    Model fake;
    injector.Unbind<Model>();
    {
        Injector::ModuleScope scope(injector, root);
        // Nothing is bound yet, so the replacement waits for an owner and counts as unclaimed.
        injector.Replace<Model>().ToValue(fake);
    }
    EXPECT_EQ(injector.UnclaimedReplacements().size(), 1u);
    {
        Injector::ModuleScope scope(injector, owner);
        // This would be a duplicate after an ordinary binding. After a replacement it claims the
        // type for OwnerModule, and the fake stays in use.
        injector.Bind<Model>().ToValue(std::make_unique<Model>());  // recorded, without effect
    }
    EXPECT_EQ(&injector.Get<Model>(), &fake);
    EXPECT_TRUE(injector.UnclaimedReplacements().empty());
    for (const BindingRecord& record : injector.Bindings()) {
        if (!record.typeName.ends_with("::Model")) continue;
        EXPECT_EQ(record.boundBy, "OwnerModule");
        EXPECT_EQ(record.replacedBy, "platform");
    }
    // A third binding, or a second replacement, is a mistake either way.
    EXPECT_THROW(injector.Bind<Model>().ToSingleton(), GeneralError);
    EXPECT_THROW(injector.Replace<Model>().ToValue(fake), GeneralError);
}

TEST_F(InjectorTest, UnbindRemovesTheBinding) {
    ASSERT_TRUE(injector.IsBound<Model>());
    injector.Unbind<Model>();
    EXPECT_FALSE(injector.IsBound<Model>());
    // TryGet reports a missing binding as null, where Get throws.
    EXPECT_EQ(injector.TryGet<Model>(), nullptr);
    injector.Unbind<Model>();  // twice is harmless
}

TEST_F(InjectorTest, BindingWithoutSingleInstanceMakesNewObjects) {
    int number = 1;
    injector.Bind<int>().ToValue(number);
    // Without ToSingleton there is no shared object to return, so Get fails and Make hands the
    // caller a new one each time. The int bound above is needed for Client's number field.
    injector.Bind<Client>();
    EXPECT_THROW(injector.Get<Client>(), GeneralError);
    auto a = injector.Make<Client>();
    auto b = injector.Make<Client>();
    EXPECT_NE(a.get(), b.get());
    EXPECT_EQ(a->model, &injector.Get<Model>());
}

TEST_F(InjectorTest, SingleInstancesMayPointAtEachOther) {
    injector.Bind<Left>().ToSingleton();
    injector.Bind<Right>().ToSingleton();
    // Making Left needs Right, and Right needs Left again. This can end only if a new object is
    // already known to the injector before its fields are filled, so that Right finds the Left
    // still under construction.
    Left& left = injector.Get<Left>();
    EXPECT_EQ(left.right, &injector.Get<Right>());
    EXPECT_EQ(left.right->left, &left);
}

TEST_F(InjectorTest, MissingBindingFailsWithTheReadableTypeName) {
    struct Case {
        const char* what;
        std::function<void()> run;
    };
    injector.Bind<NeedsMissing>().ToSingleton();
    // Three ways to reach the same missing type: directly, through a field of the caller's object,
    // and through a field of an object the injector makes. The message must be the same for all.
    const Case cases[] = {
        {"get", [&] { injector.Get<Missing>(); }},
        {"field",
         [&] {
             NeedsMissing target;
             injector.InjectInto(target);
         }},
        {"field of a single instance", [&] { injector.Get<NeedsMissing>(); }},
    };
    for (const Case& c : cases) {
        try {
            c.run();
            ADD_FAILURE() << c.what << ": no error";
        } catch (const GeneralError& e) {
            EXPECT_EQ(std::string(e.what()), "No binding for type vora::(anonymous namespace)::Missing")
                << c.what;
        }
    }
}

TEST_F(InjectorTest, FailedSingleInstanceIsNotKeptHalfInjected) {
    injector.Bind<NeedsMissing>().ToSingleton();
    EXPECT_THROW(injector.Get<NeedsMissing>(), GeneralError);
    // With Missing bound, the next Get has to build NeedsMissing anew. Had the failed object been
    // kept, its missing pointer would still be null.
    injector.Bind<Missing>().ToSingleton();
    EXPECT_EQ(injector.Get<NeedsMissing>().missing, &injector.Get<Missing>());
}

TEST_F(InjectorTest, AbstractTypeWithoutImplementationFailsClearly) {
    injector.Unbind<IService>();
    // Binding an interface without To() is accepted; the error comes when Get has to create an
    // object.
    injector.Bind<IService>().ToSingleton();
    try {
        injector.Get<IService>();
        FAIL();
    } catch (const GeneralError& e) {
        EXPECT_NE(std::string(e.what()).find("IService has no implementation bound"), std::string::npos);
    }
}

}  // namespace
}  // namespace vora
