#pragma once
// Sharing the game on the social network: starting a post through the host, and
// the reward for a post the host reports as made.

#include "engine/base/Value.h"

class SnsManager {
public:
    // Where a post comes from; it travels to the host and back with the result.
    enum ePostKind {
        ePostStageClear = 1,
        ePostTutorialClear = 2,
        ePostGameClear = 3,
        ePostRareFound = 4, // `first` is the rare character's number
        ePostStatusMenu = 5,
    };

    // Offers the post text with the picture "Images/SNS/%02d.png" of `first`; the
    // host answers later through NativeLink::nativeSocialFinished.
    static void postTwitter(int first, int kind);

    // The reward for a made post, given the payload of "6A89POP989"
    // ({"KEYUSER29": first, "KEYUSER30": kind}); a payload without both does nothing.
    // Status-menu posts start the bonus cool-down and the amplification while the
    // bonus is available; clear posts restart the amplification; the game clear
    // gives item 3; a shared catch gives the item its rare record names.
    static void grantPostReward(const eng::ValueMap& result);
};
