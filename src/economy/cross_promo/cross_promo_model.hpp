#pragma once
// The cross promotion: which promoted game a placement shows, whether it may show, the pictures of
// the games and the games the player pressed.
//
// Pictures are downloaded through the image cache at start and again whenever the configuration
// changes (the remote configuration replaced it). Each load belongs to one configuration: a picture
// that arrives after the configuration changed is dropped, so a game only shows with pictures of the
// configuration in force. A promotion is a candidate while both its pictures are loaded, it was not
// pressed, its weight is above 0 and its store link is an http or https link.
//
// The record (CrossPromoSave under "CrossPromo.Save") is written at once when a game is pressed or
// the interstitial shows, so neither is lost with the process.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "economy/cross_promo/cross_promo_config.hpp"
#include "economy/cross_promo/cross_promo_randomizer.hpp"
#include "economy/cross_promo/cross_promo_save.hpp"
#include "engine/core/event.hpp"
#include "engine/di/injector.hpp"
#include "engine/platform/local_clock.hpp"
#include "framework/net/image_cache.hpp"
#include "framework/persistence/json_save.hpp"
#include "progression/packs/level_packs_model.hpp"

namespace vora {

class CrossPromoModel : public JSONSave<CrossPromoSave> {
public:
    static constexpr const char* kSaveKey = "CrossPromo.Save";
    /// Loads a picture: the image cache's Load in the game.
    using ImageLoad = std::function<void(const std::string& url, ImageSuccessCallback, ImageErrorCallback)>;

    /// The record lives in `store`, which must outlive the model; `draws` names the seed in tests.
    explicit CrossPromoModel(PreferencesStore& store, CrossPromoDraws draws = CrossPromoDraws());

    CrossPromoConfig* config = nullptr;
    LevelPacksModel* levelPacksModel = nullptr;
    ILocalClock* localClock = nullptr;
    Injector* injector = nullptr;
    VORA_INJECT(config, levelPacksModel, localClock, injector)

    /// Raised when the candidates may have changed: a promotion became ready, one was pressed, or the
    /// configuration changed.
    Event<> OnPromotionsChanged;

    /// Makes both randomizers, listens to changes of the configuration, chooses the randomizer and
    /// loads the pictures (through the container's ImageCacheRegistry unless SetImageLoad gave another
    /// way; without either nothing is loaded).
    void Init();
    /// Replaces how pictures are loaded; before Init.
    void SetImageLoad(ImageLoad load) { imageLoad_ = std::move(load); }

    /// The randomizer in use picks a promotion (with its pictures), or none.
    std::optional<CrossPromoData> GetData();
    /// Records the game as pressed (once) and writes the record.
    void SetClicked(const CrossPromoData& data);
    bool IsClicked(const std::string& gameName) const;
    /// Whether the game named is a candidate now.
    bool IsCandidate(const std::string& gameName) const;
    /// The interstitial: not twice on a day of the year, not before minLevelsCompleted levels, only
    /// while enabled. Every placement: only while enabled and with a candidate.
    bool CanShow(CrossPromoPlacement placement) const;
    /// Opens a CrossPromoWindow when the interstitial may show, records today and returns true.
    bool TryShowInterstitial();

    /// The local day of the year (1 to 366) of the clock's now.
    int Today() const;
    /// The candidates now, in the configuration's order.
    std::vector<CrossPromoData> Candidates() const;
    /// Loads of the current configuration still on their way.
    int PendingLoads() const { return static_cast<int>(pending_.size()); }

private:
    void OnConfigChanged();
    void ChooseRandomizer();
    void LoadImages();
    void Write();

    CrossPromoDraws draws_;
    std::unique_ptr<SameForAll> sameForAll_;
    std::unique_ptr<RandomPerPlacement> randomPerPlacement_;
    ICrossPromoRandomizer* randomizer_ = nullptr;
    ImageLoad imageLoad_;
    /// Pictures of the current configuration by address.
    std::map<std::string, std::shared_ptr<const ImageSprite>> pictures_;
    /// Addresses of the current configuration still loading (each keeps the game's wait-idle busy).
    std::map<std::string, std::shared_ptr<void>> pending_;
    /// Counts configurations; a load answers only while its own is in force.
    uint64_t generation_ = 0;
    Connection configChanged_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace vora
