#pragma once
// "[FR=id,face]" and its kin: a talking character appears (or, with "OFF", goes)
// on one side of the talk window. The talk window hears it and draws the face.
//
// Sides: 0 right, 1 left. A horizontal scale of -1 mirrors the picture; a
// silhouette shows the character black.

#include "widgets/EventBase.h"

class EventFace : public EventBase {
public:
    static constexpr int kRight = 0;
    static constexpr int kLeft = 1;

    bool init(int index, const std::string& tag, int side);
    bool init(int index, const std::string& tag, int side, int horizontalScale, bool silhouette);
    bool init(int index, const std::string& tag, int side, double horizontalScale);
    bool init(int index, const std::string& tag, int side, double horizontalScale, bool silhouette);
    bool init(int index, const std::string& tag, int side, float horizontalScale, bool silhouette);

    void exec(eng::Node* target) override;

    [[nodiscard]] const std::string& getCharaName() const { return charaName_; }
    [[nodiscard]] int getSide() const { return side_; }
    // 0 hides the side; otherwise the face picture number of the character table.
    [[nodiscard]] int getFace() const { return face_; }
    [[nodiscard]] float getHorizontalScale() const { return horizontalScale_; }
    [[nodiscard]] bool isSilhouette() const { return silhouette_; }

    // The face number of an expression name ("ノーマル" 1 … "号泣" 6), or the
    // name read as a number.
    static int faceNumber(const std::string& expression);

private:
    std::string charaName_;
    int side_ = kRight;
    int face_ = 0;
    float horizontalScale_ = 1.f;
    bool silhouette_ = false;
};
