#include "engine/platform/Application.h"

#include <cassert>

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

} // namespace eng
