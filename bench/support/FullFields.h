#pragma once
// The busiest field there can be: all twelve areas open at a level that shows the
// most people, and every one of them on its field at once.

class MainGameScene;

namespace bench {

// The sheets the full fields draw from, kept loaded for the whole run.
void loadFieldSheets();
// Every area open at a level that shows the most people (the current one not cleared).
void openEveryArea();
// Brings every field of `scene` to its maximum at once (they would fill at two a
// second); the number of people shown.
int fillFields(MainGameScene& scene);

} // namespace bench
