/*
 * Places a parent's active children in a centred grid, hung from the parent's top edge, and sets
 * the parent's height to fit the rows. `LateUpdate` repeats the layout, so a tile switched on or
 * off, or a new width, is picked up without a separate notice.
 */
#include "content/home/TileGridLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace content::home {

void TileGridLayout::LateUpdate() { Layout(); }

void TileGridLayout::Layout() {
    auto& rect = static_cast<engine::RectTransform&>(transform());
    const float width = rect.rect().width;
    // Each column costs a cell plus a gap, but the last needs no gap, hence the spacing added to
    // the width: 1000 gives 1028 / 328, so 3 columns.
    const int columns = std::max(1, static_cast<int>((width + _spacing.x) / (_cellSize.x + _spacing.x)));
    int count = 0;
    for (int i = 0; i < transform().childCount(); ++i)
        if (transform().GetChild(i).gameObject().activeSelf()) ++count;
    const int used = std::min(columns, std::max(count, 1));
    const float rowWidth = used * _cellSize.x + (used - 1) * _spacing.x;
    int index = 0;
    for (int i = 0; i < transform().childCount(); ++i) {
        auto& child = static_cast<engine::RectTransform&>(transform().GetChild(i));
        if (!child.gameObject().activeSelf()) continue;
        const int row = index / columns;
        const int column = index % columns;
        ++index;
        child.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
        child.SetPivot({0.5f, 0.5f});
        child.SetAnchoredPosition({-rowWidth / 2 + _cellSize.x / 2 + column * (_cellSize.x + _spacing.x),
                                   -_padding - _cellSize.y / 2 - row * (_cellSize.y + _spacing.y)});
    }
    // Rounds up: 5 tiles in 3 columns make 2 rows, and a height of 36 + 472 + 28 = 536.
    const int rows = (count + columns - 1) / columns;
    const float height = 2 * _padding + rows * _cellSize.y + std::max(0, rows - 1) * _spacing.y;
    // The half-unit tolerance avoids setting the size again for rounding noise.
    if (std::abs(rect.sizeDelta().y - height) > 0.5f) rect.SetSizeDelta({rect.sizeDelta().x, height});
}

}  // namespace content::home
