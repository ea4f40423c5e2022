#pragma once
// Links to the application store and to web pages, standing in: each request is recorded and
// logged, and nothing is opened (no browser, no command is run).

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

    // The details page of `appPackage` in the store application `storePackage`.
    void OpenStorePage(std::string_view appPackage, std::string_view storePackage);
    void OpenWebPage(std::string_view url);

    const std::vector<StoreLinkRecord>& Records() const { return records_; }

  private:
    std::vector<StoreLinkRecord> records_;
};

}  // namespace engine
