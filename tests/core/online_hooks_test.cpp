#include <thread>

#include <httplib.h>

#include "core/game/game_info_reply.h"
#include "engine/tasks/task.h"
#include "support/game_test.h"

namespace sb {
namespace {

using OnlineHooks = GameTest;

TEST_F(OnlineHooks, OnlyAVersionFileWithASecondLineChangesTheDownloadAddress) {
    httplib::Server server;
    for (const auto& [folder, body] :
         {std::pair{"good", "7\r\n new \r\n"}, {"short", "8"}, {"ended", "8\n"}}) {
        server.Get(fmt::format("/{}/628.txt", folder),
                   [body](const auto&, auto& response) { response.body = body; });
    }
    const int port = server.bind_to_any_port("127.0.0.1");
    std::jthread serving([&] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();

    for (const char* folder : {"good", "short", "ended", "missing"}) {
        GameManager::updataURL = fmt::format("http://127.0.0.1:{}/{}", port, folder);
        for (const Task request = GameManager::GetInstance().UploadConfig(); request.active();) {
            engine().runFrame(0);
        }
        EXPECT_EQ(GameManager::updata_apkURL, "new") << folder;
    }
    server.stop();
    GameManager::updataURL = GameManager::updata_apkURL = "";
}

TEST_F(OnlineHooks, TheAdTimerRunsInsideALevelButNeverInAReviewBuild) {
    enterLevel();
    EXPECT_EQ(GameManager::GetInstance().TimerID, 0);
    GameManager::是否是审核包 = false;
    reenterLevel();
    GameManager::是否是审核包 = true;
    EXPECT_NE(GameManager::GetInstance().TimerID, 0);
    reenterLevel();
    EXPECT_EQ(GameManager::GetInstance().TimerID, 0);
}

TEST_F(OnlineHooks, WhatTheGameInfoReplyLacksIs0) {
    const cofigInfo reply = cofigInfo::CreateFromJSON(R"({"state": 1})");
    EXPECT_EQ(reply.state, 1);
    EXPECT_EQ(reply.comment, 0);
    EXPECT_EQ(cofigInfo::CreateFromJSON("<html>").state, 0);
}

}  // namespace
}  // namespace sb
