/*
 * Loads images by address through the cache registry and checks what is downloaded, stored,
 * remembered and reported. Most tests use a fake web client whose answer they set, ask for an
 * image, then run frames until the sprite or error callback has fired. Files and preferences live
 * in a temporary folder and survive a simulated restart, which replaces the client and the
 * registry. Further tests feed awkward addresses and stored paths to show that writes stay inside
 * the cache folder, and one downloads from a local server over the real client.
 */
#include "framework/net/image_cache.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/log.hpp"
#include "engine/platform/curl_web_client.hpp"
#include "engine/platform/loopback_server.hpp"
#include "engine/platform/null_web_client.hpp"
#include "engine/platform/preferences_store.hpp"
#include "engine/platform/temp_dir.hpp"

namespace vora {
namespace {

using testing::ReadFile;
using testing::TempDir;
using testing::WriteFile;

// Builds just the start of a PNG, enough for the decoder used here to report a size. The explicit
// lengths matter because the literals contain zero bytes, at which a plain C string would end.
std::string Png(uint32_t width, uint32_t height) {
    std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    // PNG stores numbers with the highest byte first: a width of 300 becomes 00 00 01 2c.
    for (uint32_t v : {width, height}) {
        for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>((v >> shift) & 0xff);
    }
    return bytes + std::string("\x08\x06\0\0\0", 5);
}

WebResponse Answer(std::string body) {
    return {WebOutcome::Success, 200, std::move(body), {}};
}

class ImageCacheTest : public ::testing::Test {
protected:
    ImageCacheTest() { Restart(); }

    /// A new run of the game: fresh registry, same files.
    void Restart() {
        // The old registry was built on the old client by reference, so it has to go before that
        // client is replaced.
        registry.reset();
        web = std::make_unique<NullWebClient>();
        // `answer` is read when a request is answered, so a test can change it between loads.
        web->SetResponder([this](const WebRequest&) { return answer; });
        registry = std::make_unique<ImageCacheRegistry>(dir / "data", prefs, *web, frames, decoder);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            // The client delivers its answers first, so the steps run by the tick can already use
            // them.
            web->Poll();
            frames.Tick();
        }
    }
    void LoadCounting(const std::string& url) {
        registry->Load(
            url, [this](const auto& sprite) { sprites.push_back(sprite); }, [this] { ++errors; });
    }
    std::vector<std::filesystem::path> CacheFiles() const {
        std::vector<std::filesystem::path> files;
        std::error_code ec;
        // Searches the whole temporary folder, not just the cache, so a file written to the wrong
        // place inside it is found too. The error code turns a failed opening into an empty list
        // instead of an exception. Preference files are left out since they are not images.
        for (const auto& e : std::filesystem::recursive_directory_iterator(dir.Path(), ec)) {
            if (e.is_regular_file() && e.path().filename() != "prefs.db" &&
                !e.path().filename().string().starts_with("prefs.db-")) {
                files.push_back(e.path());
            }
        }
        return files;
    }

    // Order matters: the folder comes before the preferences stored in it, and the registry comes
    // after everything it refers to, so it is destroyed first.
    TempDir dir;
    PreferencesStore prefs{dir / "data/prefs.db"};
    ManualFramePoller frames;
    NullImageDecoder decoder;
    WebResponse answer = Answer(Png(64, 32));
    std::unique_ptr<NullWebClient> web;
    std::unique_ptr<ImageCacheRegistry> registry;
    std::vector<std::shared_ptr<const ImageSprite>> sprites;
    int errors = 0;
};

TEST_F(ImageCacheTest, DownloadsOnceCachesAndLoadsFromTheFileAfterARestart) {
    const std::string url = "https://cdn.example.org/promo/icon.png?v=3";
    ScopedLogCapture log;
    LoadCounting(url);
    // Asked again before the first answer arrives, the address joins the running download: one
    // request, two callbacks, one shared sprite.
    LoadCounting(url);
    EXPECT_TRUE(sprites.empty());
    Frames(2);

    ASSERT_EQ(sprites.size(), 2u);
    EXPECT_EQ(sprites[0], sprites[1]);
    EXPECT_EQ(sprites[0]->texture.width, 64);
    EXPECT_EQ(sprites[0]->pivotX, 0.5f);
    EXPECT_EQ(web->Sent().size(), 1u);
    const ImageCache* entry = registry->Find(url);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->Path().parent_path(), registry->CacheFolder());
    // Checks just the ending because the name begins with a number. The query "?v=3" is not part
    // of it.
    EXPECT_TRUE(entry->Path().filename().string().ends_with("icon.png"));
    EXPECT_EQ(entry->LocalUrl(), "file://" + entry->Path().string());
    EXPECT_EQ(ReadFile(entry->Path()), Png(64, 32));
    // The preferences map the address to its file, which is how the next run finds the image.
    EXPECT_EQ(prefs.GetString(url), entry->Path().string());
    EXPECT_TRUE(log.Contains("[Utils] Downloading texture for url: '" + url + "'."));
    EXPECT_TRUE(log.Contains("[Utils] Saving downloaded texture to cache for url: '" + url + "' at path: '" +
                             entry->Path().string() + "'."));

    // Loaded already: answers at once.
    LoadCounting(url);
    // No frame has run since the call, so a loaded image is delivered inside Load itself.
    EXPECT_EQ(sprites.size(), 3u);

    // Copied because the restart destroys the entry that holds it.
    const auto path = entry->Path();
    Restart();
    // A request would now fail, so the fourth sprite can come only from the file.
    answer = {WebOutcome::NetworkError, 0, {}, "offline"};
    LoadCounting(url);
    Frames(2);
    ASSERT_EQ(sprites.size(), 4u);
    EXPECT_TRUE(web->Sent().empty());
    EXPECT_TRUE(log.Contains("[Utils] Loading texture from path: 'file://" + path.string() + "'."));
}

TEST_F(ImageCacheTest, FailuresReachOnlyTheErrorCallbacksAndAreNotRetried) {
    struct Case {
        const char* name;
        WebResponse response;
        const char* error;
    };
    const Case cases[] = {
        {"network", {WebOutcome::NetworkError, 0, {}, "Couldn't connect"}, "Couldn't connect"},
        {"status", {WebOutcome::HttpError, 404, "missing", "HTTP error 404"}, "HTTP error 404"},
        {"garbage", Answer("<html>not an image</html>"), "Not a PNG image"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string url = std::string("https://cdn.example.org/") + c.name + ".png";
        answer = c.response;
        errors = 0;
        ScopedLogCapture log;
        LoadCounting(url);
        Frames(2);
        EXPECT_EQ(errors, 1);
        EXPECT_TRUE(
            log.Contains("[Utils] Error downloading image from: '" + url + "'. Error: " + c.error + "."));
        EXPECT_FALSE(prefs.HasKey(url));
        EXPECT_TRUE(registry->Find(url)->Failed());

        const size_t sent = web->Sent().size();
        // The server would now answer correctly, yet the second load fails at once and sends
        // nothing, because the failed entry is remembered for this run.
        answer = Answer(Png(1, 1));
        LoadCounting(url);
        EXPECT_EQ(errors, 2);
        EXPECT_EQ(web->Sent().size(), sent);
    }
    EXPECT_TRUE(sprites.empty());
    // Failed answers leave no file behind, not even the one that arrived with status 200 but held
    // no image.
    EXPECT_TRUE(CacheFiles().empty());
}

TEST_F(ImageCacheTest, EmptyAddressIsAnError) {
    ScopedLogCapture log;
    LoadCounting("");
    // The error arrives during the call; no frame is needed and no request is made.
    EXPECT_EQ(errors, 1);
    EXPECT_TRUE(log.Contains("[Utils] Image url cannot be empty."));
    EXPECT_TRUE(web->Sent().empty());
}

TEST(ImageCacheFileNameTest, IsAlwaysAPlainName) {
    struct Case {
        std::string url;
        std::string name;
    };
    // The name is what follows the last slash of the whole address, cut at "?" or "#", which is
    // why "a?next=/../../evil" gives "evil". Characters such as "%", a backslash or a zero byte
    // become "_", and the rest is limited to 120 characters. The leading number keeps an empty
    // name or ".." from being used as such: they become "7" and "7..".
    const Case cases[] = {
        {"https://x.org/a/icon.png?size=2", "7icon.png"},
        {"https://x.org/a/icon.png#frag", "7icon.png"},
        {"https://x.org/a/..", "7.."},
        {"https://x.org/", "7"},
        {"https://x.org/..%2F..%2Fetc%2Fpasswd", "7.._2F.._2Fetc_2Fpasswd"},
        {"https://x.org/..\\..\\evil.png", "7.._.._evil.png"},
        {"https://x.org/a?next=/../../evil", "7evil"},
        {std::string("https://x.org/a\0b.png", 21), "7a_b.png"},
        {"https://x.org/" + std::string(500, 'n'), "7" + std::string(120, 'n')},
    };
    for (const auto& c : cases) EXPECT_EQ(ImageCacheFileName(c.url, 7), c.name) << c.url;
}

TEST_F(ImageCacheTest, HostileAddressesWriteOnlyInsideTheCacheFolder) {
    const std::string urls[] = {
        "https://x.org/../../../../outside.png",
        "https://x.org/..",
        "https://x.org/",
        "https://x.org/a?q=/../../../outside.png",
        "https://x.org/..%2F..%2Foutside.png",
        "https://x.org/a\\..\\..\\outside.png",
    };
    // Every address gets a valid image, so each one leads to a write. The first and the fourth
    // both end in "outside.png"; finding six files shows that they do not overwrite each other.
    for (const auto& url : urls) LoadCounting(url);
    Frames(2);
    EXPECT_EQ(sprites.size(), std::size(urls));
    const auto files = CacheFiles();
    EXPECT_EQ(files.size(), std::size(urls));
    for (const auto& file : files) EXPECT_EQ(file.parent_path(), registry->CacheFolder()) << file;
}

TEST_F(ImageCacheTest, RememberedPathOutsideTheFolderIsIgnored) {
    const std::string url = "https://x.org/icon.png";
    WriteFile(dir / "victim.txt", "keep");
    // Plants a stored path that points to an existing file outside the cache. The load must
    // neither read nor overwrite that file, and must replace the stored path with one inside the
    // folder.
    prefs.SetString(url, (dir / "victim.txt").string());
    ScopedLogCapture log;
    LoadCounting(url);
    Frames(2);
    ASSERT_EQ(sprites.size(), 1u);
    EXPECT_EQ(ReadFile(dir / "victim.txt"), "keep");
    EXPECT_EQ(std::filesystem::path(prefs.GetString(url)).parent_path(), registry->CacheFolder());
    EXPECT_TRUE(log.Contains("Ignoring a cached path"));
}

TEST_F(ImageCacheTest, MissingOrDamagedCacheFileIsDownloadedAgain) {
    const std::string url = "https://x.org/icon.png";
    LoadCounting(url);
    Frames(2);
    const auto path = registry->Find(url)->Path();

    for (bool remove : {true, false}) {
        SCOPED_TRACE(remove ? "missing" : "damaged");
        if (remove) {
            std::filesystem::remove(path);
        } else {
            WriteFile(path, "truncated");
        }
        // Without a new run the sprite would come from memory and the file would not be looked at.
        Restart();
        LoadCounting(url);
        // One frame more than a plain download gets, since an unusable file has to be given up
        // before the request is sent.
        Frames(3);
        // The restart made a new client, so its list starts empty in each round.
        EXPECT_EQ(web->Sent().size(), 1u);
        EXPECT_EQ(registry->Find(url)->Path(), path);
        EXPECT_EQ(ReadFile(path), Png(64, 32));
    }
    // One sprite from the first load and one from each round. The bad file itself is not reported
    // as an error, because the download makes up for it.
    EXPECT_EQ(sprites.size(), 3u);
    EXPECT_EQ(errors, 0);
}

TEST_F(ImageCacheTest, DestroyingTheRegistryDropsPendingCallbacks) {
    // Holds the answer back so that the registry is destroyed while its request is still open.
    web->SetHolding(true);
    LoadCounting("https://x.org/icon.png");
    Frames(1);
    registry.reset();
    web->SetHolding(false);
    Frames(2);
    // The released answer finds nobody waiting: no step is left in the poller and neither callback
    // runs.
    EXPECT_EQ(frames.ActiveCount(), 0u);
    EXPECT_TRUE(sprites.empty());
    EXPECT_EQ(errors, 0);
}

TEST_F(ImageCacheTest, DownloadsOverTheRealClient) {
    testing::LoopbackServer server;
    server.Http().Get("/img/banner.png", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(Png(300, 100), "image/png");
    });
    server.Start();
    CurlWebClient curl;
    // Declared after the client it refers to, so it is destroyed first.
    ImageCacheRegistry real(dir / "data", prefs, curl, frames, decoder);
    real.Load(server.Url("/img/banner.png"), [this](const auto& sprite) { sprites.push_back(sprite); });

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // A real transfer takes an unknown number of frames. The deadline of 10 s makes a failed
    // download end in the assertion below instead of an endless loop.
    while (sprites.empty() && std::chrono::steady_clock::now() < deadline) {
        curl.Poll();
        frames.Tick();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_EQ(sprites.size(), 1u);
    EXPECT_EQ(sprites[0]->texture.height, 100);
    EXPECT_EQ(ReadFile(real.Find(server.Url("/img/banner.png"))->Path()), Png(300, 100));
}

}  // namespace
}  // namespace vora
