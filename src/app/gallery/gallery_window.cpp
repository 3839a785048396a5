/*
 * Describes the sample window as a function that is handed the window's root object. The function
 * sizes the root, lays the panel, accent, texts, lit tile and close icon on it, and attaches
 * GalleryWindow last, returning it to the caller. Positions hang from the window's own edges, so
 * they follow it wherever it is shown.
 */
#include "app/gallery/gallery_window.hpp"

#include "app/gallery/gallery_layout.hpp"
#include "engine/scene/canvas_group.hpp"
#include "ui/kit/ui_images.hpp"
#include "ui/kit/ui_labels.hpp"
#include "ui/kit/ui_rects.hpp"
#include "ui/windows/close_window_button.hpp"

namespace vora {

namespace layout = gallery_layout;

WindowTemplate MakeGalleryWindowTemplate(const GalleryPalette& palette, const UiSprites& sprites) {
    // Palette and sprites are captured by copy, since the function may run after the caller's
    // arguments are gone.
    return WindowTemplate::Of<GalleryWindow>([palette, sprites](SceneObject& root) -> GalleryWindow& {
        root.GetComponent<RectTransform>()->SetSizeDelta({layout::kWindowWidth, layout::kWindowHeight});
        root.AddComponent<CanvasGroup>();
        // The panel catches touches, so only the dimming layer around it closes the window.
        AddPanel(root, palette.panels.window, true);

        RectTransform& accent = AddTopBand(root, "Accent", 0, 12);
        AddPanel(accent.Object(), palette.Energy(1));
        RectTransform& title = AddTopBand(root, "Title", 56, 80, 60);
        AddLabel(title.Object(), "Window", 60, palette.text);
        RectTransform& body = AddTopBand(root, "Body", 150, 240, 80);
        UiText& text = AddLabel(body.Object(),
                                "It opens over the shared dimming layer. Close it with the button in the "
                                "corner, or touch the dimmed screen around it.",
                                38, palette.textDim);
        text.wrap = true;
        text.lineSpacing = 1.15f;

        // A lit cross tile with its glow, drawn in interface units.
        const float tile = layout::kWindowTile;
        // For a tile of 200 with its bottom at 100 the centre is 200: the tile spans 100 to 300
        // above the window's lower edge, and the glow, twice as large, spans 0 to 400.
        const float centre = layout::kWindowTileBottom + tile / 2;
        RectTransform& glow =
            AddRect(root, "Glow", {0.5f, 0}, {0.5f, 0}, {-tile, centre - tile}, {tile, centre + tile});
        UiImage& glowImage = AddIcon(glow.Object(), sprites, "glow", 256, palette.Energy(1).WithAlpha(150));
        if (!glowImage.sprite) glowImage.color.a = 0;  // a plain square would not read as a glow
        RectTransform& base = AddRect(root, "Tile", {0.5f, 0}, {0.5f, 0}, {-tile / 2, centre - tile / 2},
                                      {tile / 2, centre + tile / 2});
        AddIcon(base.Object(), sprites, "tile_background", static_cast<int>(tile), palette.panels.panel);
        RectTransform& cross = AddStretched(base.Object(), "Connection");
        AddIcon(cross.Object(), sprites, "conn_1111_on", static_cast<int>(tile), palette.Energy(1));

        const float close = layout::kWindowClose;
        // Anchored to the top right corner: a size of 80 spans -104 to -24 on both axes, 24 units
        // in from the edges.
        RectTransform& closeRect =
            AddRect(root, "Close", {1, 1}, {1, 1}, {-close - 24, -close - 24}, {-24, -24});
        UiImage& icon =
            AddIcon(closeRect.Object(), sprites, "icon_close", static_cast<int>(close), palette.text);
        // The icon has to take touches itself, or a press on it would not reach the close button.
        icon.raycastTarget = true;
        closeRect.Object().AddComponent<CloseWindowButton>();

        auto& window = root.AddComponent<GalleryWindow>();
        window.hideOnFadeClick = true;
        return window;
    });
}

}  // namespace vora
