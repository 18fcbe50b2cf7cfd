#pragma once

#include <string>

#include "platform/store/PrefsStore.h"

namespace slime::bench {

// A store whose collection of `count` memories was saved by an earlier run, as one JSON object
// of id -> memory under "RemDatas" (the game reads that form back and writes its own).
inline void fillMemories(PrefsStore& store, int count) {
    std::string entries;
    for (const char* kind :
         {"近战伤害提升", "远程伤害提升", "金币消耗减少", "基因研究效果提升", "词条经验获取提升"}) {
        entries += std::string(entries.empty() ? "" : ",") + R"({"data":{"id":")" + kind +
                   R"(","expgain":1,"jiacheng":0.02},"color":6,"lv":1,"exp":0,"totalexp":0,)" +
                   R"("expgain":1})";
    }
    std::string text = "{";
    for (int id = 1; id <= count; ++id) {
        text += (id > 1 ? ",\"" : "\"") + std::to_string(id) +
                R"(":{"maxnum":5,"name":"终焉之神的记忆","datas":[)" + entries +
                R"(],"bossid":35})";
    }
    store.setString("RemDatas", text + "}");
    store.setInt("EquipId", count > 0 ? 1 : 0);
}

}  // namespace slime::bench
