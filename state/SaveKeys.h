#pragma once
// Every key of the save. Fixed keys are used as written (case matters); per-index
// keys are the prefix, "_" and the decimal index; per-script keys the prefix, "_"
// and the script name. Which map holds a key is fixed by its group below.

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace savekeys {

// Integer map.
inline constexpr const char* kNowAreaNumber = "OQIK48S6";
inline constexpr const char* kButtonMask = "MASK665Q";
inline constexpr const char* kGameMode = "FSFSSFQP";
inline constexpr const char* kGameFlag = "FAS4665P"; // _0 … _15
inline constexpr const char* kMotivationGauge = "SI8468PP";
inline constexpr const char* kVitalityGauge = "S98A65F6";
inline constexpr const char* kAreaLevel = "S6ASER6S";      // _0 … _13
inline constexpr const char* kSaveRare = "SRE5W5QP";       // _1 … _24
inline constexpr const char* kSaveNormalRare = "SRE5W65P"; // _1 … _24
inline constexpr const char* kRareFind = "PAREAR5S";       // _1 … _24
inline constexpr const char* kItemCount = "SEIWP5QP";      // _1 … _3
inline constexpr const char* kItemUse = "SESE55QP";        // _1 … _3
inline constexpr const char* kEnemyStatus = "SSFDKKFI";
inline constexpr const char* kAttackTapCount = "FPPQ65QP";
inline constexpr const char* kBirthday = "IAPOWI01";
inline constexpr const char* kEnemyIn = "IAPOWI03";
inline constexpr const char* kEnemyAttack = "IAPOWI04";
inline constexpr const char* kEnemyDown = "IAPOWI05";
inline constexpr const char* kEnemyProtect = "IAPOWI06";
inline constexpr const char* kAttackCount = "IAPOWI07";
inline constexpr const char* kSnsCount = "IAPOWI08";
// Taps on the princess and on the fort in battle, for the run's summary at the clear
// (a key of its own: older saves read it as 0).
inline constexpr const char* kTapCount = "run_taps";
inline constexpr const char* kHistoryTime = "IAPOWI09";   // _0 … _4
inline constexpr const char* kHistoryResult = "IAPOWI10"; // _0 … _4
inline constexpr const char* kHistoryCounter = "IAPOWI11";
inline constexpr const char* kAdKey = "IAPOADS11";      // _1 … _9
inline constexpr const char* kSceneBackup = "FKSSF4QP"; // _01 … _04 (_03 in the double map)
inline constexpr const char* kMessRareArea = "IASKADS21";
inline constexpr const char* kMessRareNumber = "IAPOSDF11";
inline constexpr const char* kNowPage = "ISD5SDF31";
inline constexpr const char* kTwitterBonusTime = "SWTWITEE";
inline constexpr const char* kTwitterAmpEnd = "SWSFW15T";
inline constexpr const char* kNextScene = "FKSPK7QP";

// Double map.
inline constexpr const char* kPeaceCount = "SSDFA566";
inline constexpr const char* kPeaceTotal = "IAPOWI00";
inline constexpr const char* kEnemyAttackCount = "ATTSLKFI";
inline constexpr const char* kEnemyAttackCountTotal = "AASF2KFI";
inline constexpr const char* kAttackInPeace = "F56Q65QP";
inline constexpr const char* kAreaFortHp = "PSDF8126";
inline constexpr const char* kMagnification = "S589Dq96P";
inline constexpr const char* kHistoryDamage = "IAPOWI30"; // _0 … _4

// Boolean map.
inline constexpr const char* kSaveInitialised = "A35PDSCL";
inline constexpr const char* kAreaEventFlag = "FAS4665Q"; // _0 … _13
inline constexpr const char* kAreaClear = "PAI48R6S";     // _0 … _13
inline constexpr const char* kForegroundMarker = "PS4A55126";
inline constexpr const char* kBackgroundMarker = "PSF665126";
inline constexpr const char* kEventItemPeace = "S669q96P"; // _script
inline constexpr const char* kEventItemGift = "S6Q896QP";  // _script

// String map (64-bit millisecond times).
inline constexpr const char* kVitalityTime = "SSDF8966";
inline constexpr const char* kMotivationTime = "SSDFA5A7";
inline constexpr const char* kPeaceTime = "SS87A5A8";
inline constexpr const char* kEnemyTime = "SWIKKFIE";
inline constexpr const char* kEnemyTime2 = "SW2IKFIE";
// The talk page last shown, "script row" (see TalkCheckpoint).
inline constexpr const char* kTalkCheckpoint = "TALKPAGE";

// "prefix_index" for any index.
std::string indexed(std::string_view prefix, int index);
// "prefix_script".
std::string perScript(std::string_view prefix, std::string_view script);

// The per-index keys of one prefix, formatted once (the rules read them every
// frame). Indexes outside the game's range are formatted on first use and kept, so
// every returned view stays valid.
class IndexedKeys {
public:
    IndexedKeys(std::string_view prefix, int first, int last);
    [[nodiscard]] std::string_view operator()(int index) const;

private:
    std::string prefix_;
    int first_;
    std::vector<std::string> keys_;
    mutable std::unordered_map<int, std::string> others_;
};

// Every per-index key family of the save, formatted once.
struct IndexedKeySet {
    IndexedKeys gameFlag{kGameFlag, 0, 15};
    IndexedKeys areaLevel{kAreaLevel, 0, 13};
    IndexedKeys areaClear{kAreaClear, 0, 13};
    IndexedKeys areaEventFlag{kAreaEventFlag, 0, 13};
    IndexedKeys saveRare{kSaveRare, 1, 24};
    IndexedKeys saveNormalRare{kSaveNormalRare, 1, 24};
    IndexedKeys rareFind{kRareFind, 1, 24};
    IndexedKeys itemCount{kItemCount, 1, 3};
    IndexedKeys itemUse{kItemUse, 1, 3};
    IndexedKeys historyTime{kHistoryTime, 0, 4};
    IndexedKeys historyResult{kHistoryResult, 0, 4};
    IndexedKeys historyDamage{kHistoryDamage, 0, 4};
    IndexedKeys adKey{kAdKey, 1, 9};
};
const IndexedKeySet& keys();

// The scene-backup keys "FKSSF4QP_01" … "_04".
inline constexpr const char* kBackupArea = "FKSSF4QP_01";
inline constexpr const char* kBackupMode = "FKSSF4QP_02";
inline constexpr const char* kBackupFortHp = "FKSSF4QP_03";
inline constexpr const char* kBackupAreaLevel = "FKSSF4QP_04";

} // namespace savekeys
