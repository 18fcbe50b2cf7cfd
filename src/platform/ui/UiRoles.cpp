/*
 * Works out once per component type which UI parts its objects contain and at what byte offset,
 * then answers later lookups from a table. A new type is cast to each part in turn; the answer
 * holds for every object of that exact type, because its layout is fixed. The table belongs to the
 * thread, so it needs no lock and each thread learns the types for itself.
 */
#include "platform/ui/UiRoles.h"

#include <array>
#include <cstdint>
#include <typeinfo>

#include "platform/engine/ComponentCast.h"
#include "platform/ui/Button.h"
#include "platform/ui/ChildLayout.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/ReleaseWatcher.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TouchFilter.h"

namespace slime {

template <class T>
std::ptrdiff_t UiRoles::offsetOf(Component& component) {
    T* cast = componentCast<T>(component);
    return cast != nullptr ? reinterpret_cast<char*>(cast) - reinterpret_cast<char*>(&component)
                           : none;
}

UiRoles UiRoles::found(Component& component) {
    UiRoles roles;
    roles.filter_ = offsetOf<TouchFilter>(component);
    roles.scroller_ = offsetOf<ScrollView>(component);
    roles.image_ = offsetOf<Image>(component);
    roles.label_ = offsetOf<Label>(component);
    roles.layout_ = offsetOf<ChildLayout>(component);
    roles.watcher_ = offsetOf<ReleaseWatcher>(component);
    // Buttons, pointer handlers and sliders are noted only here, without an offset. An image alone
    // sets any_ but not takes_.
    roles.takes_ = roles.scroller_ != none || componentCast<Button>(component) != nullptr ||
                   componentCast<PointerEvents>(component) != nullptr ||
                   componentCast<Slider>(component) != nullptr;
    roles.any_ = roles.takes_ || roles.filter_ != none || roles.image_ != none ||
                 roles.label_ != none || roles.layout_ != none || roles.watcher_ != none;
    return roles;
}

const UiRoles& UiRoles::of(Component& component) {
    // A small open table keyed by the type's address: this lookup is the inner loop of the
    // passes, where componentCast's hash map would cost more than the rest of the visit.
    struct Known {
        const std::type_info* type = nullptr;
        UiRoles roles;
    };
    constexpr std::size_t slots = 512;  // far more than there are component types
    thread_local std::array<Known, slots> known{};
    const std::type_info* type = &typeid(component);
    // Alignment keeps the lowest bits much the same, so they are shifted out: address 0x5010 gives
    // 0x501, or 1281, and slot 257.
    std::size_t slot = (reinterpret_cast<std::uintptr_t>(type) >> 4U) % slots;
    for (std::size_t probes = 0; probes < slots; ++probes, slot = (slot + 1) % slots) {
        if (known[slot].type == type) return known[slot].roles;
        // Entries are never removed, so the first free slot proves the type is new.
        if (known[slot].type == nullptr) {
            known[slot] = {type, found(component)};
            return known[slot].roles;
        }
    }
    // With the table full, the returned reference keeps its answer only until the next such call
    // on this thread.
    thread_local UiRoles spare;
    spare = found(component);
    return spare;
}

}  // namespace slime
