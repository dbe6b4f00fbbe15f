#pragma once
// The writable directory of the browser build: emscripten's in-memory files, backed
// by the browser's persistent storage (IndexedDB). At start the stored files are
// copied in (which the browser does asynchronously); after that every replaced
// file is copied out again, so a closed tab keeps every save that finished.

#include <string>

namespace eng::platform::browser_storage {

// Mounts the storage at `directory` (absolute, no trailing slash) and starts
// loading what it holds; installs the commit after every replaced file.
void open(const std::string& directory);
// True once loading has finished, successfully or not.
[[nodiscard]] bool isLoaded();
// Why the stored files could not be loaded; empty when they were (or none existed).
[[nodiscard]] std::string loadFailure();
// Copies the directory out to the storage. Requests made while a copy runs, or
// during one call from the page, become one further copy.
void commit();

} // namespace eng::platform::browser_storage
