/*
 * Hands out the factory that makes a fresh engine link on each call.
 */
#include "app/mainwindow/EngineLink.h"

namespace vexa::app {

EngineFactory defaultEngineFactory()
{
    return [] { return std::make_unique<EngineLink>(); };
}

} // namespace vexa::app
