/*
 * Registers the single Application while it lives, so getInstance gives null before its
 * construction and after its destruction.
 */
#include "engine/platform/Application.h"

#include <cassert>
#include <filesystem>

namespace eng {

namespace {
Application* instance = nullptr;
}

Application::Application()
{
    assert(!instance && "only one Application may exist");
    instance = this;
}

Application::~Application()
{
    if (instance == this) instance = nullptr;
}

Application* Application::getInstance() { return instance; }

std::string Application::windowTitle() const
{
    std::error_code error;
    // Linux links this name to the running executable; if it cannot be read, the title stays
    // empty.
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : program.filename().string();
}

} // namespace eng
