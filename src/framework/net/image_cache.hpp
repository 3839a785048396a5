#pragma once
// Download cache of images by address. Each address gets one ImageCache entry for
// the whole run; the first load downloads the image and keeps the bytes in a file
// under "<data path>/imageCache/", whose path is remembered in the preferences
// store under the address, so later runs load the file instead.
//
// The cached file's name is made from the address but reduced to a plain file name
// inside the cache folder, and a remembered path outside that folder is ignored,
// so no address and no stored value can make the cache read or write elsewhere.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/net/frame_poller.hpp"
#include "framework/net/image_decoder.hpp"

namespace vora {

class PreferencesStore;
class WebClient;
class WebOperation;

using ImageSuccessCallback = std::function<void(const std::shared_ptr<const ImageSprite>&)>;
using ImageErrorCallback = std::function<void()>;

/// The file name for an address: `number` followed by the address's last "/" part cut
/// at "?" or "#", with every character outside [A-Za-z0-9._-] replaced by "_".
std::string ImageCacheFileName(std::string_view url, uint32_t number);

/// One cached address.
class ImageCache {
public:
    const std::string& Url() const { return url_; }
    /// "file://" followed by Path().
    std::string LocalUrl() const { return "file://" + path_.string(); }
    const std::filesystem::path& Path() const { return path_; }
    /// The loaded sprite, or none.
    const std::shared_ptr<const ImageSprite>& Sprite() const { return sprite_; }
    /// True after a failed load; the entry is not retried in this run.
    bool Failed() const { return failed_; }

private:
    friend class ImageCacheRegistry;
    void CallSuccess();
    void CallError();

    std::string url_;
    std::filesystem::path path_;
    bool cached_ = false;
    bool failed_ = false;
    std::shared_ptr<const ImageSprite> sprite_;
    std::vector<ImageSuccessCallback> onSuccess_;
    std::vector<ImageErrorCallback> onError_;
    std::shared_ptr<WebOperation> download_;
};

/// Owns every ImageCache entry and the services they use.
class ImageCacheRegistry {
public:
    /// `dataPath` is the persistent data path; the cache folder is its "imageCache".
    ImageCacheRegistry(std::filesystem::path dataPath, PreferencesStore& prefs, WebClient& web,
                       FramePoller& frames, ImageDecoder& decoder);
    /// Cancels downloads in flight; their callbacks never run.
    ~ImageCacheRegistry();
    ImageCacheRegistry(const ImageCacheRegistry&) = delete;
    ImageCacheRegistry& operator=(const ImageCacheRegistry&) = delete;

    /// Loads the image of `url`; callbacks run on a later frame (at once when already loaded or failed).
    void Load(const std::string& url, ImageSuccessCallback onSuccess, ImageErrorCallback onError = {});

    /// The entry of an address, or none.
    const ImageCache* Find(const std::string& url) const;
    const std::filesystem::path& CacheFolder() const { return folder_; }

private:
    void Begin(const std::shared_ptr<ImageCache>& entry);
    void StartDownload(const std::shared_ptr<ImageCache>& entry);
    void Fail(ImageCache& entry, const std::string& address, const std::string& error);
    bool Succeed(ImageCache& entry, const std::string& bytes, std::string& error);
    std::filesystem::path ChoosePath(const std::string& url);
    bool IsInsideFolder(const std::filesystem::path& path) const;
    void Save(ImageCache& entry, const std::string& bytes);

    std::filesystem::path folder_;
    PreferencesStore& prefs_;
    WebClient& web_;
    FramePoller& frames_;
    ImageDecoder& decoder_;
    std::map<std::string, std::shared_ptr<ImageCache>> imageCaches_;
    // Steps outlive nothing: they check this before touching the registry.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace vora
