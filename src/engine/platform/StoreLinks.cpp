#include "engine/platform/StoreLinks.h"

#include "engine/base/Log.h"

namespace engine {

void StoreLinks::OpenStorePage(std::string_view appPackage, std::string_view storePackage) {
    StoreLinkRecord record{std::string(kDetailsScheme) + std::string(appPackage), std::string(storePackage)};
    log::Info("store link recorded, not opened: {} in {}", record.url, record.storePackage);
    records_.push_back(std::move(record));
}

void StoreLinks::OpenWebPage(std::string_view url) {
    log::Info("web link recorded, not opened: {}", url);
    records_.push_back({std::string(url), {}});
}

}  // namespace engine
