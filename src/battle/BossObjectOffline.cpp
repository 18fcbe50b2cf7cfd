#include "battle/BossDataStatic.h"
#include "battle/BossObject.h"
#include "platform/numbers/SaturatingMath.h"
#include "state/DataManager.h"

namespace slime {

bool BossObject::ReceiveOfflineDmg(BigInteger& dmg, BigInteger& Exp, std::int64_t& bosscoin) {
    bosscoin = 0;
    bool died = false;
    // Offline damage is a sum of non-negative shares; anything else would heal the boss.
    if (dmg.sign() < 0) dmg = 0;
    if (dmg >= bdr.life) {
        dmg = bdr.life;
        died = true;
    }
    bdr.life -= dmg;
    if (died) {
        bosscoin = ondie();
    } else {
        refreshui();
    }
    // After a kill the next boss's multiplier applies: the never-dying one's is 0.
    Exp =
        BigInteger::fromDouble((DataManager::ExpGain() * dmg.toDouble()) * bdr.dataStatic->ExpGain);
    DataManager::Exp += Exp;
    return died;
}

}  // namespace slime
