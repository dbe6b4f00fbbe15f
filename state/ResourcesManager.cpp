/*
 * Gives callers one object to ask for game state, rules, tables and texts that live in other
 * objects. Apart from getInstance and loadData, each method hands its arguments to one accessor,
 * such as progress(), inventory() or gameData(), and returns the answer as it is. Bounds, saving
 * and calculation therefore belong to the object behind the accessor, and a change of behaviour
 * has to be made there. No result is kept here, so a caller that uses an accessor directly works
 * on the same state. Methods that stand side by side can go to different objects.
 */
#include "state/ResourcesManager.h"

ResourcesManager* ResourcesManager::getInstance()
{
    // The function-local static is set up once, on the first call, even if several threads arrive
    // together. Nothing here deletes the object, so a pointer to it can be kept until the process
    // ends.
    static ResourcesManager* instance = new ResourcesManager();
    // The result is dropped because only the effect of the call matters: the model has been
    // through instance() before the caller uses a forwarder. It runs on each getInstance call, not
    // just the first.
    GameModel::instance();
    return instance;
}

// getInstance does not call this, so loading is a separate step for the caller. The forwarders
// hold no copies of table values that would need refreshing afterwards.
void ResourcesManager::loadData() { reloadGameData(); }

// The first group, down to the fort's hit points, goes to progress().
int ResourcesManager::getNowAreaNumber() const { return progress().getNowAreaNumber(); }
void ResourcesManager::setNowAreaNumber(int area) { progress().setNowAreaNumber(area); }
GameMode ResourcesManager::getGameMode() const { return progress().getGameMode(); }
void ResourcesManager::setGameMode(GameMode mode) { progress().setGameMode(mode); }
// The first argument picks the flag and the second is its value; the value is an int, so a flag is
// not limited by its type to on and off.
int ResourcesManager::getGameFlag(int flag) const { return progress().getGameFlag(flag); }
void ResourcesManager::setGameFlag(int flag, int value) { progress().setGameFlag(flag, value); }
void ResourcesManager::onButtonMask(int bits) { progress().onButtonMask(bits); }
void ResourcesManager::offButtonMask(int bits) { progress().offButtonMask(bits); }
bool ResourcesManager::isButtonMask(int bits) const { return progress().isButtonMask(bits); }
void ResourcesManager::clearButtonMask() { progress().clearButtonMask(); }
bool ResourcesManager::isReview() const { return progress().isReview(); }
int ResourcesManager::getNowPage() const { return progress().getNowPage(); }
void ResourcesManager::setNowPage(int page) { progress().setNowPage(page); }
int ResourcesManager::getMotivationGauge() const { return progress().getMotivationGauge(); }
void ResourcesManager::setMotivationGauge(int value) { progress().setMotivationGauge(value); }
int ResourcesManager::getVitalityGauge() const { return progress().getVitalityGauge(); }
void ResourcesManager::setVitalityGauge(int value) { progress().setVitalityGauge(value); }
// Times are in milliseconds and must stay long long on the caller's side as well. A 32-bit int
// ends at 2,147,483,647 ms, which is about 24.8 days.
long long ResourcesManager::getVitalityTime() const { return progress().getVitalityTime(); }
void ResourcesManager::setVitalityTime(long long ms) { progress().setVitalityTime(ms); }
long long ResourcesManager::getMotivationTime() const { return progress().getMotivationTime(); }
void ResourcesManager::setMotivationTime(long long ms) { progress().setMotivationTime(ms); }
long long ResourcesManager::getPeaceTime() const { return progress().getPeaceTime(); }
void ResourcesManager::setPeaceTime(long long ms) { progress().setPeaceTime(ms); }
// Peace is a double, so it can grow far past the integer types, but whole numbers are exact only
// up to 9,007,199,254,740,992 (2 to the 53rd). Above that, adding 1 may leave the value unchanged,
// so avoid comparing large amounts for equality.
double ResourcesManager::getPeaceCount() const { return progress().getPeaceCount(); }
void ResourcesManager::setPeaceCount(double count) { progress().setPeaceCount(count); }
double ResourcesManager::getPeaceTotal() const { return progress().getPeaceTotal(); }
// The total is offered here as a getter and an addition, not as a plain setter. setPeaceCount and
// addPeaceTotal are separate calls at this level, and neither forwarder makes the other.
void ResourcesManager::addPeaceTotal(double amount) { progress().addPeaceTotal(amount); }
int ResourcesManager::getAreaLevel(int area) const { return progress().getAreaLevel(area); }
void ResourcesManager::setAreaLevel(int area, int level) { progress().setAreaLevel(area, level); }
// The getter and setter of this pair differ in name: isAreaClear reads the flag and
// setAreaClearFlag writes it.
bool ResourcesManager::isAreaClear(int area) const { return progress().isAreaClear(area); }
void ResourcesManager::setAreaClearFlag(int area, bool on) { progress().setAreaClearFlag(area, on); }
bool ResourcesManager::getAreaEventFlag(int area) const { return progress().getAreaEventFlag(area); }
void ResourcesManager::setAreaEventFlag(int area, bool on) { progress().setAreaEventFlag(area, on); }
// Takes no area, unlike getAreaFortHpMax, which reads the maximum for a given area from the game
// data. Code that works out a ratio from the two has to supply the area itself.
double ResourcesManager::getAreaFortHp() const { return progress().getAreaFortHp(); }
void ResourcesManager::setAreaFortHp(double hp) { progress().setAreaFortHp(hp); }
// Reads the item-3 callers waiting for this rare character, bounded to 0 to 50. Wanderers are
// counted apart, in getSaveNormalRare.
int ResourcesManager::getSaveRare(int rare) const { return rareProgress().getSaveRare(rare); }
// The step is a load followed by a save, and it stops at 50, so a call at the limit reports
// nothing and changes nothing.
void ResourcesManager::incSaveRare(int rare) { rareProgress().incSaveRare(rare); }
// Stops at 0: with 1 waiting it saves 0, and a further call saves 0 again. The caller is not told
// whether there was anything to take away.
void ResourcesManager::decSaveRare(int rare) { rareProgress().decSaveRare(rare); }
int ResourcesManager::getSaveNormalRare(int rare) const { return rareProgress().getSaveNormalRare(rare); }
// Sets the counter to 1 instead of adding to it, so at most one wanderer per rare character is
// remembered. Two calls here are undone by a single decSaveNormalRare.
void ResourcesManager::incSaveNormalRare(int rare) { rareProgress().incSaveNormalRare(rare); }
void ResourcesManager::decSaveNormalRare(int rare) { rareProgress().decSaveNormalRare(rare); }
// Clears both waiting counters of rare characters 1 to 24. Catch counts stay as they are, so
// unlocked profiles stay open.
void ResourcesManager::initSaveRare() { rareProgress().initSaveRare(); }
int ResourcesManager::getRareFind(int rare) const { return rareProgress().getRareFind(rare); }
// Replaces the count and does not add to it. To record one more catch, read getRareFind first:
// after 4 catches, pass 5. The profile texts load the count on each call, so they follow at once.
void ResourcesManager::setRareFind(int rare, int count) { rareProgress().setRareFind(rare, count); }
// The area and the number of the last rare character called are saved under separate keys. They
// change in two calls, so set both when a new one is called or the pair will mix two characters.
int ResourcesManager::getMessRareArea() const { return rareProgress().getMessRareArea(); }
void ResourcesManager::setMessRareArea(int area) { rareProgress().setMessRareArea(area); }
// Bounded to 0 to 24, while rare characters are numbered from 1, so check for 0 before using the
// result as a rare number.
int ResourcesManager::getMessRareNumber() const { return rareProgress().getMessRareNumber(); }
void ResourcesManager::setMessRareNumber(int rare) { rareProgress().setMessRareNumber(rare); }
// What the player holds comes from inventory(); names, descriptions and file names of the same
// items come from gameData() further down.
int ResourcesManager::getItemCount(ItemKind item) const { return inventory().getItemCount(item); }
void ResourcesManager::setItemCount(ItemKind item, int count) { inventory().setItemCount(item, count); }
int ResourcesManager::getItemUse(ItemKind item) const { return inventory().getItemUse(item); }
void ResourcesManager::setItemUse(ItemKind item, int value) { inventory().setItemUse(item, value); }
// Event items are found by a text key instead of an ItemKind, and this group offers a test and a
// switch-on.
bool ResourcesManager::isEventItem(const std::string& key) const { return inventory().isEventItem(key); }
void ResourcesManager::onEventItem(const std::string& key) { inventory().onEventItem(key); }
// The status travels as a plain int. Its meanings are in RaidState::Status: 0 waiting, 1 present,
// 2 leaving; the compiler will not object to another number.
int ResourcesManager::getEnemyStatus() const { return raidState().getEnemyStatus(); }
void ResourcesManager::setEnemyStatus(int status) { raidState().setEnemyStatus(status); }
long long ResourcesManager::getEnemyTime() const { return raidState().getEnemyTime(); }
void ResourcesManager::setEnemyTime(long long ms) { raidState().setEnemyTime(ms); }
// The raid has two saved times, and setting one forwarder's value does not pass anything to the
// other.
long long ResourcesManager::getEnemyTime2() const { return raidState().getEnemyTime2(); }
void ResourcesManager::setEnemyTime2(long long ms) { raidState().setEnemyTime2(ms); }
// This is an amount of peace, hence the double. It is easily confused with getEnemyAttack and
// getAttackCount below, which are int counters in playStatistics().
double ResourcesManager::getEnemyAttackCount() const { return raidState().getEnemyAttackCount(); }
void ResourcesManager::setEnemyAttackCount(double peace) { raidState().setEnemyAttackCount(peace); }
double ResourcesManager::getEnemyAttackCountTotal() const { return raidState().getEnemyAttackCountTotal(); }
void ResourcesManager::setEnemyAttackCountTotal(double peace) { raidState().setEnemyAttackCountTotal(peace); }
// The peace and taps belong to the current or last battle, so they can still hold values after a
// battle has ended. Use them for the result, not as a sign that a battle is running.
double ResourcesManager::getAttackInPeace() const { return raidState().getAttackInPeace(); }
void ResourcesManager::setAttackInPeace(double peace) { raidState().setAttackInPeace(peace); }
int ResourcesManager::getAttackTapCount() const { return raidState().getAttackTapCount(); }
void ResourcesManager::setAttackTapCount(int taps) { raidState().setAttackTapCount(taps); }
// From here to the SNS count the values are lifetime-style counters in playStatistics(), separate
// from the running raid in raidState(). Each has a setter that takes a whole value and an inc
// method without arguments.
int ResourcesManager::getEnemyIn() const { return playStatistics().getEnemyIn(); }
void ResourcesManager::setEnemyIn(int value) { playStatistics().setEnemyIn(value); }
void ResourcesManager::incEnemyIn() { playStatistics().incEnemyIn(); }
// Not the same number as getEnemyAttackCount: that one reads the raid state, this one the
// statistics.
int ResourcesManager::getEnemyAttack() const { return playStatistics().getEnemyAttack(); }
void ResourcesManager::setEnemyAttack(int value) { playStatistics().setEnemyAttack(value); }
void ResourcesManager::incEnemyAttack() { playStatistics().incEnemyAttack(); }
int ResourcesManager::getEnemyDown() const { return playStatistics().getEnemyDown(); }
void ResourcesManager::setEnemyDown(int value) { playStatistics().setEnemyDown(value); }
void ResourcesManager::incEnemyDown() { playStatistics().incEnemyDown(); }
int ResourcesManager::getEnemyProtect() const { return playStatistics().getEnemyProtect(); }
void ResourcesManager::setEnemyProtect(int value) { playStatistics().setEnemyProtect(value); }
void ResourcesManager::incEnemyProtect() { playStatistics().incEnemyProtect(); }
int ResourcesManager::getAttackCount() const { return playStatistics().getAttackCount(); }
void ResourcesManager::setAttackCount(int value) { playStatistics().setAttackCount(value); }
void ResourcesManager::incAttackCount() { playStatistics().incAttackCount(); }
int ResourcesManager::getSnsCount() const { return playStatistics().getSnsCount(); }
void ResourcesManager::setSnsCount(int value) { playStatistics().setSnsCount(value); }
void ResourcesManager::incSnsCount() { playStatistics().incSnsCount(); }
// The time is an int in seconds, while the raid times above are long long milliseconds. A value
// taken from those must be divided by 1000 first, for example 90,000 ms becomes 90.
void ResourcesManager::addEnemyHistory(int timeSec, int result, double damage)
{
    raidHistory().addEnemyHistory(timeSec, result, damage);
}
// The three history getters each return one text for a row and pass the row on unchanged. Use the
// same row number in all three when building one line of the menu.
std::string ResourcesManager::getMenuEnemyHistory(int row) const { return raidHistory().getMenuEnemyHistory(row); }
std::string ResourcesManager::getMenuEnemyHistoryDamage(int row) const
{
    return raidHistory().getMenuEnemyHistoryDamage(row);
}
std::string ResourcesManager::getMenuEnemyHistoryResult(int row) const
{
    return raidHistory().getMenuEnemyHistoryResult(row);
}
// Neither call takes or returns a scene, so whatever passes between them is held by progress().
// Back up before restoring.
void ResourcesManager::backupScene() { progress().backupScene(); }
void ResourcesManager::restoreScene() { progress().restoreScene(); }
// Foreground and background have separate on, off and test calls. Switching one on here does not
// call the off method of the other, so the code that reacts to a change has to switch its own flag
// off.
void ResourcesManager::onWillEnterForeground() { progress().onWillEnterForeground(); }
void ResourcesManager::offWillEnterForeground() { progress().offWillEnterForeground(); }
bool ResourcesManager::isWillEnterForeground() const { return progress().isWillEnterForeground(); }
void ResourcesManager::onWillEnterBackground() { progress().onWillEnterBackground(); }
void ResourcesManager::offWillEnterBackground() { progress().offWillEnterBackground(); }
bool ResourcesManager::isWillEnterBackground() const { return progress().isWillEnterBackground(); }
// Counters are kept per kind, and the kind is passed on without a check here.
int ResourcesManager::getAdKey(int kind) const { return adCounters().getAdKey(kind); }
void ResourcesManager::incAdKey(int kind) { adCounters().incAdKey(kind); }
void ResourcesManager::setAdKey(int kind, int value) { adCounters().setAdKey(kind, value); }
void ResourcesManager::reqAdInter(int kind) { adCounters().reqAdInter(kind); }
// Not const, unlike getAdKey, so the call may change the request it reports. Keep the result in a
// variable instead of calling twice and expecting the same answer.
int ResourcesManager::getReqAdInter() { return adCounters().getReqAdInter(); }
double ResourcesManager::getMagnification() const { return progress().getMagnification(); }
void ResourcesManager::setMagnification(double factor) { progress().setMagnification(factor); }
// The getMenu methods of this group return finished strings for display. For arithmetic use the
// numeric getters, not these texts.
std::string ResourcesManager::getMenuPeaceBirthday() const { return playStatistics().getMenuPeaceBirthday(); }
std::string ResourcesManager::getMenuPeaceComp() const { return playStatistics().getMenuPeaceComp(); }
std::string ResourcesManager::getMenuPeaceCount() const { return playStatistics().getMenuPeaceCount(); }
std::string ResourcesManager::getMenuEnemyCount() const { return playStatistics().getMenuEnemyCount(); }
std::string ResourcesManager::getMenuEnemyPeaceCount() const { return playStatistics().getMenuEnemyPeaceCount(); }
// The name here is spelled differently from the method it calls, getMenuEnemyAttackCount; search
// for both spellings when tracing a caller.
std::string ResourcesManager::getMenuEnemyAttckCount() const { return playStatistics().getMenuEnemyAttackCount(); }
std::string ResourcesManager::getMenuPrinceCount() const { return playStatistics().getMenuPrinceCount(); }
std::string ResourcesManager::getMenuFortCount() const { return playStatistics().getMenuFortCount(); }
// Forwards to getMenuSnsCount, so this is the text that goes with the SNS counter in
// playStatistics().
std::string ResourcesManager::getMenuSndCount() const { return playStatistics().getMenuSnsCount(); }
int ResourcesManager::getOpeningCount() const { return gameData().getOpeningCount(); }
std::string ResourcesManager::getOpeningText(int page) const { return gameData().getOpeningText(page); }
std::string ResourcesManager::getOpeningBgm() const { return gameData().getOpeningBgm(); }
// Scripts are addressed by name and row. The text and the command of one row are fetched by
// separate calls, so pass the same script and row to both.
int ResourcesManager::getMessageCount(const std::string& script) const { return gameData().getMessageCount(script); }
std::string ResourcesManager::getMessageText(const std::string& script, int row) const
{
    return gameData().getMessageText(script, row);
}
std::string ResourcesManager::getMessageCommand(const std::string& script, int row) const
{
    return gameData().getMessageCommand(script, row);
}
// Takes the level as an argument, so it can be asked about a level the area does not have yet.
// getAreaSecCount below takes only the area and goes to productionRules().
double ResourcesManager::getAreaDataSec(int area, int level) const { return gameData().getAreaDataSec(area, level); }
double ResourcesManager::getAreaDataLvup(int area, int level) const { return gameData().getAreaDataLvup(area, level); }
std::string ResourcesManager::getAreaName(int area) const { return gameData().getAreaName(area); }
std::string ResourcesManager::getStoryName(int area) const { return gameData().getStoryName(area); }
int ResourcesManager::getAreaCostume(int area) const { return gameData().getAreaCostume(area); }
// The percentage is worked out by the caller; the fort's current hit points are kept in progress()
// and are not passed along here.
std::string ResourcesManager::getAreaFortBg(int area, float percent) const
{
    return gameData().getAreaFortBg(area, percent);
}
std::string ResourcesManager::getAreaBalcony(int area) const { return gameData().getAreaBalcony(area); }
std::string ResourcesManager::getAreaBg(int area) const { return gameData().getAreaBg(area); }
std::string ResourcesManager::getAreaBgm(int area) const { return gameData().getAreaBgm(area); }
// The maximum comes from the game data, the current value from getAreaFortHp. There is no setter
// for it in this group, as the game data is read here and not written.
double ResourcesManager::getAreaFortHpMax(int area) const { return gameData().getAreaFortHpMax(area); }
std::string ResourcesManager::getMessageCharaName(const std::string& id) const
{
    return gameData().getMessageCharaName(id);
}
// The picture depends on both the character id and the face number, whereas the name, resource and
// scale need the id alone.
std::string ResourcesManager::getMessageCharAnime(const std::string& id, int face) const
{
    return gameData().getMessageCharAnime(id, face);
}
// Spelled without the second r; the method behind it is getMessageCharResource.
std::string ResourcesManager::getMessageCharResouce(const std::string& id) const
{
    return gameData().getMessageCharResource(id);
}
float ResourcesManager::getMessageCharScale(const std::string& id) const { return gameData().getMessageCharScale(id); }
// Forwards to getRareName, whose spelling differs, so a search for one name does not find the
// other.
std::string ResourcesManager::getRareyName(int rare) const { return gameData().getRareName(rare); }
int ResourcesManager::getRareStage(int rare) const { return gameData().getRareStage(rare); }
int ResourcesManager::getRareStageLv(int rare) const { return gameData().getRareStageLv(rare); }
// Several rare values come twice, as a number and as a Str text. Compare and calculate with the
// number, and use the text for display.
int ResourcesManager::getRareDegree(int rare) const { return gameData().getRareDegree(rare); }
std::string ResourcesManager::getRareDegreeStr(int rare) const { return gameData().getRareDegreeStr(rare); }
float ResourcesManager::getRareStagePercent(int rare) const { return gameData().getRareStagePercent(rare); }
float ResourcesManager::getRareItemPercent(int rare) const { return gameData().getRareItemPercent(rare); }
int ResourcesManager::getRareAdd(int rare) const { return gameData().getRareAdd(rare); }
std::string ResourcesManager::getRareAddStr(int rare) const { return gameData().getRareAddStr(rare); }
// Goes to rareProgress() although its neighbours go to gameData(), because the text is built from
// the player's saved catch count. It is that count, passed through insComma, with the unit text
// added at the end.
std::string ResourcesManager::getRareFindStr(int rare) const { return rareProgress().getRareFindStr(rare); }
int ResourcesManager::getRareItemNumber(int rare) const { return gameData().getRareItemNumber(rare); }
// Reports a number for display or checks by the caller. The lock on the profile texts does not go
// through this call: RareProgress asks the game data itself through rareCatchesToOpen.
int ResourcesManager::getRareMessageOpen1(int rare) const { return gameData().getRareMessageOpen1(rare); }
int ResourcesManager::getRareMessageOpen2(int rare) const { return gameData().getRareMessageOpen2(rare); }
int ResourcesManager::getRareMessageOpen3(int rare) const { return gameData().getRareMessageOpen3(rare); }
// In these six names the first digit is the profile section and the second tells heading (1) from
// body (2). getRareMessage21 is thus the heading of section 2, governed by "open2", and reads
// "？？？？" until enough catches are made.
std::string ResourcesManager::getRareMessage11(int rare) const { return rareProgress().getRareMessage11(rare); }
// A locked body shows the number of catches needed, not the number still missing. With 10 needed
// and 9 caught it starts with "10", followed by the locked text.
std::string ResourcesManager::getRareMessage12(int rare) const { return rareProgress().getRareMessage12(rare); }
std::string ResourcesManager::getRareMessage21(int rare) const { return rareProgress().getRareMessage21(rare); }
std::string ResourcesManager::getRareMessage22(int rare) const { return rareProgress().getRareMessage22(rare); }
std::string ResourcesManager::getRareMessage31(int rare) const { return rareProgress().getRareMessage31(rare); }
// A locked profile is an ordinary string, not empty and not an error, so a caller that must know
// whether a section is open has to compare the catch count itself.
std::string ResourcesManager::getRareMessage32(int rare) const { return rareProgress().getRareMessage32(rare); }
std::string ResourcesManager::getItemName(ItemKind item) const { return gameData().getItemName(item); }
std::string ResourcesManager::getItemText(ItemKind item) const { return gameData().getItemText(item); }
std::string ResourcesManager::getItemUseText(ItemKind item) const { return gameData().getItemUseText(item); }
std::string ResourcesManager::getItemUse2Text(ItemKind item) const { return gameData().getItemUse2Text(item); }
std::string ResourcesManager::getItemFileName(ItemKind item) const { return gameData().getItemFileName(item); }
// Asked of inventory(), unlike the item texts above, which are fixed data. The second argument is
// still handed on, so its handling is decided there.
double ResourcesManager::getItemPrice(ItemKind item, int unused) const
{
    return inventory().getItemPrice(item, unused);
}
std::string ResourcesManager::getItemCountStr(ItemKind item) const { return inventory().getItemCountStr(item); }
// Starting values and limits from the game data. The current values that go with them, such as
// getPeaceCount and getVitalityGauge, are in progress().
double ResourcesManager::getInitPeaceCount() const { return gameData().getInitPeaceCount(); }
int ResourcesManager::getVitalityGaugeMax() const { return gameData().getVitalityGaugeMax(); }
int ResourcesManager::getVitalitySec() const { return gameData().getVitalitySec(); }
int ResourcesManager::getMotivationUp() const { return gameData().getMotivationUp(); }
// The exception in this run of settings: it is answered by productionRules(), not by gameData(). A
// change to the table alone may therefore not be the whole story.
int ResourcesManager::getMotivationDownSec() const { return productionRules().getMotivationDownSec(); }
double ResourcesManager::getEnemyDamageRate() const { return gameData().getEnemyDamageRate(); }
int ResourcesManager::getTwAmp() const { return gameData().getTwAmp(); }
int ResourcesManager::getTimeTwAmp() const { return gameData().getTimeTwAmp(); }
std::string ResourcesManager::getReviewUrl() const { return gameData().getReviewUrl(); }
std::string ResourcesManager::getReviewActiveUrl() const { return gameData().getReviewActiveUrl(); }
// From here to getAreaIncidence the answers come from productionRules(). They take an area without
// a level or nothing at all, so the caller does not supply the rest of the state.
double ResourcesManager::getAreaSecCount(int area) const { return productionRules().getAreaSecCount(area); }
double ResourcesManager::getAreaLevelUpCountNextLv(int area) const
{
    return productionRules().getAreaLevelUpCountNextLv(area);
}
// The three variants call three different methods, so they are not interchangeable. When changing
// a caller, check in ProductionRules which one fits before swapping them.
double ResourcesManager::getCalcSecCount() const { return productionRules().getCalcSecCount(); }
double ResourcesManager::getCalcSecCount2() const { return productionRules().getCalcSecCount2(); }
double ResourcesManager::getCalcSecCountBack() const { return productionRules().getCalcSecCountBack(); }
int ResourcesManager::getAreaActivePeaceMax(int area) const { return productionRules().getAreaActivePeaceMax(area); }
std::string ResourcesManager::getAreaIncidence(int area) const { return productionRules().getAreaIncidence(area); }
// The bonus and the amp have their own test and reset calls, all in postingTimers(). Resetting one
// through this class does not call the reset of the other.
void ResourcesManager::initTwitterTime() { postingTimers().initTwitterTime(); }
bool ResourcesManager::isTwitterBonus() const { return postingTimers().isTwitterBonus(); }
int ResourcesManager::getTwitterRestTime() const { return postingTimers().getTwitterRestTime(); }
// Spelled with a double n here and with one in PostingTimers, where the method is
// resetTwitterBonus.
void ResourcesManager::resetTwitterBonnus() { postingTimers().resetTwitterBonus(); }
bool ResourcesManager::isTwitterAmp() const { return postingTimers().isTwitterAmp(); }
void ResourcesManager::resetTwitterAmp() { postingTimers().resetTwitterAmp(); }
// The raid's time limits depend on the mode and come from the game data; the running raid's own
// times are getEnemyTime and getEnemyTime2.
long long ResourcesManager::getEnemyUpperTime(int mode) const { return gameData().getEnemyUpperTime(mode); }
long long ResourcesManager::getEnemyDisappearTime(int mode) const { return gameData().getEnemyDisappearTime(mode); }
long long ResourcesManager::getEnemyAttackTime(int mode) const { return gameData().getEnemyAttackTime(mode); }
// Returns int, while the other three times of this group are long long. Widen it before mixing it
// with millisecond values in a product, or the multiplication is done in int.
int ResourcesManager::getEnemyBackGroundTime(int mode) const { return gameData().getEnemyBackGroundTime(mode); }
// const promises only that this object is unchanged. The call is made for its effect, so repeating
// it is not the same as repeating a getter.
void ResourcesManager::sendGatScnen(int screen) const { gameData().sendGatScnen(screen); }
void ResourcesManager::sendGatEvent(int event) const { gameData().sendGatEvent(event); }
// The one getText method that asks progress() instead of gameTexts(), so it has no TextKey in this
// list.
std::string ResourcesManager::getTextPopBattleResultFort() const { return progress().getTextPopBattleResultFort(); }
// From here on each method returns the text of one fixed TextKey, by value. A pointer from c_str()
// on the result dies at the end of the full expression, so keep the string in a variable if the
// pointer is needed longer.
std::string ResourcesManager::getTextVitalityGauge() const { return gameTexts().get(TextKey::VitalityGauge); }
std::string ResourcesManager::getTextRecoveryGauge() const { return gameTexts().get(TextKey::RecoveryGauge); }
std::string ResourcesManager::getTextBonds() const { return gameTexts().get(TextKey::Bonds); }
std::string ResourcesManager::getTextAttackButton() const { return gameTexts().get(TextKey::AttackButton); }
std::string ResourcesManager::getTextAreaNotActive() const { return gameTexts().get(TextKey::AreaNotActive); }
std::string ResourcesManager::getTextEnemyGaugeRest() const { return gameTexts().get(TextKey::EnemyGaugeRest); }
std::string ResourcesManager::getTextMenuAreaTitle() const { return gameTexts().get(TextKey::MenuAreaTitle); }
std::string ResourcesManager::getTextMenuAreaButtonLvup() const { return gameTexts().get(TextKey::MenuAreaButtonLvup); }
std::string ResourcesManager::getTextMenuAreaButtonShortage() const
{
    return gameTexts().get(TextKey::MenuAreaButtonShortage);
}
std::string ResourcesManager::getTextMenuAreaNotOpen() const { return gameTexts().get(TextKey::MenuAreaNotOpen); }
std::string ResourcesManager::getTextPeopleUnit() const { return gameTexts().get(TextKey::PeopleUnit); }
// getRareFindStr appends the text of this same key, so changing it also changes how catch counts
// read.
std::string ResourcesManager::getTextNumberOfTimeUnit() const { return gameTexts().get(TextKey::NumberOfTimeUnit); }
// The number units are three separate keys, and choosing between them is left to the caller.
std::string ResourcesManager::getTextNumberUnit1() const { return gameTexts().get(TextKey::NumberUnit1); }
std::string ResourcesManager::getTextNumberUnit2() const { return gameTexts().get(TextKey::NumberUnit2); }
std::string ResourcesManager::getTextNumberUnit3() const { return gameTexts().get(TextKey::NumberUnit3); }
std::string ResourcesManager::getTextSecUnit() const { return gameTexts().get(TextKey::SecUnit); }
// The key has the same shortened spelling as the method, so a rename has to cover the enum and
// each user of it.
std::string ResourcesManager::getTextMenuPopAreLv() const { return gameTexts().get(TextKey::MenuPopAreLv); }
std::string ResourcesManager::getTextMenuPopRare() const { return gameTexts().get(TextKey::MenuPopRare); }
std::string ResourcesManager::getTextMenuPopAmp() const { return gameTexts().get(TextKey::MenuPopAmp); }
std::string ResourcesManager::getTextMenuPoPioneer() const { return gameTexts().get(TextKey::MenuPoPioneer); }
std::string ResourcesManager::getTextMenuPopButtonLvup() const { return gameTexts().get(TextKey::MenuPopButtonLvup); }
std::string ResourcesManager::getTextMenuStoryTitle() const { return gameTexts().get(TextKey::MenuStoryTitle); }
std::string ResourcesManager::getTextMenuStoryTutorialButton() const
{
    return gameTexts().get(TextKey::MenuStoryTutorialButton);
}
std::string ResourcesManager::getTextMenuStoryRareAllButton() const
{
    return gameTexts().get(TextKey::MenuStoryRareAllButton);
}
std::string ResourcesManager::getTextMenuStoryPopRare() const { return gameTexts().get(TextKey::MenuStoryPopRare); }
std::string ResourcesManager::getTextMenuStoryPopAcquisition() const
{
    return gameTexts().get(TextKey::MenuStoryPopAcquisition);
}
std::string ResourcesManager::getTextMenuStoryPopFind() const { return gameTexts().get(TextKey::MenuStoryPopFind); }
std::string ResourcesManager::getTextMenuStoryPopWall() const { return gameTexts().get(TextKey::MenuStoryPopWall); }
std::string ResourcesManager::getTextMenuTitle() const { return gameTexts().get(TextKey::MenuTitle); }
// The plain name and the one ending in 2 are different keys. Both have to be kept up to date,
// because neither falls back on the other here.
std::string ResourcesManager::getTextMenuTw() const { return gameTexts().get(TextKey::MenuTw); }
std::string ResourcesManager::getTextMenuTw2() const { return gameTexts().get(TextKey::MenuTw2); }
std::string ResourcesManager::getTextMenuReview() const { return gameTexts().get(TextKey::MenuReview); }
std::string ResourcesManager::getTextMenuWallTitle() const { return gameTexts().get(TextKey::MenuWallTitle); }
std::string ResourcesManager::getTextMenuStatusTitle() const { return gameTexts().get(TextKey::MenuStatusTitle); }
std::string ResourcesManager::getTextMenuStatusTotal() const { return gameTexts().get(TextKey::MenuStatusTotal); }
std::string ResourcesManager::getTextMenuStatusBirthday() const { return gameTexts().get(TextKey::MenuStatusBirthday); }
std::string ResourcesManager::getTextMenuStatusComp() const { return gameTexts().get(TextKey::MenuStatusComp); }
std::string ResourcesManager::getTextMenuStatusEnemy() const { return gameTexts().get(TextKey::MenuStatusEnemy); }
std::string ResourcesManager::getTextMenuStatusEnemyAtk() const { return gameTexts().get(TextKey::MenuStatusEnemyAtk); }
std::string ResourcesManager::getTextMenuStatusEnemyDown() const
{
    return gameTexts().get(TextKey::MenuStatusEnemyDown);
}
std::string ResourcesManager::getTextMenuStatusProtect() const { return gameTexts().get(TextKey::MenuStatusProtect); }
std::string ResourcesManager::getTextMenuStatusAtk() const { return gameTexts().get(TextKey::MenuStatusAtk); }
std::string ResourcesManager::getTextMenuStatusSns() const { return gameTexts().get(TextKey::MenuStatusSns); }
std::string ResourcesManager::getTextMenuEnemyTitle() const { return gameTexts().get(TextKey::MenuEnemyTitle); }
std::string ResourcesManager::getTextItemPopAmp() const { return gameTexts().get(TextKey::ItemPopAmp); }
std::string ResourcesManager::getTextItemPopCount() const { return gameTexts().get(TextKey::ItemPopCount); }
// Item 1 has its own count and message texts besides the general ones; the caller picks the right
// getter, as no item is passed in.
std::string ResourcesManager::getTextItemPopCountItem1() const { return gameTexts().get(TextKey::ItemPopCountItem1); }
std::string ResourcesManager::getTextItemPopMessItem1() const { return gameTexts().get(TextKey::ItemPopMessItem1); }
std::string ResourcesManager::getTextItemPopPurchese() const { return gameTexts().get(TextKey::ItemPopPurchese); }
std::string ResourcesManager::getTextItemPopUse() const { return gameTexts().get(TextKey::ItemPopUse); }
std::string ResourcesManager::getTextPopBattleStart() const { return gameTexts().get(TextKey::PopBattleStart); }
std::string ResourcesManager::getTextPopBattleStartButton() const
{
    return gameTexts().get(TextKey::PopBattleStartButton);
}
std::string ResourcesManager::getTextPopBattleBefor() const { return gameTexts().get(TextKey::PopBattleBefor); }
std::string ResourcesManager::getTextPopBattleBeforButton() const
{
    return gameTexts().get(TextKey::PopBattleBeforButton);
}
// The result popup takes its labels from here one by one, but its fort text comes from
// getTextPopBattleResultFort, which goes through progress().
std::string ResourcesManager::getTextPopBattleResultCount() const
{
    return gameTexts().get(TextKey::PopBattleResultCount);
}
std::string ResourcesManager::getTextPopBattleResultTap() const { return gameTexts().get(TextKey::PopBattleResultTap); }
std::string ResourcesManager::getTextPopBattleResultDamage() const
{
    return gameTexts().get(TextKey::PopBattleResultDamage);
}
std::string ResourcesManager::getTextNarration() const { return gameTexts().get(TextKey::Narration); }
std::string ResourcesManager::getTextStartButton() const { return gameTexts().get(TextKey::StartButton); }
std::string ResourcesManager::getTextPopBattleResultButton() const
{
    return gameTexts().get(TextKey::PopBattleResultButton);
}
// A second button text with its own key. Nothing here decides which of the two buttons is shown.
std::string ResourcesManager::getTextPopBattleResultButton2() const
{
    return gameTexts().get(TextKey::PopBattleResultButton2);
}
std::string ResourcesManager::getTextPopRareFound() const { return gameTexts().get(TextKey::PopRareFound); }
std::string ResourcesManager::getTextPopRareTw() const { return gameTexts().get(TextKey::PopRareTw); }
std::string ResourcesManager::getTextPopRareTw2() const { return gameTexts().get(TextKey::PopRareTw2); }
// Each clear popup, for a stage, the tutorial or the ending, has a text and a matching Tw text
// under its own key. A new kind of popup needs both keys and both getters.
std::string ResourcesManager::getTextPopStageClear() const { return gameTexts().get(TextKey::PopStageClear); }
std::string ResourcesManager::getTextPopStageClearTw() const { return gameTexts().get(TextKey::PopStageClearTw); }
std::string ResourcesManager::getTextPopTutorialClear() const { return gameTexts().get(TextKey::PopTutorialClear); }
std::string ResourcesManager::getTextPopTutorialClearTw() const { return gameTexts().get(TextKey::PopTutorialClearTw); }
std::string ResourcesManager::getTextPopEndingClear() const { return gameTexts().get(TextKey::PopEndingClear); }
std::string ResourcesManager::getTextPopEndingClearTw() const { return gameTexts().get(TextKey::PopEndingClearTw); }
std::string ResourcesManager::getTextMenuReservationTitle() const
{
    return gameTexts().get(TextKey::MenuReservationTitle);
}
std::string ResourcesManager::getTextMenuReservationInfo() const
{
    return gameTexts().get(TextKey::MenuReservationInfo);
}
std::string ResourcesManager::getTextMenuReservationResult() const
{
    return gameTexts().get(TextKey::MenuReservationResult);
}
// Success and failure have separate texts, and the caller chooses by the outcome; this class does
// not know the result.
std::string ResourcesManager::getTextMenuReservationResultError() const
{
    return gameTexts().get(TextKey::MenuReservationResultError);
}
// The key is TwitterPost, so look for that name, not TwitterText, when changing the wording.
std::string ResourcesManager::getTwitterText() const { return gameTexts().get(TextKey::TwitterPost); }
