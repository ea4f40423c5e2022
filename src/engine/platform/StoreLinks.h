#pragma once
// Links to the application store and to web pages, standing in: each request is recorded and
// logged, and nothing is opened unless the switch asks. Opened, a link goes to the desktop's
// opener (xdg-open) as one argument, with no shell, and only when it is a web or store address.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct StoreLinkRecord {
    std::string url;
    // The store application asked to show a store page; empty for a web page.
    std::string storePackage;
    friend bool operator==(const StoreLinkRecord&, const StoreLinkRecord&) = default;
};

class StoreLinks {
  public:
    // The store application's details scheme; the application's package id follows.
    static constexpr std::string_view kDetailsScheme = "market://details?id=";

    struct Settings {
        // Opens the links recorded from now on.
        bool open = false;
        // The program that opens them, looked up in PATH.
        std::string opener = "xdg-open";
    };
    void Configure(Settings settings) { settings_ = std::move(settings); }
    const Settings& settings() const { return settings_; }

    // The details page of `appPackage` in the store application `storePackage`. False (logged,
    // nothing recorded) when either is not a package id.
    bool OpenStorePage(std::string_view appPackage, std::string_view storePackage);
    void OpenWebPage(std::string_view url);

    const std::vector<StoreLinkRecord>& Records() const { return records_; }

    // Letters, digits, dots and underscores, at most 255 of them ("com.android.vending").
    static bool IsPackageId(std::string_view id);
    // An http, https or market address of printable characters without spaces.
    static bool IsOpenableUrl(std::string_view url);

  private:
    // With the switch on: hands the address to the opener and does not wait for it.
    void Open(const std::string& url) const;

    Settings settings_;
    std::vector<StoreLinkRecord> records_;
};

}  // namespace engine
