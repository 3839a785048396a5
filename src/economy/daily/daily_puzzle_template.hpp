#pragma once
// Builders of the puzzle of the day's button on the interface kit:
//
//   AddDailyPuzzleEntry(screen.header, sprites, rightToLeft);   // the pack list, above the packs
//   MakeDailyPuzzleShopButton(shopPanel, sprites, rightToLeft);  // where the shop places it
//
// Build them while a view binder is installed: the button registers and its mediator
// (DailyPuzzleModule) keeps it on the daily record.
#include "ui/kit/ui_sprites.hpp"

namespace vora {

class DailyPuzzleButton;
class SceneObject;

/// The pack list's entry, filling `header` (the band LevelPacksScreen keeps above the pack list).
DailyPuzzleButton& AddDailyPuzzleEntry(SceneObject& header, const UiSprites& sprites = {},
                                       bool rightToLeft = false);

/// The shop's button (900x220 canvas units, centred in `parent`), with the streak, for the shop to
/// place where it lays out its offers.
DailyPuzzleButton& MakeDailyPuzzleShopButton(SceneObject& parent, const UiSprites& sprites = {},
                                             bool rightToLeft = false);

}  // namespace vora
