/*
 * Decides when a rating may be offered and keeps the outcome in three stored values. The store
 * arrives by injection, so the values are created on first use, through EnsureValues. TryShowRater
 * asks CanShow, has the service show the offer, then records it; RateClicked sets the flag that
 * ends further offers.
 */
#include "progression/rater/rater_model.hpp"

#include <chrono>

namespace vora {

int RaterModel::DayOfYear(int64_t localFileTime) {
    using namespace std::chrono;
    // Whole days since 1970 of the local wall clock, rounded down also before 1970.
    const int64_t ticksPerDay = int64_t{86'400} * 10'000'000;
    int64_t since = localFileTime - ILocalClock::kUnixEpochFileTime;
    int64_t days = since / ticksPerDay;
    // Division truncates toward zero: one tick before 1970 gives day 0 with a negative remainder,
    // and this step makes it day -1, 31 December 1969, so the result is 365.
    if (since % ticksPerDay < 0) --days;
    const sys_days day{std::chrono::days{days}};
    const year_month_day date{day};
    const sys_days newYear{date.year() / January / 1};
    return static_cast<int>((day - newYear).count()) + 1;
}

void RaterModel::EnsureValues() {
    // The three values are created together, so the first stands for all. Without a store the
    // accessors fall back to false and 0.
    if (rateClicked_ || !store) return;
    rateClicked_.emplace(*store, kRateClickedKey, false);
    tryCount_.emplace(*store, kTryCountKey, 0);
    showDay_.emplace(*store, kShowDayKey, 0);
}

bool RaterModel::IsRated() {
    EnsureValues();
    return rateClicked_ && rateClicked_->Value();
}

int RaterModel::TryCount() {
    EnsureValues();
    return tryCount_ ? tryCount_->Value() : 0;
}

int RaterModel::ShowDay() {
    EnsureValues();
    return showDay_ ? showDay_->Value() : 0;
}

bool RaterModel::CanShow() {
    if (!store || !raterConfig || !localClock) return false;
    if (IsRated()) return false;
    if (ShowDay() == DayOfYear(localClock->NowFileTime())) return false;
    if (TryCount() >= raterConfig->maxTryCount) return false;
    const int completed = levelPacksModel ? levelPacksModel->NumCompletedLevels() : 0;
    return completed >= raterConfig->minLevelsCompleted;
}

bool RaterModel::TryShowRater() {
    if (!CanShow()) return false;
    if (raterService) raterService->ShowRater();
    // CanShow passes only with a store, and its calls have created the values, hence no check
    // before the dereference.
    tryCount_->SetValue(TryCount() + 1);
    showDay_->SetValue(DayOfYear(localClock->NowFileTime()));
    return true;
}

void RaterModel::RateClicked() {
    if (raterService) raterService->RateClicked();
    EnsureValues();
    if (rateClicked_) rateClicked_->SetValue(true);
}

}  // namespace vora
