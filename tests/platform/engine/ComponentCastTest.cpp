#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/GameObject.h"

namespace slime {
namespace {

class Plain : public Component {};

class MorePlain : public Plain {};

// A second base, not first in the layout: a cast to it moves the pointer.
class Listener {
public:
    virtual ~Listener() = default;
    int heard = 0;
};

class Other : public Component {};

class ListeningOther : public Other, public Listener {};

// The answers are remembered per type: asked in any order and again, each must stay what
// dynamic_cast gives for that object.
TEST(ComponentCastTest, AnswersAsDynamicCastWhateverWasAskedBefore) {
    GameObject root("root");
    Component* components[] = {&root.addChild("plain").addComponent<Plain>(),
                               &root.addChild("more").addComponent<MorePlain>(),
                               &root.addChild("other").addComponent<Other>(),
                               &root.addChild("listening").addComponent<ListeningOther>()};
    for (int round = 0; round < 2; ++round) {
        for (Component* component : components) {
            EXPECT_EQ(componentCast<Plain>(*component), dynamic_cast<Plain*>(component));
            EXPECT_EQ(componentCast<MorePlain>(*component), dynamic_cast<MorePlain*>(component));
            EXPECT_EQ(componentCast<Listener>(*component), dynamic_cast<Listener*>(component));
            EXPECT_EQ(componentCast<Other>(*component), dynamic_cast<Other*>(component));
        }
    }
    auto& listening = *root.find("listening");
    Listener* listener = listening.getComponent<Listener>();
    ASSERT_NE(listener, nullptr);
    listener->heard = 7;
    EXPECT_EQ(dynamic_cast<Listener*>(listening.getComponent<Other>())->heard, 7);
    EXPECT_EQ(root.find("plain")->getComponent<MorePlain>(), nullptr)
        << "a base is not its derived type";
}

}  // namespace
}  // namespace slime
