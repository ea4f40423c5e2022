/*
 * Answers questions about the device from the settings and from two values worked out once in the
 * constructor: the model name and the local id. The model is read from a text file and falls back
 * to a default name. The id comes from the key-value store if it has the right form; otherwise one
 * is generated from random bytes, stored and flushed.
 */
#include "engine/platform/Device.h"

#include <sys/random.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <fstream>
#include <random>

#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr size_t kIdBytes = 16;
constexpr size_t kMaxModelLength = 64;

// Bytes from the kernel's generator; std::random_device when that is not available.
std::array<uint8_t, kIdBytes> RandomBytes() {
    std::array<uint8_t, kIdBytes> bytes{};
    size_t filled = 0;
    while (filled < bytes.size()) {
        // getrandom may return fewer bytes than asked for or be interrupted by a signal, so the
        // loop continues from what is filled and gives up only on other errors.
        const ssize_t n = getrandom(bytes.data() + filled, bytes.size() - filled, 0);
        if (n > 0) {
            filled += static_cast<size_t>(n);
        } else if (n < 0 && errno != EINTR) {
            break;
        }
    }
    if (filled < bytes.size()) {
        std::random_device device;
        for (size_t i = filled; i < bytes.size(); ++i)
            bytes[i] = static_cast<uint8_t>(device());
    }
    return bytes;
}

// Each byte gives two digits, high half first: 0xa7 becomes "a7", and 16 bytes make 32 digits.
std::string NewId() {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string id;
    for (const uint8_t b : RandomBytes()) {
        id += kHex[b >> 4];
        id += kHex[b & 0x0f];
    }
    return id;
}

// Accepts exactly what NewId produces. Upper-case digits are refused, so a change to NewId's
// format must be matched here or stored ids would be replaced at the next start.
bool IsWellFormedId(std::string_view id) {
    return id.size() == 2 * kIdBytes && std::all_of(id.begin(), id.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

}  // namespace

const EnumTable<DevicePlatform>& EnumNames(DevicePlatform) {
    using enum DevicePlatform;
    static const EnumTable<DevicePlatform> table{
        "DevicePlatform", {{LinuxDesktop, "LinuxDesktop"}, {Android, "Android"}, {IPhone, "IPhone"}}};
    return table;
}

// Members are initialised in their order of declaration, so settings_ must stay declared before
// model_, which reads the file path from it after the move.
Device::Device(Settings settings, KeyValueStore& store)
    : settings_(std::move(settings)), model_(ReadModel(settings_.modelFile)), localId_(LocalIdFrom(store)) {}

bool Device::IsInstalled(std::string_view packageName) const {
    const auto& installed = settings_.installedPackages;
    return std::find(installed.begin(), installed.end(), packageName) != installed.end();
}

std::string Device::ReadModel(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string line;
    if (!in || !std::getline(in, line)) return std::string(kDefaultModel);
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    // Trimming comes before the checks, or a trailing carriage return would make a good name fail
    // the printable test. A line of blanks ends up empty and gives the default; 64 characters are
    // accepted, 65 are not.
    while (!line.empty() && blank(line.back()))
        line.pop_back();
    line.erase(line.begin(), std::find_if_not(line.begin(), line.end(), blank));
    const bool plain = std::all_of(line.begin(), line.end(), [](char c) { return c >= 0x20 && c <= 0x7e; });
    if (line.empty() || line.size() > kMaxModelLength || !plain) return std::string(kDefaultModel);
    return line;
}

std::string Device::LocalIdFrom(KeyValueStore& store) {
    std::string id = store.GetString(kDeviceIdKey);
    if (IsWellFormedId(id)) return id;
    if (!id.empty()) log::Warning("the stored device id is malformed; a new one is made");
    id = NewId();
    store.SetString(kDeviceIdKey, id);
    // A failed flush does not stop the id from being used in this run.
    if (!store.Flush())
        log::Warning("the new device id could not be written yet; it is kept for the next flush");
    return id;
}

}  // namespace engine
