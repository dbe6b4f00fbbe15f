// The game program: the host (window, or headless with --headless) runs the game's
// application delegate.

#include "app/AppDelegate.h"
#include "engine/platform/Host.h"

int main(int argc, char** argv)
{
    AppDelegate appDelegate;
    return eng::platform::runHost(argc, argv, appDelegate);
}
