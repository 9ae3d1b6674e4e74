#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Game {

/// One line of a debug page: a switch over a value, a button, or a link to a page of live values.
struct DebugItem {
    enum class Kind { Switch, Button, Link };
    Kind kind = Kind::Button;
    std::string label;
    std::function<bool()> get;                       // a switch's state, read each time it is drawn
    std::function<void(bool)> set;                   // a switch's change
    std::function<void()> press;                     // a button
    std::function<std::vector<std::string>()> live;  // a link: the lines of its page, read each frame
};

/// A page of the in-game debug menu: a title and the items its initialisation adds, in order.
class DebugPage {
public:
    virtual ~DebugPage() = default;
    [[nodiscard]] virtual std::string title() const = 0;
    /// The items, built on first use.
    [[nodiscard]] const std::vector<DebugItem>& items();

protected:
    virtual void Init() = 0;
    void AddSwitch(std::string label, std::function<bool()> get, std::function<void(bool)> set);
    void AddButton(std::string label, std::function<void()> press);
    void AddLink(std::string label, std::function<std::vector<std::string>()> live);

private:
    std::vector<DebugItem> _items;
    bool _built = false;
};

/// The ads switches and test ads.
class DebugPageAds final : public DebugPage {
public:
    [[nodiscard]] std::string title() const override { return "Ads"; }

protected:
    void Init() override;
};

/// Links to the diagnostic pages, each with live values.
class DebugPageTools final : public DebugPage {
public:
    [[nodiscard]] std::string title() const override { return "Tools"; }

protected:
    void Init() override;
};

/// The pages that this build's debug menu shows; a development build registers them.
struct DebugPages {
    static void Register(std::shared_ptr<DebugPage> page);
    [[nodiscard]] static const std::vector<std::shared_ptr<DebugPage>>& all();
};

}  // namespace Game
