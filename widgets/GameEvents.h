#pragma once
// The names of the game's custom events and of their payload keys. Every screen
// that sends or hears one of these uses the constant, so a name is spelled once.

namespace events {

// ---- Area and scene flow ----
inline constexpr const char* kGoHomeArea = "W115IQKKAA";   // bool: jump (true) or scroll
inline constexpr const char* kUpdateArea = "WSMOF894AA";   // none
inline constexpr const char* kFinishArea = "WSMOSW94AA";   // none
inline constexpr const char* kUpdateFortBg = "WSMOF894A9"; // none
inline constexpr const char* kResetButton = "S566QKK055";  // none

// ---- HUD values; map payloads with the keys below ----
inline constexpr const char* kMotivationGauge = "S4S8SQKK00";
inline constexpr const char* kVitalityGauge = "S4S8SQKK01";
inline constexpr const char* kRecoveryGauge = "S4S8SQKK02";
inline constexpr const char* kPeaceGauge = "S4S8SQKK03";
inline constexpr const char* kPeaceRate = "S4S8SQKK04";
inline constexpr const char* kFortGauge = "S4S8SQKK05";
inline constexpr const char* kAttackButton = "UI8W16SF3D";
inline constexpr const char* kGuardChanged = "SGUAQKK055"; // none

inline constexpr const char* kKeyFortHp = "KEYUSER00";
inline constexpr const char* kKeyFortHpMax = "KEYUSER01";
inline constexpr const char* kKeyMotivation = "KEYUSER02";
inline constexpr const char* kKeyVitality = "S98A65F6";
inline constexpr const char* kKeyVitalityMax = "KEYUSER04";
inline constexpr const char* kKeyRecovery = "KEYUSER05";
inline constexpr const char* kKeyPeace = "KEYUSER06";
inline constexpr const char* kKeyPeaceRate = "KEYUSER07";
inline constexpr const char* kKeyPeaceBonus = "KEYUSER08";
inline constexpr const char* kKeyAttackEnabled = "KEYUSER10";

// ---- Buttons of the main screen; none ----
inline constexpr const char* kOpenAreaMenu = "W215IQKKAA";
inline constexpr const char* kOpenStoryMenu = "W315IQKKAA";
inline constexpr const char* kOpenStatusMenu = "W415IQKKAA";
inline constexpr const char* kOpenWall = "W515IQKKAA";
inline constexpr const char* kOpenOptions = "OPTIONS01A"; // none: the gear or the O key, in free play
inline constexpr const char* kStartBattle = "WSFSD5KKAA"; // none: a battle; any value: the final battle

// ---- Tutorial ----
// string: which control was used while a tutorial step waits for it.
inline constexpr const char* kTutorialControlUsed = "WSFSS516AA";
inline constexpr const char* kKeyTutorialAttack = "KEYUSER13";
inline constexpr const char* kKeyTutorialHome = "KEYUSER14";
inline constexpr const char* kKeyTutorialArea = "KEYUSER15";
inline constexpr const char* kKeyTutorialStory = "KEYUSER16";
inline constexpr const char* kKeyTutorialStatus = "KEYUSER17";
inline constexpr const char* kKeyTutorialPrincess = "KEYUSER18";
inline constexpr const char* kKeyTutorialPrince = "KEYUSER19";
inline constexpr const char* kKeyTutorialLevelUp = "KEYUSER25";
inline constexpr const char* kKeyTutorialLevelUpButton = "KEYUSER26";
inline constexpr const char* kCloseAll = "CLOSE16A6A"; // none: every open popup closes
// none: area 1 has reached level 5 in the tutorial; the level-up finger goes.
inline constexpr const char* kTutorialLevelFiveDone = "W57W8S16AA";

// ---- The field and the characters ----
// map "POSX", "POSY" (design points): where the finger touched the princess.
inline constexpr const char* kPrincessTapped = "SFIFSD56F1";
inline constexpr const char* kRareCaught = "E69863RAE5"; // int: rare number
// Per area, with the suffix "_NN" (events::areaEventName):
inline constexpr const char* kBombLanded = "WSMO58ER7K"; // map "POSX", "POSY", "POSZ" (ints): where
inline constexpr const char* kItemRare = "KEYUSER31";    // int: a rare number summoned by item 3
inline constexpr const char* kCallRare = "KEYUSER32";    // int: a rare number the tutorial calls

// ---- Raids and battles ----
// map "POSX", "POSY", "POSZ" (whole numbers): a bomb leaves the enemy's hand there.
inline constexpr const char* kBombThrown = "WSF58WER7K";
inline constexpr const char* kChaseEnemy = "ASIPKS56F1"; // none: the enemy was tapped away
// int (the final battle's taps) or none (a fallen fort outside free play): the battle is over.
inline constexpr const char* kBattleFinished = "W968D5KKAA";
// none: the battle's last screen has gone, fought or not (declined, lost, won).
inline constexpr const char* kBattleClosed = "BATTLECLOSED";
inline constexpr const char* kKeyTutorialEnemy = "KEYUSER20"; // the tutorial's enemy was tapped
inline constexpr const char* kKeyPosX = "POSX";
inline constexpr const char* kKeyPosY = "POSY";
inline constexpr const char* kKeyPosZ = "POSZ";

// ---- Social posting result: map {"KEYUSER29": first, "KEYUSER30": kind} ----
inline constexpr const char* kSocialFinished = "6A89POP989";
inline constexpr const char* kKeySocialFirst = "KEYUSER29";
inline constexpr const char* kKeySocialKind = "KEYUSER30";

// ---- Story menu ----
// int: the story to replay (see MainGameScene::startUserEvent).
inline constexpr const char* kStoryReplay = "87845W94AB";

// ---- Status menu and items ----
// int: the status menu's row to refresh; -1 reloads the whole list (a raid's end
// refreshes row 12, the history).
inline constexpr const char* kStatusRowChanged = "CELLGE166A";
// int: points by which the status menu lifts its list: on a short screen a tutorial
// step that points at the lower item rows brings them to where they stand on the
// tall screen, so the finger and the row meet inside the list's window.
inline constexpr const char* kLiftMenuRows = "LIFTROW16A";
// Texts of "WSFSS516AA": an item entry, an item's button and its result's close.
inline constexpr const char* kKeyTutorialItem1 = "KEYUSER21";
inline constexpr const char* kKeyTutorialItem2 = "KEYUSER22";
inline constexpr const char* kKeyTutorialItem3 = "KEYUSER23";
inline constexpr const char* kKeyTutorialItemUse = "KEYUSER24";
inline constexpr const char* kKeyTutorialItemClose = "KEYUSER27";

} // namespace events
