/*
 * Shows a long list through a small pool of cells laid out in rows under a scroll rect's content.
 * SetItemCount sizes the content, and Sync turns the scroll offset into a range of rows, parks
 * cells outside it and hands parked ones to Place for the items that came in. LateUpdate advances
 * a running scroll animation and then syncs, so the cells match the position set in that same
 * frame. The pool grows when no parked cell is left, and loses entries when their objects are
 * gone.
 */
#include "engine/ui/VirtualGrid.h"

#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

void VirtualGrid::SetItemCount(int count) {
    _count = std::max(0, count);
    RectTransform& content = _scroll->content();
    // Content hangs from the top of the viewport and grows downwards.
    content.SetAnchors({0, 1}, {1, 1});
    content.SetPivot({0.5f, 1.0f});
    // Rounds up so a partly filled last row counts: 10 items in 3 columns give (10 + 2) / 3 = 4
    // rows.
    const int rows = (_count + _columns - 1) / _columns;
    // rowPitch includes a gap after every row, so one gap is taken off the end: 4 rows at the
    // default sizes give 32 + 4 * 216 - 16 = 880.
    content.SetSizeDelta({0.0f, rows > 0 ? _padding * 2 + rows * rowPitch() - _spacing.y : 0.0f});
    Sync(true);
}

void VirtualGrid::Refresh() { Sync(true); }

// A parked cell carries index -1, so it gives the same answer as an object the grid does not own.
int VirtualGrid::IndexOf(const GameObject& cell) const {
    for (const Cell& c : _cells)
        if (c.object && c.object.Get() == &cell) return c.index;
    return -1;
}

int VirtualGrid::liveCellCount() const {
    int n = 0;
    for (const Cell& c : _cells) n += c.index >= 0 ? 1 : 0;
    return n;
}

float VirtualGrid::OffsetFor(int index, float alignment) const {
    const float viewHeight = _scroll->viewport().rect().height;
    const float rowTop = _padding + static_cast<float>(index / _columns) * rowPitch();
    // With the default sizes, item 10 sits in row 3 at 16 + 3 * 216 = 664; in a 600 high view at
    // alignment 0.5 the offset is 664 - 400 * 0.5 = 464, which is then held within the content.
    const float y = rowTop - (viewHeight - _cellSize.y) * Clamp01(alignment);
    const float maxOffset = std::max(0.0f, _scroll->content().rect().height - viewHeight);
    return Clamp(y, 0.0f, maxOffset);
}

void VirtualGrid::JumpTo(int index, float alignment) {
    // Cancelled first, or the next LateUpdate would overwrite the new position.
    _animating = false;
    _scroll->StopMovement();
    _scroll->SetContentPosition({_scroll->content().anchoredPosition().x, OffsetFor(index, alignment)});
    Sync(false);
}

void VirtualGrid::ScrollTo(int index, float duration, Ease ease, float alignment) {
    if (duration <= 0.0f) return JumpTo(index, alignment);
    _scroll->StopMovement();
    // Both ends are fixed here, so a call during a running animation starts from wherever the
    // content is now.
    _animFrom = _scroll->content().anchoredPosition().y;
    _animTo = OffsetFor(index, alignment);
    _animTime = 0.0f;
    _animDuration = duration;
    _animEase = ease;
    _animating = true;
}

void VirtualGrid::Start() { Sync(true); }

void VirtualGrid::LateUpdate() {
    if (_animating) {
        _animTime += GetTime().unscaledDeltaTime();
        const float t = Clamp01(_animTime / _animDuration);
        const float eased = Evaluate(_animEase, t);
        _scroll->SetContentPosition(
            {_scroll->content().anchoredPosition().x, LerpUnclamped(_animFrom, _animTo, eased)});
        // The frame that reaches t = 1 still writes its position before the animation ends.
        _animating = t < 1.0f;
    }
    Sync(false);
}

void VirtualGrid::Place(Cell& cell, int index) {
    cell.index = index;
    GameObject& object = *cell.object;
    auto& rect = dynamic_cast<RectTransform&>(object.transform());
    const float rowWidth = static_cast<float>(_columns) * (_cellSize.x + _spacing.x) - _spacing.x;
    rect.SetAnchors({0.5f, 1}, {0.5f, 1});
    rect.SetPivot({0, 1});
    rect.SetSizeDelta(_cellSize);
    // Anchored to the top centre with a top-left pivot. By default a row is 3 * 216 - 16 = 632
    // wide, so item 4 (column 1, row 1) lands at x = -316 + 216 = -100, y = -16 - 216 = -232.
    rect.SetAnchoredPosition({-rowWidth * 0.5f + static_cast<float>(index % _columns) * (_cellSize.x + _spacing.x),
                              -_padding - static_cast<float>(index / _columns) * rowPitch()});
    object.SetActive(true);
    if (_updateCell) _updateCell(object, index);
}

void VirtualGrid::Sync(bool force) {
    if (!_scroll || !_buildCell || _columns <= 0) return;
    const float offset = _scroll->content().anchoredPosition().y;  // how far the content is pulled up
    const float viewHeight = _scroll->viewport().rect().height;
    const int rows = (_count + _columns - 1) / _columns;
    // One spare row each way so a cell is ready before it slides into view.
    const int first = std::max(0, static_cast<int>(std::floor((offset - _padding) / rowPitch())) - 1);
    const int last =
        std::min(rows - 1, static_cast<int>(std::floor((offset + viewHeight - _padding) / rowPitch())) + 1);
    // While the row range is unchanged the cells already hold the right items, so scrolling within
    // a row runs no cell callbacks.
    if (!force && first == _firstRow && last == _lastRow) return;
    _firstRow = first, _lastRow = last;
    // Example with default sizes, offset 500 and view height 600: rows 1 to 6, so items 3 up to
    // but not including 21, or fewer if the list ends sooner.
    const int lo = first * _columns, hi = std::min(_count, (last + 1) * _columns);
    std::vector<bool> shown(static_cast<std::size_t>(std::max(0, hi - lo)), false);
    for (Cell& cell : _cells) {
        if (cell.index >= lo && cell.index < hi && cell.object) {
            shown[static_cast<std::size_t>(cell.index - lo)] = true;
            if (force) Place(cell, cell.index);
        } else if (cell.index >= 0 || !cell.object) {
            cell.index = -1;
            if (cell.object) cell.object->SetActive(false);
        }
    }
    // Must come before the search for spares: a cell whose object is gone also has index -1, and
    // Place would dereference it.
    std::erase_if(_cells, [](const Cell& c) { return !c.object; });
    for (int index = lo; index < hi; ++index) {
        if (shown[static_cast<std::size_t>(index - lo)]) continue;
        auto spare = std::find_if(_cells.begin(), _cells.end(), [](const Cell& c) { return c.index < 0; });
        if (spare == _cells.end()) {
            _cells.push_back({Ref<GameObject>(&_buildCell(_scroll->content())), -1});
            // push_back may reallocate the vector, so the iterator is taken afresh.
            spare = std::prev(_cells.end());
        }
        Place(*spare, index);
    }
}

}  // namespace engine
