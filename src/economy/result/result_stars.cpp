/*
 * Collects the star children once, then for each result activates as many as the level has, starts
 * the earned ones with growing delays and resets the rest. Layout goes by the active flags, so
 * SetAnimation sets them all before calling it, and the arc is centred on the stars shown, not on
 * the whole list.
 */
#include "economy/result/result_stars.hpp"

#include <cmath>
#include <numbers>

#include "economy/result/result_star.hpp"
#include "engine/runtime/scene_object.hpp"
#include "engine/scene/transform.hpp"

namespace vora {

void ResultStars::Awake() {
    starList.clear();
    for (SceneObject* child : Object().Children())
        if (auto* star = child->GetComponent<ResultStar>()) starList.push_back(star);
}

void ResultStars::SetAnimation(int stars, int totalStars, IResultSounds* sounds) {
    for (int i = 0; i < static_cast<int>(starList.size()); ++i) {
        ResultStar* star = starList[i];
        star->sounds = sounds;
        star->Object().SetActive(i < totalStars);
        if (i < stars && i < totalStars)
            star->Animate(i, initDelay + starDelay * static_cast<float>(i));
        else
            star->ResetStar();
    }
    Layout();
}

void ResultStars::Layout() {
    std::vector<Transform*> shown;
    for (ResultStar* star : starList) {
        if (!star->Object().ActiveSelf()) continue;
        if (auto* transform = star->Object().GetComponent<Transform>()) shown.push_back(transform);
    }
    const int n = static_cast<int>(shown.size());
    for (int i = 0; i < n; ++i) {
        const int place = rightToLeft ? n - 1 - i : i;
        // Centres the fan on -90 degrees, the top of the circle: three stars at angle 20 get -110,
        // -90 and -70, and with scale 0.01 the outer two shrink to 0.8.
        const float a =
            angle * ((1.0f - static_cast<float>(n)) * 0.5f) - 90.0f + angle * static_cast<float>(place);
        const float radians = a * std::numbers::pi_v<float> / 180.0f;
        shown[i]->SetLocalPosition({radius * std::cos(radians), -radius - radius * std::sin(radians)});
        shown[i]->SetLocalRotation(-90.0f - a);
        const float s = 1.0f - std::fabs(a + 90.0f) * scale;
        shown[i]->SetLocalScale({s, s});
    }
}

}  // namespace vora
