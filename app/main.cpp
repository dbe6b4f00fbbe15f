// The game program: the host (window, or headless with --headless) runs the game's
// application delegate, with this machine's side of the host bridge and its
// stand-ins for the ad networks installed.

#include "app/AppDelegate.h"
#include "engine/platform/Host.h"
#include "host/MachineHost.h"
#include "host/ads/AdStandIns.h"

int main(int argc, char** argv)
{
    MachineHost::install();
    AdStandIns::install();
    AppDelegate appDelegate;
    return eng::platform::runHost(argc, argv, appDelegate);
}
