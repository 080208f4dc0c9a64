/*
 * Checks that Logger lets errors through to the log but holds back plain messages, even with Log's
 * second argument true, and that an object carrying LoggerController is gone from the scene after
 * two frames.
 */
#include "presentation/diagnostics/Logger.h"

#include <gtest/gtest.h>

#include "common/TallgrassTest.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "presentation/diagnostics/LoggerController.h"

namespace {

using namespace Tallgrass::Presentation::Diagnostics;

class LoggerTest : public Tallgrass::Testing::TallgrassTest {};

TEST_F(LoggerTest, OnlyErrorsReachTheLog) {
    Logger::Log("chatty", true);
    Logger::LogError("GameController: something failed");
    // An exact count shows the plain message left no line, and stops the test before an empty list
    // is indexed.
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].level, Tallgrass::LogLevel::Error);
    EXPECT_EQ(log.lines[0].message, "GameController: something failed");
}

TEST_F(LoggerTest, TheLoggerObjectRemovesItselfWhenTheSceneStarts) {
    Tallgrass::Engine::Scene scene;
    scene.CreateObject("Logger").AddComponent<LoggerController>();
    scene.Frame(0.f);
    scene.Frame(0.f);
    EXPECT_EQ(scene.Find("Logger"), nullptr);
}

}  // namespace
