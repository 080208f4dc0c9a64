/*
 * Checks Servarium, which keeps pointers to services in a list for each type they are registered
 * under. Register adds to the list of its template type, Unregister takes the pointer out of that
 * list alone, and the Request functions read it in order of registration. Asking for more than a
 * list holds must fail with a message that names the type.
 */
#include "core/Servarium.h"

#include <gtest/gtest.h>

#include "common/TallgrassTest.h"

namespace Tallgrass {
namespace {

// A Widget can be registered as itself or as an IWidgetService, which tells the static type from
// the object's own. Unused is never registered, so its list stays empty.
class IWidgetService : public IService {};
class Widget : public IWidgetService {};
class Unused : public IService {};

using ServariumTest = Testing::TallgrassTest;

TEST_F(ServariumTest, RegisteringTwiceUnderOneTypeThrowsAndKeepsOneEntry) {
    Widget w;
    Servarium::Register<Widget>(&w);
    try {
        Servarium::Register<Widget>(&w);
        FAIL() << "expected RegistrationException";
    } catch (const ServariumInternal<Widget>::RegistrationException& e) {
        // This message gives the type with its namespaces, joined by dots, while the errors of the
        // Request functions use the bare name.
        EXPECT_STREQ(e.what(), "[Servarium]: Service instance: `Tallgrass.(anonymous namespace).Widget` has already registered!");
    }
    EXPECT_EQ(Servarium::GetServicesCount<Widget>(), 1);
}

TEST_F(ServariumTest, KeyIsTheStaticTypeAndEachTypeUnregistersSeparately) {
    Widget w;
    Servarium::Register<Widget>(&w);
    // The same object under a second key: removing it as a Widget below must leave this entry in
    // place.
    Servarium::Register<IWidgetService>(&w);
    EXPECT_EQ(Servarium::Request<Widget>(), &w);
    EXPECT_EQ(Servarium::Request<IWidgetService>(), &w);
    Servarium::Unregister<Widget>(&w);
    EXPECT_EQ(Servarium::GetServicesCount<Widget>(), 0);
    EXPECT_TRUE(Servarium::HasRegistered<IWidgetService>(&w));
}

TEST_F(ServariumTest, RequestReturnsTheEarliestStillRegistered) {
    Widget a, b;
    Servarium::Register<Widget>(&a);
    Servarium::Register<Widget>(&b);
    EXPECT_EQ(Servarium::Request<Widget>(), &a);
    EXPECT_EQ(Servarium::RequestAt<Widget>(1), &b);
    // With `a` gone, `b` moves from index 1 to the front.
    Servarium::Unregister<Widget>(&a);
    EXPECT_EQ(Servarium::Request<Widget>(), &b);
}

TEST_F(ServariumTest, RequestManyGivesTheFirstNOrFailsWithTheCounts) {
    Widget a, b;
    Servarium::Register<Widget>(&a);
    Servarium::Register<Widget>(&b);
    EXPECT_EQ(Servarium::RequestMany<Widget>(2), (std::vector<Widget*>{&a, &b}));
    try {
        Servarium::RequestMany<Widget>(3);
        FAIL() << "expected an error";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "There's only 2 services of type Widget, yet requesting 3");
    }
}

TEST_F(ServariumTest, AnUnusedTypeCountsZeroAndRequestingItFails) {
    EXPECT_EQ(Servarium::GetServicesCount<Unused>(), 0);
    // The unary plus turns each lambda into a plain function pointer. Two lambdas have different
    // types and could not share one initializer list otherwise.
    for (auto request : {+[] { Servarium::Request<Unused>(); }, +[] { Servarium::RequestMany<Unused>(1); }}) {
        try {
            request();
            FAIL() << "expected an error";
        } catch (const std::logic_error& e) {
            EXPECT_STREQ(e.what(), "No registered services of type `Unused`");
        }
    }
}

TEST_F(ServariumTest, RequestAllIsTheLiveList) {
    Widget a, b;
    // Taken by reference before anything is registered; a copy would stay empty and fail the
    // checks below.
    auto& all = Servarium::RequestAll<Widget>();
    Servarium::Register<Widget>(&a);
    Servarium::Register<Widget>(&b);
    EXPECT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1], &b);
}

}  // namespace
}  // namespace Tallgrass
