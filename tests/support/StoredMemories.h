#pragma once

#include <string>

#include "platform/store/PrefsStore.h"

namespace slime {

// Two memories, of the first boss (id 5) and of the second (id 6), the second equipped; each has
// one entry half way to level 2.
inline void storeTwoMemories(PrefsStore& store) {
    const std::string entry =
        R"({"data":{"id":"近战伤害提升","expgain":1,"jiacheng":0.02},"color":2,"lv":1,)"
        R"("exp":32.5,"totalexp":32.5,"expgain":1})";
    store.setString("RemDatas",
                    R"({"5":{"maxnum":1,"name":"草丛哥布林的记忆","datas":[)" + entry +
                        R"(],"bossid":0},"6":{"maxnum":1,"name":"森林野狼的记忆","datas":[)" +
                        entry + R"(],"bossid":1}})");
    store.setInt("EquipId", 6);
}

}  // namespace slime
