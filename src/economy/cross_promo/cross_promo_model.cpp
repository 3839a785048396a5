/*
 * Decides which promotions can show now and remembers what was pressed and when the interstitial
 * last opened. Init sets up the randomizers and starts the picture loads; arriving pictures fill
 * pictures_, and Candidates joins them with the configuration on each request. CanShow,
 * IsCandidate and both randomizers rest on that one list, so they agree on what is ready. Fields
 * must be injected before Init, which reads config and injector.
 */
#include "economy/cross_promo/cross_promo_model.hpp"

#include <algorithm>
#include <cmath>

#include "economy/spin/local_date.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/link_opener.hpp"
#include "framework/utils/pending_work.hpp"
#include "ui/cross_promo/cross_promo_views.hpp"
#include "ui/windows/window_factory.hpp"

namespace vora {
namespace {

// The finite test also turns away an infinite weight, which would pass the comparison with 0 and
// spoil the total of a weighted draw.
bool HasWeight(const CrossPromoData& data) {
    return std::isfinite(data.weight) && data.weight > 0.0f;
}

}  // namespace

CrossPromoModel::CrossPromoModel(PreferencesStore& store, CrossPromoDraws draws)
    : JSONSave<CrossPromoSave>(store, kSaveKey), draws_(draws) {}

void CrossPromoModel::Init() {
    auto candidates = [this] { return Candidates(); };
    // Both randomizers refer to draws_ and share its one sequence. They are made once here, so the
    // game SameForAll keeps outlasts a switch to the other mode and back.
    sameForAll_ = std::make_unique<SameForAll>(candidates, draws_);
    randomPerPlacement_ = std::make_unique<RandomPerPlacement>(candidates, draws_);
    if (config)
        configChanged_ = config->OnChanged.AddListener([this](AbstractConfig&) { OnConfigChanged(); });
    if (!imageLoad_ && injector) {
        if (ImageCacheRegistry* cache = injector->TryGet<ImageCacheRegistry>())
            imageLoad_ = [cache](const std::string& url, ImageSuccessCallback onSuccess,
                                 ImageErrorCallback onError) {
                cache->Load(url, std::move(onSuccess), std::move(onError));
            };
    }
    ChooseRandomizer();
    LoadImages();
}

// The randomizer and the cleared pictures come before the announcement, so listeners that refresh
// already see the new state. Until new pictures arrive there are no candidates and the views hide.
void CrossPromoModel::OnConfigChanged() {
    ChooseRandomizer();
    LoadImages();
    OnPromotionsChanged.Dispatch();
}

void CrossPromoModel::ChooseRandomizer() {
    const bool perPlacement = config && config->randomMode == CrossPromoRandomMode::RandomPerPlacement;
    randomizer_ = perPlacement ? static_cast<ICrossPromoRandomizer*>(randomPerPlacement_.get())
                               : static_cast<ICrossPromoRandomizer*>(sameForAll_.get());
}

void CrossPromoModel::LoadImages() {
    // The pictures and loads of the configuration before belong to it alone.
    ++generation_;
    pictures_.clear();
    pending_.clear();
    if (!config || !imageLoad_) return;
    std::vector<std::string> urls;
    for (const CrossPromoData& data : config->datas) {
        if (IsClicked(data.gameName)) continue;
        if (!IsOpenableLink(data.url)) {
            Log::Warning("[CrossPromo] Not promoting '" + EscapeControlBytes(data.gameName) +
                         "': its link is not an http or https link.");
            continue;
        }
        // Pictures shared between games or placements load once: two games with their own
        // interstitials and one common banner make three loads, not four.
        for (const std::string* url : {&data.interstitial.imageUrl, &data.banner.imageUrl})
            if (std::find(urls.begin(), urls.end(), *url) == urls.end()) urls.push_back(*url);
    }
    const uint64_t generation = generation_;
    std::weak_ptr<bool> alive = alive_;
    for (const std::string& url : urls) {
        // Entered before the load starts, so a callback that answers at once finds the entry and
        // removes it.
        pending_[url] = std::make_shared<PendingWork::Scope>();
        // The alive test must come first: when the model is gone, it stops the expression before
        // generation_ is read through a dangling pointer. A load started under generation 1 is
        // ignored once a new configuration has made it 2.
        auto current = [this, alive, generation] { return !alive.expired() && generation == generation_; };
        imageLoad_(
            url,
            [this, current, url](const std::shared_ptr<const ImageSprite>& sprite) {
                if (!current()) return;
                pending_.erase(url);
                if (!sprite) return;
                pictures_[url] = sprite;
                OnPromotionsChanged.Dispatch();
            },
            [this, current, url] {
                if (!current()) return;
                // The cache logged why; the promotion stays not ready.
                pending_.erase(url);
            });
    }
}

// Built afresh on each call from copies, so the configuration's own entries stay without pictures.
// A game with one of its two pictures loaded is left out.
std::vector<CrossPromoData> CrossPromoModel::Candidates() const {
    std::vector<CrossPromoData> candidates;
    if (!config) return candidates;
    for (const CrossPromoData& data : config->datas) {
        if (IsClicked(data.gameName) || !HasWeight(data) || !IsOpenableLink(data.url)) continue;
        const auto interstitial = pictures_.find(data.interstitial.imageUrl);
        const auto banner = pictures_.find(data.banner.imageUrl);
        if (interstitial == pictures_.end() || banner == pictures_.end()) continue;
        CrossPromoData ready = data;
        ready.interstitial.image = interstitial->second;
        ready.banner.image = banner->second;
        if (ready.IsReady()) candidates.push_back(std::move(ready));
    }
    return candidates;
}

std::optional<CrossPromoData> CrossPromoModel::GetData() {
    return randomizer_ ? randomizer_->GetData() : std::nullopt;
}

bool CrossPromoModel::IsClicked(const std::string& gameName) const {
    const auto& clicked = save.clickedGameNames;
    return std::find(clicked.begin(), clicked.end(), gameName) != clicked.end();
}

bool CrossPromoModel::IsCandidate(const std::string& gameName) const {
    for (const CrossPromoData& data : Candidates())
        if (data.gameName == gameName) return true;
    return false;
}

// A repeated press adds no second name and writes nothing, but listeners are still told.
void CrossPromoModel::SetClicked(const CrossPromoData& data) {
    if (!IsClicked(data.gameName)) {
        save.clickedGameNames.push_back(data.gameName);
        Write();
    }
    OnPromotionsChanged.Dispatch();
}

bool CrossPromoModel::CanShow(CrossPromoPlacement placement) const {
    if (!config || !config->IsPlacementEnabled(placement)) return false;
    if (placement == CrossPromoPlacement::Interstitial) {
        // A fresh record holds 0, which no day of the year equals, so the first interstitial is
        // not held back.
        if (save.showDay == Today()) return false;
        // With a minimum of 5, 4 completed levels refuse and 5 pass. Without a level packs model
        // the minimum is not applied.
        if (levelPacksModel && levelPacksModel->NumCompletedLevels() < config->minLevelsCompleted)
            return false;
    }
    return !Candidates().empty();
}

bool CrossPromoModel::TryShowInterstitial() {
    if (!CanShow(CrossPromoPlacement::Interstitial)) return false;
    WindowFactory* factory = injector ? injector->TryGet<WindowFactory>() : nullptr;
    if (!factory) return false;
    const WindowFactoryData<CrossPromoWindow> window = factory->CreateWindow<CrossPromoWindow>();
    if (!window.Instance()) return false;
    // The day is recorded after the window shows: a missing factory or window leaves today's
    // chance unused, and CanShow refuses the interstitial once showDay is today, which would leave
    // a view refreshing during the opening without a game.
    window.Show();
    save.showDay = Today();
    Write();
    return true;
}

// Without a clock the day is fixed at 1, so after one showing the interstitial is held back for as
// long as the record says 1.
int CrossPromoModel::Today() const {
    return localClock ? LocalDateOf(localClock->NowFileTime()).dayOfYear : 1;
}

// Tries to write at once and falls back to Save when that fails, so callers need not handle a
// failed write.
void CrossPromoModel::Write() {
    if (WriteTogetherWith({})) return;
    Log::Error("[CrossPromo] Could not write the record; it is written again later.");
    Save();
}

}  // namespace vora
