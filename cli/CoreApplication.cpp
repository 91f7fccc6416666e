#include "cli/CoreApplication.h"

namespace vexa::cli {

std::unique_ptr<QCoreApplication> coreApplication()
{
    if (QCoreApplication::instance() != nullptr) {
        return nullptr;
    }
    static int argc = 1;
    static char name[] = "vexa";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QCoreApplication>(argc, argv);
}

} // namespace vexa::cli
