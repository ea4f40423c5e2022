// Store and web links: recorded always, opened only with the switch on, only for a web or store
// address, and by the opener as one argument.

#include <gtest/gtest.h>

#include <string>

#include "engine/base/Log.h"
#include "engine/platform/StoreLinks.h"

namespace {

using engine::StoreLinks;

TEST(StoreLinksTest, PackageIdsAndOpenableAddresses) {
    // Letters of either case, digits, dots and underscores pass, and a single character is enough.
    for (const char* id : {"com.android.vending", "a", "A_b.9"})
        EXPECT_TRUE(StoreLinks::IsPackageId(id)) << id;
    // Refused are the empty id, a space, a semicolon, a slash, a hyphen and an id of 256
    // characters, though each of those is a letter that passes alone.
    for (const std::string& id : {std::string(), std::string("a b"), std::string("a;b"), std::string("a/b"),
                                  std::string("a-b"), std::string(256, 'a')})
        EXPECT_FALSE(StoreLinks::IsPackageId(id)) << id;

    for (const char* url : {"https://example.org/x?a=b", "http://example.org", "market://details?id=a.b"})
        EXPECT_TRUE(StoreLinks::IsOpenableUrl(url)) << url;
    // A good scheme is not enough: a space or a newline further on refuses the address too. An
    // address like --help would reach the opener as an option.
    for (const char* url : {"file:///etc/passwd", "--help", "javascript:alert(1)", "https://a b",
                            "https://a\n", "HTTPS//x", ""})
        EXPECT_FALSE(StoreLinks::IsOpenableUrl(url)) << url;
}

TEST(StoreLinksTest, OnlyTheSwitchOpensALinkAndEveryLinkIsRecorded) {
    engine::log::ClearCaptured();
    StoreLinks links;
    // A default StoreLinks has the switch off, so this link is logged and recorded but goes to no
    // opener.
    links.OpenWebPage("https://example.org/page");
    EXPECT_TRUE(engine::log::Contains(engine::log::Level::Info, "not opened"));
    EXPECT_FALSE(engine::log::Contains(engine::log::Level::Info, "handed to"));

    struct Case {
        const char* opener;
        const char* url;
        const char* logged;  // a warning when the link is not opened, else an info line
    };
    // The standard command true ignores its arguments and succeeds, so handing over is tested
    // without starting a browser.
    const Case cases[] = {
        {"true", "https://example.org/page", "link handed to true: https://example.org/page"},
        {"hospital-no-such-opener", "https://example.org/page", "hospital-no-such-opener is not installed"},
        {"true", "file:///etc/passwd", "is not a web or store address"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        engine::log::ClearCaptured();
        links.Configure({true, c.opener});
        links.OpenWebPage(c.url);
        EXPECT_TRUE(engine::log::Contains(engine::log::Level::Info, c.logged) ||
                    engine::log::Contains(engine::log::Level::Warning, c.logged));
    }
    engine::log::ClearCaptured();
    // The opener is still true from the last case of the loop.
    EXPECT_TRUE(links.OpenStorePage("com.strake.hospital", "com.android.vending"));
    EXPECT_TRUE(engine::log::Contains(engine::log::Level::Info,
                                      "handed to true: market://details?id=com.strake.hospital"));
    // An ampersand in the id would begin a second parameter in the market address.
    EXPECT_FALSE(links.OpenStorePage("com.x&y", "com.android.vending"));
    // One link with the switch off, three from the table and one store page make five; the file
    // address counts although it was not opened.
    EXPECT_EQ(links.Records().size(), 5u)
        << "every link asked for is recorded, opened or not, a refused one is not";
}

}  // namespace
