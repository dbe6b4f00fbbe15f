#pragma once
// The raid cycle of the current area, run on the wall clock so that it survives
// closing the game: absent → present (throwing bombs) → leaving → absent, from the
// stored enemy status and times. The layer holds the enemy sprite (tag 100) and
// hears "ASIPKS56F1", the enemy tapped away. The first raid of a game is scripted
// (eventStart) and ends in the tutorial talk "txt_tutorial_04".

#include "engine/scene/Layer.h"

class EnemySprite;

class EnemyLayer : public eng::Layer {
public:
    static constexpr int kEnemyTag = 100;
    // The status menu row that shows the raid history.
    static constexpr int kHistoryRow = 12;

    static EnemyLayer* create();
    bool init() override;

    void update(float dt) override;

    // The scripted raid of the tutorial (or of its replay).
    void eventStart();
    // The tutorial raid's wolf as its talk resumes after a restart: on the field for
    // the pages before it is chased off (it comes in, but neither throws nor starts
    // the talk), gone for the pages after.
    void placeForTalk(bool onField);
    // The enemy of the current area: that of area 12 there, the normal one elsewhere.
    void updateEnemy();
    // No enemy; the next one comes a full random delay from now.
    void resetEnemy();
    // The raid is over: one history entry with its damage, counted as ended.
    void endAttack(bool chasedOff);
    // The same, recorded at `timeSec` (a raid that ended while the game was away).
    void endAttack(bool chasedOff, int timeSec);
    // One bomb's share of the peace, taken when it lands.
    void calcDamage();

    [[nodiscard]] EnemySprite* getEnemy() const;

private:
    void comeIn(long long now);
    // Due times that lie beyond anything the raid sets come back to now.
    void bringBackFutureDueTimes(long long now);
    void leave(long long now, bool changeMusic);
    void onChasedOff();
    void showEnemy(bool shown);
    void startTutorialTalk();
};
