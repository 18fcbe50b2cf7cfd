#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "BattleShot.h"
#include "Contrast.h"
#include "ShotArea.h"
#include "battle/BattleManager.h"
#include "battle/BossDataRuntime.h"
#include "battle/BossDataStatic.h"
#include "battle/BossObject.h"
#include "battle/FlowText.h"
#include "platform/engine/GameObject.h"
#include "platform/random/SeedSource.h"
#include "platform/ui/Label.h"
#include "state/DataManager.h"

namespace slime::test {
namespace {

constexpr double leastRatio = 4.5;
// A 9-digit hit: its text nearly fills the number's box, as late hits do.
const char* const hit = "123456789";
// Pixels of a number around its box that count as its own (its outline reaches past the box).
constexpr int margin = 6;

double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

struct Measure {
    double legibility = 0;  // the fill against what borders its strokes
    double standOut = 0;    // the number, by its fill or its rim, against the boss behind it
    bool inked = false;
};

// One number, from the shots with (`shown`) and without (`bare`) the numbers. Its strokes are
// the pixels the number changed that have its fill colour. What a player reads them against
// is what borders them: the pixels two steps out from a stroke, past its smoothed edge, in the
// shot with the number (an outline, or the boss itself when there is none); their median is
// the number's rim. The number as a whole stands out from the boss when its fill or its rim
// differs enough from the median of the boss pixels behind it (the bare shot, where the number
// changed the picture).
Measure measure(const PngImage& shown, const PngImage& bare, SDL_Rect box, Pixel fill) {
    box = {box.x - margin, box.y - margin, box.w + 2 * margin, box.h + 2 * margin};
    const auto inside = [&](int x, int y) {
        return x >= std::max(box.x, 0) && y >= std::max(box.y, 0) &&
               x < std::min(box.x + box.w, shown.width()) &&
               y < std::min(box.y + box.h, shown.height());
    };
    const auto changed = [&](int x, int y) {
        return difference(shown.at(x, y), bare.at(x, y)) > 24;
    };
    const auto stroke = [&](int x, int y) {
        return inside(x, y) && changed(x, y) && difference(shown.at(x, y), fill) <= 60;
    };
    // Chebyshev distance to the nearest stroke pixel, up to `reach`.
    const auto distance = [&](int x, int y, int reach) {
        for (int d = 0; d <= reach; ++d) {
            for (int dy = -d; dy <= d; ++dy) {
                for (int dx = -d; dx <= d; ++dx) {
                    if ((std::abs(dx) == d || std::abs(dy) == d) && stroke(x + dx, y + dy)) {
                        return d;
                    }
                }
            }
        }
        return reach + 1;
    };
    std::vector<double> rim;
    std::vector<double> behind;
    for (int y = box.y; y < box.y + box.h; ++y) {
        for (int x = box.x; x < box.x + box.w; ++x) {
            if (!inside(x, y)) continue;
            if (changed(x, y)) behind.push_back(luminance(bare.at(x, y)));
            if (distance(x, y, 2) == 2) rim.push_back(luminance(shown.at(x, y)));
        }
    }
    Measure m;
    m.inked = !rim.empty();
    const double lf = luminance(fill);
    const double lr = median(rim);
    const double lb = median(behind);
    m.legibility = contrastRatio(lf, lr);
    m.standOut = std::max(contrastRatio(lf, lb), contrastRatio(lr, lb));
    return m;
}

// Every boss of the designer data as the battle shows it, hit five times: each damage number
// reads at a WCAG contrast of at least 4.5 on every boss picture, and nothing of them is drawn
// outside the boss's picture area. SLIME_SHOTS keeps the pictures.
class DamageNumberScreenTest : public BattleShot {
protected:
    void SetUp() override {
        BattleShot::SetUp();
        SeedSource::reseed(7);
    }

    std::vector<FlowText*> shownNumbers() const {
        std::vector<Component*> all;
        BattleManager::ins->boss->gameObject().componentsInTree(all);
        std::vector<FlowText*> found;
        for (Component* component : all) {
            auto* number = dynamic_cast<FlowText*>(component);
            if (number != nullptr && number->gameObject().activeInHierarchy()) {
                found.push_back(number);
            }
        }
        return found;
    }
};

TEST_F(DamageNumberScreenTest, EveryBossShowsItsNumbersReadableAndInsideItsPicture) {
    BossObject& boss = *BattleManager::ins->boss;
    const SDL_Rect area = inShot(boss.sizerect->worldRect());
    for (const auto& definition : DataManager::mgr->bossdatas) {
        const std::string name = definition->Name + " (" + definition->sprite + ")";
        boss.initfrom(BossDataRuntime(*definition));
        boss.bdr.life = BigInteger::parse(std::string(40, '9')).value();
        for (int i = 0; i < 5; ++i) boss.OnHurtFinal(BigInteger::parse(hit).value(), false);
        const std::vector<FlowText*> numbers = shownNumbers();
        ASSERT_FALSE(numbers.empty()) << name;
        const PngImage shown = shot_.draw();
        shot_.keep("damage-" + definition->sprite.substr(0, definition->sprite.rfind('.')));
        for (FlowText* number : numbers) number->gameObject().setActive(false);
        const PngImage bare = shot_.draw();

        int spilled = 0;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                const bool inArea =
                    x >= area.x && y >= area.y && x < area.x + area.w && y < area.y + area.h;
                spilled += !inArea && difference(shown.at(x, y), bare.at(x, y)) > 24 ? 1 : 0;
            }
        }
        EXPECT_EQ(spilled, 0) << name << ": pixels of the numbers past the boss's picture";

        for (FlowText* number : numbers) {
            const Label& label = *number->text.get();
            const Color c = label.color();
            const Measure m = measure(shown, bare, inShot(label.gameObject().worldRect()),
                                      Pixel{c.r, c.g, c.b, 255});
            ASSERT_TRUE(m.inked) << name << ": the number " << label.text() << " drew nothing";
            EXPECT_GE(m.legibility, leastRatio) << name << ": " << label.text();
            EXPECT_GE(m.standOut, leastRatio) << name << ": " << label.text();
            number->setDisable();
        }
    }
}

}  // namespace
}  // namespace slime::test
