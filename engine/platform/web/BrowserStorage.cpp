#include "engine/platform/web/BrowserStorage.h"

#include "engine/io/StorageCommit.h"

#include <cstdlib>
#include <emscripten.h>

namespace eng::platform::browser_storage {

namespace {

// The page's script in JavaScript, laid out by hand.
// clang-format off

// State lives on the page's Module object, so the asynchronous callbacks of the
// file system see it. peaceStorage.loaded: null while loading, then "" or the error.
EM_JS(void, mountStorage, (const char* directory), {
    const path = UTF8ToString(directory);
    Module.peaceStorage = {loaded: null, copying: false, again: false, queued: false, failures: 0};
    try {
        FS.mkdir(path);
    } catch (e) {
        // It exists already.
    }
    FS.mount(IDBFS, {}, path);
    FS.syncfs(true, function(error) {
        Module.peaceStorage.loaded = error ? String(error) : "";
        if (error) console.error("peace: the saved game could not be read from the browser's storage: " + error);
    });
});

EM_JS(int, storageLoaded, (), {
    return Module.peaceStorage && Module.peaceStorage.loaded !== null ? 1 : 0;
});

EM_JS(char*, storageLoadFailure, (), {
    const text = (Module.peaceStorage && Module.peaceStorage.loaded) || "";
    const size = lengthBytesUTF8(text) + 1;
    const buffer = _malloc(size);
    stringToUTF8(text, buffer, size);
    return buffer;
});

// A save replaces several files in one go: they are copied together once the
// current call returns to the page (a microtask), and a request that comes while a
// copy runs starts one more copy after it.
EM_JS(void, requestCopy, (), {
    const storage = Module.peaceStorage;
    if (!storage || storage.loaded === null) return;
    if (storage.copying) {
        storage.again = true;
        return;
    }
    if (storage.queued) return;
    storage.queued = true;
    Promise.resolve().then(function copy() {
        storage.queued = false;
        storage.copying = true;
        FS.syncfs(false, function(error) {
            storage.copying = false;
            if (error) {
                storage.failures++;
                console.error("peace: the game could not be saved in the browser's storage: " + error);
            }
            if (storage.again) {
                storage.again = false;
                storage.queued = true;
                Promise.resolve().then(copy);
            }
        });
    });
});

// clang-format on

} // namespace

void open(const std::string& directory)
{
    mountStorage(directory.c_str());
    storage_commit::install([] { commit(); });
}

bool isLoaded() { return storageLoaded() != 0; }

std::string loadFailure()
{
    char* text = storageLoadFailure();
    std::string failure(text);
    std::free(text);
    return failure;
}

void commit() { requestCopy(); }

} // namespace eng::platform::browser_storage
