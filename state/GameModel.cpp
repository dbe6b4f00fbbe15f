/*
 * Loads the tables when the model is first built, and makes the production rules forget their rate
 * after every load.
 */
#include "state/GameModel.h"

GameModel& GameModel::instance()
{
    static GameModel* model = new GameModel();
    return *model;
}

GameModel::GameModel() { loadData(); }

void GameModel::loadData()
{
    data_.load();
    production_.forgetRate();
}

void reloadGameData() { GameModel::instance().loadData(); }
