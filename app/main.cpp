// The game program: reads its command line, then the host (window, or headless with
// --headless) runs the game's application delegate, with this machine's side of the
// host bridge and its stand-ins for the ad networks installed.

#include "app/AppDelegate.h"
#include "engine/base/ProgramName.h"
#include "engine/platform/Host.h"
#include "host/CommandLine.h"
#include "host/MachineHost.h"
#include "host/ads/AdStandIns.h"

int main(int argc, char** argv)
{
    eng::setProgramName("peace");
    CommandLineResult parsed = parseCommandLine(argc, argv);
    if (const auto status = answerWithoutRunning(parsed)) return *status;
    MachineHost::install();
    AdStandIns::install();
    applyAdOptions(parsed.options);
    parsed.options.run.folderInUseText = "peace はすでにこのフォルダで動いています。";
    AppDelegate appDelegate;
    return eng::platform::runHost(parsed.options.run, appDelegate);
}
