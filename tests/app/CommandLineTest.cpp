#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <variant>
#include <vector>

namespace {

using Tallgrass::App::CommandLineError;
using Tallgrass::App::Options;
using Tallgrass::App::ParseCommandLine;

std::variant<Options, CommandLineError> Parse(std::vector<const char*> args) {
    args.insert(args.begin(), "tallgrass");
    return ParseCommandLine(static_cast<int>(args.size()), args.data());
}

// An empty folder name is a mistake in a script ("--data-dir $DIR" with DIR unset), not
// a wish for the player's own folder, whose save the run would then overwrite.
TEST(CommandLine, AnEmptyDataFolderIsRefusedNotTheDefault) {
    const auto empty = Parse({"script", "--data-dir", ""});
    ASSERT_TRUE(std::holds_alternative<CommandLineError>(empty));
    EXPECT_NE(std::get<CommandLineError>(empty).message.find("--data-dir"), std::string::npos);

    const auto given = Parse({"script", "--data-dir", "saves"});
    ASSERT_TRUE(std::holds_alternative<Options>(given));
    EXPECT_EQ(std::get<Options>(given).dataDir, "saves");
    const auto none = Parse({"script"});
    ASSERT_TRUE(std::holds_alternative<Options>(none));
    EXPECT_EQ(std::get<Options>(none).dataDir, Tallgrass::App::DefaultDataDirectory());
}

}  // namespace
