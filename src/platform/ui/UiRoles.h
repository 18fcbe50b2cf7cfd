#pragma once

#include <cstddef>
#include <limits>

namespace slime {

class ChildLayout;
class Component;
class Image;
class Label;
class ReleaseWatcher;
class ScrollView;
class TouchFilter;

// What the passes over a whole UI tree (hit tests, the release watchers, the layout settle)
// look for in a component, found once per dynamic type. They visit every node and would
// otherwise look each of its components up once for each type they ask of it.
class UiRoles {
public:
    // The roles of the component's dynamic type.
    static const UiRoles& of(Component& component);

    // The component as that type (as componentCast gives it), or null.
    TouchFilter* filter(Component& c) const { return at<TouchFilter>(c, filter_); }
    ScrollView* scroller(Component& c) const { return at<ScrollView>(c, scroller_); }
    Image* image(Component& c) const { return at<Image>(c, image_); }
    Label* label(Component& c) const { return at<Label>(c, label_); }
    ChildLayout* layout(Component& c) const { return at<ChildLayout>(c, layout_); }
    ReleaseWatcher* watcher(Component& c) const { return at<ReleaseWatcher>(c, watcher_); }
    // A Button, PointerEvents, ScrollView or Slider: it takes the pointer, whatever it says.
    bool takesPointer() const { return takes_; }
    // Whether it is any of the types above.
    bool any() const { return any_; }

private:
    static constexpr std::ptrdiff_t none = std::numeric_limits<std::ptrdiff_t>::min();

    static UiRoles found(Component& component);
    template <class T>
    static std::ptrdiff_t offsetOf(Component& component);
    template <class T>
    static T* at(Component& component, std::ptrdiff_t offset) {
        if (offset == none) return nullptr;
        return reinterpret_cast<T*>(reinterpret_cast<char*>(&component) + offset);
    }

    std::ptrdiff_t filter_ = none;
    std::ptrdiff_t scroller_ = none;
    std::ptrdiff_t image_ = none;
    std::ptrdiff_t label_ = none;
    std::ptrdiff_t layout_ = none;
    std::ptrdiff_t watcher_ = none;
    bool takes_ = false;
    bool any_ = false;
};

}  // namespace slime
