/*
 * Gives engine tests a fresh running scene for each test and resets the shared director
 * afterwards, with time advancing only through explicit frames.
 */
#pragma once
// A running scene on the director, and frames of a fixed length.

#include "engine/base/CreateFunc.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

class EngineFixture : public ::testing::Test {
protected:
    static constexpr float FRAME = 1.f / 60.f;

    void SetUp() override
    {
        scene_ = eng::Scene::create();
        eng::Director::getInstance()->runWithScene(scene_);
    }
    void TearDown() override { eng::Director::getInstance()->reset(); }

    void frames(int count, float dt = FRAME)
    {
        for (int i = 0; i < count; ++i)
            eng::Director::getInstance()->drawScene(dt);
    }
    // Without a parent the node goes directly under the running scene; the tree owns it, so
    // callers that outlive its removal must retain it.
    eng::Node* addNode(eng::Node* parent = nullptr)
    {
        eng::Node* node = eng::Node::create();
        (parent ? parent : scene_)->addChild(node);
        return node;
    }

    eng::Scene* scene_ = nullptr;
};
