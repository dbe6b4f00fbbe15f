#pragma once
// Where a story or tutorial picks up again after the game was closed in the middle
// of it: the game may be killed at any page, and the player must be able to go on
// from what the save holds, with nothing given twice and nothing lost.
//
// The save holds the page last shown (TalkCheckpoint). The talk resumes at that
// page, with two exceptions, decided per stretch of rows in the table of
// TalkResume.cpp:
//
// - A stretch that leads the player through menus (open the area menu, choose the
//   level-up, press it five times; open the menu, choose an item, use it, close
//   it) resumes at its first row: the menus a page stood on are not in the save.
// - A stretch whose goal the save already shows met (the village at level 5, a
//   guard charge bought, the tutorial's golden apple or silver bell used, the
//   fort fallen, the first tutorial already moved on to the village) is passed:
//   the talk resumes at the row after it.
//
// The steps themselves keep to the same rule where a page waits: a level-up step
// whose level is already reached lets go at once (EventActionLayer), the gifts
// of a script are marked as given and never given again, and the wolf of the
// fourth tutorial is called back onto the field for the pages that show it.
// A script whose last page was read resumes with what follows its end.

#include <string>

namespace talkresume {

// The row `script` resumes at when the save holds `savedRow` as its last page;
// the script's row count when what follows its end is what comes next.
[[nodiscard]] int rowToResume(const std::string& script, int savedRow);

// The faces, backgrounds, photo, music and window place that the rows before `row`
// leave standing, as tags to run at once before that row is shown. Sounds, waits,
// shakes and actions are left out: they belong to their own moment.
[[nodiscard]] std::string standingCommands(const std::string& script, int row);

// Whether the page `row` of `script` needs the fourth tutorial's wolf on the field.
[[nodiscard]] bool needsTutorialWolf(const std::string& script, int row);

} // namespace talkresume
