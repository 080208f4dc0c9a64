/*
 * Checks the game's outward links and credits: what the shipped file holds, how the store page
 * address is built and how a malformed file is reported. Read takes its text from the registered
 * resources, while Parse is given the text directly and collects faults in a DataErrors.
 */
#include "services/links/Links.h"

#include <gtest/gtest.h>

#include "common/TallgrassTest.h"
#include "common/TestResources.h"

namespace {

using Tallgrass::DataErrors;
using Tallgrass::Services::Links::Links;

class LinksTest : public Tallgrass::Testing::TallgrassTest {};

TEST_F(LinksTest, TheShippedLinksHaveNoStorePageOrCommunityAndCreditWhatTheGameIsMadeWith) {
    Tallgrass::Testing::TestResources shipped(std::map<std::string, std::string>{});
    // Read takes no loader, so the resources have to be registered before it is called.
    shipped.Register();
    const Links links = Links::Read();
    EXPECT_EQ(links.StorePage(), "");
    EXPECT_EQ(links.community, "");
    std::vector<std::string> names;
    for (const auto& credit : links.credits) {
        names.push_back(credit.name);
        // rfind from position 0 matches just the start of the text, so http and https addresses
        // both pass.
        EXPECT_EQ(credit.address.rfind("http", 0), 0u) << credit.name;
    }
    EXPECT_EQ(names, (std::vector<std::string>{"SDL2", "SDL2_ttf", "SDL2_image", "SDL2_mixer", "SDL2_gfx",
                                               "nlohmann-json", "OpenSSL", "GoogleTest", "Google Benchmark",
                                               "Noto Color Emoji", "Quicksand", "fontconfig", "libpng"}));
}

TEST_F(LinksTest, TheStorePageIsThePrefixAndTheAppIdAndEmptyWithoutEither) {
    struct Case {
        const char* prefix;
        const char* appId;
        const char* page;
    };
    // An address is given only when both halves are there; a prefix or an app id alone would make
    // a dead link.
    for (const Case& c : {Case{"https://store.example/app/", "tallgrass", "https://store.example/app/tallgrass"},
                          Case{"", "tallgrass", ""}, Case{"https://store.example/app/", "", ""}}) {
        SCOPED_TRACE(std::string(c.prefix) + " + " + c.appId);
        Links links;
        links.storePagePrefix = c.prefix;
        links.appId = c.appId;
        EXPECT_EQ(links.StorePage(), c.page);
    }
}

TEST_F(LinksTest, AMalformedFileIsADataErrorAtItsPlace) {
    const std::string good = R"("storePagePrefix": "", "appId": "", "community": "")";
    struct Case {
        std::string text;
        std::string message;
    };
    const Case cases[] = {
        {"{\n  \"appId\": \"\",\n  \"community\": \"\" \"credits\": []\n}", "Links.json:3:27: \"\"\" is not valid JSON"},
        {"{\"storePagePrefix\": \"\",\n \"appId\": 7, \"community\": \"\", \"credits\": []}",
         "Links.json:2:2: \"appId\" must hold a text, not number"},
        {"{\"appId\": \"\", \"community\": \"\", \"credits\": []}", "Links.json: has no \"storePagePrefix\""},
        {"{" + good + ",\n \"credits\": [{\"name\": \"SDL2\", \"address\": \"https://www.libsdl.org/\"}, {\"name\": \"\"}]}",
         "Links.json:2:2: \"credits\" has an entry (#2) without a text \"name\" and \"address\""},
        {"[]", "Links.json: must be one JSON object of links"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        DataErrors errors;
        EXPECT_FALSE(Links::Parse(c.text, "Links.json", errors));
        ASSERT_EQ(errors.Count(), 1u);
        EXPECT_EQ(std::string(errors.All().front().what()).rfind(c.message, 0), 0u) << errors.All().front().what();
    }
}

}  // namespace
