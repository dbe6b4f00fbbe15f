#pragma once
// The fixed custom events that several screens listen to, sent synchronously: the
// area pages, the main scene's area and fort, the button bar, and the values the
// HUD shows.

class GameBroadcasts {
public:
    // ---- Broadcasts of fixed custom events (synchronous) ----
    // The area pages show the current area (`immediate`: jump, else scroll).
    static void goHomeArea(bool immediate);
    // The main scene shows the current area again.
    static void updateArea();
    // The battle result has closed: the main scene starts the new area's event.
    static void finishArea();
    // The main scene redraws the fort of the current area.
    static void updateFortBg();
    // The button bar puts its attack button back to full size.
    static void resetButton();

    // ---- Values for the HUD and the button bar (see StatusLayer) ----
    // Spelled update…Gage (and updateMotivateionGage) before.
    static void updateEnemyGauge(double hp, double hpMax);
    static void updateMotivationGauge(int motivation);
    static void updateVitalityGauge(int vitality, int vitalityMax);
    // Seconds until the vitality gauge is full.
    static void updateRecoveryGauge(int seconds);
    static void updatePeaceGauge(double peace);
    // Peace per second and the production bonus in percent.
    static void updatePeaceGaugeSec(double rate, double bonus);
    // The button bar shows or hides its attack button.
    static void updateAttackButton(bool enabled);
};
