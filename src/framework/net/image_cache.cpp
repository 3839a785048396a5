/*
 * Serves images by address from memory, from a file kept by an earlier run, or from the network.
 * Load makes one entry per address, ChoosePath picks its file, and Begin decides between reading
 * that file and StartDownload. Both routes run as frame steps and end in Succeed, which decodes,
 * answers the waiting callbacks and saves fresh downloads; a failed download ends in Fail, while
 * an unreadable file falls back to StartDownload. The steps share alive_, which the destructor
 * clears so that a later step ends without touching the registry.
 */
#include "framework/net/image_cache.hpp"

#include <fstream>
#include <random>
#include <sstream>
#include <system_error>

#include "engine/core/log.hpp"
#include "engine/platform/preferences_store.hpp"
#include "engine/platform/web_client.hpp"

namespace vora {
namespace {

constexpr size_t kMaxNameLength = 120;

bool ReadBytes(const std::filesystem::path& path, std::string& bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream data;
    data << in.rdbuf();
    bytes = data.str();
    return !in.bad();
}

// The number only keeps names of different addresses apart, so it comes from the
// system's entropy and leaves the seeded game generator untouched.
uint32_t NameNumber() {
    static std::random_device device;
    return device() % 2147483647u;
}

}  // namespace

// With number 7, "a/b/cat 1.png?w=2" is cut to "cat 1.png" and becomes "7cat_1.png". An address
// ending in "/" leaves only the digits.
std::string ImageCacheFileName(std::string_view url, uint32_t number) {
    std::string_view last = url.substr(url.rfind('/') == std::string_view::npos ? 0 : url.rfind('/') + 1);
    last = last.substr(0, last.find_first_of("?#"));
    std::string name;
    for (char c : last.substr(0, kMaxNameLength)) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '.' || c == '_' || c == '-';
        name += plain ? c : '_';
    }
    // Led by digits, the name can never be "." or "..".
    return std::to_string(number) + name;
}

// The list is moved out before any call, so a callback may call Load for the same address without
// disturbing the loop. Clearing both lists means a request gets one outcome, once.
void ImageCache::CallSuccess() {
    auto callbacks = std::move(onSuccess_);
    onSuccess_.clear();
    onError_.clear();
    for (auto& callback : callbacks) {
        if (callback) callback(sprite_);
    }
}

void ImageCache::CallError() {
    auto callbacks = std::move(onError_);
    onSuccess_.clear();
    onError_.clear();
    for (auto& callback : callbacks) {
        if (callback) callback();
    }
}

ImageCacheRegistry::ImageCacheRegistry(std::filesystem::path dataPath, PreferencesStore& prefs,
                                       WebClient& web, FramePoller& frames, ImageDecoder& decoder)
    : folder_(dataPath / "imageCache"), prefs_(prefs), web_(web), frames_(frames), decoder_(decoder) {}

ImageCacheRegistry::~ImageCacheRegistry() {
    *alive_ = false;
    // Only entries with a download still in flight hold an operation, because the polling step
    // drops it on completion.
    for (auto& [url, entry] : imageCaches_) {
        if (entry->download_) entry->download_->Cancel();
    }
}

const ImageCache* ImageCacheRegistry::Find(const std::string& url) const {
    auto it = imageCaches_.find(url);
    return it == imageCaches_.end() ? nullptr : it->second.get();
}

void ImageCacheRegistry::Load(const std::string& url, ImageSuccessCallback onSuccess,
                              ImageErrorCallback onError) {
    // A request for an address still loading just joins the lists, so one download answers all of
    // them.
    if (auto it = imageCaches_.find(url); it != imageCaches_.end()) {
        ImageCache& entry = *it->second;
        entry.onSuccess_.push_back(std::move(onSuccess));
        entry.onError_.push_back(std::move(onError));
        // A finished entry answers at once; a failed one is not retried but still answers.
        if (entry.sprite_) entry.CallSuccess();
        if (entry.failed_) entry.CallError();
        return;
    }
    auto entry = std::make_shared<ImageCache>();
    entry->url_ = url;
    // Registered before any callback can run, so a nested Load for this address finds the entry
    // instead of starting a second one. The empty address gets an entry too, already failed.
    imageCaches_.emplace(url, entry);
    entry->onSuccess_.push_back(std::move(onSuccess));
    entry->onError_.push_back(std::move(onError));
    if (url.empty()) {
        Log::Error("[Utils] Image url cannot be empty.");
        entry->failed_ = true;
        entry->CallError();
        return;
    }
    entry->path_ = ChoosePath(url);
    Begin(entry);
}

std::filesystem::path ImageCacheRegistry::ChoosePath(const std::string& url) {
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    if (ec) {
        Log::Error("[Utils] Cannot create the image cache folder '" + folder_.string() +
                   "': " + ec.message() + ".");
        // An empty path still lets the image download and display; Begin skips the file and Save
        // does nothing.
        return {};
    }
    // A remembered path is kept even if its file has gone; Begin then downloads again to the same
    // place.
    std::filesystem::path stored = prefs_.GetString(url);
    if (!stored.empty()) {
        if (IsInsideFolder(stored)) return stored;
        Log::Warning("[Utils] Ignoring a cached path outside the image cache for url: '" + url + "'.");
    }
    std::filesystem::path path;
    for (int attempt = 0; attempt < 16; ++attempt) {
        path = folder_ / ImageCacheFileName(url, NameNumber());
        // Never reuse another address's file.
        if (!std::filesystem::exists(path, ec)) break;
    }
    return path;
}

bool ImageCacheRegistry::IsInsideFolder(const std::filesystem::path& path) const {
    const std::string name = path.filename().string();
    // The last test accepts only names the cleaning leaves unchanged: "5a b.png" would turn into
    // "05a_b.png", not "05a b.png", and is refused.
    return path.parent_path() == folder_ && !name.empty() && name != "." && name != ".." &&
           ImageCacheFileName(name, 0) == "0" + name;
}

void ImageCacheRegistry::Begin(const std::shared_ptr<ImageCache>& entry) {
    std::error_code ec;
    // A freshly chosen path is not in the preferences until Save succeeds, so it fails this
    // comparison and goes to download.
    entry->cached_ = !entry->path_.empty() && prefs_.GetString(entry->url_) == entry->path_.string() &&
                     std::filesystem::is_regular_file(entry->path_, ec);
    if (!entry->cached_) {
        StartDownload(entry);
        return;
    }
    Log::Info("[Utils] Loading texture from path: '" + entry->LocalUrl() + "'.");
    std::weak_ptr<bool> alive = alive_;
    // Reading inside a step keeps the promise that callbacks of a first load run on a later frame,
    // even when the file is present.
    frames_.Start([this, alive, entry] {
        if (alive.expired() || !*alive.lock()) return true;
        std::string bytes, error;
        if (ReadBytes(entry->path_, bytes) && Succeed(*entry, bytes, error)) return true;
        // A damaged cache file would fail forever; fetch the image again instead.
        Log::Warning("[Utils] Cached texture at '" + entry->LocalUrl() + "' is unreadable (" +
                     (error.empty() ? "read failed" : error) + "); downloading it again.");
        // Cleared so that Succeed saves the new bytes over the damaged file.
        entry->cached_ = false;
        StartDownload(entry);
        return true;
    });
}

void ImageCacheRegistry::StartDownload(const std::shared_ptr<ImageCache>& entry) {
    Log::Info("[Utils] Downloading texture for url: '" + entry->url_ + "'.");
    entry->download_ = web_.Get(entry->url_);
    std::weak_ptr<bool> alive = alive_;
    // The step holds its own reference to the entry and polls until the operation is done;
    // returning false keeps it for the next frame.
    frames_.Start([this, alive, entry] {
        if (alive.expired() || !*alive.lock()) return true;
        if (!entry->download_->IsDone()) return false;
        const WebResponse response = entry->download_->Response();
        // Released once the response is copied, so the destructor has nothing left to cancel for
        // this entry.
        entry->download_.reset();
        if (response.outcome == WebOutcome::Cancelled) return true;
        std::string error = response.error;
        // A response that is not Ok is never decoded and reports its own error; one that fails to
        // decode goes to Fail as well.
        if (response.Ok() && Succeed(*entry, response.body, error)) return true;
        Fail(*entry, entry->url_, error);
        return true;
    });
}

void ImageCacheRegistry::Fail(ImageCache& entry, const std::string& address, const std::string& error) {
    Log::Error("[Utils] Error downloading image from: '" + address + "'. Error: " + error + ".");
    // Set before the callbacks, so a nested Load is answered with the error at once.
    entry.failed_ = true;
    entry.CallError();
}

bool ImageCacheRegistry::Succeed(ImageCache& entry, const std::string& bytes, std::string& error) {
    auto texture = decoder_.Decode(bytes, error);
    if (!texture) return false;
    auto sprite = std::make_shared<ImageSprite>();
    sprite->texture = std::move(*texture);
    // Stored before the callbacks run, since CallSuccess passes sprite_ to them. Saving comes
    // afterwards, and a failed save does not undo the loaded image.
    entry.sprite_ = std::move(sprite);
    entry.CallSuccess();
    if (!entry.cached_) Save(entry, bytes);
    return true;
}

void ImageCacheRegistry::Save(ImageCache& entry, const std::string& bytes) {
    if (entry.path_.empty()) return;
    Log::Info("[Utils] Saving downloaded texture to cache for url: '" + entry.url_ + "' at path: '" +
              entry.path_.string() + "'.");
    // Written beside and renamed, so a crash never leaves a half file under a remembered path.
    const std::filesystem::path partial = entry.path_.string() + ".part";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // The flush also reports an earlier failure to open or write, because the stream stays in
        // its failed state. The enclosing block closes the file before the rename.
        if (!out.flush()) {
            Log::Error("[Utils] Could not write the cached texture '" + partial.string() + "'.");
            return;
        }
    }
    std::error_code ec;
    std::filesystem::rename(partial, entry.path_, ec);
    if (ec) {
        Log::Error("[Utils] Could not store the cached texture '" + entry.path_.string() +
                   "': " + ec.message() + ".");
        std::filesystem::remove(partial, ec);
        return;
    }
    // Remembered only after the rename succeeded, so a failed save leaves the stored preference as
    // it was.
    prefs_.SetString(entry.url_, entry.path_.string());
    entry.cached_ = true;
}

}  // namespace vora
