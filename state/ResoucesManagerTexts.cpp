// The user-interface texts of the "game" table, each returned unchanged.

#include "state/ResoucesManager.h"

// Looks up one key in the game table and returns its value as a string; the named getters below
// each bind one literal key to it. It also serves the other parts of the class, which use it for
// the raid-timing ranges, the review addresses, the closed-profile notice and the fort result
// texts. Nothing is cached, so each call repeats the lookup and the caller owns the returned
// string. Keys are plain literals, so a misspelt one still compiles, and a rename has to be made
// in the code and the table together.
std::string ResoucesManager::gameText(const char* key) const
{
    return GameDataTables::field(data_.game(), key).asString();
}

// The key cannot be derived from the method's name, here or in many getters below, so search by
// the literal when tracing a text back to the table.
std::string ResoucesManager::getTextVitalityGauget() const { return gameText("txt_vitality"); }
std::string ResoucesManager::getTextRecoveryGauge() const { return gameText("txt_recovery"); }
std::string ResoucesManager::getTextBonds() const { return gameText("txt_bonds"); }
std::string ResoucesManager::getTextAttackButton() const { return gameText("txt_attack"); }
std::string ResoucesManager::getTextAreaNotActive() const { return gameText("txt_not_open"); }
std::string ResoucesManager::getTextEnemyGaugetRest() const { return gameText("txt_rest_gauge"); }
std::string ResoucesManager::getTextMenuAreaTitle() const { return gameText("txt_ma_header"); }
std::string ResoucesManager::getTextMenuAreaButtonLvup() const { return gameText("txt_ma_btn_lvlup"); }
std::string ResoucesManager::getTextMenuAreaButtonShortage() const { return gameText("txt_ma_btn_st"); }
std::string ResoucesManager::getTextMenuAreaNotOpen() const { return gameText("txt_ma_not_open"); }
// getRareAddStr and getMenuPeaceCount append this directly after a formatted number. The key's
// spelling has to match the table letter for letter, so correcting it only here would break the
// lookup.
std::string ResoucesManager::getTextPeopleUnit() const { return gameText("txt_poeple_unit"); }
// Shared by getRareFindStr and by countText, which builds six of the status figures, so a change
// to this text shows in all of those places.
std::string ResoucesManager::getTextNumberOfTimeUnit() const { return gameText("txt_number_of_time_unit"); }
// The three item units differ by item number, and getItemCountStr pairs each with its own item.
// Giving an item a new unit means changing the table entry, while adding an item also needs a case
// there.
std::string ResoucesManager::getTextNumberUnit1() const { return gameText("txt_number_unit_item1"); }
std::string ResoucesManager::getTextNumberUnit2() const { return gameText("txt_number_unit_item2"); }
std::string ResoucesManager::getTextNumberUnit3() const { return gameText("txt_number_unit_item3"); }
std::string ResoucesManager::getTextSecUnit() const { return gameText("txt_sec_unit"); }
std::string ResoucesManager::getTextMenuPopAreLv() const { return gameText("txt_map_area_lv"); }
std::string ResoucesManager::getTextMenuPopRare() const { return gameText("txt_map_rare_inc"); }
std::string ResoucesManager::getTextMenuPopAmp() const { return gameText("txt_map_amp"); }
std::string ResoucesManager::getTextMenuPoPioneer() const { return gameText("txt_map_pioneer"); }
std::string ResoucesManager::getTextMenuPopButtonLvup() const { return gameText("txt_map_btn_lvup"); }
std::string ResoucesManager::getTextMenuStoryTitle() const { return gameText("txt_ms_header"); }
std::string ResoucesManager::getTextMenuStoryTutorialButton() const { return gameText("txt_ms_btn"); }
std::string ResoucesManager::getTextMenuStoryRareAllButton() const { return gameText("txt_ms_rara_btn"); }
// The "txt_rp_" keys belong to the same family as the closed-profile notice that rareProfileBody
// reads directly through gameText, so that notice has no getter in this list.
std::string ResoucesManager::getTextMenuStoryPopRare() const { return gameText("txt_rp_rare"); }
std::string ResoucesManager::getTextMenuStoryPopAcquisition() const { return gameText("txt_rp_acq"); }
std::string ResoucesManager::getTextMenuStoryPopFind() const { return gameText("txt_rp_find"); }
std::string ResoucesManager::getTextMenuStoryPopWall() const { return gameText("txt_rp_wall"); }
std::string ResoucesManager::getTextMenuTitle() const { return gameText("txt_m_header"); }
// This and the next getter read two separate entries, and neither falls back to the other when its
// text is blank.
std::string ResoucesManager::getTextMenuTw() const { return gameText("txt_m_tw"); }
std::string ResoucesManager::getTextMenuTw2() const { return gameText("txt_m_tw2"); }
std::string ResoucesManager::getTextMenuReview() const { return gameText("txt_m_review"); }
std::string ResoucesManager::getTextMenuWallTitle() const { return gameText("txt_m_wall"); }
std::string ResoucesManager::getTextMenuStatusTitle() const { return gameText("txt_m_stat_header"); }
std::string ResoucesManager::getTextMenuStatusTotal() const { return gameText("txt_m_stat_total"); }
std::string ResoucesManager::getTextMenuStatusBirthday() const { return gameText("txt_m_stat_birth"); }
std::string ResoucesManager::getTextMenuStatusComp() const { return gameText("txt_m_stat_comp"); }
std::string ResoucesManager::getTextMenuStatusEnemy() const { return gameText("txt_m_stat_enemy"); }
std::string ResoucesManager::getTextMenuStatusEnemyAtk() const { return gameText("txt_m_stat_enemy_atk"); }
std::string ResoucesManager::getTextMenuStatusEnemyDown() const { return gameText("txt_m_stat_enemy_down"); }
std::string ResoucesManager::getTextMenuStatusProtect() const { return gameText("txt_m_stat_protect"); }
std::string ResoucesManager::getTextMenuStatusAtk() const { return gameText("txt_m_stat_atk"); }
std::string ResoucesManager::getTextMenuStatusSns() const { return gameText("txt_m_stat_sns"); }
std::string ResoucesManager::getTextMenuEnemyTitle() const { return gameText("txt_m_stat_his"); }
std::string ResoucesManager::getTextItemPopAmp() const { return gameText("txt_pop_item_amp"); }
std::string ResoucesManager::getTextItemPopCount() const { return gameText("txt_pop_item_count"); }
// Item 1 has its own entry here, apart from the general one above, in line with getItemCountStr,
// which shows uses for item 1 and held counts for items 2 and 3.
std::string ResoucesManager::getTextItemPopCountItem1() const { return gameText("txt_pop_item_count2"); }
std::string ResoucesManager::getTextItemPopMessItem1() const { return gameText("txt_pop_item_peace_count"); }
std::string ResoucesManager::getTextItemPopPurchese() const { return gameText("txt_pop_item_purchase"); }
std::string ResoucesManager::getTextItemPopUse() const { return gameText("txt_pop_item_use"); }
std::string ResoucesManager::getTextPopBattleStart() const { return gameText("txt_pa_start"); }
std::string ResoucesManager::getTextPopBattleStartButton() const { return gameText("txt_pa_btn_start"); }
std::string ResoucesManager::getTextPopBattleBefor() const { return gameText("txt_pa_tap"); }
std::string ResoucesManager::getTextPopBattleBeforButton() const { return gameText("txt_pa_btn_tap"); }
// These are fixed texts only. The sentence that depends on the fort's remaining HP is chosen by
// getTextPopBattleResultFort, which reads the "txt_pa_fort_" keys itself.
std::string ResoucesManager::getTextPopBattleResultCount() const { return gameText("txt_pa_result_c"); }
std::string ResoucesManager::getTextPopBattleResultTap() const { return gameText("txt_pa_result_tap"); }
std::string ResoucesManager::getTextPopBattleResultDamage() const { return gameText("txt_pa_result_total"); }
std::string ResoucesManager::getTextNarration() const { return gameText("txt_narration"); }
std::string ResoucesManager::getTextStartButton() const { return gameText("txt_startbutton"); }
// The two return-button texts are independent entries; choosing between them is left to the
// caller.
std::string ResoucesManager::getTextPopBattleResultButton() const { return gameText("txt_pa_return_btn"); }
std::string ResoucesManager::getTextPopBattleResultButton2() const { return gameText("txt_pa_return_btn2"); }
std::string ResoucesManager::getTextPopRareFound() const { return gameText("txt_pop_rare_disc"); }
std::string ResoucesManager::getTextPopRareTw() const { return gameText("txt_pop_rare_tw"); }
std::string ResoucesManager::getTextPopRareTw2() const { return gameText("txt_pop_rare_tw2"); }
// The stage, tutorial and ending texts come in pairs, a plain key and the same key with "_tw"
// added. Each is looked up on its own, so a new pair needs two table entries.
std::string ResoucesManager::getTextPopStageClear() const { return gameText("txt_pop_st_clear"); }
std::string ResoucesManager::getTextPopStageClearTw() const { return gameText("txt_pop_st_clear_tw"); }
std::string ResoucesManager::getTextPopTutorialClear() const { return gameText("txt_pop_tu_clear"); }
std::string ResoucesManager::getTextPopTutorialClearTw() const { return gameText("txt_pop_tu_clear_tw"); }
std::string ResoucesManager::getTextPopEndingClear() const { return gameText("txt_pop_gm_clear"); }
std::string ResoucesManager::getTextPopEndingClearTw() const { return gameText("txt_pop_gm_clear_tw"); }
// The separator in this key is the full-width character "＿", not the ASCII underscore used in the
// keys that follow. The two are different bytes, so the table entry must use the same character
// and retyping the key would change which entry is read.
std::string ResoucesManager::getTextMenuReservationTitle() const { return gameText("txt＿reservation"); }
std::string ResoucesManager::getTextMenuReservationInfo() const { return gameText("txt_reservation_input"); }
std::string ResoucesManager::getTextMenuReservationResult() const { return gameText("txt_reservation_result"); }
std::string ResoucesManager::getTextMenuReservationResultError() const { return gameText("txt_reservation_ng"); }
// Returned exactly as stored, like the rest: no count, name or address is filled in here, so any
// such value has to be added by the caller.
std::string ResoucesManager::getTwitterText() const { return gameText("txt_sns_tw"); }
