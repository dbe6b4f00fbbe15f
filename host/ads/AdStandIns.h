#pragma once
// Installs this machine's stand-ins for the two ad networks' modules.

class AdStandIns {
public:
    static void install();
};
