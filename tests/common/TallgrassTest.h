#pragma once

#include <gtest/gtest.h>

#include "core/Clock.h"
#include "core/LogSinks.h"
#include "core/Random.h"
#include "core/Servarium.h"
#include "core/StaticState.h"

namespace Tallgrass::Testing {

// Every test starts with an empty registry and static events without subscribers, a
// fake clock at a fixed local time, a seeded random source and a log that records.
class TallgrassTest : public ::testing::Test {
protected:
    void SetUp() override {
        StaticState::ResetAllForTests();
        Servarium::Register<IClock>(&clock);
        Servarium::Register<IRandom>(&random);
        Servarium::Register<ILogSink>(&log);
    }
    void TearDown() override { StaticState::ResetAllForTests(); }

    FakeClock clock{LocalDateTime::FromCivil(2026, 12, 23, 10, 0, 0)};
    SeededRandom random{1};
    MemoryLogSink log;
};

}  // namespace Tallgrass::Testing
