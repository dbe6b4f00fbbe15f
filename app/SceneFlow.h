#pragma once
// The application's scene flow and new game: which scene follows the splash and the
// switch to it, and the progress a new game and the start of play write.

class SceneFlow {
public:
    // ---- Scene flow (the splash leads to the scene stored as the next step) ----
    enum eSceneStep { kSceneOpening = 0, kSceneMainGame = 1 };
    enum eTransitionType { kTransitionNone = 0, kTransitionFade = 1 };
    static void setNextScene(eSceneStep step);
    // 0 when nothing was stored yet (the opening comes first).
    static int getNextScene();
    // Builds the scene of the next step and replaces the running one with it, at once
    // or with a 1 s cross-fade.
    static void nextScene(eTransitionType transition);

    // ---- New game ----
    // Loads the shared sprite sheets; on the very first start writes the whole new
    // game. Runs once, while the splash is built.
    static void initGame();
    // The sprite sheets the whole run keeps loaded (initGame loads them).
    static void loadCommonSheets();
    // Writes the complete new game over what the store holds (はじめから from the
    // options): the opening comes next.
    static void startNewGame();
    // The start of play after the opening: fresh time bases, gauges, raid counters
    // and the initial peace; everything else of the new game stays.
    static void resetGame();
};
