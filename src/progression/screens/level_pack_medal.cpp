/*
 * Shows a pack's medal and animates its arrival. SetMedalType sets the visibility and sprite on
 * every call, but restarts the scale tween only when the type changes to a real medal.
 */
#include "progression/screens/level_pack_medal.hpp"

#include "engine/runtime/scene_object.hpp"
#include "engine/scene/transform.hpp"
#include "engine/scene/ui_image.hpp"
#include "framework/views/view_tweens.hpp"

namespace vora {

void LevelPackMedal::Awake() {
    // The type starts as Gold, so this hides the image and makes a first gold medal count as a
    // change.
    SetMedalType(LevelPackMedalType::None);
}

void LevelPackMedal::OnDestroy() {
    // The tween's callbacks hold the raw transform, so it must not outlive the medal.
    if (TweenEngine* tweens = ViewTweens::Current(); tweens && container)
        tweens->Kill(container->Object().GetComponent<Transform>());
}

void LevelPackMedal::SetMedalType(LevelPackMedalType type) {
    if (!container) return;
    container->SetEnabled(type != LevelPackMedalType::None);
    container->sprite = type == LevelPackMedalType::Gold ? gold : silver;
    const bool changed = type != currentType_;
    currentType_ = type;
    Transform* target = container->Object().GetComponent<Transform>();
    if (!changed || !target || type == LevelPackMedalType::None) return;
    TweenEngine* tweens = ViewTweens::Current();
    if (!tweens) {
        target->SetLocalScale({1, 1});
        return;
    }
    // An earlier pop would otherwise keep writing the same scale.
    tweens->Kill(target);
    target->SetLocalScale({0, 0});
    tweens
        ->To([target] { return target->LocalScale(); }, [target](Vec2 s) { target->SetLocalScale(s); },
             Vec2{1, 1}, kPopDuration)
        .SetEase(Ease::OutBounce)
        .SetTarget(target);
}

}  // namespace vora
