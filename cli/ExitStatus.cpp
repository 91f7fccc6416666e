/*
 * Turns an engine error into the exit status scheme after printing its message, and rejects the
 * order key 0.
 */
#include "cli/ExitStatus.h"

#include "engine/common/StoreError.h"

#include <ostream>

namespace vexa::cli {

int reportFailure(const EngineError& error, std::ostream& err)
{
    err << "vexa: " << error.what() << "\n";
    // An error that is not a StoreError counts as a refusal.
    const auto* store = dynamic_cast<const StoreError*>(&error);
    if (store == nullptr) {
        return kExitRefused;
    }
    switch (store->kind()) {
    case StoreError::Kind::NotFound:
    case StoreError::Kind::Setting:
        return kExitBadInput;
    case StoreError::Kind::Refused:
        return kExitRefused;
    case StoreError::Kind::Busy:
    case StoreError::Kind::Failure:
        // Busy and Failure leave the switch and get the store-failure status, as does any kind not
        // listed.
        break;
    }
    return kExitStoreFailure;
}

bool isOrderKey(int32_t key, std::ostream& err)
{
    if (key == 0) {
        err << "vexa: 0 is not an order key\n";
        return false;
    }
    return true;
}

} // namespace vexa::cli
