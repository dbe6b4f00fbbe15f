// The game program: the host (window, or headless with --headless) runs the game's
// application delegate, with this machine's side of the host bridge installed.

#include "app/AppDelegate.h"
#include "engine/platform/Host.h"
#include "host/MachineHost.h"

int main(int argc, char** argv)
{
    MachineHost::install();
    AppDelegate appDelegate;
    return eng::platform::runHost(argc, argv, appDelegate);
}
