/*
 * Turns requests for store and web pages into entries of one in-memory list and, when
 * settings_.open is on, also starts the configured opener program on the address. A request is
 * logged, launched if asked, and then listed, so its entry is kept even when the launch is refused
 * or fails. The launch runs on the caller's thread; just the wait for the child's end moves to
 * another.
 */
#include "engine/platform/StoreLinks.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstring>
#include <thread>

#include "engine/base/Log.h"

extern char** environ;

namespace engine {
namespace {

constexpr size_t kMaxPackageIdLength = 255;

bool HasUrlPrefix(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

}  // namespace

// The accepted characters leave out '&', '/' and ':', so an id cannot add parameters to the
// address built from it.
bool StoreLinks::IsPackageId(std::string_view id) {
    return !id.empty() && id.size() <= kMaxPackageIdLength && std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
               c == '_';
    });
}

bool StoreLinks::IsOpenableUrl(std::string_view url) {
    const bool scheme =
        HasUrlPrefix(url, "https://") || HasUrlPrefix(url, "http://") || HasUrlPrefix(url, "market://");
    // Bytes from 0x80 up fail whether char is signed (negative) or unsigned (too large), so other
    // scripts must arrive percent-encoded.
    return scheme && std::all_of(url.begin(), url.end(), [](char c) { return c > 0x20 && c < 0x7f; });
}

bool StoreLinks::OpenStorePage(std::string_view appPackage, std::string_view storePackage) {
    if (!IsPackageId(appPackage) || !IsPackageId(storePackage)) {
        log::Warning("store link refused: \"{}\" in \"{}\" is not a package id in a store application",
                     appPackage, storePackage);
        return false;
    }
    StoreLinkRecord record{std::string(kDetailsScheme) + std::string(appPackage), std::string(storePackage)};
    if (settings_.open) {
        log::Info("store link recorded: {} in {}", record.url, record.storePackage);
        Open(record.url);
    } else {
        log::Info("store link recorded, not opened: {} in {}", record.url, record.storePackage);
    }
    // This comes last because the move takes the url that the lines above still read.
    records_.push_back(std::move(record));
    return true;
}

void StoreLinks::OpenWebPage(std::string_view url) {
    if (settings_.open) {
        log::Info("web link recorded: {}", url);
        Open(std::string(url));
    } else {
        log::Info("web link recorded, not opened: {}", url);
    }
    records_.push_back({std::string(url), {}});
}

void StoreLinks::Open(const std::string& url) const {
    if (!IsOpenableUrl(url)) {
        log::Warning("link not opened: \"{}\" is not a web or store address", url);
        return;
    }
    const std::string& opener = settings_.opener;
    std::vector<char*> argv{const_cast<char*>(opener.c_str()), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    // posix_spawnp returns the error number itself, so rc and not errno is tested and described
    // below.
    const int rc = posix_spawnp(&pid, opener.c_str(), nullptr, nullptr, argv.data(), environ);
    if (rc == ENOENT) {
        log::Warning("link not opened: {} is not installed", opener);
        return;
    }
    if (rc != 0) {
        log::Warning("link not opened: {} cannot be started: {}", opener, std::strerror(rc));
        return;
    }
    log::Info("link handed to {}: {}", opener, url);
    // The opener may take its time (a browser starting); it is reaped aside so the frame never waits.
    std::thread([pid] {
        int status = 0;
        // A signal can interrupt the wait; without the retry the ended child would stay a zombie.
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
}

}  // namespace engine
