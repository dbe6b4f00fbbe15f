// The user-interface texts of the "game" table, each returned unchanged.

#include "state/ResourcesManager.h"

// The one route from a key to its text. The review addresses and the "min-max" raid timings go
// through it too, so trimming or decorating the result here would also change values that are
// parsed as numbers.
std::string ResourcesManager::gameText(const char* key) const
{
    return GameDataTables::field(data_.game(), key).asString();
}

// The key string, not the getter's name, ties a text to the table. The two do not follow one
// naming rule, so neither can be derived from the other.
std::string ResourcesManager::getTextVitalityGauge() const { return gameText("txt_vitality"); }
std::string ResourcesManager::getTextRecoveryGauge() const { return gameText("txt_recovery"); }
std::string ResourcesManager::getTextBonds() const { return gameText("txt_bonds"); }
std::string ResourcesManager::getTextAttackButton() const { return gameText("txt_attack"); }
std::string ResourcesManager::getTextAreaNotActive() const { return gameText("txt_not_open"); }
std::string ResourcesManager::getTextEnemyGaugeRest() const { return gameText("txt_rest_gauge"); }
// Keys of this group start with txt_ma_, one letter short of the txt_map_ keys further down;
// mixing them up selects another entry and still compiles.
std::string ResourcesManager::getTextMenuAreaTitle() const { return gameText("txt_ma_header"); }
std::string ResourcesManager::getTextMenuAreaButtonLvup() const { return gameText("txt_ma_btn_lvlup"); }
std::string ResourcesManager::getTextMenuAreaButtonShortage() const { return gameText("txt_ma_btn_st"); }
std::string ResourcesManager::getTextMenuAreaNotOpen() const { return gameText("txt_ma_not_open"); }
// The key is spelled "poeple" and has to match the table as it stands; correcting it here alone
// would look up a different field. getMenuPeaceCount appends this text straight after the number,
// so any space between them must be part of the text.
std::string ResourcesManager::getTextPeopleUnit() const { return gameText("txt_poeple_unit"); }
// countText appends this to its number, so a change of the entry shows in all six counters built
// on it.
std::string ResourcesManager::getTextNumberOfTimeUnit() const { return gameText("txt_number_of_time_unit"); }
// Three separate entries, numbered alike in getter and key, so the units can differ from one
// another.
std::string ResourcesManager::getTextNumberUnit1() const { return gameText("txt_number_unit_item1"); }
std::string ResourcesManager::getTextNumberUnit2() const { return gameText("txt_number_unit_item2"); }
std::string ResourcesManager::getTextNumberUnit3() const { return gameText("txt_number_unit_item3"); }
std::string ResourcesManager::getTextSecUnit() const { return gameText("txt_sec_unit"); }
// From here to getTextMenuPopButtonLvup the getters say MenuPop while their keys say txt_map_.
std::string ResourcesManager::getTextMenuPopAreLv() const { return gameText("txt_map_area_lv"); }
std::string ResourcesManager::getTextMenuPopRare() const { return gameText("txt_map_rare_inc"); }
std::string ResourcesManager::getTextMenuPopAmp() const { return gameText("txt_map_amp"); }
std::string ResourcesManager::getTextMenuPoPioneer() const { return gameText("txt_map_pioneer"); }
std::string ResourcesManager::getTextMenuPopButtonLvup() const { return gameText("txt_map_btn_lvup"); }
std::string ResourcesManager::getTextMenuStoryTitle() const { return gameText("txt_ms_header"); }
// The key txt_ms_btn carries no hint of the tutorial; the other button of this menu has its own
// key, spelled "rara".
std::string ResourcesManager::getTextMenuStoryTutorialButton() const { return gameText("txt_ms_btn"); }
std::string ResourcesManager::getTextMenuStoryRareAllButton() const { return gameText("txt_ms_rara_btn"); }
// The pop-up texts of the story menu leave the txt_ms_ prefix of their menu and use txt_rp_.
std::string ResourcesManager::getTextMenuStoryPopRare() const { return gameText("txt_rp_rare"); }
std::string ResourcesManager::getTextMenuStoryPopAcquisition() const { return gameText("txt_rp_acq"); }
std::string ResourcesManager::getTextMenuStoryPopFind() const { return gameText("txt_rp_find"); }
std::string ResourcesManager::getTextMenuStoryPopWall() const { return gameText("txt_rp_wall"); }
std::string ResourcesManager::getTextMenuTitle() const { return gameText("txt_m_header"); }
// Two independent entries; nothing here joins them, so a caller that wants both texts has to ask
// for both.
std::string ResourcesManager::getTextMenuTw() const { return gameText("txt_m_tw"); }
std::string ResourcesManager::getTextMenuTw2() const { return gameText("txt_m_tw2"); }
std::string ResourcesManager::getTextMenuReview() const { return gameText("txt_m_review"); }
// A separate entry from txt_rp_wall, which getTextMenuStoryPopWall reads; editing one does not
// change the other.
std::string ResourcesManager::getTextMenuWallTitle() const { return gameText("txt_m_wall"); }
// The status texts are returned without any number put into them. The figures come ready formatted
// from methods such as getMenuPeaceCount and countText.
std::string ResourcesManager::getTextMenuStatusTitle() const { return gameText("txt_m_stat_header"); }
std::string ResourcesManager::getTextMenuStatusTotal() const { return gameText("txt_m_stat_total"); }
std::string ResourcesManager::getTextMenuStatusBirthday() const { return gameText("txt_m_stat_birth"); }
std::string ResourcesManager::getTextMenuStatusComp() const { return gameText("txt_m_stat_comp"); }
std::string ResourcesManager::getTextMenuStatusEnemy() const { return gameText("txt_m_stat_enemy"); }
std::string ResourcesManager::getTextMenuStatusEnemyAtk() const { return gameText("txt_m_stat_enemy_atk"); }
std::string ResourcesManager::getTextMenuStatusEnemyDown() const { return gameText("txt_m_stat_enemy_down"); }
std::string ResourcesManager::getTextMenuStatusProtect() const { return gameText("txt_m_stat_protect"); }
std::string ResourcesManager::getTextMenuStatusAtk() const { return gameText("txt_m_stat_atk"); }
std::string ResourcesManager::getTextMenuStatusSns() const { return gameText("txt_m_stat_sns"); }
// Shares the txt_m_stat_ prefix with the status labels, although the getter's name does not
// mention the status.
std::string ResourcesManager::getTextMenuEnemyTitle() const { return gameText("txt_m_stat_his"); }
std::string ResourcesManager::getTextItemPopAmp() const { return gameText("txt_pop_item_amp"); }
std::string ResourcesManager::getTextItemPopCount() const { return gameText("txt_pop_item_count"); }
// The numbers differ between the two sides: the getter ending in Item1 reads the key ending in
// count2, and the plain getter above reads the key without a number.
std::string ResourcesManager::getTextItemPopCountItem1() const { return gameText("txt_pop_item_count2"); }
std::string ResourcesManager::getTextItemPopMessItem1() const { return gameText("txt_pop_item_peace_count"); }
std::string ResourcesManager::getTextItemPopPurchese() const { return gameText("txt_pop_item_purchase"); }
std::string ResourcesManager::getTextItemPopUse() const { return gameText("txt_pop_item_use"); }
// In this group a button text has "btn" inside its key, next to a message key without it:
// txt_pa_start and txt_pa_btn_start, txt_pa_tap and txt_pa_btn_tap.
std::string ResourcesManager::getTextPopBattleStart() const { return gameText("txt_pa_start"); }
std::string ResourcesManager::getTextPopBattleStartButton() const { return gameText("txt_pa_btn_start"); }
std::string ResourcesManager::getTextPopBattleBefor() const { return gameText("txt_pa_tap"); }
std::string ResourcesManager::getTextPopBattleBeforButton() const { return gameText("txt_pa_btn_tap"); }
std::string ResourcesManager::getTextPopBattleResultCount() const { return gameText("txt_pa_result_c"); }
std::string ResourcesManager::getTextPopBattleResultTap() const { return gameText("txt_pa_result_tap"); }
// Reads the key ending in "total", where its two neighbours end in "c" and "tap".
std::string ResourcesManager::getTextPopBattleResultDamage() const { return gameText("txt_pa_result_total"); }
// This text and the start button stand among the battle texts but do not carry their txt_pa_
// prefix.
std::string ResourcesManager::getTextNarration() const { return gameText("txt_narration"); }
std::string ResourcesManager::getTextStartButton() const { return gameText("txt_startbutton"); }
std::string ResourcesManager::getTextPopBattleResultButton() const { return gameText("txt_pa_return_btn"); }
std::string ResourcesManager::getTextPopBattleResultButton2() const { return gameText("txt_pa_return_btn2"); }
std::string ResourcesManager::getTextPopRareFound() const { return gameText("txt_pop_rare_disc"); }
std::string ResourcesManager::getTextPopRareTw() const { return gameText("txt_pop_rare_tw"); }
std::string ResourcesManager::getTextPopRareTw2() const { return gameText("txt_pop_rare_tw2"); }
// The stage, tutorial and ending texts use st, tu and gm in their keys, and the Tw getter of each
// adds _tw to the same key.
std::string ResourcesManager::getTextPopStageClear() const { return gameText("txt_pop_st_clear"); }
std::string ResourcesManager::getTextPopStageClearTw() const { return gameText("txt_pop_st_clear_tw"); }
std::string ResourcesManager::getTextPopTutorialClear() const { return gameText("txt_pop_tu_clear"); }
std::string ResourcesManager::getTextPopTutorialClearTw() const { return gameText("txt_pop_tu_clear_tw"); }
std::string ResourcesManager::getTextPopEndingClear() const { return gameText("txt_pop_gm_clear"); }
std::string ResourcesManager::getTextPopEndingClearTw() const { return gameText("txt_pop_gm_clear_tw"); }
// The first underscore of this key is the full-width character, unlike the ASCII one in the keys
// below. They are different bytes, so retyping the key would look up another field.
std::string ResourcesManager::getTextMenuReservationTitle() const { return gameText("txt＿reservation"); }
std::string ResourcesManager::getTextMenuReservationInfo() const { return gameText("txt_reservation_input"); }
std::string ResourcesManager::getTextMenuReservationResult() const { return gameText("txt_reservation_result"); }
// The error text is found under the ending "ng", beside "result" for the ordinary outcome.
std::string ResourcesManager::getTextMenuReservationResultError() const { return gameText("txt_reservation_ng"); }
// Not the menu's txt_m_tw: this getter reads an entry of its own under txt_sns_.
std::string ResourcesManager::getTwitterText() const { return gameText("txt_sns_tw"); }
