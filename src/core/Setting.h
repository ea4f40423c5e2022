#pragma once
// The settings page's switches and volumes, kept in the save record.

struct Setting {
    bool isPlaySound = true;
    bool isPlayMusic = true;
    bool isShake = true;
    bool isMiniMap = true;
    float musicVol = 1.0f;  // 0 to 1
    float soundVol = 1.0f;  // 0 to 1
};
