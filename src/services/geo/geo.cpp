/*
 * Keeps a country code, taken first from the preferences and then from repeated web lookups. The
 * first call to CountryCode, IsReady or Initialize loads the stored code and starts Loop, which
 * hands each response to OnAnswer and sleeps for the seconds it returns. The preferences have to
 * be set before that first call, since LoadStored tries once.
 */
#include "services/geo/geo.hpp"

#include "engine/core/log.hpp"
#include "framework/utils/frame_routine_runner.hpp"

namespace vora {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

bool IsAsciiLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

}  // namespace

Geo::~Geo() {
    if (inFlight_) inFlight_->Cancel();
    if (loop_) FrameRoutineRunner::Stop(loop_);
}

void Geo::LoadStored() {
    if (loaded_) return;
    loaded_ = true;
    if (!preferences) return;
    stored_.emplace(*preferences, kCountryKey, "");
    countryCode_ = stored_->Value();
}

void Geo::Initialize() {
    LoadStored();
    if (fetching_) return;
    fetching_ = true;
    loop_ = FrameRoutineRunner::Run(Loop(this, alive_));
}

const std::string& Geo::CountryCode() {
    Initialize();
    return countryCode_;
}

bool Geo::IsReady() {
    return !CountryCode().empty();
}

std::optional<std::string> Geo::ParseCountry(const std::string& body) {
    size_t begin = 0, end = body.size();
    while (begin < end && IsBlank(body[begin])) ++begin;
    while (end > begin && IsBlank(body[end - 1])) --end;
    // " br\n" gives "br" with its case kept; "BRA", "B1" or an error page give nothing.
    if (end - begin != 2 || !IsAsciiLetter(body[begin]) || !IsAsciiLetter(body[begin + 1]))
        return std::nullopt;
    return body.substr(begin, 2);
}

// Returns the seconds until the next lookup. A successful response whose body is not a country
// code counts as a failure, like a refused request.
double Geo::OnAnswer(const WebResponse& response) {
    std::optional<std::string> country;
    if (response.Ok()) country = ParseCountry(response.body);
    if (!country) {
        // A failed lookup keeps the stored country; a server that says when to come back is heard.
        return backoff_.NextDelay(RetryBackoff::ParseRetryAfter(response.Header("Retry-After")));
    }
    backoff_.Reset();
    countryCode_ = *country;
    // Stored before the dispatch, which goes out on each successful lookup, even when the country
    // is unchanged.
    if (stored_) stored_->SetValue(countryCode_);
    OnCountryCode.Dispatch(countryCode_);
    return REFRESH_DELAY;
}

Routine Geo::Loop(Geo* geo, std::weak_ptr<const void> alive) {
    // The address is read anew for every lookup: an override or a remote change may set it.
    // The waits' predicates capture only addresses: g++ 12 destroys the captured copies of a
    // temporary awaited lambda twice.
    const std::weak_ptr<const void>* owner = &alive;
    const auto address = [geo] { return geo->config ? geo->config->url : std::string(); };
    for (;;) {
        if (address().empty() || !geo->web) {
            if (!geo->saidNoAddress_) {
                geo->saidNoAddress_ = true;
                Log::Info(geo->web
                              ? "[Geo] No country lookup address is configured; the stored country stays."
                              : "[Geo] No web client in this run; the stored country stays.");
            }
            // Ends the loop for good: fetching_ stays set, so a web client has to be there before
            // the first call.
            if (!geo->web) co_return;
            co_await WaitUntil(
                [owner, geo] { return owner->expired() || (geo->config && !geo->config->url.empty()); });
            // After a wait geo may be gone, so the weak reference is tested before geo is touched;
            // the predicates test it first for the same reason.
            if (alive.expired()) co_return;
            continue;
        }
        // Held in a member so that the destructor can cancel a request still running.
        geo->inFlight_ = geo->web->Get(address());
        co_await WaitUntil([owner, geo] { return owner->expired() || geo->inFlight_->IsDone(); });
        if (alive.expired()) co_return;
        const WebResponse response = geo->inFlight_->Response();
        geo->inFlight_.reset();
        const double wait = geo->OnAnswer(response);
        co_await WaitForSeconds(wait);
        if (alive.expired()) co_return;
    }
}

}  // namespace vora
