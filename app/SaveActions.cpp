/*
 * Turns the save buttons and dropped files into transfers and tells the player how each one ended.
 * An export runs at once, while an import or a new game first passes through a question and then
 * goes to gamerestart::restartAfter as a function that does the transfer and shows its notice.
 * Each transfer answers with an Outcome, whose non-empty failure picks the error notice over the
 * success one.
 */
#include "app/SaveActions.h"

#include "app/ConfirmLayer.h"
#include "app/GameRestart.h"
#include "app/SaveNoticeLayer.h"
#include "app/SaveTransfer.h"
#include "engine/platform/BrowserFiles.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "state/GameManager.h"
#include "state/Progress.h"

namespace saveactions {

namespace {

// Without a running scene the question is dropped and onYes never runs, so whatever depends on a
// yes belongs inside onYes and not after the call.
void ask(const std::string& question, const std::string& action, std::function<void()> onYes)
{
    eng::Scene* scene = eng::Director::getInstance()->getRunningScene();
    if (!scene) return;
    if (ConfirmLayer* confirm = ConfirmLayer::create(question, action, std::move(onYes)))
        scene->addChild(confirm, kQuestionZ);
}

void tellFailure(const char* what, const savetransfer::Outcome& outcome)
{
    SaveNoticeLayer::tell(std::string(what) + "\n" + outcome.failure);
}

// The function handed on holds its own copy of the game, so it does not depend on the question's
// answer, which owns the one passed in.
void importNow(const savearchive::Checked& game)
{
    gamerestart::restartAfter([game] {
        const savetransfer::Outcome outcome = savetransfer::importGame(game);
        if (!outcome.failure.empty()) {
            tellFailure("読みこめませんでした。", outcome);
            return;
        }
        // The path names the backup of the game that was replaced, not the file that was imported.
        SaveNoticeLayer::tell("セーブデータを読みこみました。前のゲームは控えとして残っています。\n" + outcome.path);
    });
}

void startOverNow()
{
    gamerestart::restartAfter([] {
        const savetransfer::Outcome outcome = savetransfer::startOver();
        if (!outcome.failure.empty()) {
            tellFailure("はじめからにできませんでした。", outcome);
            return;
        }
        SaveNoticeLayer::tell("前のゲームは控えとして残っています。\n" + outcome.path);
    });
}

} // namespace

void exportToUserFolder()
{
    if (eng::platform::browser_files::available()) {
        // The page has no folder to show: the file goes out as a download.
        const std::string name = savearchive::exportFileName(GameManager::getTime());
        // One name serves the file, the download and the notice; asking for it again could give a
        // later time.
        const savetransfer::Outcome outcome = savetransfer::exportTo("/tmp/" + name);
        if (!outcome.failure.empty()) {
            tellFailure("書き出せませんでした。", outcome);
            return;
        }
        eng::platform::browser_files::offerDownload(outcome.path, name);
        SaveNoticeLayer::tell("セーブデータをダウンロードします。\n" + name);
        return;
    }
    const savetransfer::Outcome outcome = savetransfer::exportToUserFolder();
    if (!outcome.failure.empty()) {
        tellFailure("書き出せませんでした。", outcome);
        return;
    }
    SaveNoticeLayer::tell("セーブデータを書き出しました。\n" + outcome.path);
}

// Any mode other than FreePlay refuses, so a mode added later is refused until it is allowed here.
std::string importRefusedNow()
{
    if (progress().getGameMode() != GameMode::FreePlay)
        return "お話やチュートリアル、戦いのあいだは読みこめません。終わってからもう一度どうぞ。";
    return {};
}

void offerImport(const std::string& path)
{
    if (const std::string refusal = importRefusedNow(); !refusal.empty()) {
        SaveNoticeLayer::tell(refusal);
        return;
    }
    const savearchive::ReadResult read = savearchive::readFile(path);
    if (!read.game) {
        SaveNoticeLayer::tell("このファイルは読みこめません：" + savetransfer::refusalText(read));
        return;
    }
    // The checked game is copied into the answer because `read` ends with this function while the
    // question stays open. The file is not read again after the yes, so what is imported is
    // exactly what was checked.
    ask("このセーブデータを読みこみますか？\n今のゲームは控えとして残ります。", "読みこむ",
        [game = *read.game] { importNow(game); });
}

void chooseFileToImport()
{
    if (eng::platform::browser_files::available()) {
        eng::platform::browser_files::chooseFile();
        return;
    }
    SaveNoticeLayer::tell("セーブデータのファイルを、このウィンドウにドロップしてください。");
}

// The second question is created by the first one's answer, so startOverNow is reached after two
// confirmations.
void askNewGame()
{
    ask("はじめからやり直しますか？", "はじめから",
        [] { ask("本当にはじめからにしますか？\n今のゲームは控えとして残ります。", "はじめから", startOverNow); });
}

} // namespace saveactions
