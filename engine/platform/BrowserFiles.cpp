#include "engine/platform/BrowserFiles.h"

#ifdef __EMSCRIPTEN__
#include "engine/platform/Application.h"

#include <emscripten.h>

namespace {

// The page's script in JavaScript, laid out by hand.
// clang-format off

EM_JS(void, offerFileAsDownload, (const char* path, const char* name), {
    const data = FS.readFile(UTF8ToString(path));
    const link = document.createElement("a");
    link.href = URL.createObjectURL(new Blob([data], {type: "application/xml"}));
    link.download = UTF8ToString(name);
    document.body.appendChild(link);
    link.click();
    setTimeout(function() {
        URL.revokeObjectURL(link.href);
        link.remove();
    }, 1000);
});

// The chosen file is copied into the page's memory and named to the game.
EM_JS(void, openFileChooser, (const char* path), {
    const target = UTF8ToString(path);
    const input = document.createElement("input");
    input.type = "file";
    input.accept = ".plist,application/xml,text/xml";
    input.onchange = function() {
        const file = input.files && input.files[0];
        if (!file) return;
        file.arrayBuffer().then(function(buffer) {
            FS.writeFile(target, new Uint8Array(buffer));
            _peace_file_chosen();
        });
    };
    input.click();
});

// clang-format on

constexpr const char* kChosenPath = "/tmp/peace-chosen.plist";

} // namespace

// Called by the chooser's script once the file is in memory.
extern "C" EMSCRIPTEN_KEEPALIVE void peace_file_chosen()
{
    if (eng::Application* application = eng::Application::getInstance()) application->fileDropped(kChosenPath);
}

namespace eng::platform::browser_files {

bool available() { return true; }
void offerDownload(const std::string& path, const std::string& name)
{
    offerFileAsDownload(path.c_str(), name.c_str());
}
void chooseFile() { openFileChooser(kChosenPath); }

} // namespace eng::platform::browser_files

#else

namespace eng::platform::browser_files {

bool available() { return false; }
void offerDownload(const std::string& /*path*/, const std::string& /*name*/) {}
void chooseFile() {}

} // namespace eng::platform::browser_files

#endif
