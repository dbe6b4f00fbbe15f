#pragma once
// The HUD of the main screen: peace and its rate, the fort's strength, the
// motivation gauge, vitality with its recovery countdown, the area's main character
// and the guard while the guard item is active. It never polls the store for these
// numbers: it hears them as broadcasts (GameManager::update…Gauge) and redraws a
// display only when its value changed.

#include "engine/base/Value.h"
#include "engine/scene/Layer.h"
#include "state/ModelSignal.h"

#include <string>
#include <vector>

namespace eng {
class Label;
class ProgressTimer;
class Sprite;
} // namespace eng

class StatusLayer : public eng::Layer {
public:
    static constexpr int kMainCharaTag = 1000;
    static constexpr int kMotivationMax = 499;
    static constexpr double kPeaceCap = 999999999999999.0;

    static StatusLayer* create();
    // False when the game font cannot be opened.
    bool init() override;

    // The main character and the gauges as the current area shows them.
    void updateArea();
    // Guard shown while its item is active, in the pattern of the area.
    void updateGuard();

    // Redraws of the single displays from the last values heard.
    void updateMotivationGauge();
    void updateVitalityGauge();
    void updateRecoveryGauge();
    void updatePeace();
    void updatePeaceSec();
    void updateEnemyBar();

    // Idle pattern of the main character for a vitality value.
    static int idlePatternFor(int vitality);

    // What the displays show (tests, tools).
    [[nodiscard]] eng::Label* getPeaceLabel() const { return peaceLabel_; }
    [[nodiscard]] eng::Label* getRateLabel() const { return rateLabel_; }
    [[nodiscard]] eng::Label* getVitalityLabel() const { return vitalityLabel_; }
    [[nodiscard]] eng::Label* getRecoveryLabel() const { return recoveryLabel_; }
    [[nodiscard]] eng::Label* getFortLabel() const { return fortLabel_; }
    [[nodiscard]] eng::ProgressTimer* getMotivationFill() const { return motivationFill_; }
    [[nodiscard]] eng::Sprite* getMotivationFrame() const { return motivationFrame_; }
    [[nodiscard]] eng::ProgressTimer* getFortBar() const { return fortBar_; }
    [[nodiscard]] eng::Node* getGaugeGroup() const { return gaugeGroup_; }
    [[nodiscard]] bool isGuardShown() const { return guardShown_; }
    [[nodiscard]] int getGuardPattern() const { return guardPattern_; }
    [[nodiscard]] bool isMainCharaShown() const { return mainCharaShown_; }
    [[nodiscard]] int getMainCharaPattern() const { return mainCharaPattern_; }

private:
    void buildGauges(const eng::Size& visible);
    void buildPeaceWindow(const eng::Size& visible);
    void buildFortWindow(const eng::Size& visible);
    void showMainChara(bool shown);
    eng::Node* createMainChara(int costume);

    void onMotivation(const eng::ValueMap& values);
    void onVitality(const eng::ValueMap& values);
    void onRecovery(const eng::ValueMap& values);
    void onPeace(const eng::ValueMap& values);
    void onPeaceRate(const eng::ValueMap& values);
    void onFort(const eng::ValueMap& values);

    // Children (owned by the scene graph).
    eng::Node* gaugeGroup_ = nullptr;
    eng::ProgressTimer* motivationFill_ = nullptr;
    eng::Sprite* motivationFrame_ = nullptr;
    eng::Label* vitalityLabel_ = nullptr;
    eng::Label* recoveryLabel_ = nullptr;
    eng::Label* peaceLabel_ = nullptr;
    eng::Label* rateLabel_ = nullptr;
    eng::ProgressTimer* fortBar_ = nullptr;
    eng::Label* fortLabel_ = nullptr;
    eng::Node* guard_ = nullptr;
    eng::Node* mainChara_ = nullptr;

    // Peace, vitality and motivation as the model tells them, so a spend shows at once.
    std::vector<ModelConnection> modelChanges_;

    // Last value heard and last value drawn, per display.
    int motivation_ = 0;
    int drawnMotivation_ = -1;
    int vitality_ = 0;
    int vitalityMax_ = 100;
    int drawnVitality_ = -1;
    int drawnVitalityMax_ = -1;
    int recovery_ = 0;
    int drawnRecovery_ = -1;
    double peace_ = 0.0;
    double drawnPeace_ = -1.0;
    double rate_ = 0.0;
    double bonus_ = 0.0;
    double drawnRate_ = -1.0;
    double drawnBonus_ = -1.0;
    double fortHp_ = 0.0;
    double fortHpMax_ = 0.0;
    // What the fort's bar shows, so that the fort's gauge event of every battle
    // frame redraws it only when the strength changed.
    double drawnFortHp_ = -1.0;
    double drawnFortHpMax_ = -1.0;

    bool guardShown_ = false;
    int guardPattern_ = 0;
    bool mainCharaShown_ = false;
    int mainCharaPattern_ = 0;
};
