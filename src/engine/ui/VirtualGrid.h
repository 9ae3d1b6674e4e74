#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Math.h"
#include "engine/tween/Ease.h"

namespace engine {

class GameObject;
class ScrollRect;
class Transform;

struct VirtualGridFields {
    Ref<ScrollRect> _scroll{};  // vertical; its content is sized to hold every row
    Vector2 _cellSize{200, 200};
    Vector2 _spacing{16, 16};
    int _columns = 3;
    float _padding = 16.0f;
    /// Makes one empty cell under `parent`; cells are reused for other items as the list scrolls.
    std::function<GameObject&(Transform& parent)> _buildCell{};
    /// Shows item `index` in a cell.
    std::function<void(GameObject& cell, int index)> _updateCell{};
};

/// A scrolling grid that keeps cells only for the rows in view (and one spare row each way),
/// recycling those that scroll away, so a long list costs as much as a screenful.
class VirtualGrid final : public Component, private VirtualGridFields {
public:
    using Fields = VirtualGridFields;
    VirtualGrid() = default;
    explicit VirtualGrid(Fields fields) : VirtualGridFields(std::move(fields)) {}

    void SetItemCount(int count);
    /// Shows every visible item again (its data changed).
    void Refresh();
    /// Puts item `index`'s row at `alignment` of the view (0 top, 0.5 centre, 1 bottom), at once
    /// or over `duration` unscaled seconds with `ease`.
    void JumpTo(int index, float alignment = 0.5f);
    void ScrollTo(int index, float duration, Ease ease = Ease::InOutSine, float alignment = 0.5f);

    /// The item a live cell shows, or -1.
    [[nodiscard]] int IndexOf(const GameObject& cell) const;
    [[nodiscard]] int liveCellCount() const;
    [[nodiscard]] int builtCellCount() const noexcept { return static_cast<int>(_cells.size()); }

    void Start() override;
    void LateUpdate() override;

private:
    struct Cell {
        Ref<GameObject> object;
        int index = -1;
    };
    [[nodiscard]] float rowPitch() const { return _cellSize.y + _spacing.y; }
    [[nodiscard]] float OffsetFor(int index, float alignment) const;
    void Sync(bool force);
    void Place(Cell& cell, int index);

    std::vector<Cell> _cells;
    int _count = 0;
    int _firstRow = -1, _lastRow = -2;
    float _animFrom = 0, _animTo = 0, _animTime = 0, _animDuration = 0;
    Ease _animEase = Ease::InOutSine;
    bool _animating = false;
};

}  // namespace engine
