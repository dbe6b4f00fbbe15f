/*
 * Gives each interface text a compile-time name and leads from that name to the string key used in
 * the data. A TextKey goes through dataKeyOf to its row in kTextKeys, and the string of that row
 * is the key into the tables GameTexts refers to. The number of an enumerator doubles as the index
 * of its row, so enum and list are edited together, and a compile-time pass over the list compares
 * the two. Strings without an enumerator are asked for by their raw key through parameter.
 */
#pragma once
// The user-interface texts of the "game" table, named. kTextKeys is the one list of
// their data keys: the game reads through it, and the test and benchmark data are
// written from it, so a text the code asks for is always in the data they write.

#include <string>

class GameDataTables;

// No enumerator is given a value, so they run from 0 without gaps and can index kTextKeys. A new
// one needs its row at the same position in the list. One added in the middle shifts the numbers
// of those after it, so the numbers are not fit to be stored as lasting ids.
enum class TextKey : int {
    VitalityGauge,
    RecoveryGauge,
    Bonds,
    AttackButton,
    AreaNotActive,
    EnemyGaugeRest,
    MenuAreaTitle,
    MenuAreaButtonLvup,
    MenuAreaButtonShortage,
    MenuAreaNotOpen,
    // The suffix PlayStatistics puts behind the lifetime peace total.
    PeopleUnit,
    // Follows the counters of the status menu, which PlayStatistics::countText builds.
    NumberOfTimeUnit,
    // Inventory picks among these three units by item: 1 for the guard, 2 for the boost, 3 for the
    // rare call.
    NumberUnit1,
    NumberUnit2,
    NumberUnit3,
    SecUnit,
    MenuPopAreLv,
    MenuPopRare,
    MenuPopAmp,
    MenuPoPioneer,
    MenuPopButtonLvup,
    MenuStoryTitle,
    MenuStoryTutorialButton,
    MenuStoryRareAllButton,
    MenuStoryPopRare,
    MenuStoryPopAcquisition,
    MenuStoryPopFind,
    MenuStoryPopWall,
    MenuTitle,
    MenuTw,
    MenuTw2,
    MenuReview,
    MenuWallTitle,
    MenuStatusTitle,
    MenuStatusTotal,
    MenuStatusBirthday,
    MenuStatusComp,
    MenuStatusEnemy,
    MenuStatusEnemyAtk,
    MenuStatusEnemyDown,
    MenuStatusProtect,
    MenuStatusAtk,
    MenuStatusSns,
    MenuEnemyTitle,
    ItemPopAmp,
    ItemPopCount,
    ItemPopCountItem1,
    ItemPopMessItem1,
    ItemPopPurchese,
    ItemPopUse,
    PopBattleStart,
    PopBattleStartButton,
    PopBattleBefor,
    PopBattleBeforButton,
    PopBattleResultCount,
    PopBattleResultTap,
    PopBattleResultDamage,
    Narration,
    StartButton,
    PopBattleResultButton,
    PopBattleResultButton2,
    PopRareFound,
    PopRareTw,
    PopRareTw2,
    PopStageClear,
    PopStageClearTw,
    PopTutorialClear,
    PopTutorialClearTw,
    PopEndingClear,
    PopEndingClearTw,
    // Its data key contains a full-width underscore (＿), a different character from the ASCII one
    // in the other keys, so a search for the ASCII spelling does not find it.
    MenuReservationTitle,
    MenuReservationInfo,
    MenuReservationResult,
    MenuReservationResultError,
    TwitterPost,
    // The data keys of these three count down: m3 for standing, m2 for damaged, m1 for fallen.
    BattleResultFortStanding,
    BattleResultFortDamaged,
    BattleResultFortFallen,
    RareProfileLocked,
};

// One row of the list. The key is stored although the position already implies it, because that
// lets the compiler compare the two.
struct TextKeyEntry {
    TextKey key;
    const char* dataKey;
};

// In the order of TextKey (checked below).
inline constexpr TextKeyEntry kTextKeys[] = {
    {TextKey::VitalityGauge, "txt_vitality"},
    {TextKey::RecoveryGauge, "txt_recovery"},
    {TextKey::Bonds, "txt_bonds"},
    {TextKey::AttackButton, "txt_attack"},
    {TextKey::AreaNotActive, "txt_not_open"},
    {TextKey::EnemyGaugeRest, "txt_rest_gauge"},
    {TextKey::MenuAreaTitle, "txt_ma_header"},
    {TextKey::MenuAreaButtonLvup, "txt_ma_btn_lvlup"},
    {TextKey::MenuAreaButtonShortage, "txt_ma_btn_st"},
    {TextKey::MenuAreaNotOpen, "txt_ma_not_open"},
    {TextKey::PeopleUnit, "txt_poeple_unit"},
    {TextKey::NumberOfTimeUnit, "txt_number_of_time_unit"},
    {TextKey::NumberUnit1, "txt_number_unit_item1"},
    {TextKey::NumberUnit2, "txt_number_unit_item2"},
    {TextKey::NumberUnit3, "txt_number_unit_item3"},
    {TextKey::SecUnit, "txt_sec_unit"},
    {TextKey::MenuPopAreLv, "txt_map_area_lv"},
    {TextKey::MenuPopRare, "txt_map_rare_inc"},
    {TextKey::MenuPopAmp, "txt_map_amp"},
    {TextKey::MenuPoPioneer, "txt_map_pioneer"},
    {TextKey::MenuPopButtonLvup, "txt_map_btn_lvup"},
    {TextKey::MenuStoryTitle, "txt_ms_header"},
    {TextKey::MenuStoryTutorialButton, "txt_ms_btn"},
    {TextKey::MenuStoryRareAllButton, "txt_ms_rara_btn"},
    {TextKey::MenuStoryPopRare, "txt_rp_rare"},
    {TextKey::MenuStoryPopAcquisition, "txt_rp_acq"},
    {TextKey::MenuStoryPopFind, "txt_rp_find"},
    {TextKey::MenuStoryPopWall, "txt_rp_wall"},
    {TextKey::MenuTitle, "txt_m_header"},
    {TextKey::MenuTw, "txt_m_tw"},
    {TextKey::MenuTw2, "txt_m_tw2"},
    {TextKey::MenuReview, "txt_m_review"},
    {TextKey::MenuWallTitle, "txt_m_wall"},
    {TextKey::MenuStatusTitle, "txt_m_stat_header"},
    {TextKey::MenuStatusTotal, "txt_m_stat_total"},
    {TextKey::MenuStatusBirthday, "txt_m_stat_birth"},
    {TextKey::MenuStatusComp, "txt_m_stat_comp"},
    {TextKey::MenuStatusEnemy, "txt_m_stat_enemy"},
    {TextKey::MenuStatusEnemyAtk, "txt_m_stat_enemy_atk"},
    {TextKey::MenuStatusEnemyDown, "txt_m_stat_enemy_down"},
    {TextKey::MenuStatusProtect, "txt_m_stat_protect"},
    {TextKey::MenuStatusAtk, "txt_m_stat_atk"},
    {TextKey::MenuStatusSns, "txt_m_stat_sns"},
    {TextKey::MenuEnemyTitle, "txt_m_stat_his"},
    {TextKey::ItemPopAmp, "txt_pop_item_amp"},
    {TextKey::ItemPopCount, "txt_pop_item_count"},
    {TextKey::ItemPopCountItem1, "txt_pop_item_count2"},
    {TextKey::ItemPopMessItem1, "txt_pop_item_peace_count"},
    {TextKey::ItemPopPurchese, "txt_pop_item_purchase"},
    {TextKey::ItemPopUse, "txt_pop_item_use"},
    {TextKey::PopBattleStart, "txt_pa_start"},
    {TextKey::PopBattleStartButton, "txt_pa_btn_start"},
    {TextKey::PopBattleBefor, "txt_pa_tap"},
    {TextKey::PopBattleBeforButton, "txt_pa_btn_tap"},
    {TextKey::PopBattleResultCount, "txt_pa_result_c"},
    {TextKey::PopBattleResultTap, "txt_pa_result_tap"},
    {TextKey::PopBattleResultDamage, "txt_pa_result_total"},
    {TextKey::Narration, "txt_narration"},
    {TextKey::StartButton, "txt_startbutton"},
    {TextKey::PopBattleResultButton, "txt_pa_return_btn"},
    {TextKey::PopBattleResultButton2, "txt_pa_return_btn2"},
    {TextKey::PopRareFound, "txt_pop_rare_disc"},
    {TextKey::PopRareTw, "txt_pop_rare_tw"},
    {TextKey::PopRareTw2, "txt_pop_rare_tw2"},
    {TextKey::PopStageClear, "txt_pop_st_clear"},
    {TextKey::PopStageClearTw, "txt_pop_st_clear_tw"},
    {TextKey::PopTutorialClear, "txt_pop_tu_clear"},
    {TextKey::PopTutorialClearTw, "txt_pop_tu_clear_tw"},
    {TextKey::PopEndingClear, "txt_pop_gm_clear"},
    {TextKey::PopEndingClearTw, "txt_pop_gm_clear_tw"},
    {TextKey::MenuReservationTitle, "txt＿reservation"},
    {TextKey::MenuReservationInfo, "txt_reservation_input"},
    {TextKey::MenuReservationResult, "txt_reservation_result"},
    {TextKey::MenuReservationResultError, "txt_reservation_ng"},
    {TextKey::TwitterPost, "txt_sns_tw"},
    {TextKey::BattleResultFortStanding, "txt_pa_fort_m3"},
    {TextKey::BattleResultFortDamaged, "txt_pa_fort_m2"},
    {TextKey::BattleResultFortFallen, "txt_pa_fort_m1"},
    {TextKey::RareProfileLocked, "txt_rp_notopne"},
};

// Walks the list with a running index and compares it with the enumerator of each row. With Bonds
// (2) and AttackButton (3) swapped, the row at index 2 would hold 3 and the result would be false.
constexpr bool textKeysInOrder()
{
    int index = 0;
    for (const TextKeyEntry& entry : kTextKeys)
        if (static_cast<int>(entry.key) != index++) return false;
    return true;
}
// Stops the build on a misplaced row; without it dataKeyOf would quietly return the key of another
// text.
static_assert(textKeysInOrder(), "kTextKeys lists every TextKey once, in order");

// Plain indexing, with no search and no range check: Bonds is 2, and row 2 holds "txt_bonds". A
// number cast to TextKey must therefore belong to an existing row.
constexpr const char* dataKeyOf(TextKey key) { return kTextKeys[static_cast<int>(key)].dataKey; }

class GameTexts {
public:
    explicit GameTexts(const GameDataTables& tables) : tables_(tables) {}

    // The text, unchanged; empty (and logged once) when the data lacks it.
    [[nodiscard]] std::string get(TextKey key) const;
    // Any other string of the "game" table, by its data key (addresses, timings).
    [[nodiscard]] std::string parameter(const char* dataKey) const;

private:
    // Not owned: the tables have to outlive this object. The reference member also rules out
    // assigning one GameTexts to another.
    const GameDataTables& tables_;
};
